#pragma once
// The program's command line: --port PATH, --version, --help. Parsed without
// leaving the process, so the caller decides how to print and exit.
#include <QString>
#include <QStringList>

struct CommandLine {
    QString port;      // --port, empty when not given
    bool exit = false; // print `output` and end with `exitCode`
    int exitCode = 0;
    QString output; // for stdout when exitCode is 0, else for stderr
};

// `arguments` as QCoreApplication::arguments() gives them, program first.
CommandLine ParseCommandLine(const QStringList& arguments);

// A --port value as a port-list item: a path (anything with a '/') made
// absolute, so the remembered port survives a change of folder; a bare name
// (ttyUSB0, COM3) as it is.
QString PortItemFromArgument(const QString& value);
