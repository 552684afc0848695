// The panel's numbers follow the user's locale and put two blanks before the
// unit; the window-level table covers the rest of the texts.
#include "StatusTexts.h"
#include "FactoryTables.h"
#include <gtest/gtest.h>

namespace {

DetectorValues With(unsigned type, unsigned payload) {
    DetectorValues v;
    v.word[type] = uint16_t(type << 13 | payload);
    return v;
}

TEST(StatusTexts, NumbersUseTheLocaleSeparator) {
    const QLocale comma(QLocale::German, QLocale::Germany);
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const FactoryTables tables(comma);
    const DetectorValues speed = With(5, 2 | 1 << 2); // vel_min 2, vel_max 1
    const DetectorValues power = With(7, 1023);       // 37.325 V
    const DetectorValues level = With(2, 1023);       // aver 1023, state 0
    DetectorValues levelGain = level;
    levelGain.word[5] = uint16_t(5 << 13 | 3 << 8); // amplif 3, ref 0
    struct {
        QString got, expected;
    } cases[] = {
        {SpeedText(speed, comma), "0,3...6  m/s"},
        {SpeedText(speed, point), "0.3...6  m/s"},
        {PowerText(power, tables, comma), "37,3  V"},
        {PowerText(power, tables, point), "37.3  V"},
        {AverText(levelGain, false, comma), "500,000  mV"},
        {AverText(levelGain, false, point), "500.000  mV"},
        // The version is no number of the locale.
        {IdentityOf(With(6, 3 << 3 | 1 << 12)).prog, "1.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(StatusTexts, ChangedFactorsShowAtOnce) {
    FactoryTables tables(QLocale::c());
    const DetectorValues v = With(7, 0);
    EXPECT_EQ(PowerText(v, tables, QLocale::c()), "1.5  V");
    tables.Urd = 2.25;
    EXPECT_EQ(PowerText(v, tables, QLocale::c()), "2.3  V"); // 2.25 rounds half away
}

} // namespace
