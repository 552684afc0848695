#pragma once
// The program's command line: --port PATH, --lang CODE, --version, --help, next to Qt's own
// options (-platform, -style, -reverse, ...), and the modes for scripts that
// open no window (--apply, --identity, --telemetry). Parsed without leaving
// the process, so the caller decides how to print and exit.
#include <QString>
#include <QStringList>

// The modes for scripts: no window, no display needed.
enum class ScriptMode {
    None,      // the window
    Apply,     // --apply PROFILE: send a profile, wait for its confirmation
    Identity,  // --identity: print the detector's identity and settings once
    Telemetry, // --telemetry: stream the decoded telemetry as JSON lines
};

// A faulty command line of a script mode ends with this status (EX_USAGE);
// the window's faulty command line with 2.
inline constexpr int kScriptUsageExit = 64;
inline constexpr double kDefaultScriptWaitSeconds = 15;

struct CommandLine {
    QString port;      // --port, empty when not given
    QString language;  // --lang, a known code in lower case; empty when not given
    bool exit = false; // print `output` and end with `exitCode`
    int exitCode = 0;
    QString output; // for stdout when exitCode is 0, else for stderr

    // A script mode, with --port always.
    ScriptMode script = ScriptMode::None;
    QString profile;             // --apply
    bool copyUnitFields = false; // --copy-unit-fields
    QString recordDir;           // --record DIR: the records folder; empty: no record
    double waitSeconds = kDefaultScriptWaitSeconds; // --wait S
    int cycles = 0; // --cycles N (telemetry): stop after N; 0: never
};

// Qt takes its own options when the application object is built, and a GUI
// application cannot be built without a display. So the line is read twice:
// PreScan on the whole line before the application exists, Final on what Qt
// left of it.
enum class ParseStage {
    // --help, --version and a faulty value of our own options end the program
    // here, with or without a display. Options we do not know and extra
    // arguments may be Qt's (and their values): left for the final pass,
    // except in a script mode, which builds no GUI application: there
    // everything is ours at once.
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
