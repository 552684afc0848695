// A profile saved from one simulated detector and loaded onto a second one
// with other settings, through the real gate and poll cycle on a pty.
#include "E2eRig.h"
#include "ProfileConfirmation.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRecognise = 15000; // ms, however loaded the machine

struct Unit {
    explicit Unit(const QStringList& simArgs)
        : sim(rig.dir.filePath(QStringLiteral("ttyDET")), simArgs), watch(tracker, rig.cycle) {
        rig.cycle.AddHooks(&watch);
        tracker.onChange = [this](const ProfileConfirmation& t) { texts << t.Text(); };
    }
    bool Start() {
        if (!sim.Start()) return false;
        rig.Start(rig.dir.filePath(QStringLiteral("ttyDET")));
        return rig.WaitState(EDevWork, kRecognise);
    }
    Rig rig;
    Simulator sim;
    ProfileConfirmation tracker;
    ProfileWatch watch;
    QStringList texts;
};

const QStringList kSecondUnit = {"--set",     "dist=14", "--set", "sensbp=20", "--set",
                                 "vel_max=1", "--set",   "adr=6", "--set",     "letter=3"};

QString SaveFirstUnit(const QString& folder) {
    Unit first({});
    EXPECT_TRUE(first.Start());
    const QString path = folder + QStringLiteral("/first.json");
    EXPECT_EQ(
        WriteProfile(path, ProfileFromValues(first.rig.cycle.Values, QDateTime::currentDateTime(),
                                             "e2e", "first unit"))
            .Message(),
        QString());
    return path;
}

} // namespace

TEST(ProfileE2e, SecondUnitEndsWithTheFirstUnitsSettingsButItsOwnAddressAndLetter) {
    QTemporaryDir dir;
    const QString path = SaveFirstUnit(dir.path());
    const ProfileReadResult r = ReadProfile(path);
    ASSERT_TRUE(r.ok) << r.Message().toStdString();

    Unit second(kSecondUnit);
    ASSERT_TRUE(second.Start());
    const DetectorValues before = second.rig.cycle.Values;
    ASSERT_EQ(before.dist(), 14u);
    ASSERT_TRUE(LoadProfileOnto(second.rig.cycle, r.profile, false, second.tracker));
    EXPECT_EQ(second.tracker.Total(), 2); // SensCmd, RangeCmd
    ASSERT_TRUE(WaitUntil([&] { return !second.tracker.Waiting(); }, 20000));
    EXPECT_EQ(second.tracker.Text().toStdString(), "Profile loaded: 2 of 2 confirmed");

    const DetectorValues& v = second.rig.cycle.Values;
    for (const ProfileFieldInfo& i : ProfileFields()) {
        const unsigned expected =
            i.group == ProfileGroup::PerUnit ? ReportedValue(before, i.field) : r.profile[i.field];
        EXPECT_EQ(ReportedValue(v, i.field), expected) << i.name;
    }
    // "confirmed" came only after the simulator had applied the frames.
    EXPECT_GE(second.sim.Matching(QStringLiteral(": applied")).size(), 2);
    for (int i = 0; i + 1 < second.texts.size(); ++i)
        EXPECT_TRUE(second.texts[i].startsWith(QStringLiteral("Waiting"))) << i;
}

TEST(ProfileE2e, DetectorIgnoringCommandsIsNotConfirmedWithTheFieldsNamed) {
    QTemporaryDir dir;
    const QString path = SaveFirstUnit(dir.path());
    const ProfileReadResult r = ReadProfile(path);
    ASSERT_TRUE(r.ok) << r.Message().toStdString();

    Unit second(kSecondUnit);
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.sim.Send(QStringLiteral("ignore on")));
    ASSERT_TRUE(LoadProfileOnto(second.rig.cycle, r.profile, true, second.tracker));
    ASSERT_TRUE(WaitUntil([&] { return !second.tracker.Waiting(); }, 60000));
    EXPECT_EQ(second.tracker.status(), ProfileConfirmation::Status::NotConfirmed);
    // The simulator runs many cycles between two sends, and the ignored
    // commands are re-armed before the later ones go out: the wait ends at
    // the cap rather than 10 cycles after the last send.
    const QString text = second.tracker.Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not confirmed after "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(
        QStringLiteral(" cycles: adr, sensbp, letter, vel_max, dist (0 of 3 confirmed)")))
        << text.toStdString();
    EXPECT_GE(second.sim.Matching(QStringLiteral(": ignored")).size(), 2);
}
