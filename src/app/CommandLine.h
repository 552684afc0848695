#pragma once
// The program's command line: --port PATH, --lang CODE, --version, --help, next to Qt's own
// options (-platform, -style, -reverse, ...). Parsed without leaving the
// process, so the caller decides how to print and exit.
#include <QString>
#include <QStringList>

struct CommandLine {
    QString port;      // --port, empty when not given
    QString language;  // --lang, a known code in lower case; empty when not given
    bool exit = false; // print `output` and end with `exitCode`
    int exitCode = 0;
    QString output; // for stdout when exitCode is 0, else for stderr
};

// Qt takes its own options when the application object is built, and a GUI
// application cannot be built without a display. So the line is read twice:
// PreScan on the whole line before the application exists, Final on what Qt
// left of it.
enum class ParseStage {
    // --help, --version and a faulty value of our own options end the program
    // here, with or without a display. Options we do not know and extra
    // arguments may be Qt's (and their values): left for the final pass.
    PreScan,
    // Everything is ours now: an unknown option or argument is an error.
    Final,
};

// `arguments` as QCoreApplication::arguments() gives them, program first.
CommandLine ParseCommandLine(const QStringList& arguments, ParseStage stage = ParseStage::Final);

// A --port value as a port-list item: a path (anything with a '/') made
// absolute, so the remembered port survives a change of folder; a bare name
// (ttyUSB0, COM3) as it is.
QString PortItemFromArgument(const QString& value);
