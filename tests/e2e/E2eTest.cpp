// End to end over a real pseudo-terminal: detector-sim on one side; on the
// other the program's receive path with the wall clock and a 1-ms timer. All
// waits are for conditions, with generous limits; the bounds on the link's
// time limits allow for a loaded machine.
#include "E2eRig.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int kRecognise = 15000; // ms to recognise a detector, however loaded the machine

class E2e : public ::testing::Test {
protected:
    QString Link() const { return rig.dir.filePath(QStringLiteral("ttyDET")); }

    std::unique_ptr<Simulator> StartSim(const QStringList& args) {
        auto s = std::make_unique<Simulator>(Link(), args);
        EXPECT_TRUE(s->Start()) << "detector-sim did not start";
        return s;
    }

    // Cycle numbers of the frames the simulator reports with `what`.
    static std::vector<int> FrameCycles(const QStringList& lines) {
        std::vector<int> cycles;
        static const QRegularExpression re(QStringLiteral(" cycle=(\\d+):"));
        for (const QString& l : lines) {
            const auto m = re.match(l);
            if (m.hasMatch()) cycles.push_back(m.captured(1).toInt());
        }
        return cycles;
    }

    Rig rig;
};

} // namespace

TEST_F(E2e, RecognisesTheDetectorAndStoresThePort) {
    auto sim = StartSim({});
    rig.Start(Link());
    ASSERT_TRUE(rig.portOpened) << rig.tooltip.toStdString();
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));

    ASSERT_GE(rig.states.size(), 2u);
    EXPECT_EQ(rig.states[0].second, EDevDetect);
    EXPECT_EQ(rig.states[1].second, EDevWork);
    EXPECT_EQ(rig.detections, 1);
    EXPECT_EQ(rig.stateAtDetection, EDevDetect);
    EXPECT_EQ(rig.stored, Link());
    // The simulator's defaults arrived through the whole path.
    EXPECT_EQ(rig.cycle.Values.adr(), 5u);
    EXPECT_EQ(rig.cycle.Values.dev(), 5u);
    EXPECT_EQ(rig.cycle.Values.cs(), 1u);
    EXPECT_EQ(rig.cycle.Values.aver(), 512u);
    EXPECT_EQ(rig.cycle.Values.pwr(), 300u);
    EXPECT_GE(sim->WaitLine(QStringLiteral("^client open$"), 1000), 0);
}

class E2eCsForm : public E2e, public ::testing::WithParamInterface<int> {};

TEST_P(E2eCsForm, CommandRoundTripConfirmedByTelemetry) {
    const int cs = GetParam();
    auto sim = StartSim({QStringLiteral("--cs"), QString::number(cs)});
    rig.Start(Link());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    ASSERT_EQ(rig.cycle.Values.cs(), unsigned(cs));
    const int from = int(sim->lines.size());

    rig.cycle.QueueSensCmd(10, 7, 2);
    const QString bytes = cs ? QStringLiteral("2A C7 F1") : QStringLiteral("2A C7 2A C7");
    EXPECT_GE(sim->WaitLine(QStringLiteral("^rx ") + bytes +
                                QStringLiteral(" SensCmd sensmp=10 "
                                               "sensbp=7 letter=2 .*"
                                               ": applied"),
                            5000, from),
              0);
    ASSERT_TRUE(WaitUntil([&] { return !rig.cycle.SensCmd.awaiting; }, 5000));
    EXPECT_EQ(rig.cycle.Values.sensmp(), 10u);
    EXPECT_EQ(rig.cycle.Values.sensbp(), 7u);
    EXPECT_EQ(rig.cycle.Values.letter(), 2u);

    // Into calibration and back, each confirmed by the reported state.
    rig.cycle.RequestState(1);
    ASSERT_TRUE(WaitUntil(
        [&] { return !rig.cycle.StateCmd.awaiting && rig.cycle.Values.state() == 2; }, 5000));
    rig.cycle.QueueRangeCmd(1, 2, 9, 2);
    rig.cycle.RequestState(0);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return !rig.cycle.StateCmd.awaiting && !rig.cycle.RangeCmd.awaiting &&
                   rig.cycle.Values.state() == 0;
        },
        5000));
    EXPECT_EQ(rig.cycle.Values.dist(), 9u);
    EXPECT_EQ(rig.cycle.Values.reg(), 2u);

    // Every frame was taken whole, in the detector's form.
    EXPECT_EQ(sim->Matching(QStringLiteral("bad check|incomplete|stray"), from), QStringList());
    EXPECT_GE(sim->Matching(QStringLiteral(": applied"), from).size(), 4);
    EXPECT_EQ(rig.cycle.DeviceState(), EDevWork);
}

