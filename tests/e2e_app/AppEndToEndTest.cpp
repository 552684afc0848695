// The whole program against detector-sim on a pseudo-terminal: the main window
// with its own SerialGate, the wall clock and its 1-ms timer, driven by keys
// and list choices as the operator makes them. All waits are for conditions,
// with generous limits for a loaded machine.
#include "AppPaths.h"
#include "CalibrationPage.h"
#include "Controls.h"
#include "E2eRig.h"
#include "NoteBar.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "ProfileActions.h"
#include "ProfileDialog.h"
#include "QtPrinters.h"
#include "RangePage.h"
#include "RecordActions.h"
#include "StatusPanel.h"
#include "TfmMain.h"
#include "WalkTestPanel.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRecognise = 15000; // ms to recognise a detector, however loaded the machine

const QStringList kAboutOnly{QStringLiteral("About Us <F1>")};
const QStringList kNormalTabs{QStringLiteral("About Us <F1>"), QStringLiteral("Calibration <F2>"),
                              QStringLiteral("Settings <F3>")};

class AppE2e : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        oldCwd = QDir::currentPath();
        // The settings file and the log live in the working directory.
        QDir::setCurrent(dir.path());
    }
    void TearDown() override {
        w.reset(); // closes the port before the detector goes
        sim.reset();
        QDir::setCurrent(oldCwd);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    QString Link() const { return dir.filePath(QStringLiteral("ttyDET")); }

    void StartSim(const QStringList& args) {
        sim = std::make_unique<Simulator>(Link(), args);
        ASSERT_TRUE(sim->Start()) << "detector-sim did not start";
    }

    // The program as started with the simulator's port named on its command
    // line. The system's own serial ports are left out of the list, so that no
    // real port of the machine is opened while the link is missing.
    void StartWindow() {
        TfmMainOptions o;
        o.startPort = Link();
        o.listPorts = SimPortItems;
        o.reportError = [this](const QString& m) { errors.append(m); };
        o.accessCodesPath = dir.filePath(QStringLiteral("access-codes.ini"));
        w = std::make_unique<TfmMain>(o);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Recognised, in normal work, on the Settings page.
    bool WaitRecognised() {
        return WaitUntil(
            [&] {
                return w->Cycle.DeviceState() == EDevWork && w->ActivePage() == PageId::Range &&
                       Tabs() == kNormalTabs;
            },
            kRecognise);
    }

    QStringList Tabs() const {
        QStringList t;
        for (int i = 0; i < Child<PageControl>("pcMain")->TabBar()->count(); ++i)
            t.append(Child<PageControl>("pcMain")->TabBar()->tabText(i));
        return t;
    }
    template <class T> T* Child(const char* name) const {
        return app_test::FindControl<T>(*w, name);
    }
    StatusPanel* Panel() const { return Child<StatusPanel>("gbInfo"); }
    QString Note() const { return Child<NoteBar>("pNote")->Text(); }

    QTemporaryDir dir;
    QString oldCwd;
    QStringList errors;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<TfmMain> w;
};

// The latest HL mark the oscillogram drew, whichever of its three looks.
bool LatestHlMark(const OscillogramModel& osc, OscPoint* mark) {
    bool any = false;
    for (int s : {OscillogramModel::SerBP, OscillogramModel::SerBPDown, OscillogramModel::SerBPMin})
        if (!osc.Data(s).empty() && (!any || osc.Data(s).back().x > mark->x)) {
            *mark = osc.Data(s).back();
            any = true;
        }
    return any;
}

struct RoundTrip {
    int cs;
    // How the simulator prints the frame it took: 3 bytes once, or the same 2 bytes twice.
    const char* bytes;
};
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << "cs=" << c.cs;
}

class AppE2eRoundTrip : public AppE2e, public ::testing::WithParamInterface<RoundTrip> {};

} // namespace

