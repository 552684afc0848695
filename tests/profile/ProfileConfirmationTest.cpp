// Loading a profile on the cycle rig: the commands go out through the slots,
// and the load is reported done only when telemetry confirms them.
#include "ProfileConfirmation.h"
#include "CycleRig.h"
#include "ProfileSamples.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = ProfileField;
using Status = ProfileConfirmation::Status;

// The rig's detector as a second unit of FirstUnit's model with other
// settings, which takes the frames it receives (unless told to ignore them).
struct SecondDetector {
    explicit SecondDetector(CycleRig& r) : rig(r) {
        rig.det.Report(SecondUnit(), 3, 6);
        SetState(0);
    }
    void SetState(unsigned s) { Set(2, 10, 3, s); }
    void Set(unsigned type, unsigned low, unsigned width, unsigned value) {
        DetectorValues v;
        v.word[type] = rig.det.word[type];
        SetField(v, type, low, width, value);
        rig.det.word[type] = v.word[type];
    }
    void Set(F f, unsigned value) {
        const FieldPlace p = PlaceOf(f);
        Set(p.type, p.lowBit, InfoOf(f).width, value);
    }
    // What the detector does with the frames written since the last call.
    void Take() {
        for (; seen < rig.channel.writes.size(); ++seen) {
            const auto& w = rig.channel.writes[seen];
            if (ignore || w.size() < 3) continue;
            CommandSlot s;
            std::memcpy(s.frame, w.data(), 3);
            if (s.code() == 0) {
                Set(F::adr, s.adr());
                Set(F::senspp, s.senspp());
                Set(F::ctrl_pp_mp, s.ctrl_pp_mp());
                SetState(s.state() == 1 ? 2 : 0);
            } else if (s.code() == 1) {
                Set(F::sensmp, s.sensmp());
                Set(F::sensbp, s.sensbp());
                Set(F::letter, s.letter());
            } else if (s.code() == 2) {
                Set(F::vel_min, s.vel_min());
                Set(F::vel_max, s.vel_max());
                Set(F::dist, s.dist());
                Set(F::reg, s.reg());
            }
        }
    }
    CycleRig& rig;
    bool ignore = false;
    size_t seen = 0;
};

struct Fixture {
    Fixture() : det(rig), watch(tracker, rig.cycle) {
        rig.BringToWork();
        rig.FullCycle();
        rig.cycle.AddHooks(&watch);
        tracker.onChange = [this](const ProfileConfirmation& t) {
            texts.push_back(t.Text().toStdString());
        };
    }
    // One complete cycle, 20 ms between packets, then the detector takes
    // what it received.
    void Cycle() {
        rig.FullCycle(0.02);
        det.Take();
    }
    CycleRig rig;
    SecondDetector det;
    ProfileConfirmation tracker;
    ProfileWatch watch;
    std::vector<std::string> texts;
};

} // namespace

TEST(ProfileConfirmation, ConfirmedOnlyOnceTelemetryReportsTheProfile) {
    Fixture f;
    QString why;
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker, &why))
        << why.toStdString();
    EXPECT_EQ(f.tracker.Total(), 2); // SensCmd (sensbp) and RangeCmd (dist)
    EXPECT_TRUE(f.rig.cycle.SensCmd.awaiting && f.rig.cycle.RangeCmd.awaiting);
    EXPECT_FALSE(f.rig.cycle.StateCmd.awaiting);

    // Both frames go out, but the detector has not taken them yet.
    f.det.ignore = true;
    for (int i = 0; i < 3; ++i)
        f.Cycle();
    ASSERT_GE(f.rig.channel.writes.size(), 2u);
    EXPECT_EQ(f.tracker.status(), Status::Waiting);
    EXPECT_EQ(f.tracker.Text().toStdString(), "Waiting for the detector: 0 of 2 confirmed");

    f.det.ignore = false;
    for (int i = 0; i < 4 && f.tracker.Waiting(); ++i)
        f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::Confirmed);
    EXPECT_EQ(f.tracker.Text().toStdString(), "Profile loaded: 2 of 2 confirmed");
    EXPECT_EQ(f.texts.front(), "Waiting for the detector: 0 of 2 confirmed");
    EXPECT_EQ(f.texts.back(), "Profile loaded: 2 of 2 confirmed");

    // The second unit now has the first one's settings, its own address and letter.
    const DetectorValues& v = f.rig.cycle.Values;
    for (const ProfileFieldInfo& i : ProfileFields()) {
        const unsigned expected = i.field == F::adr      ? 6u
                                  : i.field == F::letter ? 3u
                                                         : FirstProfile()[i.field];
        EXPECT_EQ(ReportedValue(v, i.field), expected) << i.name;
    }
}

