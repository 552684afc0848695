#include "Messages.h"

namespace {
struct MessageEntry {
    const char16_t* text;
    RgbColor color;
};

// Indexed by MessageId.
const MessageEntry kMessages[MsgCount] = {
    {u"", ColorBlue},
    {u"Select detector connection port ...", ColorBlue},
    {u"Waiting for detector ...", ColorBlue},
    {u"Cannot open selected COM port !!!", ColorBlue},
    {u"Select 'Calibration' or 'Settings' mode.", ColorBlue},
    {u"Adjust the detectors in horizontal and vertical axis. Then select 'Setup' mode.", ColorBlue},
    {u"No signal! Return the detector to previous position.", ColorBlue},
    {u"Warning: Signal level exceeds acceptable value!", ColorRed},
    {u"Warning: Low power level!", ColorBlue},
    {u"Warning: Too low signal level!", ColorRed},
    {u"Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual "
     u"setup mode, if necessary.",
     ColorBlue},
    {u"Walk test the perimeter. Check for alarms. Change threshold values, if necessary.",
     ColorBlue},
    // The first letter is the Cyrillic capital A, not the Latin one.
    {u"\u0410ttention! Alarm!", ColorBlue},
};

bool InTable(MessageId id) {
    return id >= 0 && id < MsgCount;
}
} // namespace

QString MessageText(MessageId id) {
    return InTable(id) ? QString::fromUtf16(kMessages[id].text) : QString();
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