// An operator changes the HL threshold on the Settings page and presses F5:
// the frame goes out in the detector's form, the detector takes it, and its
// telemetry confirms the new code, which the list and the chart then show.
TEST_P(AppE2eRoundTrip, HlThresholdChosenAndAppliedIsConfirmedByTelemetry) {
    const RoundTrip c = GetParam();
    // Special 1 (reg 1): the HL list is the operator's to choose from.
    QFile log(QString::fromLatin1(LogPath));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly)); // present at start: logging on
    log.close();
    StartSim({QStringLiteral("--cs"), QString::number(c.cs), QStringLiteral("--set"),
              QStringLiteral("reg=1")});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    RangePage* page = Child<RangePage>("tsRange");
    ASSERT_EQ(w->Cycle.Values.cs(), unsigned(c.cs));
    ASSERT_EQ(page->cbRegulRange->currentText(), QStringLiteral("Special 1-PL,LL,HL"));
    ASSERT_EQ(page->cbRangeBP->currentIndex(), 9); // the simulator's sensbp
    ASSERT_TRUE(page->cbRangeBP->isEnabled());
    ASSERT_FALSE(page->btnApplyRange->isEnabled());
    const int from = int(sim->lines.size());

    // Three steps down the list, by key, as the operator would.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(page->cbRangeBP, Qt::Key_Down);
    ASSERT_EQ(page->cbRangeBP->currentIndex(), 12);
    EXPECT_TRUE(page->btnApplyRange->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_FALSE(page->btnApplyRange->isEnabled());
    EXPECT_TRUE(w->Cycle.SensCmd.awaiting);

    const QString taken = QStringLiteral("^rx ") + QLatin1String(c.bytes) +
                          QStringLiteral(" SensCmd sensmp=9 sensbp=12 letter=0 cycle=\\d+: "
                                         "applied: sensbp 9->12$");
    const int rx = sim->WaitLine(taken, 10000, from);
    ASSERT_GE(rx, 0) << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(WaitUntil([&] { return w->Cycle.Values.sensbp() == 12; }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return !w->Cycle.SensCmd.awaiting; }, 5000));
    EXPECT_FALSE(w->Cycle.SensCmd.pending);

    // Only what changed went out, and every frame was taken whole.
    EXPECT_EQ(sim->Matching(QStringLiteral("RangeCmd|bad check|incomplete|stray"), from),
              QStringList());
    // The panel shows the detector's setup method; in Special 1 it has no
    // single sensitivity to show.
    EXPECT_EQ(Panel()->lRegul->text(), QStringLiteral("Special 1"));
    EXPECT_EQ(Panel()->lSens->text(), QStringLiteral("---"));
    // The list keeps the applied code, which now matches the detector's.
    EXPECT_EQ(page->cbRangeBP->currentIndex(), 12);
    EXPECT_FALSE(page->shWrongThresholds->isVisible());

    // The oscillogram's HL marks move to the new threshold, the one the list shows.
    const double hl = w->Tables().TableBPThreshold(12);
    ASSERT_NE(hl, w->Tables().TableBPThreshold(9));
    OscPoint mark{};
    EXPECT_TRUE(WaitUntil(
        [&] { return LatestHlMark(page->Oscillogram(), &mark) && std::abs(mark.y + hl) < 1e-9; },
        5000))
        << "latest HL mark at " << mark.y << ", expected " << -hl;
    EXPECT_EQ(page->cbRangeBP->itemText(12), QString::number(std::lround(hl)));

    // The traffic log names the frame exactly as it reached the detector.
    w.reset();
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    const QRegularExpression out(QStringLiteral("Out:\\[([0-9A-F ]+)\\] send:\\d+ bytes code:1 "));
    auto it = out.globalMatch(text);
    QStringList sent;
    while (it.hasNext())
        sent.append(it.next().captured(1));
    const QString wire = QRegularExpression(QStringLiteral("^rx ([0-9A-F ]+) SensCmd"))
                             .match(sim->lines.at(rx))
                             .captured(1);
    // A slow machine may see the frame re-armed once more before the
    // detector confirms; every copy is the same frame.
    ASSERT_FALSE(sent.isEmpty());
    for (const QString& frame : std::as_const(sent))
        EXPECT_EQ(frame, wire);
}

INSTANTIATE_TEST_SUITE_P(Cs, AppE2eRoundTrip,
                         ::testing::Values(RoundTrip{1, "[0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}"},
                                           RoundTrip{0, "([0-9A-F]{2} [0-9A-F]{2}) \\1"}),
                         [](const auto& info) {
                             return info.param.cs ? "ThreeBytes" : "TwoBytesTwice";
                         });

namespace {

// The candidate lines of a traffic log, without their time stamps.
QStringList CandidateLines(const QString& path) {
    QFile f(path);
    QStringList out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.mid(14).startsWith("Inp:")) out.append(QString::fromLatin1(line.mid(14)));
    return out;
}

} // namespace

