#include "CommandLine.h"
#include "QtPrinters.h"
#include <QDir>
#include <gtest/gtest.h>

namespace {

struct ArgCase {
    QStringList args;
    bool exit;
    int exitCode;
    const char* outputHas; // part of the output when exiting
    QString port;
};

TEST(CommandLine, Options) {
    const QString cwd = QDir::currentPath();
    const ArgCase cases[] = {
        {{"prog"}, false, 0, "", {}},
        {{"prog", "--port", "/dev/ttyUSB0"}, false, 0, "", "/dev/ttyUSB0"},
        {{"prog", "--port=/dev/ttyACM1"}, false, 0, "", "/dev/ttyACM1"},
        // A relative path is kept absolute; a bare name stays a port name.
        {{"prog", "--port", "run/sim-port"}, false, 0, "", cwd + "/run/sim-port"},
        {{"prog", "--port", "ttyS0"}, false, 0, "", "ttyS0"},
        {{"prog", "--version"}, true, 0, "BelanorTunerEU 1.34.0.0", {}},
        {{"prog", "-v"}, true, 0, "BelanorTunerEU 1.34.0.0", {}},
        {{"prog", "--help"}, true, 0, "--port <PATH>", {}},
        {{"prog", "--bogus"}, true, 2, "bogus", {}},
        {{"prog", "--port"}, true, 2, "port", {}},
        {{"prog", "--port", ""}, true, 2, "--port", {}},
        {{"prog", "extra"}, true, 2, "extra", {}},
    };
    for (const ArgCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CommandLine cl = ParseCommandLine(c.args);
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

} // namespace
