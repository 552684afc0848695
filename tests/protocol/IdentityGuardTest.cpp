// The cable moved from one unit to the next within the link's silence limit:
// nothing queued or awaiting for the first unit may reach the second.
#include "CycleRig.h"
#include "LogText.h"
#include <gtest/gtest.h>
#include <string>

namespace {

void SetField(FakeDetector& det, unsigned type, unsigned lowBit, unsigned width, unsigned v) {
    const unsigned mask = ((1u << width) - 1u) << lowBit;
    det.word[type] = uint16_t((det.word[type] & ~mask) | ((v << lowBit) & mask));
}

struct Swap {
    const char* what;
    unsigned type, lowBit, width, value; // the field that tells unit B from A
};
const Swap kSwaps[] = {
    {"dev", 6, 0, 3, 3}, {"prog", 6, 3, 3, 2}, {"letter", 6, 6, 2, 1},
    {"adr", 6, 8, 4, 9}, {"cs", 6, 12, 1, 0},  {"out", 7, 10, 2, 2},
};

// Unit A in work with a calibration request queued and a sensitivity change
// sent but not taken (awaiting, re-armed at each cycle).
void ArmCommandsForA(CycleRig& rig) {
    rig.BringToWork();
    rig.cycle.QueueSensCmd(11, 7, 2); // A keeps reporting sensmp 10
    rig.Tick({}, 0.06);
    // Sent at the type-2 packet, re-armed at type 7 within the send spacing.
    ASSERT_EQ(rig.Stream({2, 3, 4, 5, 6, 7}, 0.005), 1);
    ASSERT_TRUE(rig.cycle.SensCmd.awaiting && rig.cycle.SensCmd.pending) << "re-armed";
    rig.cycle.RequestState(1);
    ASSERT_TRUE(rig.cycle.StateCmd.pending);
}

TEST(IdentityGuardTest, AnotherUnitAfterAShortSilenceGetsNoFrameAndIsDetectedAnew) {
    for (const Swap& s : kSwaps) {
        for (double silence : {0.3, 1.0, 3.9}) {
            for (unsigned first : {1u, 4u, 7u}) { // where B's stream starts in its cycle
                SCOPED_TRACE(std::string(s.what) + " after " + std::to_string(silence) +
                             " s, B starting at type " + std::to_string(first));
                CycleRig rig(46000.5, true);
                ArmCommandsForA(rig);
                const size_t before = rig.channel.writes.size();
                rig.Tick({}, silence);
                ASSERT_EQ(rig.cycle.DeviceState(), EDevWork) << "not yet lost";

                SetField(rig.det, s.type, s.lowBit, s.width, s.value);
                for (unsigned t = first; t <= 7; ++t)
                    rig.Tick(rig.det.Bytes({t}), 0.06);
                rig.FullCycle(0.06);
                EXPECT_EQ(rig.channel.writes.size(), before) << "a frame for A was written to B";
                EXPECT_EQ(rig.hooks.Count("ResetDetectorDisplay"), 1);
                for (int i = 0; i < 4; ++i)
                    rig.FullCycle(0.06);
                EXPECT_EQ(rig.channel.writes.size(), before) << "a frame for A was written to B";
                for (const CommandSlot* slot :
                     {&rig.cycle.StateCmd, &rig.cycle.SensCmd, &rig.cycle.RangeCmd})
                    EXPECT_FALSE(slot->pending || slot->awaiting);
                EXPECT_EQ(rig.cycle.DeviceState(), EDevWork) << "B recognised";
                EXPECT_EQ(rig.hooks.Count("OnDetectorFound"), 2);
                EXPECT_EQ(rig.cycle.Identity(), DetectorIdentity::Of(rig.cycle.Values));
                EXPECT_EQ(rig.tl.TextsStartingWith("New detector!!!").size(), 1u);
            }
        }
    }
}

// Without a silence the stream is one unit's: a changed identity still means
// another unit (nothing explains it), and it is dropped at that packet.
TEST(IdentityGuardTest, ChangedIdentityWithinAStreamDropsAtOnce) {
    for (const Swap& s : kSwaps) {
        SCOPED_TRACE(s.what);
        CycleRig rig(46000.5, true);
        ArmCommandsForA(rig);
        SetField(rig.det, s.type, s.lowBit, s.width, s.value);
        rig.Stream({1, 2, 3, 4, 5});
        rig.Tick(rig.det.Bytes({6, 7}));
        EXPECT_EQ(rig.cycle.DeviceState(), EDevNone);
        EXPECT_FALSE(rig.cycle.SendPending);
        const auto lines = rig.tl.TextsStartingWith("New detector!!!");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string(" now: ")), std::string::npos);
        EXPECT_NE(lines[0].find(s.what + std::string("=") + std::to_string(s.value)),
                  std::string::npos)
            << lines[0];
    }
}