// A support engineer replays an installer's session: recorded in the traffic
// log (a walk test and a threshold changed on the Settings page), sent again
// by the simulator from that log, it reaches a second run of the program as
// the same candidate packets, valid and rejected, in the same order; the
// second run ends showing the setting the first one made.
TEST_F(AppE2e, RecordedSessionReplayedGivesTheSameCandidates) {
    const QString logPath = dir.filePath(QString::fromLatin1(LogPath));
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly)); // present at start: logging on
    log.close();
    StartSim({QStringLiteral("--set"), QStringLiteral("reg=1")});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    ASSERT_TRUE(sim->Send(QStringLiteral("walk 1 60")));
    ASSERT_TRUE(WaitUntil([&] { return w->Cycle.Values.state() == 1; }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return w->Cycle.Values.state() == 0; }, 5000)); // walked through
    RangePage* page = Child<RangePage>("tsRange");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(page->cbRangeBP, Qt::Key_Down);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(WaitUntil([&] { return w->Cycle.Values.sensbp() == 12; }, 5000));
    w.reset();
    sim.reset();
    const QStringList recorded = CandidateLines(logPath);
    ASSERT_GT(recorded.size(), 500);

    const QString field = dir.filePath(QStringLiteral("field.log"));
    ASSERT_TRUE(QFile::rename(logPath, field));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    StartSim({QStringLiteral("--replay"), field, QStringLiteral("--speed"), QStringLiteral("2")});
    StartWindow();
    ASSERT_GE(sim->WaitLine(
                  QStringLiteral("^replay done: \\d+ candidates sent, unreadable lines 0$"), 60000),
              0)
        << sim->lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return CandidateLines(logPath).size() >= recorded.size(); }, 5000));
    EXPECT_EQ(w->Cycle.Values.sensbp(), 12u);
    w.reset();
    const QStringList replayed = CandidateLines(logPath);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (int i = 0; i < recorded.size(); ++i)
        ASSERT_EQ(replayed.at(i), recorded.at(i)) << "candidate " << i;
}

// F2 takes the detector into calibration; closing the window returns it to
// normal work before the port closes, without waiting out the 10 s limit.
TEST_F(AppE2e, CalibrationOnF2AndBackToNormalWorkOnClose) {
    StartSim({});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    int from = int(sim->lines.size());

    QTest::keyClick(w.get(), Qt::Key_F2);
    ASSERT_EQ(w->ActivePage(), PageId::TuneUp);
    ASSERT_GE(sim->WaitLine(QStringLiteral("^rx .* StateCmd adr=5 ctrl_pp_mp=0 senspp=9 state=1 "
                                           "cycle=\\d+: applied: calibration on$"),
                            10000, from),
              0)
        << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(sim->WaitLine(QStringLiteral("^state 2$"), 5000, from), 0);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return w->Cycle.Values.state() == 2 && !w->Cycle.StateCmd.awaiting &&
                   Panel()->lState->text() == QStringLiteral("Calibration");
        },
        5000));
    // The page follows the level the detector reports while it calibrates.
    EXPECT_TRUE(
        WaitUntil([&] { return Child<CalibrationPage>("tsTuneUp")->CalSignal() > 0; }, 5000));
    EXPECT_EQ(w->ActivePage(), PageId::TuneUp);

    from = int(sim->lines.size());
    QElapsedTimer closing;
    closing.start();
    EXPECT_TRUE(w->close());
    const qint64 took = closing.elapsed();
    EXPECT_TRUE(w->Closed());
    // The wait ended because the frame was sent, not at its time limit.
    EXPECT_FALSE(w->Cycle.SendPending);
    EXPECT_LT(took, 9000);
    EXPECT_FALSE(w->Gate.IsOpen());
    EXPECT_GE(sim->WaitLine(QStringLiteral("^rx .* StateCmd adr=5 ctrl_pp_mp=0 senspp=9 state=0 "
                                           "cycle=\\d+: applied: calibration off$"),
                            5000, from),
              0)
        << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(sim->WaitLine(QStringLiteral("^state 0$"), 5000, from), 0);
    EXPECT_GE(sim->WaitLine(QStringLiteral("^client closed$"), 5000, from), 0);
}