INSTANTIATE_TEST_SUITE_P(Cs, E2eCsForm, ::testing::Values(1, 0), [](const auto& info) {
    return info.param ? "ThreeBytes" : "TwoBytesTwice";
});

TEST_F(E2e, IgnoredCommandIsSentAgainOncePerCycleUntilTaken) {
    // A slow detector: five cycles a second, so the 0.05 s between sends
    // does not limit the repeats.
    auto sim =
        StartSim({QStringLiteral("--rate"), QStringLiteral("5"), QStringLiteral("--ignore")});
    rig.Start(Link());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    const int from = int(sim->lines.size());

    rig.cycle.QueueRangeCmd(1, 2, 9, 2);
    const QString ignored = QStringLiteral("^rx 49 C9 92 RangeCmd .*: ignored$");
    ASSERT_TRUE(WaitUntil([&] { return sim->Matching(ignored, from).size() >= 8; }, 15000));
    const std::vector<int> cycles = FrameCycles(sim->Matching(ignored, from));
    // The first send may share its cycle with the first repeat; from then on
    // one frame in each cycle, none skipped, none twice.
    for (size_t i = 2; i < cycles.size(); ++i)
        EXPECT_EQ(cycles[i], cycles[i - 1] + 1) << "frame " << i;
    EXPECT_LE(cycles[1] - cycles[0], 1);
    EXPECT_TRUE(rig.cycle.RangeCmd.awaiting);
    EXPECT_EQ(rig.cycle.Values.dist(), 10u);

    ASSERT_TRUE(sim->Send(QStringLiteral("ignore off")));
    ASSERT_TRUE(WaitUntil([&] { return !rig.cycle.RangeCmd.awaiting; }, 5000));
    EXPECT_EQ(rig.cycle.Values.dist(), 9u);
    EXPECT_EQ(sim->Matching(QStringLiteral("^rx 49 C9 92 .*: applied"), from).size(), 1);
}

TEST_F(E2e, SilenceLosesTheDetectorReopensThePortAndRecovers) {
    auto sim = StartSim({});
    rig.Start(Link());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));

    const int from = int(sim->lines.size());
    ASSERT_TRUE(sim->Send(QStringLiteral("silent")));
    ASSERT_GE(sim->WaitLine(QStringLiteral("^silent sent="), 5000, from), 0);

    ASSERT_TRUE(rig.WaitState(EDevNone, 15000));
    const double lost = rig.states.back().first;
    // Given up after 4 s without a packet (the last one may have been a
    // type 3, a packet time before the last one marked), not much later.
    EXPECT_GT(lost - rig.lastPacket, 3.99);
    EXPECT_LT(lost - rig.lastPacket, 7.0);
    EXPECT_TRUE(rig.reopens.empty());
    EXPECT_EQ(rig.cycle.Values.adr(), 0u); // the record is zeroed

    // Silent port, no detector: closed and opened again every 1.2 s.
    ASSERT_TRUE(WaitUntil([&] { return rig.reopens.size() >= 3; }, 15000));
    EXPECT_GT(rig.reopens[0] - lost, 1.19);
    for (size_t i = 1; i < rig.reopens.size(); ++i) {
        EXPECT_GT(rig.reopens[i] - rig.reopens[i - 1], 1.19) << i;
        EXPECT_LT(rig.reopens[i] - rig.reopens[i - 1], 4.0) << i;
    }
    for (bool ok : rig.reopenedOk)
        EXPECT_TRUE(ok);
    EXPECT_EQ(rig.cycle.DeviceState(), EDevNone);

    ASSERT_TRUE(sim->Send(QStringLiteral("talk")));
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    EXPECT_EQ(rig.detections, 2);
    EXPECT_EQ(rig.cycle.Values.adr(), 5u);
}