// The same unit after a silence: its frames wait until its type-6 and type-7
// packets show it again, then go out as before.
TEST(IdentityGuardTest, SameUnitAfterASilenceIsSentToOnceSeenAgain) {
    CycleRig rig;
    ArmCommandsForA(rig);
    rig.Tick({}, 1.0);
    const size_t before = rig.channel.writes.size();
    EXPECT_EQ(rig.Stream({1, 2, 3, 4, 5}, 0.06), 0);
    EXPECT_TRUE(rig.cycle.IdentityUnconfirmed());
    EXPECT_EQ(rig.Stream({6}, 0.06), 0) << "its output type is still to come";
    EXPECT_EQ(rig.Stream({7}, 0.06), 1);
    EXPECT_FALSE(rig.cycle.IdentityUnconfirmed());
    EXPECT_EQ(rig.cycle.DeviceState(), EDevWork);
    EXPECT_EQ(rig.channel.writes.size(), before + 1);

    // A pause at the limit is no swap: frames go with the next packet.
    CycleRig quick;
    quick.BringToWork();
    quick.cycle.QueueSensCmd(11, 7, 2);
    quick.Tick({}, 0.249);
    EXPECT_EQ(quick.Stream({2}, 0.0009), 1);
    // Just past it: the frame waits for the unit's identity.
    CycleRig past;
    past.BringToWork();
    past.cycle.QueueSensCmd(11, 7, 2);
    past.Tick({}, 0.249);
    EXPECT_EQ(past.Stream({2}, 0.0011), 0);
}

// The unit takes a command that sets its address or letter: the identity
// follows when the change is the one sent and the stream did not pause.
TEST(IdentityGuardTest, OwnAddressOrLetterChangeKeepsTheUnit) {
    struct Case {
        const char* what;
        bool paused;
        unsigned reported; // adr / letter the unit then reports
        bool sameUnit;
    } cases[] = {
        {"takes it", false, 9, true},
        {"other value", false, 7, false},
        {"after a silence", true, 9, false},
    };
    for (bool letter : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(letter ? "letter " : "adr ") + c.what);
            CycleRig rig;
            rig.BringToWork();
            if (letter)
                rig.cycle.QueueSensCmd(10, 7, c.reported == 9 ? 1 : 3);
            else
                rig.cycle.QueueStateCmd(9, 12, 1, 1);
            ASSERT_EQ(rig.Stream({2}, 0.06), 1);
            if (c.paused) rig.Tick({}, 0.5);
            if (letter)
                SetField(rig.det, 6, 6, 2, c.reported == 9 ? 1 : 0);
            else
                SetField(rig.det, 6, 8, 4, c.reported);
            rig.Stream({3, 4, 5, 6, 7}, 0.06);
            EXPECT_EQ(rig.cycle.DeviceState() != EDevNone, c.sameUnit);
            if (c.sameUnit) {
                EXPECT_FALSE(letter ? rig.cycle.SensCmd.awaiting : rig.cycle.StateCmd.awaiting)
                    << "confirmed";
                EXPECT_EQ(rig.cycle.Identity(), DetectorIdentity::Of(rig.cycle.Values));
            }
        }
    }
}

TEST(IdentityGuardTest, LogLineNamesBothIdentities) {
    const DetectorIdentity a{3, 1, 2, 5, 1, 1}, b{3, 1, 2, 9, 1, 1};
    EXPECT_EQ(IdentityChangedText(a, b).toStdString(),
              "New detector!!! eDeviceState = EDevNone was: dev=3 prog=1 letter=2 adr=5 cs=1 "
              "out=1 now: dev=3 prog=1 letter=2 adr=9 cs=1 out=1");
}

} // namespace