// The detector's end of the line dies: the window returns to waiting on the
// About page, and takes up a new detector at the same port by itself.
TEST_F(AppE2e, LinkLostThenANewDetectorAtTheSamePortIsRecognised) {
    StartSim({QStringLiteral("--set"), QStringLiteral("adr=3")});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    EXPECT_EQ(w->Cycle.Values.adr(), 3u);

    sim->Kill(); // no clean-up of its own
    // Its link is left dangling; pseudo-terminal numbers are reused, so it
    // could soon lead to another test's simulator.
    QFile::remove(Link());
    EXPECT_TRUE(WaitUntil(
        [&] {
            return w->ActivePage() == PageId::About && Tabs() == kAboutOnly &&
                   Note() == QStringLiteral("Waiting for detector ...");
        },
        9000))
        << "page " << int(w->ActivePage()) << ", note " << Note().toStdString();
    EXPECT_EQ(w->Cycle.DeviceState(), EDevNone);
    EXPECT_FALSE(w->ActionsEnabled());
    EXPECT_EQ(Panel()->lModel->text(), QStringLiteral("---"));

    StartSim({QStringLiteral("--set"), QStringLiteral("adr=7")});
    ASSERT_TRUE(WaitRecognised()) << "page " << int(w->ActivePage()) << ", note "
                                  << Note().toStdString();
    EXPECT_EQ(w->Cycle.Values.adr(), 7u);
    EXPECT_TRUE(w->ActionsEnabled());
    EXPECT_GE(sim->WaitLine(QStringLiteral("^client open$"), 1000), 0);
    // The port stays the remembered one, in the settings file of the working directory.
    QFile ini(dir.filePath(QStringLiteral("BelanorTunerEU.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains(("ComPort=" + Link()).toUtf8()));
}

// "Program one unit, plug in the next": a setting applied to a detector that
// dies before it confirms never reaches the detector that takes its place at
// the port, however different that one's settings are.
TEST_F(AppE2e, UnconfirmedSettingNeverReachesTheNextDetector) {
    // Detector A takes frames but does not act on them: the setting stays unconfirmed.
    StartSim({QStringLiteral("--ignore"), QStringLiteral("--set"), QStringLiteral("reg=1"),
              QStringLiteral("--set"), QStringLiteral("adr=3")});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    RangePage* page = Child<RangePage>("tsRange");
    ASSERT_EQ(page->cbRangeBP->currentIndex(), 9);
    int from = int(sim->lines.size());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(page->cbRangeBP, Qt::Key_Down);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(w->Cycle.SensCmd.awaiting);
    ASSERT_GE(sim->WaitLine(QStringLiteral("^rx .* SensCmd .*sensbp=12 .*: ignored$"), 10000, from),
              0)
        << sim->lines.mid(from).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w->Cycle.SensCmd.awaiting) << "sent, not confirmed";

    sim->Kill();
    QFile::remove(Link());
    ASSERT_TRUE(WaitUntil([&] { return w->Cycle.DeviceState() == EDevNone; }, 9000));

    // Detector B at the same path, with other settings.
    StartSim({QStringLiteral("--set"), QStringLiteral("reg=1"), QStringLiteral("--set"),
              QStringLiteral("adr=7"), QStringLiteral("--set"), QStringLiteral("sensbp=4")});
    ASSERT_TRUE(WaitRecognised());
    EXPECT_EQ(w->Cycle.Values.adr(), 7u);
    // Several complete cycles in normal work, each of which would re-arm a kept command.
    QTest::qWait(1500);
    EXPECT_EQ(w->Cycle.DeviceState(), EDevWork);
    // The only frame B may see is the Settings page's own state request, made
    // from B's report; no setting of A's.
    EXPECT_EQ(sim->Matching(QStringLiteral("^rx (?!.* StateCmd adr=7 )"), 0), QStringList());
    EXPECT_EQ(sim->Matching(QStringLiteral("SensCmd|RangeCmd"), 0), QStringList());
    EXPECT_FALSE(w->Cycle.SensCmd.awaiting || w->Cycle.RangeCmd.awaiting);
    EXPECT_EQ(page->cbRangeBP->currentIndex(), 4) << "the editor shows B's setting";
}

namespace {

// detector-sim with pipes of the test's own, read only when the test says so:
// while its output is not read, the simulator stops at its next line printed.
class HeldSimulator {
public:
    ~HeldSimulator() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {in_, out_})
            if (fd >= 0) ::close(fd);
    }

    bool Start(const QString& link) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        const QByteArray linkArg = QFile::encodeName(link);
        char* argv[] = {const_cast<char*>(BT_DETECTOR_SIM), const_cast<char*>(linkArg.constData()),
                        nullptr};
        const int rc = posix_spawn(&pid_, BT_DETECTOR_SIM, &fa, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
        if (rc != 0) pid_ = -1;
        return rc == 0 && WaitLine(QStringLiteral("^ready "), 10000) >= 0;
    }

    // Reads the output, waiting up to `ms` for a line from `from` on that matches.
    int WaitLine(const QString& pattern, int ms, int from = 0) {
        const QRegularExpression re(pattern);
        QElapsedTimer t;
        t.start();
        for (;;) {
            for (int i = from; i < lines.size(); ++i)
                if (re.match(lines.at(i)).hasMatch()) return i;
            const qint64 left = ms - t.elapsed();
            if (left <= 0) return -1;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, int(std::min<qint64>(left, 100))) > 0 && !ReadSome()) return -1;
        }
    }

    bool Send(const QByteArray& text) {
        return ::write(in_, text.constData(), size_t(text.size())) == text.size();
    }
    // Bytes of output waiting in the pipe.
    int Unread() const {
        int n = 0;
        return ::ioctl(out_, FIONREAD, &n) == 0 ? n : -1;
    }

    QStringList lines;

