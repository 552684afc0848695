#include "CommandLine.h"
#include "QtPrinters.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ArgCase {
    QStringList args;
    ParseStage stage;
    bool exit;
    int exitCode;
    const char* outputHas; // part of the output when exiting
    QString port;
};

TEST(CommandLine, Options) {
    constexpr ParseStage P = ParseStage::PreScan, F = ParseStage::Final;
    const QString cwd = QDir::currentPath();
    const ArgCase cases[] = {
        {{"prog"}, F, false, 0, "", {}},
        {{"prog", "--port", "/dev/ttyUSB0"}, F, false, 0, "", "/dev/ttyUSB0"},
        {{"prog", "--port=/dev/ttyACM1"}, F, false, 0, "", "/dev/ttyACM1"},
        // A relative path is kept absolute; a bare name stays a port name.
        {{"prog", "--port", "run/sim-port"}, F, false, 0, "", cwd + "/run/sim-port"},
        {{"prog", "--port", "ttyS0"}, F, false, 0, "", "ttyS0"},
        // A device server's port is no file path.
        {{"prog", "--port", " rfc2217://10.0.0.7:4001"},
         F,
         false,
         0,
         "",
         "rfc2217://10.0.0.7:4001"},
        {{"prog", "--port=tcp://[::1]:4001"}, F, false, 0, "", "tcp://[::1]:4001"},
        // A path starting with ':' is a file there too, not an embedded resource.
        {{"prog", "--port", ":/dev/ttyS0"}, F, false, 0, "", cwd + "/:/dev/ttyS0"},
        {{"prog", "--version"}, F, true, 0, "BelanorTunerEU 1.34.0.0", {}},
        {{"prog", "-v"}, F, true, 0, "BelanorTunerEU 1.34.0.0", {}},
        {{"prog", "--help"}, F, true, 0, "--port <PATH>", {}},
        {{"prog", "--bogus"}, F, true, 2, "bogus", {}},
        {{"prog", "--port"}, F, true, 2, "port", {}},
        {{"prog", "--port", ""}, F, true, 2, "--port", {}},
        {{"prog", "extra"}, F, true, 2, "extra", {}},
        // The final pass sees what Qt left: its options are unknown there.
        {{"prog", "-reverse"}, F, true, 2, "reverse", {}},
        {{"prog", "-platform", "offscreen"}, F, true, 2, "platform", {}},

        // Before the application exists, Qt's options and their values pass...
        {{"prog", "-platform", "offscreen", "-style", "fusion"}, P, false, 0, "", {}},
        {{"prog", "-style=fusion", "--port", "ttyS0"}, P, false, 0, "", "ttyS0"},
        {{"prog", "--bogus", "extra"}, P, false, 0, "", {}},
        // ...and are no bundle of short options: -reverse holds a 'v'.
        {{"prog", "-reverse"}, P, false, 0, "", {}},
        // What needs no display is answered at once, among Qt's options too.
        {{"prog", "-platform", "offscreen", "--version"},
         P,
         true,
         0,
         "BelanorTunerEU 1.34.0.0",
         {}},
        {{"prog", "-reverse", "-v"}, P, true, 0, "BelanorTunerEU 1.34.0.0", {}},
        {{"prog", "-style", "fusion", "--help"}, P, true, 0, "--port <PATH>", {}},
        {{"prog", "--port"}, P, true, 2, "port", {}},
        {{"prog", "-platform", "offscreen", "--port", ""}, P, true, 2, "--port needs", {}},
    };
    for (const ArgCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + (c.stage == P ? " (pre-scan)" : " (final)"));
        const CommandLine cl = ParseCommandLine(c.args, c.stage);
        EXPECT_EQ(cl.exit, c.exit);
        EXPECT_EQ(cl.exitCode, c.exitCode);
        EXPECT_TRUE(cl.output.contains(QString::fromLatin1(c.outputHas)))
            << cl.output.toStdString();
        EXPECT_EQ(cl.port, c.port);
    }
}

TEST(CommandLine, HelpNamesTheProgram) {
    const CommandLine cl = ParseCommandLine({"/usr/bin/BelanorTunerEU", "--help"});
    EXPECT_TRUE(cl.output.contains("BelanorTunerEU [options]")) << cl.output.toStdString();
    EXPECT_FALSE(cl.output.contains("<executable_name>"));
}

// The program itself, started the way a user starts it.
struct ProgramRun {
    int exitCode = -1; // -1: still running when looked at, or crashed
    QString out, err;
};

// `extraEnv`: NAME=VALUE entries set on top of the display-free environment.
ProgramRun RunProgram(const QStringList& args, bool display, int runForMs = 0,
                      const QStringList& extraEnv = {}) {
    QTemporaryDir cwd; // the program's settings file stays out of the tree
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& e : extraEnv)
        env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(cwd.path());
    p.start(QStringLiteral(BT_PROGRAM), args);
    ProgramRun r;
    if (!p.waitForStarted(10000)) return r;
    const bool ended = p.waitForFinished(runForMs > 0 ? runForMs : 20000);
    if (ended && p.exitStatus() == QProcess::NormalExit) r.exitCode = p.exitCode();
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(CommandLine, OurOptionsNeedNoDisplay) {
    const struct {
        QStringList args;
        int exitCode;
        const char* stdoutHas;
        const char* stderrHas;
    } cases[] = {
        {{"--version"}, 0, "BelanorTunerEU 1.34.0.0", ""},
        {{"-reverse", "--help"}, 0, "--port <PATH>", ""},
        {{"-platform", "offscreen", "--version"}, 0, "BelanorTunerEU 1.34.0.0", ""},
        {{"--port"}, 2, "", "Missing value after '--port'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun r = RunProgram(c.args, false);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(c.stdoutHas))) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.stderrHas))) << r.err.toStdString();
    }
}

TEST(CommandLine, QtTakesItsOwnOptionsFirst) {
    const QStringList qtOptions = {"-platform", "offscreen", "-style", "fusion", "-reverse"};
    // No display in the environment: the window opens only because Qt took
    // -platform; the rest is ours and wrong.
    ProgramRun r = RunProgram(qtOptions + QStringList{"--bogus"}, false);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Unknown option 'bogus'")) << r.err.toStdString();
    for (const char* qt : {"platform", "style", "reverse", "offscreen", "fusion"})
        EXPECT_FALSE(r.err.contains(QString::fromLatin1(qt))) << r.err.toStdString();

    // With an option of ours the window opens and stays until it is closed.
    QTemporaryDir dir;
    r = RunProgram(qtOptions + QStringList{"--port", dir.filePath("ttyNONE")}, true, 1500);
    EXPECT_EQ(r.exitCode, -1) << "ended early: " << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Unknown option")) << r.err.toStdString();
}

// A platform that Qt cannot start (its plugin missing, or no server to talk
// to) ends as a missing display does: one line and status 1, not Qt's abort.
TEST(CommandLine, NoUsablePlatformIsNoDisplay) {
    QTemporaryDir runtime; // a compositor socket would be looked for here
    const QString xdg = QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
    const struct {
        const char* what;
        QStringList args;
        QStringList env;
    } cases[] = {
        {"Wayland named, no compositor", {}, {"WAYLAND_DISPLAY=bt-no-compositor", xdg}},
        {"wayland chosen, no compositor", {}, {"QT_QPA_PLATFORM=wayland", xdg}},
        {"a platform that does not exist", {}, {"QT_QPA_PLATFORM=bt-no-such-platform"}},
        {"-platform that does not exist", {"-platform", "bt-no-such-platform"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun r = RunProgram(c.args, false, 0, c.env);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("no display: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

} // namespace
