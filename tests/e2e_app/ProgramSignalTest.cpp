// The program itself, started as an installer starts it, on detector-sim's
// pseudo-terminal, and ended from outside: by the signals a shutdown, a closed
// terminal or Ctrl+C send, and by SIGKILL, which nothing can catch. What it
// does shows at the simulator's end, in the settings file, and in its
// BT_STATS file (written once a second).
#include "E2eRig.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRecognise = 15000; // ms to recognise a detector, however loaded the machine

// BelanorTunerEU in `folder` (its settings file there), offscreen, on `port`,
// its figures in `stats`; its standard output and error go into a pipe of the
// test's own.
class Program {
public:
    Program(const QString& folder, const QString& port, const QString& stats) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        QByteArrayList env;
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("QT_QPA_PLATFORM=") &&
                !QByteArray(*e).startsWith("BT_STATS="))
                env.append(*e);
        env << "QT_QPA_PLATFORM=offscreen"
            << "BT_STATS=" + QFile::encodeName(stats);
        std::vector<char*> envp;
        for (QByteArray& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        QByteArray portArg = QFile::encodeName(port), portOpt = "--port";
        char* argv[] = {const_cast<char*>(BT_PROGRAM), portOpt.data(), portArg.data(), nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addchdir_np(&fa, QFile::encodeName(folder).constData());
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDERR_FILENO);
        // As a desktop or a terminal starts it: whatever this test was started
        // with (a background job ignores SIGINT), the signals are the system's.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int s : {SIGTERM, SIGHUP, SIGINT, SIGPIPE})
            sigaddset(&defaults, s);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid_, BT_PROGRAM, &fa, &attr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        out_ = out[0];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Program() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        CloseOutput();
    }
    bool started() const { return pid_ > 0; }
    bool Signal(int signal) const { return ::kill(pid_, signal) == 0; }

    // Waits up to `ms` for the end, the event loop running.
    bool Ended(int ms) {
        return WaitUntil(
            [&] { return ended_ || (ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_); }, ms);
    }
    bool ExitedWith(int code) const {
        return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == code;
    }
    std::string How() const {
        if (!ended_) return "still running";
        if (WIFSIGNALED(status_)) return "ended by signal " + std::to_string(WTERMSIG(status_));
        return "status " + std::to_string(WEXITSTATUS(status_));
    }

    // What it wrote so far; then nobody reads its output any more, as when
    // the reader of a pipeline ended.
    QByteArray CloseOutput() {
        if (out_ >= 0) {
            char buf[4096];
            for (ssize_t n; (n = ::read(out_, buf, sizeof buf)) > 0;)
                said_.append(buf, int(n));
            ::close(out_);
        }
        out_ = -1;
        return said_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    int status_ = 0;
    QByteArray said_;
};

class ProgramOnSim : public ::testing::Test {
protected:
    QString Link() const { return dir.filePath(QStringLiteral("ttyDET")); }

    void StartSim(const QStringList& args) {
        sim = std::make_unique<Simulator>(Link(), args);
        ASSERT_TRUE(sim->Start()) << "detector-sim did not start";
    }

    std::unique_ptr<Program> StartProgram(const QString& stats) {
        auto p = std::make_unique<Program>(dir.path(), Link(), dir.filePath(stats));
        EXPECT_TRUE(p->started());
        return p;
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

    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
};

} // namespace

// A laptop shut down (SIGTERM), its terminal closed (SIGHUP) or Ctrl+C
// (SIGINT) while the Calibration page has the detector calibrating: the
// program closes as its window does. The detector gets its state-0 frame
// (back to normal work) before the port closes, the port is free for any
// user, the settings file whole, and the status 0, also when nobody reads
// what the program says any more (Ctrl+C in a pipeline ends its reader too).
TEST_F(ProgramOnSim, ASignalWhileCalibratingClosesAsTheWindowDoes) {
    const struct {
        int signal;
        bool outputRead;
    } cases[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGINT, true}, {SIGINT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.outputRead ? "" : ", output unread"));
        // A detector that reports calibration is shown on the Calibration
        // page, which keeps it calibrating.
        StartSim({QStringLiteral("--set"), QStringLiteral("state=2")});
        const QString stats = QStringLiteral("stats%1%2").arg(c.signal).arg(c.outputRead);
        auto program = StartProgram(stats);
        ASSERT_TRUE(WaitUntil(
            [&] { return Stat(stats, "link") == "work" && Stat(stats, "page") == "tuneup"; },
            kRecognise))
            << sim->lines.join(QLatin1Char('\n')).toStdString();
        const int from = int(sim->lines.size());
        if (!c.outputRead) program->CloseOutput();

        ASSERT_TRUE(program->Signal(c.signal));
        ASSERT_TRUE(program->Ended(15000));
        EXPECT_TRUE(program->ExitedWith(0)) << program->How() << "\n"
                                            << program->CloseOutput().toStdString();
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
    auto first = StartProgram(QStringLiteral("first"));
    ASSERT_TRUE(WaitUntil([&] { return Stat("first", "link") == "work"; }, kRecognise));
    int from = int(sim->lines.size());
    ASSERT_TRUE(first->Signal(SIGKILL));
    ASSERT_TRUE(first->Ended(5000));
    ASSERT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000, from), 0);
    EXPECT_TRUE(WaitUntil([&] { return OpensForAnyUser(Link()); }, 3000));

    from = int(sim->lines.size());
    QElapsedTimer started;
    started.start();
    auto next = StartProgram(QStringLiteral("next"));
    EXPECT_GE(sim->WaitLine(QStringLiteral("^client open$"), 5000, from), 0)
        << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    const bool recognised = WaitUntil([&] { return Stat("next", "link") == "work"; }, kRecognise);
    EXPECT_TRUE(recognised);
    if (recognised)
        std::printf("the next start recognised the detector after %.1f s\n",
                    double(started.elapsed()) / 1000);
}
