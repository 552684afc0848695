#include "NoteChoice.h"

std::optional<MessageId> ChooseNote(NotePage page, unsigned state, unsigned dis, unsigned reg) {
    // 1: the About page guides to a mode unless the detector is in alarm.
    if (page == NotePage::About && state != 1) return MsgSelectMode;
    // 2: fault warnings, on every page.
    switch (dis) {
    case 1:
        return MsgSignalLow;
    case 2:
        return MsgSignalHigh;
    case 3:
        return MsgLowPower;
    default:
        break;
    }
    // 3, 4: calibration guides only on its own page; malfunction and the
    // unnamed states leave the note alone.
    if (state == 2) {
        if (page == NotePage::Calibration) return MsgAdjust;
        return std::nullopt;
    }
    if (state >= 3) return std::nullopt;
    // 5, 6: alarm.
    if (state == 1) {
        if (page == NotePage::Calibration) return MsgNoSignal;
        if (page == NotePage::Settings || page == NotePage::About) return MsgAlarm;
        return std::nullopt;
    }
    // 7: normal work on the Settings page, by setup method.
    if (page == NotePage::Settings) {
        if (reg == 0 || reg == 1) return MsgWalkThresholds;
        if (reg == 2) return MsgSetZone;
    }
    return std::nullopt;
}
