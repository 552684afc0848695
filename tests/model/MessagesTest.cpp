/*
 * Checks that message identifiers map to fixed texts and colours, and that version text falls back
 * when there is none. A table of expected rows is walked against both lookups. Further tests cover
 * conversion to Windows-1251, identifiers beyond either end and the form of the version string.
 */
#include "Messages.h"
#include "Version.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(Messages, EveryIdentifierHasItsTextAndColour) {
    const struct {
        MessageId id;
        const char16_t* text;
        RgbColor color;
    } table[] = {
        {MsgClear, u"", ColorBlue},
        {MsgSelectPort, u"Select detector connection port ...", ColorBlue},
        {MsgWaiting, u"Waiting for detector ...", ColorBlue},
        {MsgCannotOpen, u"Cannot open selected COM port !!!", ColorBlue},
        {MsgSelectMode, u"Select 'Calibration' or 'Settings' mode.", ColorBlue},
        {MsgAdjust,
         u"Adjust the detectors in horizontal and vertical axis. Then select 'Setup' mode.",
         ColorBlue},
        {MsgNoSignal, u"No signal! Return the detector to previous position.", ColorBlue},
        {MsgSignalHigh, u"Warning: Signal level exceeds acceptable value!", ColorRed},
        {MsgLowPower, u"Warning: Low power level!", ColorBlue},
        {MsgSignalLow, u"Warning: Too low signal level!", ColorRed},
        {MsgSetZone,
         u"Set detection zone length. Walk test the perimeter. Check for alarms. Switch to "
         u"manual setup mode, if necessary.",
         ColorBlue},
        {MsgWalkThresholds,
         u"Walk test the perimeter. Check for alarms. Change threshold values, if necessary.",
         ColorBlue},
        {MsgAlarm, u"\u0410ttention! Alarm!", ColorBlue},
    };
    // Ties the rows to the enumeration: an identifier added before MsgCount fails here until it
    // gets a row, where the loop alone would pass without it.
    ASSERT_EQ(std::size(table), size_t(MsgCount));
    for (const auto& m : table) {
        EXPECT_EQ(MessageText(m.id), QString::fromUtf16(m.text)) << m.id;
        EXPECT_EQ(MessageColor(m.id), m.color) << m.id;
    }
    // Alpha is the top byte, then red, green and blue, so both colours are fully opaque.
    EXPECT_EQ(ColorBlue.Argb(), 0xFF0000FFu);
    EXPECT_EQ(ColorRed.Argb(), 0xFFFF0000u);
}

TEST(Messages, AlarmStartsWithTheCyrillicCapitalA) {
    const QString alarm = MessageText(MsgAlarm);
    EXPECT_EQ(alarm[0].unicode(), 0x0410);
    // The two letters look alike on screen, so only the code unit tells them apart.
    EXPECT_NE(alarm[0], u'A');
    const QByteArray cp1251 = ToWindows1251(alarm);
    // The cast matters where char is signed: byte 0xC0 would otherwise compare as -64.
    EXPECT_EQ(uint8_t(cp1251[0]), 0xC0);
    EXPECT_EQ(cp1251.mid(1), "ttention! Alarm!");
    EXPECT_EQ(ToWindows1251(QString::fromUtf16(u"\u042f\u0451\u20ac")), "\xDF\xB8?");
}

TEST(Messages, IdentifiersOutsideTheTableGiveNothing) {
    EXPECT_EQ(MessageText(MsgCount), QString());
    // Covers the lower end; MsgCount is the first value past the upper one.
    EXPECT_EQ(MessageText(MessageId(-1)), QString());
    EXPECT_EQ(MessageColor(MsgCount), ColorBlue);
}

TEST(Version, BuildConstantOrZeroZero) {
    EXPECT_EQ(FileVersionText(), QStringLiteral(BT_VERSION_STRING));
    // Two to four groups of digits pass, so "0.0" fits and a bare "1" does not.
    EXPECT_TRUE(QRegularExpression(R"(^\d+(\.\d+){1,3}$)").match(FileVersionText()).hasMatch());
    EXPECT_EQ(VersionTextOf(nullptr), "0.0");
    EXPECT_EQ(VersionTextOf(""), "0.0");
    EXPECT_EQ(VersionTextOf("1.34.0.0"), "1.34.0.0");
}

} // namespace
