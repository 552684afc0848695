// The program itself, started as an installer starts it, on detector-sim's
// pseudo-terminal, and ended from outside: by the signals a shutdown, a closed
// terminal or Ctrl+C send, and by SIGKILL, which nothing can catch. What it
// does shows at the simulator's end, in the settings file, and in its
// BT_STATS file (written once a second).
#include "E2eRig.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kRecognise = 15000; // ms to recognise a detector, however loaded the machine

class ProgramOnSim : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& p : programs)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    QString Link() const { return dir.filePath(QStringLiteral("ttyDET")); }

    void StartSim(const QStringList& args) {
        sim = std::make_unique<Simulator>(Link(), args);
        ASSERT_TRUE(sim->Start()) << "detector-sim did not start";
    }

    // The program in the test's folder (its settings file there), offscreen,
    // on the simulator's port; its figures go to `stats`.
    QProcess& StartProgram(const QString& stats) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BT_STATS"), dir.filePath(stats));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir.path());
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(BT_PROGRAM), {QStringLiteral("--port"), Link()});
        EXPECT_TRUE(p->waitForStarted(10000));
        programs.push_back(std::move(p));
        return *programs.back();
    }

    // The line "NAME value" of a BT_STATS file, empty while there is none.
    QString Stat(const QString& stats, const QString& name) const {
        QFile f(dir.filePath(stats));
        if (!f.open(QIODevice::ReadOnly)) return {};
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(name.toLatin1() + ' '))
                return QString::fromLatin1(line.mid(name.size() + 1));
        return {};
    }

    bool Ended(QProcess& p, int ms) {
        return WaitUntil([&] { return p.state() == QProcess::NotRunning; }, ms);
    }

    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    std::vector<std::unique_ptr<QProcess>> programs;
};

} // namespace

// A laptop shut down (SIGTERM), its terminal closed (SIGHUP) or Ctrl+C
// (SIGINT) while the Calibration page has the detector calibrating: the
// program closes as its window does: the detector gets its state-0 frame
// (back to normal work) before the port closes, the port is free for any
// user, the settings file whole, and the status 0.
TEST_F(ProgramOnSim, ASignalWhileCalibratingClosesAsTheWindowDoes) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        // A detector that reports calibration is shown on the Calibration
        // page, which keeps it calibrating.
        StartSim({QStringLiteral("--set"), QStringLiteral("state=2")});
        const QString stats = QStringLiteral("stats%1").arg(signal);
        QProcess& program = StartProgram(stats);
        ASSERT_TRUE(WaitUntil(
            [&] { return Stat(stats, "link") == "work" && Stat(stats, "page") == "tuneup"; },
            kRecognise))
            << sim->lines.join(QLatin1Char('\n')).toStdString();
        const int from = int(sim->lines.size());

        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(Ended(program, 15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().toStdString();
        EXPECT_EQ(program.exitCode(), 0);
        // Sent before the port closed.
        EXPECT_GE(sim->WaitLine(QStringLiteral("^rx .* StateCmd .* state=0 cycle=\\d+: applied"),
                                5000, from),
                  0)
            << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
        EXPECT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000, from), 0);
        // Released whole: the same terminal opens for any user's program.
        EXPECT_TRUE(OpensForAnyUser(Link()));
        EXPECT_EQ(sim->Matching(QStringLiteral("^renewed "), from), QStringList());
        QFile ini(dir.filePath(QStringLiteral("BelanorTunerEU.ini")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_TRUE(ini.readAll().contains(("ComPort=" + Link()).toUtf8()));
        sim.reset();
    }
}

// SIGKILL ends the program holding the port with no clean-up of its own: the
// next start opens the same link within a few seconds all the same.
TEST_F(ProgramOnSim, TheNextStartAfterAKilledOneOpensThePort) {
    StartSim({});
    QProcess& first = StartProgram(QStringLiteral("first"));
    ASSERT_TRUE(WaitUntil([&] { return Stat("first", "link") == "work"; }, kRecognise));
    int from = int(sim->lines.size());
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(Ended(first, 5000));
    ASSERT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000, from), 0);
    EXPECT_TRUE(WaitUntil([&] { return OpensForAnyUser(Link()); }, 3000));

    from = int(sim->lines.size());
    QElapsedTimer started;
    started.start();
    StartProgram(QStringLiteral("next"));
    EXPECT_GE(sim->WaitLine(QStringLiteral("^client open$"), 5000, from), 0)
        << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    const bool recognised = WaitUntil([&] { return Stat("next", "link") == "work"; }, kRecognise);
    EXPECT_TRUE(recognised);
    if (recognised)
        std::printf("the next start recognised the detector after %.1f s\n",
                    double(started.elapsed()) / 1000);
}