TEST_F(E2e, SimulatorKilledAndStartedAgainAtTheSamePathIsPickedUp) {
    auto first = StartSim({QStringLiteral("--set"), QStringLiteral("adr=3")});
    rig.Start(Link());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    EXPECT_EQ(rig.cycle.Values.adr(), 3u);

    first->Kill(); // no clean-up of its own
    // Its link is left dangling, and the number of a pseudo-terminal is given
    // to the next one opened: with other tests running, the link would soon
    // lead to another simulator. Whoever cleans up after a crash removes it.
    QFile::remove(Link());
    EXPECT_TRUE(WaitUntil([&] { return !rig.gate.IsOpen(); }, 5000));
    EXPECT_EQ(rig.gate.LastFailure(), PortFailure::Lost);
    ASSERT_TRUE(rig.WaitState(EDevNone, 15000));
    ASSERT_TRUE(WaitUntil([&] { return rig.reopens.size() >= 1; }, 10000));
    // Nothing to open, but the port stays remembered.
    EXPECT_FALSE(rig.portOpened);
    EXPECT_FALSE(rig.tooltip.isEmpty());
    EXPECT_EQ(rig.remembered, Link());

    auto second = StartSim({QStringLiteral("--set"), QStringLiteral("adr=7")});
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    EXPECT_EQ(rig.cycle.Values.adr(), 7u);
    EXPECT_EQ(rig.detections, 2);
    EXPECT_EQ(rig.stored, Link());
}

// The other program is port_probe, which opens the port with its own gate.
static int Probe(const QStringList& args, QString* out, const QString& program = QString()) {
    QProcess p;
    if (program.isEmpty())
        p.start(QStringLiteral(BT_PORT_PROBE), args);
    else
        p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    WaitUntil([&] { return p.state() == QProcess::NotRunning; }, 20000);
    *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The other programs: a second copy of ours (port_probe's own gate), one that
// only flocks the device, one that only writes a lock file in /var/lock.
TEST_F(E2e, APortInUseCannotBeOpenedByASecondProgram) {
    const QStringList modes = {QString(), QStringLiteral("--flock"), QStringLiteral("--lock-file")};
    const auto withMode = [](const QString& mode, QStringList args) {
        if (!mode.isEmpty()) args.prepend(mode);
        return args;
    };
    auto sim = StartSim({});
    rig.Start(Link());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));

    QString out;
    for (const QString& mode : modes) {
        SCOPED_TRACE(mode.isEmpty() ? "another copy" : mode.toStdString());
        EXPECT_EQ(Probe(withMode(mode, {Link()}), &out), 1) << out.toStdString();
        EXPECT_TRUE(out.startsWith(QStringLiteral("failed: "))) << out.toStdString();
        if (mode.isEmpty()) {
            EXPECT_TRUE(out.contains(QStringLiteral("in use by another program")))
                << out.toStdString();
        }
    }
    EXPECT_EQ(rig.cycle.DeviceState(), EDevWork); // the holder is not disturbed

    rig.Stop();
    rig.gate.ClosePort();
    EXPECT_EQ(Probe({Link()}, &out), 0) << out.toStdString();

    // The other way round: another program holds it, ours is refused and says
    // why; once that program has ended (even leaving its lock file, or, killed,
    // exclusive mode, which the simulator's link sheds), ours opens as it
    // tries again.
    for (const QString& mode : modes) {
        SCOPED_TRACE(mode.isEmpty() ? "another copy" : mode.toStdString());
        QProcess holder;
        holder.start(QStringLiteral(BT_PORT_PROBE),
                     withMode(mode, {Link(), QStringLiteral("20000")}));
        ASSERT_TRUE(holder.waitForStarted(10000));
        ASSERT_TRUE(WaitUntil([&] { return holder.canReadLine(); }, 10000));
        EXPECT_EQ(holder.readLine().trimmed(), QByteArray("open"));
        rig.DropDown();
        EXPECT_FALSE(rig.portOpened);
        EXPECT_EQ(rig.gate.LastFailure(), PortFailure::Busy);
        EXPECT_TRUE(rig.tooltip.contains(QStringLiteral("in use by another program")))
            << rig.tooltip.toStdString();
        holder.kill();
        holder.waitForFinished(5000);
        EXPECT_TRUE(WaitUntil(
            [&] {
                rig.DropDown();
                return rig.portOpened;
            },
            5000))
            << rig.tooltip.toStdString();
        rig.gate.ClosePort();
    }
}

