#include "NoteChoice.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

const char* PageName(NotePage p) {
    switch (p) {
    case NotePage::About:
        return "About";
    case NotePage::Calibration:
        return "Calibration";
    case NotePage::Settings:
        return "Settings";
    case NotePage::Other:
        return "Properties";
    }
    return "?";
}

struct NoteCase {
    NotePage page;
    unsigned state, dis, reg;
    std::optional<MessageId> expected; // nullopt: the note stays as it is
};

// The rules in order, first match wins; each row names the rule it shows.
const NoteCase kCases[] = {
    // 1: About without alarm guides to a mode, hiding any warning.
    {NotePage::About, 0, 0, 2, MsgSelectMode},
    {NotePage::About, 0, 2, 0, MsgSelectMode},
    {NotePage::About, 2, 1, 0, MsgSelectMode},
    {NotePage::About, 3, 0, 0, MsgSelectMode},
    // 2: warnings on every page, alarm on About included.
    {NotePage::About, 1, 2, 0, MsgSignalHigh},
    {NotePage::Calibration, 2, 1, 0, MsgSignalLow},
    {NotePage::Settings, 0, 3, 2, MsgLowPower},
    {NotePage::Settings, 1, 1, 2, MsgSignalLow},
    {NotePage::Other, 0, 2, 0, MsgSignalHigh},
    {NotePage::Other, 3, 3, 0, MsgLowPower},
    // 3: calibration guides only on its own page.
    {NotePage::Calibration, 2, 0, 0, MsgAdjust},
    {NotePage::Settings, 2, 0, 0, std::nullopt},
    // 4: malfunction and the unnamed states change nothing.
    {NotePage::Settings, 3, 0, 2, std::nullopt},
    {NotePage::Calibration, 7, 0, 0, std::nullopt},
    // 5, 6: alarm.
    {NotePage::Calibration, 1, 0, 0, MsgNoSignal},
    {NotePage::Settings, 1, 0, 0, MsgAlarm},
    {NotePage::About, 1, 0, 0, MsgAlarm},
    {NotePage::Other, 1, 0, 0, std::nullopt},
    // 7: normal work on the Settings page by setup method.
    {NotePage::Settings, 0, 0, 0, MsgWalkThresholds},
    {NotePage::Settings, 0, 0, 1, MsgWalkThresholds},
    {NotePage::Settings, 0, 0, 2, MsgSetZone},
    {NotePage::Settings, 0, 0, 3, std::nullopt},
    // 8: otherwise nothing.
    {NotePage::Calibration, 0, 0, 2, std::nullopt},
    {NotePage::Other, 0, 0, 2, std::nullopt},
};

TEST(NoteChoice, RulesInOrder) {
    for (const NoteCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << PageName(c.page) << " state " << c.state << " dis "
                                        << c.dis << " reg " << c.reg);
        EXPECT_EQ(ChooseNote(c.page, c.state, c.dis, c.reg), c.expected);
    }
}

} // namespace