private:
    bool ReadSome() {
        char buf[65536];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        partial_.append(buf, int(n));
        int nl;
        while ((nl = partial_.indexOf('\n')) >= 0) {
            lines.append(QString::fromLatin1(partial_.left(nl)));
            partial_.remove(0, nl + 1);
        }
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    QByteArray partial_;
};

} // namespace

// Bytes that a program wrote just before it closed the port still reach the
// simulator: a pseudo-terminal keeps them for its other side after the
// hang-up. The close is made to come while the simulator is busy between its
// waits (printing the answers to commands, its output unread), so that the
// hang-up is what it finds first.
TEST(DetectorSimLine, FrameWrittenJustBeforeTheCloseIsStillTaken) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttyDET"));
    HeldSimulator sim;
    ASSERT_TRUE(sim.Start(link));
    SerialGate gate;
    ASSERT_TRUE(gate.OpenPort(link, 57600)) << gate.LastErrorText().toStdString();
    ASSERT_GE(sim.WaitLine(QStringLiteral("^client open$"), 5000), 0);
    const int from = int(sim.lines.size());

    // Some 200 kB of help text, far more than the pipe holds, asked for in one
    // read of its input: once the answers have begun, the simulator stays in
    // that read until the test reads them.
    ASSERT_TRUE(sim.Send(QByteArray("help\n").repeated(100)));
    QElapsedTimer t;
    t.start();
    while (sim.Unread() < 16384 && t.elapsed() < 10000)
        QThread::msleep(1);
    ASSERT_GE(sim.Unread(), 16384);

    const uint8_t frame[3] = {0x2A, 0xC7, 0xF1}; // SensCmd sensmp=10 sensbp=7 letter=2
    ASSERT_EQ(gate.WritePort(frame, 3), 3);
    gate.ClosePort();

    const int closed = sim.WaitLine(QStringLiteral("^client closed$"), 10000, from);
    ASSERT_GE(closed, 0);
    const int rx = sim.WaitLine(
        QStringLiteral("^rx 2A C7 F1 SensCmd sensmp=10 sensbp=7 letter=2 .*: applied"), 1000, from);
    EXPECT_GE(rx, 0) << "the frame was lost at the hang-up";
    EXPECT_LT(rx, closed);
}

namespace {

const QStringList kSecondUnit = {"--set",     "dist=14", "--set", "sensbp=20", "--set",
                                 "vel_max=1", "--set",   "adr=6", "--set",     "letter=3"};

// Ctrl+Shift+S on the first unit (the simulator's own settings), the file
// dialog answered with `path`; the window and the simulator are gone after.
void SaveFromFirstUnit(AppE2e& t, const QString& path, DetectorValues* first) {
    t.StartSim({});
    t.StartWindow();
    ASSERT_TRUE(t.WaitRecognised());
    QString proposed;
    t.w->profiles->ask.saveFile = [&](QWidget*, const QString&, const QString& p) {
        proposed = p;
        return path;
    };
    t.w->profiles->ask.comment = [](QWidget*, const QString&, QString* c) {
        *c = QStringLiteral("north fence");
        return true;
    };
    QTest::keyClick(t.w.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The dialog started in profiles/ beside the settings file.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), t.dir.filePath(QStringLiteral("profiles")));
    EXPECT_EQ(app_test::FindControl<RangePage>(*t.w, "tsRange")->lProfileStatus->text(),
              QStringLiteral("Profile saved: ") + path);
    *first = t.w->Cycle.Values;
    t.w.reset();
    t.sim.reset();
}

