/*
 * Drives the alarm counter with pairs of previous and present state and reads the result from its
 * public fields, which stand for a check box, a label and a button. Nothing is counted until
 * SaveClick(true). The label's text is itself the store of the count, so a test may overwrite it
 * and count on from there.
 */
#include "AlarmCounter.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Feeds type-2 states in order, each with the one before it as prev_state
// (the first after a state of 0), as ShowState sees them.
int Feed(AlarmCounter& c, const std::vector<unsigned>& states, bool settingsActive = true,
         unsigned prev = 0) {
    for (unsigned s : states) {
        c.CountAlarm(prev, s, settingsActive);
        prev = s;
    }
    return c.Count();
}

TEST(AlarmCounter, CountsOnlyNewAlarms) {
    struct Row {
        std::vector<unsigned> states;
        int count;
    };
    // An alarm is new when state 1 follows any other state: in 1, 2, 1, 3, 1, 0 the steps 0 to 1,
    // 2 to 1 and 3 to 1 give 3.
    const Row rows[] = {
        {{0, 1, 1, 1, 0, 1}, 2}, {{2, 1}, 1},       {{3, 1}, 1},
        {{1, 2, 1, 3, 1, 0}, 3}, {{0, 0, 4, 5}, 0}, {{1}, 1},
    };
    for (const Row& r : rows) {
        AlarmCounter c;
        c.SaveClick(true);
        EXPECT_EQ(Feed(c, r.states), r.count);
        EXPECT_EQ(c.Text, QString::number(r.count));
    }
}

TEST(AlarmCounter, StartsOffWithDisabledZero) {
    AlarmCounter c;
    EXPECT_EQ(c.Text, "0");
    EXPECT_FALSE(c.Checked || c.LabelEnabled || c.ClearEnabled);
    EXPECT_EQ(Feed(c, {0, 1, 0, 1}), 0);
    EXPECT_EQ(c.Text, "0");
    EXPECT_FALSE(c.LabelEnabled);
}

TEST(AlarmCounter, UncheckingResetsAndCheckingKeeps) {
    AlarmCounter c;
    c.SaveClick(true);
    Feed(c, {1, 0, 1, 0, 1, 0, 1, 0, 1});
    EXPECT_EQ(c.Text, "5");
    EXPECT_TRUE(c.LabelEnabled && c.ClearEnabled);
    c.SaveClick(false);
    EXPECT_EQ(c.Text, "0");
    EXPECT_FALSE(c.LabelEnabled || c.ClearEnabled);
    c.SaveClick(true);
    EXPECT_EQ(c.Text, "0");
    EXPECT_TRUE(c.LabelEnabled && c.ClearEnabled);
}

TEST(AlarmCounter, ResetKeepsCounting) {
    AlarmCounter c;
    c.SaveClick(true);
    Feed(c, {1, 0, 1});
    c.ClearClick();
    EXPECT_EQ(c.Text, "0");
    EXPECT_TRUE(c.Checked);
    EXPECT_EQ(Feed(c, {0, 1}), 1);
}

TEST(AlarmCounter, AlarmsOnAnotherPageAreNotCounted) {
    AlarmCounter c;
    c.SaveClick(true);
    Feed(c, {1, 0, 1, 0, 1, 0});
    // The step from 0 to 1 happens here with the page inactive, so the count stays at 3.
    EXPECT_EQ(Feed(c, {1, 0}, false), 3);
    // Back on the Settings page the alarm that began elsewhere is not new.
    EXPECT_EQ(Feed(c, {1, 1, 0}, true, 1), 3);
}

TEST(AlarmCounter, CountIsWhatTheLabelHolds) {
    AlarmCounter c;
    c.SaveClick(true);
    c.Text = "41";
    EXPECT_TRUE(c.CountAlarm(0, 1, true));
    EXPECT_EQ(c.Text, "42");
    // Text that is no number counts as zero, hence 1 after the next alarm. At the largest 32-bit
    // int the count stays put instead of overflowing.
    c.Text = "x";
    c.CountAlarm(0, 1, true);
    EXPECT_EQ(c.Text, "1");
    c.Text = "2147483647";
    c.CountAlarm(0, 1, true);
    EXPECT_EQ(c.Text, "2147483647");
}

} // namespace
