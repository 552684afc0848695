/*
 * Keeps the note bar's texts and colours in one table and hands them out by identifier. The table
 * position is the identifier, so a new message has to take the same place here as in the enum. The
 * stored English literal doubles as the lookup key for its translation, which is fetched anew on
 * each request. A separate converter turns text into single code page bytes.
 */
#include "Messages.h"
#include <QCoreApplication>

namespace {
struct MessageEntry {
    const char* text; // UTF-8, translated where shown
    RgbColor color;
};

// Indexed by MessageId.
const MessageEntry kMessages[MsgCount] = {
    {"", ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Select detector connection port ..."), ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Waiting for detector ..."), ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Cannot open selected COM port !!!"), ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Select 'Calibration' or 'Settings' mode."), ColorBlue},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "Adjust the detectors in horizontal and vertical axis. Then select 'Setup' mode."),
     ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "No signal! Return the detector to previous position."),
     ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Warning: Signal level exceeds acceptable value!"), ColorRed},
    {QT_TRANSLATE_NOOP("Messages", "Warning: Low power level!"), ColorBlue},
    {QT_TRANSLATE_NOOP("Messages", "Warning: Too low signal level!"), ColorRed},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual "
         "setup mode, if necessary."),
     ColorBlue},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "Walk test the perimeter. Check for alarms. Change threshold values, if necessary."),
     ColorBlue},
    // The first letter is the Cyrillic capital A, not the Latin one.
    {QT_TRANSLATE_NOOP("Messages", "Аttention! Alarm!"), ColorBlue},
};

bool InTable(MessageId id) {
    return id >= 0 && id < MsgCount;
}
} // namespace

QString MessageText(MessageId id) {
    // The range check has to come first, since the second test already reads the table. An entry
    // with empty text returns here and never reaches the translator.
    if (!InTable(id) || !*kMessages[id].text) return QString();
    return QCoreApplication::translate("Messages", kMessages[id].text);
}

RgbColor MessageColor(MessageId id) {
    return InTable(id) ? kMessages[id].color : ColorBlue;
}

QByteArray ToWindows1251(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out.append(char(u));
        else if (u >= 0x0410 && u <= 0x044F)
            out.append(char(0xC0 + (u - 0x0410)));
        else if (u == 0x0401)
            out.append(char(0xA8));
        else if (u == 0x0451)
            out.append(char(0xB8));
        else
            out.append('?');
    }
    return out;
}
