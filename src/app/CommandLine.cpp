/*
 * Turns the argument list into a CommandLine: either the settings to run with, or a request to
 * exit with a text and a status. The checks run in a fixed order and the first one that ends the
 * matter returns: parse errors, help, version, stray arguments, language, port, and then the rules
 * of the script modes. Later checks rely on earlier ones, so their order matters. The same code
 * serves both passes over the line; the stage decides whether unknown options and extra arguments
 * count as errors yet.
 */
#include "CommandLine.h"
#include "AppPaths.h"
#include "AppTitle.h"
#include "Language.h"
#include "NetLine.h"
#include "Version.h"
#include <QCommandLineParser>
#include <QFileInfo>

// Nothing is printed here and no error is thrown: each fault comes back as exit, exitCode and
// output. On such a return the other fields may be only partly filled, so a caller has to look at
// exit first.
CommandLine ParseCommandLine(const QStringList& arguments, ParseStage stage) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-reverse, -style): never read them
    // as bundles of our short options (-r -e -v ...).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLatin1(DesignCaption));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Open the serial port PATH at start (COM5 on Windows; elsewhere a "
                       "device such as /dev/ttyUSB0 or a link to one), or a device server's port "
                       "tcp://HOST:PORT (raw) or rfc2217://HOST:PORT; it is remembered once a "
                       "detector answers on it."),
        QStringLiteral("PATH"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Show the interface in the language CODE (%1) instead of the system's; "
                       "the choice on the About page is left as it is.")
            .arg(LanguageCodes().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    // For scripts; they open no window.
    const QCommandLineOption apply(
        QStringLiteral("apply"),
        QStringLiteral("Without a window: send the profile FILE to the detector at --port and wait "
                       "for its telemetry to confirm it (exit status 0 when confirmed)."),
        QStringLiteral("FILE"));
    const QCommandLineOption copyUnit(
        QStringLiteral("copy-unit-fields"),
        QStringLiteral("With --apply: copy the profile's bus address and frequency letter too "
                       "(otherwise the unit keeps its own)."));
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("With --apply: once confirmed, write a commissioning record (record.json, "
                       "record.csv) into a new folder in DIR."),
        QStringLiteral("DIR"));
    const QCommandLineOption wait(
        QStringLiteral("wait"),
        QStringLiteral("Without a window: wait up to S seconds for the detector to be recognised, "
                       "and as long again for its confirmation (default %1).")
            .arg(kDefaultScriptWaitSeconds),
        QStringLiteral("S"));
    const QCommandLineOption identity(
        QStringLiteral("identity"),
        QStringLiteral("Without a window: print the identity and settings of the detector at "
                       "--port as one JSON object and exit."));
    const QCommandLineOption telemetry(
        QStringLiteral("telemetry"),
        QStringLiteral("Without a window: print each decoded telemetry cycle of the detector at "
                       "--port as one JSON object per line, until ended."));
    const QCommandLineOption cycles(QStringLiteral("cycles"),
                                    QStringLiteral("With --telemetry: exit after N cycles."),
                                    QStringLiteral("N"));
    parser.addOption(port);
    parser.addOption(lang);
    parser.addOption(version);
    parser.addOption(help);
    // The help lists the options in the order they are added, so the script options come last.
    for (const QCommandLineOption* o :
         {&apply, &copyUnit, &record, &wait, &identity, &telemetry, &cycles})
        parser.addOption(*o);

    CommandLine cl;
    // Without an application object the help cannot know the program's name.
    const QString program = QFileInfo(arguments.value(0, QString::fromLatin1(BaseName))).fileName();
    // Qt's help text opens with a usage line of its own. It is cut off at the first line break and
    // replaced by one with the name found above. The lambda reads the parser when called, so the
    // options must have been added by then.
    const auto helpText = [&] {
        const QString text = parser.helpText();
        return QStringLiteral("Usage: ") + program + QStringLiteral(" [options]") +
               text.mid(text.indexOf(QLatin1Char('\n')));
    };
    // On an unknown option parse returns false but still records the options it knows, so isSet
    // can be asked below even after a failure.
    const bool parsed = parser.parse(arguments);
    const bool scripted = parser.isSet(apply) || parser.isSet(identity) || parser.isSet(telemetry);
    // A script mode builds no GUI application: no Qt option is taken from
    // its line, so everything on it is ours from the start.
    if (scripted) stage = ParseStage::Final;
    // A script can tell a wrong command line (64) from other failures; without a script mode the
    // status is 2.
    const int usageExit = scripted ? kScriptUsageExit : 2;
    // Before Qt has taken its options, an unknown one is no error yet, and
    // the error text would name it rather than a fault in ours.
    const bool deferred = stage == ParseStage::PreScan && !parser.unknownOptionNames().isEmpty();
    // With "-style fusion" the first pass finds an unknown option and goes on; in the final pass,
    // or next to --apply, the same words end here as an error.
    if (!parsed && !deferred) {
        cl.exit = true;
        cl.exitCode = usageExit;
        cl.output = parser.errorText() + QLatin1Char('\n') + helpText();
        return cl;
    }
    // Asked before the values are checked, so --help together with a wrong --lang still shows the
    // help. The status stays 0, which sends the text to stdout.
    if (parser.isSet(help)) {
        cl.exit = true;
        cl.output = helpText();
        return cl;
    }
    if (parser.isSet(version)) {
        cl.exit = true;
        cl.output = QString::fromLatin1(BaseName) + QLatin1Char(' ') + FileVersionText() +
                    QLatin1Char('\n');
        return cl;
    }
    // Not asked in the first pass, where the value of one of Qt's options, such as "fusion" after
    // -style, looks like an extra argument.
    if (stage == ParseStage::Final && !parser.positionalArguments().isEmpty()) {
        cl.exit = true;
        cl.exitCode = usageExit;
        cl.output = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first() +
                    QLatin1Char('\n') + helpText();
        return cl;
    }
    if (parser.isSet(lang)) {
        // An empty result stands for an unknown code; a known one is stored as KnownLanguage
        // returns it, not as typed.
        cl.language = KnownLanguage(parser.value(lang));
        if (cl.language.isEmpty()) {
            cl.exit = true;
            cl.exitCode = 2;
            cl.output = QStringLiteral("--lang needs one of %1, not \"%2\"\n")
                            .arg(LanguageCodes().join(QStringLiteral(", ")), parser.value(lang)) +
                        helpText();
            return cl;
        }
    }
    if (parser.isSet(port)) {
        // A value of blanks alone is trimmed to nothing and refused here, so from now on an empty
        // port means that --port was not given.
        cl.port = PortItemFromArgument(parser.value(port));
        if (cl.port.isEmpty()) {
            cl.exit = true;
            cl.exitCode = usageExit;
            cl.output = QStringLiteral("--port needs a port path\n") + helpText();
            return cl;
        }
    }
    // The rules below all concern the script options, so the status is 64 even when no mode was
    // chosen, as with --cycles 5 alone. The lambda fills cl and returns a copy of it.
    const auto usage = [&](const QString& text) {
        cl.exit = true;
        cl.exitCode = kScriptUsageExit;
        cl.output = text + QLatin1Char('\n') + helpText();
        return cl;
    };
    // Counted so that two modes at once are refused; the choice of cl.script below relies on there
    // being no more than one.
    const int modes =
        int(parser.isSet(apply)) + int(parser.isSet(identity)) + int(parser.isSet(telemetry));
    if (modes > 1) return usage(QStringLiteral("Give one of --apply, --identity, --telemetry"));
    for (const QCommandLineOption* o : {&copyUnit, &record})
        if (parser.isSet(*o) && !parser.isSet(apply))
            return usage(QStringLiteral("--%1 needs --apply").arg(o->names().first()));
    if (parser.isSet(cycles) && !parser.isSet(telemetry))
        return usage(QStringLiteral("--cycles needs --telemetry"));
    if (parser.isSet(wait) && !scripted)
        return usage(QStringLiteral("--wait needs --apply, --identity or --telemetry"));
    // A line for the window is complete here, with or without a port. What follows applies to the
    // script modes alone.
    if (!scripted) return cl;
    // Exactly one mode is set by now, so the last branch needs no test of its own.
    cl.script = parser.isSet(apply)      ? ScriptMode::Apply
                : parser.isSet(identity) ? ScriptMode::Identity
                                         : ScriptMode::Telemetry;
    if (cl.port.isEmpty()) return usage(QStringLiteral("A detector needs --port"));
    if (parser.isSet(apply)) {
        cl.profile = parser.value(apply);
        if (cl.profile.isEmpty()) return usage(QStringLiteral("--apply needs a profile file"));
    }
    cl.copyUnitFields = parser.isSet(copyUnit);
    if (parser.isSet(record)) {
        cl.recordDir = parser.value(record);
        // Made absolute so that a later change of folder cannot move the records. An empty value
        // is left alone, so that the next line can refuse it.
        if (!cl.recordDir.isEmpty()) cl.recordDir = QFileInfo(cl.recordDir).absoluteFilePath();
        if (cl.recordDir.isEmpty()) return usage(QStringLiteral("--record needs a folder"));
    }
    if (parser.isSet(wait)) {
        // A dot as decimal separator in every locale, as scripts write it.
        bool ok = false;
        cl.waitSeconds = parser.value(wait).toDouble(&ok);
        if (!ok || !(cl.waitSeconds > 0) || cl.waitSeconds > 86400)
            return usage(QStringLiteral("--wait needs seconds between 0 and 86400, not \"%1\"")
                             .arg(parser.value(wait)));
    }
    if (parser.isSet(cycles)) {
        bool ok = false;
        // toInt refuses "2.5", words and numbers too large for an int. 0 is refused too, since in
        // CommandLine it stands for no limit, which is what leaving the option out gives.
        cl.cycles = parser.value(cycles).toInt(&ok);
        if (!ok || cl.cycles < 1)
            return usage(QStringLiteral("--cycles needs a whole number of at least 1, not \"%1\"")
                             .arg(parser.value(cycles)));
    }
    return cl;
}

// Started in /dev, "./ttyUSB0" becomes "/dev/ttyUSB0", while "COM3" has no '/' and stays as it is.
// The file need not exist.
QString PortItemFromArgument(const QString& value) {
    const QString v = value.trimmed();
    // Network names contain '/' too, so they must be picked out before the path step, which would
    // put the current folder in front of them.
    if (!v.contains(QLatin1Char('/')) || IsNetPortName(v)) return v;
    // A leading ':' would make it one of Qt's embedded resources, not a file.
    return QFileInfo(v.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + v : v)
        .absoluteFilePath();
}