// Ctrl+O with the file dialog answered `path` and the change table confirmed;
// the table's rows are returned.
QStringList LoadByKey(AppE2e& t, const QString& path, bool withUnit) {
    QStringList rows;
    t.w->profiles->ask.openFile = [&](QWidget*, const QString&, const QString&) { return path; };
    t.w->profiles->ask.confirm = [&](ProfileDialog& d) {
        d.chbWithUnit->setChecked(withUnit);
        for (int r = 0; r < d.sgChanges->rowCount(); ++r)
            rows << d.sgChanges->item(r, 0)->text();
        return d.btnOk->isEnabled();
    };
    QTest::keyClick(t.w.get(), Qt::Key_O, Qt::ControlModifier);
    return rows;
}

} // namespace

// A profile saved from one detector by its key and loaded onto a second one
// with other settings: the second ends with the first's settings but keeps
// its address and letter, the page says "confirmed" only once the second's
// telemetry reports them, and the editor then shows them.
TEST_F(AppE2e, ProfileFromOneUnitLoadedOntoAnotherIsConfirmedByItsTelemetry) {
    const QString path = dir.filePath(QStringLiteral("profiles/north.json"));
    DetectorValues first;
    SaveFromFirstUnit(*this, path, &first);
    const ProfileReadResult saved = ReadProfile(path);
    ASSERT_TRUE(saved.ok) << saved.Message().toStdString();
    EXPECT_EQ(saved.profile.comment, QStringLiteral("north fence"));
    for (const ProfileFieldInfo& i : ProfileFields())
        EXPECT_EQ(saved.profile[i.field], ReportedValue(first, i.field)) << i.name;

    StartSim(kSecondUnit);
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    const DetectorValues before = w->Cycle.Values;
    ASSERT_NE(before.dist(), first.dist());
    const int from = int(sim->lines.size());
    const QStringList rows = LoadByKey(*this, path, false);
    EXPECT_EQ(rows, (QStringList{"HL threshold code (sensbp)", "Vmax code (vel_max)",
                                 "Zone length code (dist)"}));
    // Queued, not yet taken: nothing has reached the detector.
    EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lProfileStatus->text(),
              QStringLiteral("Waiting for the detector: 0 of 2 confirmed"));
    ASSERT_TRUE(WaitUntil([&] { return !w->profiles->Tracker().Waiting(); }, 30000));
    EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lProfileStatus->text(),
              QStringLiteral("Profile loaded: 2 of 2 confirmed"));
    EXPECT_GE(sim->Matching(QStringLiteral(": applied"), from).size(), 2);

    const DetectorValues& v = w->Cycle.Values;
    for (const ProfileFieldInfo& i : ProfileFields()) {
        const unsigned expected = i.group == ProfileGroup::PerUnit ? ReportedValue(before, i.field)
                                                                   : saved.profile[i.field];
        EXPECT_EQ(ReportedValue(v, i.field), expected) << i.name;
    }
    // The editor reloaded from the detector, as after Cancel.
    RangePage* page = app_test::FindControl<RangePage>(*w, "tsRange");
    EXPECT_EQ(page->cbDistRange->currentIndex(), int(first.dist()) - 2);
    EXPECT_EQ(page->cbNewMaxSpeed->currentIndex(), int(first.vel_max()));
    EXPECT_FALSE(page->btnApplyRange->isEnabled());
}

// A detector that takes no command: after the wait the page names the fields
// it still reports otherwise, and nothing claims success.
TEST_F(AppE2e, ProfileOntoADetectorIgnoringCommandsIsNotConfirmedWithTheFieldsNamed) {
    const QString path = dir.filePath(QStringLiteral("profiles/north.json"));
    DetectorValues first;
    SaveFromFirstUnit(*this, path, &first);

    StartSim(kSecondUnit);
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    ASSERT_TRUE(sim->Send(QStringLiteral("ignore on")));
    const QStringList rows = LoadByKey(*this, path, true);
    EXPECT_EQ(rows.size(), 5) << rows.join(", ").toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !w->profiles->Tracker().Waiting(); }, 60000));
    const QString text = app_test::FindControl<RangePage>(*w, "tsRange")->lProfileStatus->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not confirmed after "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(
        QStringLiteral(" cycles: adr, sensbp, letter, vel_max, dist (0 of 3 confirmed)")))
        << text.toStdString();
    EXPECT_EQ(w->Cycle.Values.dist(), 14u);
    EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->cbDistRange->currentIndex(), 14 - 2);
}