TEST(ProfileConfirmation, ProgressCountsEachConfirmedCommand) {
    Fixture f;
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), true, f.tracker));
    ASSERT_EQ(f.tracker.Total(), 3);
    for (int i = 0; i < 6 && f.tracker.Waiting(); ++i)
        f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::Confirmed);
    const std::vector<std::string> expected = {
        "Waiting for the detector: 0 of 3 confirmed", "Waiting for the detector: 1 of 3 confirmed",
        "Waiting for the detector: 2 of 3 confirmed", "Profile loaded: 3 of 3 confirmed"};
    // Two commands may be confirmed by the same packet; the counts only rise.
    EXPECT_EQ(f.texts.front(), expected.front());
    EXPECT_EQ(f.texts.back(), expected.back());
    for (const std::string& t : f.texts)
        EXPECT_NE(std::find(expected.begin(), expected.end(), t), expected.end()) << t;
    EXPECT_EQ(f.rig.cycle.Values.adr(), 5u);
    EXPECT_EQ(f.rig.cycle.Values.letter(), 2u);
}

TEST(ProfileConfirmation, IgnoringDetectorIsNotConfirmedAfterTenCyclesWithFieldsNamed) {
    Fixture f;
    f.det.ignore = true;
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
    for (int i = 0; i < 9; ++i)
        f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::Waiting);
    EXPECT_EQ(f.tracker.CyclesWaited(), 9);
    f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::NotConfirmed);
    EXPECT_EQ(f.tracker.UnconfirmedFields(), (QStringList{"sensbp", "dist"}));
    EXPECT_EQ(f.tracker.Text().toStdString(),
              "Not confirmed after 10 cycles: sensbp, dist (0 of 2 confirmed)");
    // The frames were repeated every cycle meanwhile.
    EXPECT_GE(f.rig.channel.writes.size(), 20u);
}

// A detector whose telemetry shows a command only 20 cycles after it was
// sent, as behind a device server: too late for the cable's limit, within
// the one set for a network port.
TEST(ProfileConfirmation, LateTelemetryIsConfirmedWithinTheLimitSet) {
    struct Case {
        int limit;
        Status ends;
        int cycles;
    };
    for (const Case c : {Case{ProfileConfirmation::kCycleLimit, Status::NotConfirmed, 10},
                         Case{ProfileConfirmation::kNetCycleLimit, Status::Confirmed, 20}}) {
        SCOPED_TRACE(c.limit);
        Fixture f;
        f.tracker.SetCycleLimit(c.limit);
        ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
        int cycles = 0;
        while (f.tracker.Waiting() && cycles < 300) {
            f.rig.FullCycle(1.0 / 117);
            if (++cycles >= 20) f.det.Take();
        }
        EXPECT_EQ(f.tracker.status(), c.ends) << f.tracker.Text().toStdString();
        EXPECT_LE(f.tracker.CyclesWaited(), c.cycles + 1);
    }
}

// Packets 1 ms apart: several cycles pass between two sends, and an ignoring
// detector gets each command re-armed before the next one goes out.
TEST(ProfileConfirmation, CyclesCountOnlyOnceEveryCommandWentOut) {
    Fixture f;
    f.det.ignore = true;
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
    for (int i = 0; i < 10; ++i) {
        f.rig.FullCycle(0.001);
        f.det.Take();
    }
    EXPECT_EQ(f.tracker.status(), Status::Waiting);
    int cycles = 10;
    while (f.tracker.Waiting() && cycles < 200) {
        f.rig.FullCycle(0.001);
        ++cycles;
    }
    EXPECT_EQ(f.tracker.status(), Status::NotConfirmed);
    EXPECT_LE(cycles, ProfileConfirmation::kCycleCap);
    EXPECT_EQ(f.tracker.UnconfirmedFields(), (QStringList{"sensbp", "dist"}));
}

TEST(ProfileConfirmation, CycleUnderWayWhenQueuedIsNotCounted) {
    Fixture f;
    f.det.ignore = true;
    f.rig.Stream({1, 2, 3});
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
    f.rig.Stream({4, 5, 6, 7});
    EXPECT_EQ(f.tracker.CyclesWaited(), 0);
    for (int i = 0; i < 10; ++i)
        f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::NotConfirmed);
}