// A program killed while it holds the port leaves exclusive mode on the
// terminal, and a pseudo-terminal outlives its last user while the simulator
// holds the other side: the simulator then puts a new terminal behind the
// link, as a real adapter's ends with its last user. A program that closed
// the port keeps the terminal it had.
TEST_F(E2e, AProgramKilledHoldingThePortLeavesTheLinkUsable) {
    auto sim = StartSim({});
    const QString first = QFileInfo(Link()).canonicalFilePath();
    QString out;
    // Held long enough for the simulator to see it.
    ASSERT_EQ(Probe({Link(), QStringLiteral("300")}, &out), 0) << out.toStdString();
    ASSERT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000), 0);
    EXPECT_TRUE(OpensForAnyUser(Link()));
    EXPECT_EQ(QFileInfo(Link()).canonicalFilePath(), first);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int from = int(sim->lines.size());
        QProcess holder;
        holder.start(QStringLiteral(BT_PORT_PROBE), {Link(), QStringLiteral("20000")});
        ASSERT_TRUE(holder.waitForStarted(10000));
        ASSERT_TRUE(WaitUntil([&] { return holder.canReadLine(); }, 10000));
        ASSERT_EQ(holder.readLine().trimmed(), QByteArray("open"));
        ASSERT_FALSE(OpensForAnyUser(Link()));
        holder.kill();
        holder.waitForFinished(5000);
        ASSERT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000, from), 0);
        EXPECT_TRUE(WaitUntil([&] { return OpensForAnyUser(Link()); }, 3000));
    }
    // And the port is the detector's as before.
    rig.Start(Link());
    ASSERT_TRUE(rig.portOpened) << rig.tooltip.toStdString();
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
}

TEST_F(E2e, PermissionDeniedNamesTheGroupToJoin) {
    auto sim = StartSim({});
    QString out;
    int rc = -1;
    if (::geteuid() != 0) {
        // The simulator's terminal is this user's own: its rights taken away,
        // the user is one without rights on it.
        const QString device = QFileInfo(Link()).canonicalFilePath();
        ASSERT_TRUE(QFile::setPermissions(device, {})) << device.toStdString();
        rc = Probe({Link()}, &out);
    } else {
        // Root opens any device: another user without rights on it plays one.
        const QString setpriv = QStringLiteral("/usr/bin/setpriv");
        if (!QFile::exists(setpriv))
            GTEST_SKIP() << "as root, needs setpriv to act as another user";
        QFile::setPermissions(rig.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther);
        rc = Probe({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), QStringLiteral(BT_PORT_PROBE), Link()},
                   &out, setpriv);
        if (rc == -1 || out.isEmpty()) GTEST_SKIP() << "setpriv cannot run as another user here";
    }
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(out.contains(QStringLiteral("No permission to open"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("usermod -aG"))) << out.toStdString();
}