namespace {

// Root writes through any mode bits. Linux keeps the file-system identity per
// thread and a new thread starts with its creator's, so the record's writer,
// started from this thread while this is alive, acts as "nobody".
class FilesAsNobody {
public:
    FilesAsNobody() : root_(::geteuid() == 0) {
        if (!root_) return;
        ::setfsgid(65534);
        ::setfsuid(65534);
    }
    ~FilesAsNobody() {
        if (!root_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }

private:
    bool root_;
};

QList<QByteArray> CsvRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> rows = f.readAll().split('\n');
    if (!rows.isEmpty() && rows.back().isEmpty()) rows.removeLast();
    for (QByteArray& r : rows)
        r = r.trimmed();
    return rows;
}

} // namespace

// Ctrl+E during a walk test: a record folder in records/ beside the settings
// file whose table is the chart's window point for point; the page says
// where it went, the note bar keeps its guidance.
TEST_F(AppE2e, CtrlEWritesARecordWhoseTableIsTheChartsWindow) {
    StartSim({});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    ASSERT_TRUE(sim->Send(QStringLiteral("walk")));
    const OscillogramModel& osc = app_test::FindControl<RangePage>(*w, "tsRange")->Oscillogram();
    ASSERT_TRUE(
        WaitUntil([&] { return osc.Data(OscillogramModel::SerSignal).size() > 100; }, 20000));
    std::vector<FileResult> results;
    QObject::connect(w->records, &RecordActions::Finished,
                     [&](const FileResult& r) { results.push_back(r); });
    const QString note = Note();

    // The chart as it stands when the key is pressed; nothing runs between.
    std::vector<OscPoint> shown;
    for (const OscPoint& p : osc.Data(OscillogramModel::SerSignal))
        if (p.x >= osc.XMin && p.x <= osc.XMax) shown.push_back(p);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, 60000));
    ASSERT_TRUE(results[0].Ok()) << results[0].Message().toStdString();
    const QString records = dir.filePath(QStringLiteral("records"));
    EXPECT_EQ(QFileInfo(results[0].path).absolutePath(), records);
    const QString name = QFileInfo(results[0].path).fileName();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_KVD_"))
            .match(name)
            .hasMatch())
        << name.toStdString();
    EXPECT_EQ(QDir(records).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{name});
    EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lRecordStatus->text(),
              QStringLiteral("Record saved: ") + name);
    EXPECT_TRUE(app_test::FindControl<RangePage>(*w, "tsRange")
                    ->btnRecordRange->toolTip()
                    .contains(results[0].path));
    EXPECT_EQ(Note(), note);

    const QList<QByteArray> rows = CsvRows(QDir(results[0].path).filePath("points.csv"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "seconds,signal_pct,pl_pct,ll_pct,hl_pct,alarm,walk");
    std::vector<double> signal;
    for (int i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> cells = rows[i].split(',');
        ASSERT_EQ(cells.size(), 7) << rows[i].toStdString();
        if (!cells[1].isEmpty()) signal.push_back(cells[1].toDouble());
    }
    ASSERT_EQ(signal.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_DOUBLE_EQ(signal[i], shown[i].y) << "point " << i;
}

// A records/ folder that cannot be written: the error box says so, and no
// folder, whole or partial, is left in it.
TEST_F(AppE2e, CtrlEIntoAReadOnlyRecordsFolderGivesTheBoxAndLeavesNothing) {
    const QString records = dir.filePath(QStringLiteral("records"));
    ASSERT_TRUE(QDir().mkdir(records));
    const auto rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), rx | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(records, rx));
    StartSim({});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    std::vector<FileResult> results;
    QObject::connect(w->records, &RecordActions::Finished,
                     [&](const FileResult& r) { results.push_back(r); });
    {
        const FilesAsNobody nobody;
        QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    }
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, 60000));
    EXPECT_FALSE(results[0].Ok());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The record was not saved: cannot write in ")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(records)) << errors[0].toStdString();
    EXPECT_EQ(QDir(records).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lRecordStatus->text(), QString());
    errors.clear(); // seen
    QFile::setPermissions(records, rx | QFileDevice::WriteOwner);
}