TEST(ProfileConfirmation, PartlyTakenProfileNamesOnlyTheMissingFields) {
    Fixture f;
    ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
    f.rig.FullCycle(0.02);
    // The detector takes SensCmd but not RangeCmd.
    for (const auto& w : f.rig.channel.writes)
        if (w.size() >= 3 && ((w[0] >> 5) & 3) == 1) f.det.Set(F::sensbp, w[1] & 31u);
    f.det.ignore = true;
    for (int i = 0; i < 12 && f.tracker.Waiting(); ++i)
        f.Cycle();
    EXPECT_EQ(f.tracker.status(), Status::NotConfirmed);
    EXPECT_EQ(f.tracker.Text().toStdString(),
              "Not confirmed after 10 cycles: dist (1 of 2 confirmed)");
}

// A lost link clears StateCmd's flags; that must not read as confirmed, with
// the hooks installed or with the tracker polled after each tick.
TEST(ProfileConfirmation, LostLinkCancelsAndIsNoConfirmation) {
    for (bool polled : {false, true}) {
        Fixture f;
        if (polled) f.rig.cycle.SetHooks(&f.rig.hooks);
        f.det.ignore = true;
        DetectorProfile p = FirstProfile();
        p[F::sensbp] = 20;
        p[F::dist] = 14;
        p[F::senspp] = 3; // StateCmd alone
        ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, p, false, f.tracker));
        ASSERT_EQ(f.tracker.Total(), 1);
        f.Cycle();
        if (polled) f.tracker.CycleCompleted(f.rig.cycle);
        EXPECT_EQ(f.tracker.status(), Status::Waiting);
        f.rig.Tick({}, 4.5); // silent past the work limit
        ASSERT_EQ(f.rig.cycle.DeviceState(), EDevNone);
        ASSERT_FALSE(f.rig.cycle.StateCmd.awaiting);
        if (polled) f.tracker.Observe(f.rig.cycle);
        EXPECT_EQ(f.tracker.status(), Status::Cancelled) << "polled " << polled;
        EXPECT_EQ(f.tracker.Text().toStdString(),
                  "Profile load cancelled (the link to the detector was lost): 0 of 1 confirmed");
    }
}

TEST(ProfileConfirmation, AnotherCommandOrLeavingThePageCancels) {
    {
        Fixture f;
        f.det.ignore = true;
        ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
        f.rig.cycle.QueueSensCmd(1, 1, 1); // the Settings page's Apply
        f.Cycle();
        EXPECT_EQ(f.tracker.status(), Status::Cancelled);
        EXPECT_EQ(f.tracker.Text().toStdString(),
                  "Profile load cancelled (another Apply replaced the commands): 0 of 2 confirmed");
    }
    {
        Fixture f;
        ASSERT_TRUE(LoadProfileOnto(f.rig.cycle, FirstProfile(), false, f.tracker));
        f.tracker.Cancel(QLatin1String(ProfileConfirmation::kPageLeft));
        EXPECT_EQ(f.tracker.Text().toStdString(),
                  "Profile load cancelled (the Settings page was left): 0 of 2 confirmed");
        // Telemetry confirming later changes nothing.
        for (int i = 0; i < 4; ++i)
            f.Cycle();
        EXPECT_FALSE(f.rig.cycle.AnyPending());
        EXPECT_EQ(f.tracker.status(), Status::Cancelled);
    }
}

TEST(ProfileConfirmation, NothingIsQueuedWhenTheLoadIsRefused) {
    {
        CycleRig rig; // no detector recognised yet
        ProfileConfirmation t;
        QString why;
        EXPECT_FALSE(LoadProfileOnto(rig.cycle, FirstProfile(), true, t, &why));
        EXPECT_EQ(why.toStdString(), "No detector answers: nothing was sent.");
        EXPECT_FALSE(rig.cycle.AnyPending());
        EXPECT_EQ(t.status(), Status::Idle);
    }
    {
        Fixture f;
        DetectorProfile other = FirstProfile();
        other[F::dev] = 3;
        QString why;
        EXPECT_FALSE(LoadProfileOnto(f.rig.cycle, other, true, f.tracker, &why));
        EXPECT_NE(why.toStdString().find("Nothing was sent."), std::string::npos);
        EXPECT_FALSE(f.rig.cycle.AnyPending());
    }
    {
        Fixture f;
        DetectorProfile same = ProfileFromValues(f.rig.cycle.Values, {}, "", "");
        QString why;
        EXPECT_FALSE(LoadProfileOnto(f.rig.cycle, same, true, f.tracker, &why));
        EXPECT_FALSE(f.rig.cycle.AnyPending());
        EXPECT_EQ(f.tracker.status(), Status::Idle);
    }
}
