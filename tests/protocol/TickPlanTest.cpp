// The tick's sleep: at once while a backlog is read, about 15 ms while bytes
// arrive, 100 ms while nothing does, and never past a time limit; on Windows
// never on a timer that sets the system's timer to 1 ms.
#include "TickPlan.h"
#include "CycleRig.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(TickPlan, SleepFollowsTheWorkAndEndsJustPastTheNextLimit) {
    using T = TickPlan::Timers;
    constexpr auto P = Qt::PreciseTimer;
    constexpr auto C = Qt::CoarseTimer;
    struct Case {
        int read;
        double untilLimit; // s
        TickPlan::Wait unix, windows;
    } cases[] = {
        {100, 3.0, {0, P}, {0, C}}, // a full read: more is waiting
        {150, 0.0, {0, P}, {0, C}},
        {99, 3.0, {15, C}, {21, C}}, // streaming
        {4, 3.0, {15, C}, {21, C}},
        {0, 3.0, {100, C}, {100, C}}, // nothing arrives
        {0, 1.2, {100, C}, {100, C}},
        {0, 0.0501, {51, C}, {51, C}}, // the limit first, a millisecond past it
        {4, 0.0101, {11, P}, {21, C}},
        {0, 0.0, {1, P}, {21, C}}, // already due
        {0, -0.5, {1, P}, {21, C}},
        {0, 0.0999, {100, C}, {100, C}},
        {0, 0.0990, {100, C}, {100, C}},
        {0, 0.0205, {21, C}, {21, C}},
        {0, 0.0195, {20, C}, {21, C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.read << " bytes, " << c.untilLimit << " s to the limit");
        const TickPlan::Wait unix = TickPlan::Next(c.read, 100, c.untilLimit, T::Unix);
        const TickPlan::Wait windows = TickPlan::Next(c.read, 100, c.untilLimit, T::Windows);
        EXPECT_EQ(unix.ms, c.unix.ms);
        EXPECT_EQ(unix.type, c.unix.type);
        EXPECT_EQ(windows.ms, c.windows.ms);
        EXPECT_EQ(windows.type, c.windows.type);
        EXPECT_EQ(TickPlan::NextMs(c.read, 100, c.untilLimit, T::Windows), c.windows.ms);
    }
}

// What Qt's Windows event loop makes of a timer: one of 0 ms is a posted
// event; a precise one, or a coarse one of 20 ms or less, a multimedia timer,
// which holds the system's timer at 1 ms; any other a window timer.
bool HoldsTheSystemTimer(int ms, Qt::TimerType type) {
    return ms > 0 && (type == Qt::PreciseTimer || (type == Qt::CoarseTimer && ms <= 20));
}

// On Windows no wait after a tick, whatever it read and however near its
// limit, holds the system's timer at 1 ms: neither as the plan's timer nor
// with the type picked from its milliseconds alone (short precise, long
// coarse), and none is shorter than asked. On Unix the waits are as asked.
TEST(TickPlan, WindowsWaitsNeverHoldTheSystemTimer) {
    using T = TickPlan::Timers;
    for (int read : {0, 1, 15, 86, 99, 100, 140})
        for (int us = -2000; us <= 200000; us += 250) {
            const double until = us / 1e6;
            const TickPlan::Wait unix = TickPlan::Next(read, 100, until, T::Unix);
            const TickPlan::Wait w = TickPlan::Next(read, 100, until, T::Windows);
            SCOPED_TRACE(testing::Message()
                         << read << " bytes, " << until << " s, " << w.ms << " ms");
            EXPECT_FALSE(HoldsTheSystemTimer(w.ms, w.type));
            const auto byMs = w.ms >= TickPlan::kStreamingMs ? Qt::CoarseTimer : Qt::PreciseTimer;
            EXPECT_FALSE(HoldsTheSystemTimer(w.ms, byMs));
            EXPECT_GE(w.ms, unix.ms);
        }
    for (int ms = 0; ms <= 2000; ++ms) {
        const TickPlan::Wait w = TickPlan::TimerFor(ms, T::Windows);
        EXPECT_FALSE(HoldsTheSystemTimer(w.ms, w.type)) << ms << " ms";
        EXPECT_GE(w.ms, ms);
        EXPECT_LE(w.ms, std::max(ms, TickPlan::kWindowsCoarseMinMs)) << ms << " ms";
        EXPECT_EQ(TickPlan::TimerFor(ms, T::Unix).ms, ms);
    }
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