// The guided walk test on the simulator: a deep crawl is detected with
// margin, a shallow one only just, one below every threshold is missed; a
// quiet spell passes, one with an intruder fails. The table holds the depths
// the simulator played, and Ctrl+E puts it into the record.
TEST_F(AppE2e, WalkTestTableAndRecordFollowWhatTheSimulatorPlayed) {
    StartSim({});
    StartWindow();
    ASSERT_TRUE(WaitRecognised());
    ASSERT_TRUE(sim->Send(QStringLiteral("noise 0.2")));
    RangePage* page = Child<RangePage>("tsRange");
    WalkTestPanel* panel = page->walkPanel;
    const WalkTest& walk = panel->Model();
    ASSERT_TRUE(panel->isHidden());
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_TRUE(panel->isVisible());
    panel->seWalkTimeout->setValue(5);
    panel->seWalkQuiet->setValue(10);
    // Codes 9: PL and LL at 25 %, HL at 37.5 %.
    ASSERT_DOUBLE_EQ(w->Tables().TableMPThreshold(9), 25);

    auto cross = [&](const char* walkLine) {
        QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_GE(walk.RunningCrossing(), 0);
        EXPECT_TRUE(sim->Send(QLatin1String(walkLine)));
        return WaitUntil([&] { return !walk.Running(); }, 20000);
    };
    ASSERT_TRUE(cross("walk 2 45 crawl"));
    ASSERT_TRUE(cross("walk 2 28 crawl"));
    ASSERT_TRUE(cross("walk 2 15 crawl"));
    const auto& c = walk.Crossings();
    struct Expect {
        WalkVerdict verdict;
        double depth;
    } expected[] = {
        {WalkVerdict::Detected, 45}, {WalkVerdict::Marginal, 28}, {WalkVerdict::Missed, 15}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[size_t(i)].verdict, expected[i].verdict);
        EXPECT_EQ(c[size_t(i)].threshold, WalkLevel::LL);
        EXPECT_DOUBLE_EQ(c[size_t(i)].thresholdLevel, -25);
        EXPECT_NEAR(c[size_t(i)].peak, -expected[i].depth, 1.0);
        EXPECT_NEAR(c[size_t(i)].margin, expected[i].depth - 25, 1.0);
    }
    EXPECT_GT(c[0].secondsToAlarm, 0);
    EXPECT_LT(c[0].secondsToAlarm, 2);
    EXPECT_TRUE(std::isnan(c[2].secondsToAlarm));
    EXPECT_EQ(panel->sgWalk->item(1, WalkTestPanel::ColResult)->text(), QStringLiteral("Marginal"));
    EXPECT_EQ(panel->sgWalk->currentRow(), 3) << "the next crossing is selected";

    panel->btnWalkQuiet->click();
    ASSERT_TRUE(WaitUntil([&] { return !walk.Running(); }, 30000));
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Passed);
    EXPECT_EQ(walk.Quiet().alarms, 0);
    EXPECT_GE(walk.Quiet().seconds, 10);
    EXPECT_NEAR(walk.Quiet().margin, 25, 2.0);
    panel->btnWalkQuiet->click();
    ASSERT_TRUE(sim->Send(QStringLiteral("walk 1 40 crawl")));
    ASSERT_TRUE(WaitUntil([&] { return !walk.Running(); }, 30000));
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Failed);
    EXPECT_EQ(walk.Quiet().alarms, 1);
    EXPECT_TRUE(walk.VerdictLine().startsWith(QStringLiteral("Missed: no alarm at crossing 3.")))
        << walk.VerdictLine().toStdString();
    EXPECT_TRUE(walk.VerdictLine().contains(QStringLiteral("Quiet check failed: 1 false alarm")));

    // The plan with its time-out, beside the settings file.
    const WalkPlanRead plan = ReadWalkPlan(dir.filePath(QStringLiteral("walk-test.json")));
    EXPECT_TRUE(plan.ok) << plan.error.toStdString();
    EXPECT_EQ(plan.plan.timeoutSeconds, 5);
    EXPECT_EQ(plan.plan.quietSeconds, 10);

    std::vector<FileResult> results;
    QObject::connect(w->records, &RecordActions::Finished,
                     [&](const FileResult& r) { results.push_back(r); });
    const QByteArray table = walk.Csv();
    const OscillogramModel& osc = page->Oscillogram();
    int marksShown = 0;
    for (const WalkMark& m : walk.Marks())
        marksShown += m.x >= osc.XMin && m.x <= osc.XMax;
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, 60000));
    ASSERT_TRUE(results[0].Ok()) << results[0].Message().toStdString();
    QFile csv(QDir(results[0].path).filePath(QStringLiteral("walk-test.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), table);
    int marked = 0;
    bool quietEnd = false;
    for (const QByteArray& row : CsvRows(QDir(results[0].path).filePath("points.csv"))) {
        const QByteArray walkCell = row.split(',').value(6);
        marked += int(walkCell.split(' ').size() / 2) * !walkCell.isEmpty();
        quietEnd |= walkCell.contains("end quiet");
    }
    EXPECT_GT(marksShown, 0);
    EXPECT_EQ(marked, marksShown);
    EXPECT_TRUE(quietEnd);
}
