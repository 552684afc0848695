// detector-sim: a detector on a pseudo-terminal, for tests, benchmarks and a
// person at a terminal. See --help. This file is its command line; the line
// and the console are SimLine and SimTerminal.
#include "ReplayFile.h"
#include "ReplayLog.h"
#include "SimConsole.h"
#include "SimDetector.h"
#include "SimLine.h"
#include "SimTerminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

using namespace sim;

// Everything that can be refused is checked before the line is opened: the options become command
// strings, the simulator takes them one after another, and a replay log is loaded and handed over.
// Then come the signal handlers, the line, the console and the run. The exit code is 2 for a bad
// command line, 1 for a log that cannot be used or a line that does not open, and otherwise what
// Run returns.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("detector-sim"));

    // Built from the field table, so a field added there shows up in --help by itself. snprintf
    // cuts an entry at 159 characters, newline included, so help texts have to stay short.
    std::string fields = "Fields for --set and set:\n";
    for (const sim::FieldDef& f : sim::Fields()) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-11s type %u, %u bit%s: %s\n", f.name, f.type, f.width,
                      f.width > 1 ? "s" : "", f.help);
        fields += line;
    }

    QCommandLineParser cli;
    cli.setApplicationDescription(
        QString::fromLatin1(
            "A microwave intrusion detector on a pseudo-terminal. LINK becomes a symlink to the\n"
            "terminal's device; open LINK as the serial port. Telemetry goes out paced like a\n"
            "57600-baud line (byte by byte, or in random pieces). Command frames are taken in\n"
            "the form the cs field asks for: 3 bytes with check byte once (cs=1), or the 2-byte\n"
            "frame twice (cs=0).\n\n") +
        QString::fromStdString(std::string(kCommandHelp) + "\n" + fields));
    cli.addHelpOption();
    cli.addPositionalArgument(QStringLiteral("LINK"),
                              QStringLiteral("path of the symlink to create"));
    // The default needs a good half of the line: 117 cycles of 7 packets are 819 packets/s out of
    // 1440. With a type-0 packet in each cycle it is 936.
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("telemetry cycles per second, or \"max\" for back "
                                                 "to back at the line rate (1440 packets/s); "
                                                 "default 117"),
                                  QStringLiteral("cycles"), QStringLiteral("117"));
    const QCommandLineOption chunk(
        QStringLiteral("chunk"),
        QStringLiteral("write in random pieces of 1..N bytes (default 1: "
                       "byte by byte)"),
        QStringLiteral("N"), QStringLiteral("1"));
    // Has no default value, unlike rate and chunk: without the option no "set cs" command is
    // issued and the simulator's own setting stays.
    const QCommandLineOption cs(
        QStringLiteral("cs"), QStringLiteral("command form: 1 (3 bytes once) or 0 (2 bytes twice)"),
        QStringLiteral("0|1"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("start with FIELD reported as VALUE (repeatable)"),
                                 QStringLiteral("FIELD=VALUE"));
    const QCommandLineOption types(QStringLiteral("types"),
                                   QStringLiteral("packet types of one cycle (default 1234567)"),
                                   QStringLiteral("digits"));
    const QCommandLineOption type0(QStringLiteral("type0"), QStringLiteral("add a type-0 packet"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("start silent"));
    const QCommandLineOption ignore(QStringLiteral("ignore"),
                                    QStringLiteral("do not act on command frames"));
    const QCommandLineOption damage(QStringLiteral("damage"),
                                    QStringLiteral("percent of packets with a wrong check byte"),
                                    QStringLiteral("percent"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("percent of packets preceded by stray bytes"),
                                     QStringLiteral("percent"));
    const QCommandLineOption noise(QStringLiteral("noise"),
                                   QStringLiteral("signal noise in percent (default 1)"),
                                   QStringLiteral("percent"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("random seed (default: from the clock)"),
                                  QStringLiteral("N"));
    const QCommandLineOption seconds(
        QStringLiteral("seconds"), QStringLiteral("end after this long (default: run until quit)"),
        QStringLiteral("s"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("send the candidate packets (\"Inp:[...]\" lines, valid and rejected) of "
                       "the program's traffic log LOG with their recorded timing, from the first "
                       "time a program opens the port, instead of the model's packets; then end"),
        QStringLiteral("LOG"));
    // Because of the default, value(speed) can be parsed even when the option is not given;
    // whether the user gave it is a question for isSet.
    const QCommandLineOption speed(
        QStringLiteral("speed"), QStringLiteral("with --replay: play X times as fast (default 1)"),
        QStringLiteral("X"), QStringLiteral("1"));
    const QCommandLineOption loop(QStringLiteral("loop"),
                                  QStringLiteral("with --replay: start again at the end"));
    cli.addOptions({rate, chunk, cs, set, types, type0, silent, ignore, damage, garbage, noise,
                    seed, seconds, replay, speed, loop});
    // Does not return for --help or an unknown option: Qt prints its text and ends the process
    // here, before anything has been set up.
    cli.process(app);

    // For mistakes in the command line. Returning its result from main gives exit code 2, which
    // keeps them apart from failures at run time, which give 1.
    auto fail = [](const QString& what) {
        std::fprintf(stderr, "detector-sim: %s (see --help)\n", qPrintable(what));
        return 2;
    };
    const QStringList pos = cli.positionalArguments();
    if (pos.size() != 1) return fail(QStringLiteral("give exactly one LINK path"));

    // The process id is mixed in so that simulators started within the same second get different
    // seeds. A given --seed overwrites s, which makes the random sequence repeatable.
    unsigned s = unsigned(std::time(nullptr)) ^ unsigned(::getpid());
    if (cli.isSet(seed) && !ParseUnsigned(cli.value(seed).toStdString(), s))
        return fail(QStringLiteral("bad --seed"));
    Simulator simr(s);

    // Commands run in the order they are collected here. Rate and chunk are always among them,
    // through their defaults; a --set comes after --cs, so "--cs 1 --set cs=0" issues "set cs 1"
    // and then "set cs 0".
    std::vector<std::string> setup;
    const QString r = cli.value(rate);
    setup.push_back("rate " + r.toStdString());
    setup.push_back("chunk " + cli.value(chunk).toStdString());
    if (cli.isSet(cs)) setup.push_back("set cs " + cli.value(cs).toStdString());
    for (const QString& kv : cli.values(set)) {
        const int eq = int(kv.indexOf(QLatin1Char('=')));
        // Catches both a missing "=" (-1) and an empty field name (0). The split is at the first
        // "=": "sig=0x10" becomes "set sig 0x10". Whether field and value are acceptable is left
        // to the command itself.
        if (eq <= 0) return fail(QStringLiteral("bad --set ") + kv);
        setup.push_back("set " + kv.left(eq).toStdString() + " " + kv.mid(eq + 1).toStdString());
    }
    if (cli.isSet(types)) setup.push_back("types " + cli.value(types).toStdString());
    if (cli.isSet(type0)) setup.push_back("type0 on");
    if (cli.isSet(silent)) setup.push_back("silent on");
    if (cli.isSet(ignore)) setup.push_back("ignore on");
    if (cli.isSet(damage)) setup.push_back("damage " + cli.value(damage).toStdString());
    if (cli.isSet(garbage)) setup.push_back("garbage " + cli.value(garbage).toStdString());
    if (cli.isSet(noise)) setup.push_back("noise " + cli.value(noise).toStdString());
    // Stays 0 when the option is absent, meaning no time limit. An explicit 0 is refused, so it
    // cannot be mistaken for that.
    double secs = 0;
    if (cli.isSet(seconds) && !(ParseDouble(cli.value(seconds).toStdString(), secs) && secs > 0))
        return fail(QStringLiteral("bad --seconds"));

    // Options are the same commands as on standard input; each must succeed.
    for (const std::string& c : setup)
        if (!simr.Command(c, false)) return fail(QString::fromStdString("bad option: " + c));

    if (cli.isSet(replay)) {
        const QString path = cli.value(replay);
        double x = 1;
        // Written as a negated "all of these hold" so that a NaN, which fails every comparison, is
        // refused as well.
        if (!(ParseDouble(cli.value(speed).toStdString(), x) && x > 0 && x <= 1000))
            return fail(QStringLiteral("bad --speed (a number above 0, at most 1000)"));
        // Read as a stream: the whole log is never in memory.
        const std::string name = QFile::encodeName(path).toStdString();
        auto file = std::make_unique<sim::ReplayFile>();
        std::string error;
        if (!file->Open(name, error)) {
            std::fprintf(stderr, "detector-sim: %s\n", error.c_str());
            return 1;
        }
        // The player is given the file by reference, so the file must live at least as long as the
        // player.
        auto player = std::make_unique<sim::ReplayPlayer>(*file, kByteTime, x);
        if (!player->Load(error)) {
            std::fprintf(stderr, "detector-sim: cannot read %s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
        // A readable log without candidates is an error of its own: the replay would have nothing
        // to send. The line count in the message tells an empty log from one that holds other
        // lines. Both figures are asked for after Load.
        if (player->Candidates() == 0) {
            std::fprintf(stderr,
                         "detector-sim: %s has no candidate lines (\"Inp:[...]\") in its %zu "
                         "lines: nothing to replay. A traffic log records them while it is on "
                         "(the file existed when the program started).\n",
                         qPrintable(path), player->Counts().lines);
            return 1;
        }
        // Both owners move into the simulator together. Moving a unique_ptr leaves the object
        // where it is, so the player's reference to the file stays good.
        simr.SetReplay(path.toStdString(), std::move(file), std::move(player), x, cli.isSet(loop));
    } else if (cli.isSet(loop) || cli.isSet(speed)) {
        // Refused rather than silently dropped, since neither has a meaning without a log.
        return fail(QStringLiteral("--speed and --loop go with --replay"));
    }

    // Installed before the line is opened, so from then on a stop request sets gStop instead of
    // killing the process on the spot.
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGHUP, OnSignal);
    // A write to a pipe whose reader has gone then fails with an error instead of ending the
    // program.
    std::signal(SIGPIPE, SIG_IGN);
#ifdef __linux__
    // Wake-ups to the microsecond: the bytes are paced 174 us apart.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
    if (!simr.Open(pos.first())) return 1;
    // The console starts after the line is open, so a failed Open leaves the terminal settings
    // untouched. StartConsole's result tells Greet whether there is a console or just plain lines.
    simr.Greet(StartConsole());
    return simr.Run(secs);
}
