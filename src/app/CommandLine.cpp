#include "CommandLine.h"
#include "AppPaths.h"
#include "AppTitle.h"
#include "Language.h"
#include "NetLine.h"
#include "Version.h"
#include <QCommandLineParser>
#include <QFileInfo>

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
    parser.addOption(port);
    parser.addOption(lang);
    parser.addOption(version);
    parser.addOption(help);

    CommandLine cl;
    // Without an application object the help cannot know the program's name.
    const QString program = QFileInfo(arguments.value(0, QString::fromLatin1(BaseName))).fileName();
    const auto helpText = [&] {
        const QString text = parser.helpText();
        return QStringLiteral("Usage: ") + program + QStringLiteral(" [options]") +
               text.mid(text.indexOf(QLatin1Char('\n')));
    };
    const bool parsed = parser.parse(arguments);
    // Before Qt has taken its options, an unknown one is no error yet, and
    // the error text would name it rather than a fault in ours.
    const bool deferred = stage == ParseStage::PreScan && !parser.unknownOptionNames().isEmpty();
    if (!parsed && !deferred) {
        cl.exit = true;
        cl.exitCode = 2;
        cl.output = parser.errorText() + QLatin1Char('\n') + helpText();
        return cl;
    }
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
    if (stage == ParseStage::Final && !parser.positionalArguments().isEmpty()) {
        cl.exit = true;
        cl.exitCode = 2;
        cl.output = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first() +
                    QLatin1Char('\n') + helpText();
        return cl;
    }
    if (parser.isSet(lang)) {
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
        cl.port = PortItemFromArgument(parser.value(port));
        if (cl.port.isEmpty()) {
            cl.exit = true;
            cl.exitCode = 2;
            cl.output = QStringLiteral("--port needs a port path\n") + helpText();
        }
    }
    return cl;
}

QString PortItemFromArgument(const QString& value) {
    const QString v = value.trimmed();
    if (!v.contains(QLatin1Char('/')) || IsNetPortName(v)) return v;
    // A leading ':' would make it one of Qt's embedded resources, not a file.
    return QFileInfo(v.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + v : v)
        .absoluteFilePath();
}
