// The cable moved to another unit within the link's 4-s silence limit, over a
// real pseudo-terminal: the commands the first unit had not confirmed never
// reach the second.
#include "E2eRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRecognise = 15000;

TEST(E2eSwap, CommandsForTheFirstUnitNeverReachTheNext) {
    for (double pause : {0.6, 2.5}) {
        SCOPED_TRACE("silent for " + std::to_string(pause) + " s");
        Rig rig;
        const QString link = rig.dir.filePath(QStringLiteral("ttyDET"));
        // Unit A ignores its commands, so they stay awaiting and are re-armed;
        // at five cycles a second both go out in every cycle.
        Simulator sim(link,
                      {QStringLiteral("--ignore"), QStringLiteral("--rate"), QStringLiteral("5")});
        ASSERT_TRUE(sim.Start());
        rig.Start(link);
        ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
        rig.cycle.QueueSensCmd(11, 11, 2);
        rig.cycle.RequestState(1);
        ASSERT_GE(sim.WaitLine(QStringLiteral("^rx .* StateCmd .*: ignored$"), 5000), 0);
        ASSERT_GE(sim.WaitLine(QStringLiteral("^rx .* SensCmd .*: ignored$"), 5000), 0);

        // The cable leaves A; B, another address and settings, taking
        // whatever it is sent, answers at the same port.
        ASSERT_TRUE(sim.Send(QStringLiteral("silent")));
        WaitUntil([] { return false; }, int(pause * 1000));
        ASSERT_EQ(rig.cycle.DeviceState(), EDevWork) << "within the link's limit";
        ASSERT_TRUE(sim.Send(QStringLiteral("set adr 9")));
        ASSERT_TRUE(sim.Send(QStringLiteral("set sensmp 21")));
        ASSERT_TRUE(sim.Send(QStringLiteral("ignore off")));
        const int from = int(sim.lines.size());
        ASSERT_TRUE(sim.Send(QStringLiteral("talk")));

        ASSERT_TRUE(WaitUntil([&] { return rig.detections == 2; }, kRecognise));
        ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
        WaitUntil([] { return false; }, 1000); // some cycles in work
        EXPECT_EQ(sim.Matching(QStringLiteral("^rx "), from), QStringList());
        EXPECT_EQ(rig.cycle.Values.adr(), 9u);
        EXPECT_EQ(rig.cycle.Values.sensmp(), 21u);
        EXPECT_EQ(rig.cycle.Values.state(), 0u) << "B not put into calibration";
        EXPECT_FALSE(rig.cycle.StateCmd.awaiting || rig.cycle.SensCmd.awaiting);
    }
}

} // namespace
