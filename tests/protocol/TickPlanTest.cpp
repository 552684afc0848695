// The tick's sleep: at once while a backlog is read, about 15 ms while bytes
// arrive, 100 ms while nothing does, and never past a time limit.
#include "TickPlan.h"
#include "CycleRig.h"
#include <gtest/gtest.h>

namespace {

TEST(TickPlan, SleepFollowsTheWorkAndEndsJustPastTheNextLimit) {
    struct Case {
        int read;
        double untilLimit; // s
        int ms;
    } cases[] = {
        {100, 3.0, 0},    {150, 0.0, 0},   // a full read: more is waiting
        {99, 3.0, 15},    {4, 3.0, 15},    // streaming
        {0, 3.0, 100},    {0, 1.2, 100},   // nothing arrives
        {0, 0.0501, 51},  {4, 0.0101, 11}, // the limit first, a millisecond past it
        {0, 0.0, 1},      {0, -0.5, 1},    // already due
        {0, 0.0999, 100}, {0, 0.0990, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickPlan::NextMs(c.read, 100, c.untilLimit), c.ms)
            << c.read << " bytes, " << c.untilLimit << " s to the limit";
}

// The cycle's next limit by link state, measured from the last packet.
TEST(TickPlan, NextDeadlineIsTheLimitOfTheLinkState) {
    CycleRig rig;
    EXPECT_DOUBLE_EQ(rig.cycle.NextDeadline(), rig.cycle.PacketTime + kReopenSilenceLimit);
    rig.FullCycle();
    ASSERT_EQ(rig.cycle.DeviceState(), EDevDetect);
    EXPECT_DOUBLE_EQ(rig.cycle.NextDeadline(), rig.cycle.PacketTime + kDetectSilenceLimit);
    rig.Tick(rig.det.Bytes({1}));
    ASSERT_EQ(rig.cycle.DeviceState(), EDevWork);
    EXPECT_DOUBLE_EQ(rig.cycle.NextDeadline(), rig.cycle.PacketTime + kWorkSilenceLimit);
    EXPECT_EQ(rig.cycle.TickReadCount, 4);
    rig.Tick({}, 4.01); // lost: the tick handled the silence and read nothing
    EXPECT_EQ(rig.cycle.TickReadCount, 0);
    EXPECT_DOUBLE_EQ(rig.cycle.NextDeadline(), rig.tl.clock.Now() + kReopenSilenceLimit);
}

} // namespace
