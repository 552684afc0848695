// The program's modes for scripts, end to end: the program itself started
// with no display and no usable platform plugin, against detector-sim on a
// pseudo-terminal (and once through ser2net), its exit status, progress lines,
// JSON and record files checked, and the simulator's own state after it.
#include "DetectorProfile.h"
#include "E2eRig.h"
#include "Ser2net.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <csignal>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status = -1;
    QStringList out; // stdout, line by line
    QString err;
};

// The second unit differs from the profile in settings and in its own
// address and letter.
const QStringList kSecondUnit = {"--set",     "dist=14", "--set", "sensbp=20", "--set",
                                 "vel_max=1", "--set",   "adr=6", "--set",     "letter=3"};

class ScriptE2e : public ::testing::Test {
protected:
    QString Link() const { return dir_.filePath(QStringLiteral("ttyDET")); }
    QString File(const QString& name) const { return dir_.filePath(name); }

    bool StartSim(const QStringList& args = {}) {
        sim_ = std::make_unique<Simulator>(Link(), args);
        return sim_->Start();
    }

    // The profile of the simulator's default unit (model 5, address 5,
    // letter 2), with `edit` applied to its text.
    QString WriteProfile(const QString& name,
                         const std::function<void(DetectorProfile&)>& edit = {}) {
        DetectorProfile p;
        const std::pair<ProfileField, unsigned> values[] = {
            {ProfileField::dev, 5},     {ProfileField::prog, 1},       {ProfileField::cs, 1},
            {ProfileField::senspp, 12}, {ProfileField::ctrl_pp_mp, 0}, {ProfileField::sensmp, 10},
            {ProfileField::sensbp, 7},  {ProfileField::vel_min, 1},    {ProfileField::vel_max, 2},
            {ProfileField::dist, 9},    {ProfileField::reg, 2},        {ProfileField::adr, 5},
            {ProfileField::letter, 2}};
        for (const auto& [f, v] : values)
            p[f] = v;
        p.saved = QDateTime::currentDateTime();
        p.program = QStringLiteral("e2e");
        if (edit) edit(p);
        QFile f(File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ProfileToJson(p));
        return f.fileName();
    }

    // The program as a script runs it: no DISPLAY, no WAYLAND_DISPLAY, and a
    // platform that would abort any GUI application, from an empty folder.
    // `during`, if given, runs once the program has started. With `reader`
    // (a command and its arguments), its stdout goes into that command
    // instead of the result.
    Result Program(const QStringList& args, int ms = 60000,
                   const std::function<void(QProcess&)>& during = {},
                   const QStringList& reader = {}) {
        QProcess p, next;
        if (!reader.isEmpty()) {
            p.setStandardOutputProcess(&next);
            next.setStandardOutputFile(QProcess::nullDevice());
            next.start(reader.first(), reader.mid(1));
        }
        // A reader still running when the program is done is ended with it.
        const auto endReader = qScopeGuard([&] {
            if (next.state() == QProcess::NotRunning) return;
            next.kill();
            next.waitForFinished(5000);
        });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), work_.filePath("no-plugins"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work_.path());
        p.start(QStringLiteral(BT_PROGRAM), args);
        Result r;
        if (!p.waitForStarted(10000)) return r;
        if (during) during(p);
        // The simulator's lines keep coming in meanwhile.
        WaitUntil([&] { return p.state() == QProcess::NotRunning; }, ms);
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            r.err = QString::fromUtf8(p.readAllStandardError());
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (r.out.constLast().isEmpty()) r.out.removeLast();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QStringList Frames() const { return sim_->Matching(QStringLiteral("^rx ")); }

    QTemporaryDir dir_;
    QTemporaryDir work_;
    std::unique_ptr<Simulator> sim_;
};

std::string Show(const Result& r) {
    return ("status " + QString::number(r.status) + "\nstdout:\n" + r.out.join('\n') +
            "\nstderr:\n" + r.err)
        .toStdString();
}

// Every exit status but 0 and the record's, each with its message on stderr,
// and nothing sent to the detector.
TEST_F(ScriptE2e, EachFailureHasItsOwnStatusAndMessageAndSendsNothing) {
    ASSERT_TRUE(StartSim());
    const QString good = WriteProfile(QStringLiteral("good.json"));
    const QString otherModel = WriteProfile(QStringLiteral("other.json"),
                                            [](DetectorProfile& p) { p[ProfileField::dev] = 2; });
    {
        QFile f(File(QStringLiteral("cut.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ \"format\": \"BelanorTunerEU profile\", \"format_version\": 1, \"identity\"");
    }
    const QString missingPort = File(QStringLiteral("no-such-port"));
    struct Case {
        const char* what;
        QStringList args;
        const char* simCommand; // before the run; none: the streaming unit
        int status;
        const char* errHas;
    };
    const Case cases[] = {
        {"a truncated profile",
         {"--port", Link(), "--apply", File("cut.json")},
         nullptr,
         4,
         "cut.json"},
        {"a profile of another model",
         {"--port", Link(), "--apply", otherModel},
         nullptr,
         4,
         "Nothing was sent"},
        {"a port that does not exist",
         {"--port", missingPort, "--apply", good},
         nullptr,
         5,
         "no-such-port"},
        {"a unit that ignores commands",
         {"--port", Link(), "--apply", good},
         "ignore on",
         2,
         "Not confirmed after"},
        {"a silent line, --apply",
         {"--port", Link(), "--apply", good, "--wait", "1.5"},
         "silent",
         3,
         "no detector recognised"},
        {"a silent line, --identity",
         {"--port", Link(), "--identity", "--wait", "1"},
         "silent",
         3,
         "no detector recognised"},
        {"a silent line, --telemetry",
         {"--port", Link(), "--telemetry", "--wait", "1"},
         "silent",
         3,
         "no detector recognised"},
        {"no port", {"--apply", good}, nullptr, 64, "--port"},
        {"two modes", {"--port", Link(), "--apply", good, "--identity"}, nullptr, 64, "one of"},
        {"a Qt option",
         {"--port", Link(), "--identity", "-platform", "xcb"},
         nullptr,
         64,
         "platform"},
        {"a bad wait", {"--port", Link(), "--identity", "--wait", "0,5"}, nullptr, 64, "0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.simCommand) {
            ASSERT_TRUE(sim_->Send(QString::fromLatin1(c.simCommand)));
        }
        const int from = int(sim_->lines.size());
        const Result r = Program(c.args);
        EXPECT_EQ(r.status, c.status) << Show(r);
        // The failure's line last, after any progress lines.
        const QString lastLine = r.err.trimmed().section(QLatin1Char('\n'), -1);
        EXPECT_TRUE(lastLine.startsWith(QStringLiteral("error: ")) || c.status == 64) << Show(r);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.errHas))) << Show(r);
        if (c.status != 2) {
            EXPECT_EQ(sim_->Matching(QStringLiteral("^rx "), from), QStringList());
        }
        if (c.simCommand) {
            ASSERT_TRUE(sim_->Send(QStringLiteral("ignore off")));
            ASSERT_TRUE(sim_->Send(QStringLiteral("talk")));
        }
    }
    // The ignoring unit was sent the commands and took none of them.
    EXPECT_EQ(sim_->Status().value(QStringLiteral("dist")), 10u);
}

// The profile sent and confirmed, with the unit's own address and letter
// kept or copied; the progress one line per step; the record's files.
TEST_F(ScriptE2e, ProfileAppliedConfirmedAndRecorded) {
    const QString profile = WriteProfile(QStringLiteral("north.json"));
    const ProfileReadResult read = ReadProfile(profile);
    ASSERT_TRUE(read.ok);
    struct Case {
        bool copy;
        unsigned adr, letter;
    };
    for (const Case c : {Case{false, 6, 3}, Case{true, 5, 2}}) {
        SCOPED_TRACE(c.copy ? "--copy-unit-fields" : "own address and letter");
        ASSERT_TRUE(StartSim(kSecondUnit));
        const QString records = File(c.copy ? QStringLiteral("copied") : QStringLiteral("kept"));
        QStringList args = {"--port", Link(), "--apply", profile, "--record", records};
        if (c.copy) args << "--copy-unit-fields";
        const Result r = Program(args);
        ASSERT_EQ(r.status, 0) << Show(r);

        // What the unit reports now: the profile's settings.
        const QHash<QString, unsigned> now = sim_->Status();
        for (const ProfileFieldInfo& i : ProfileFields()) {
            if (i.group == ProfileGroup::Settings) {
                EXPECT_EQ(now.value(QLatin1String(i.name)), read.profile[i.field]) << i.name;
            }
        }
        EXPECT_EQ(now.value(QStringLiteral("adr")), c.adr);
        EXPECT_EQ(now.value(QStringLiteral("letter")), c.letter);

        // One line per step, each named; the last confirmation is the
        // tracker's, then the record.
        static const QRegularExpression step(
            QStringLiteral("^(port|detector|profile|confirm|record): "));
        for (const QString& line : r.out)
            EXPECT_TRUE(step.match(line).hasMatch()) << line.toStdString();
        ASSERT_GE(r.out.size(), 2);
        EXPECT_TRUE(
            r.out.at(r.out.size() - 2).startsWith(QStringLiteral("confirm: Profile loaded")))
            << Show(r);
        EXPECT_TRUE(r.out.constLast().startsWith(QStringLiteral("record: written ")));
        EXPECT_TRUE(r.err.isEmpty()) << Show(r);

        // The record: one folder, its JSON saying what the unit reported.
        const QStringList folders = QDir(records).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(folders.size(), 1) << folders.join(' ').toStdString();
        const QDir rec(QDir(records).filePath(folders.first()));
        EXPECT_TRUE(r.out.constLast().endsWith(rec.path()));
        QFile json(rec.filePath(QStringLiteral("record.json")));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly));
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        const QJsonObject codes = o.value(QStringLiteral("codes")).toObject();
        // The signal moves all along; every other code is as the unit reports it.
        for (const QString& key : now.keys()) {
            if (codes.contains(key) && key != QStringLiteral("sig")) {
                EXPECT_EQ(unsigned(codes.value(key).toInt()), now.value(key)) << key.toStdString();
            }
        }
        EXPECT_EQ(codes.size(), kTelemetryFieldCount);
        EXPECT_EQ(o.value(QStringLiteral("port")).toString(), Link());
        const QJsonArray programming = o.value(QStringLiteral("programming")).toArray();
        ASSERT_EQ(programming.size(), 3);
        EXPECT_EQ(programming.at(2).toObject().value(QStringLiteral("value")).toString(),
                  r.out.at(r.out.size() - 2).mid(9));
        QFile csv(rec.filePath(QStringLiteral("record.csv")));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray text = csv.readAll();
        EXPECT_TRUE(text.startsWith("section,label,value\r\n"));
        EXPECT_TRUE(
            text.contains(QStringLiteral("code,dist,%1\r\n").arg(now.value("dist")).toUtf8()));

        // Applied again: nothing left to send, still confirmed.
        const int from = int(sim_->lines.size());
        const Result again = Program(args.mid(0, 4));
        EXPECT_EQ(again.status, 0) << Show(again);
        EXPECT_TRUE(again.out.join('\n').contains(QStringLiteral("nothing to send")))
            << Show(again);
        EXPECT_EQ(sim_->Matching(QStringLiteral("^rx "), from), QStringList());
        sim_.reset();
    }
}

// A signal ends a run where it is, the port released as at a normal end (a
// port left in exclusive mode would make the simulator renew its terminal):
// its own status for a profile or a wait, the normal end of a stream.
TEST_F(ScriptE2e, ASignalEndsTheRunWithThePortReleased) {
    const QString profile = WriteProfile(QStringLiteral("p.json"));
    struct Case {
        const char* name;
        QStringList sim;
        QStringList args;
        const char* sendAfter; // a line of the simulator's
        int signal;
        int status;
        const char* err;
    } cases[] = {
        {"waiting for a detector that never completes a cycle",
         {"--types", "124567"},
         {"--identity"},
         "^client open",
         SIGTERM,
         130,
         "error: ended by a signal; nothing was sent"},
        {"waiting for a confirmation that never comes",
         {"--ignore"},
         {"--apply", profile},
         "^rx ",
         SIGINT,
         130,
         "the detector may have taken part of it; run again"},
        {"streaming telemetry",
         {},
         {"--telemetry"},
         "^client open",
         SIGHUP,
         0,
         "telemetry: ended by a signal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartSim(c.sim));
        const Result r = Program(QStringList{"--port", Link()} + c.args, 60000, [&](QProcess& p) {
            ASSERT_GE(sim_->WaitLine(QString::fromLatin1(c.sendAfter), 10000), 0);
            ::kill(pid_t(p.processId()), c.signal);
        });
        EXPECT_EQ(r.status, c.status) << Show(r);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.err))) << Show(r);
        ASSERT_GE(sim_->WaitLine(QStringLiteral("^client closed"), 10000), 0);
        EXPECT_EQ(sim_->WaitLine(QStringLiteral("^renewed"), 1500), -1);
        sim_.reset();
    }
}

// A reader that stops reading (a stalled terminal, a paused consumer): the
// stream waits in its write, and a signal still ends it with the port
// released.
TEST_F(ScriptE2e, ASignalEndsAStreamStuckInAFullPipe) {
    ASSERT_TRUE(StartSim());
    const Result r =
        Program({"--port", Link(), "--telemetry"}, 10000,
                [&](QProcess& p) {
                    // The pipe's 64 KiB are full after about 200 cycles (under 2 s).
                    ASSERT_GE(sim_->WaitLine(QStringLiteral("^client open"), 10000), 0);
                    QElapsedTimer t;
                    t.start();
                    while (t.elapsed() < 4000)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                    ::kill(pid_t(p.processId()), SIGTERM);
                },
                {"sleep", "60"}); // reads nothing
    ASSERT_NE(r.status, -1) << "still waiting in its write\n" << Show(r);
    EXPECT_EQ(r.status, 0) << Show(r);
    EXPECT_TRUE(r.err.contains(QStringLiteral("telemetry: ended by a signal"))) << Show(r);
    EXPECT_GE(sim_->WaitLine(QStringLiteral("^client closed"), 10000), 0);
}

// Output that no longer reaches its reader (`--telemetry | head`) ends the
// run, the port released, instead of streaming into the void; --apply's
// progress into such a reader still sends the profile whole, confirmed, and
// the status says the output was lost.
TEST_F(ScriptE2e, AReaderThatGoesAwayEndsTheStreamButNoProfileHalfSent) {
    struct Case {
        const char* name;
        QStringList sim;
        bool apply;
        const char* err;
    } cases[] = {
        {"telemetry", {}, false, "error: the output could not be written"},
        {"a profile's progress", kSecondUnit, true, "the run went on to its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartSim(c.sim));
        const QStringList mode =
            c.apply ? QStringList{"--apply", WriteProfile(QStringLiteral("p.json"))}
                    : QStringList{"--telemetry"};
        const Result r =
            Program(QStringList{"--port", Link()} + mode, 30000, {}, {"head", "-n", "1"});
        ASSERT_NE(r.status, -1) << "still running after its reader left\n" << Show(r);
        EXPECT_EQ(r.status, 1) << Show(r);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.err))) << Show(r);
        if (c.apply)
            EXPECT_EQ(sim_->Status().value(QStringLiteral("dist")), 9u);
        else
            EXPECT_GE(sim_->WaitLine(QStringLiteral("^client closed"), 10000), 0);
        sim_.reset();
    }
}

// A record that cannot be written: the settings are confirmed, and the
// status is the record's own.
TEST_F(ScriptE2e, RecordThatCannotBeWrittenHasItsOwnStatus) {
    ASSERT_TRUE(StartSim(kSecondUnit));
    QFile blocker(File(QStringLiteral("records")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const Result r = Program(
        {"--port", Link(), "--apply", WriteProfile("p.json"), "--record", blocker.fileName()});
    EXPECT_EQ(r.status, 6) << Show(r);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("error: "))) << Show(r);
    EXPECT_TRUE(r.out.join('\n').contains(QStringLiteral("confirm: Profile loaded"))) << Show(r);
    EXPECT_EQ(sim_->Status().value(QStringLiteral("dist")), 9u);
}

// --identity: one JSON object; --telemetry: one object per cycle, with the
// telemetry table's keys in its order.
TEST_F(ScriptE2e, IdentityAndTelemetryAsJson) {
    ASSERT_TRUE(StartSim(kSecondUnit));
    const Result id = Program({"--port", Link(), "--identity"});
    ASSERT_EQ(id.status, 0) << Show(id);
    ASSERT_EQ(id.out.size(), 1) << Show(id);
    const QJsonObject o = QJsonDocument::fromJson(id.out.first().toUtf8()).object();
    EXPECT_EQ(o.value("identity").toObject().value("adr").toInt(), 6);
    EXPECT_EQ(o.value("identity").toObject().value("letter").toInt(), 3);
    EXPECT_EQ(o.value("settings").toObject().value("dist").toInt(), 14);
    EXPECT_EQ(o.value("port").toString(), Link());
    EXPECT_TRUE(id.err.contains(QStringLiteral("detector: recognised"))) << Show(id);

    ASSERT_TRUE(sim_->Send(QStringLiteral("set pwr 777")));
    const Result t = Program({"--port", Link(), "--telemetry", "--cycles", "25"});
    ASSERT_EQ(t.status, 0) << Show(t);
    ASSERT_EQ(t.out.size(), 25) << Show(t);
    QStringList keys = {"time", "t", "cycle"};
    for (const TelemetryFieldDef& d : kTelemetryFields)
        keys << QLatin1String(d.key);
    double lastT = -1;
    for (int i = 0; i < t.out.size(); ++i) {
        SCOPED_TRACE(t.out.at(i).toStdString());
        QJsonParseError e;
        const QJsonObject line = QJsonDocument::fromJson(t.out.at(i).toUtf8(), &e).object();
        ASSERT_EQ(e.error, QJsonParseError::NoError);
        // Keys in the table's order, as written (QJsonObject sorts them).
        QStringList order;
        for (const QString& part : t.out.at(i).mid(1).split(QStringLiteral(",\"")))
            order << part.section(QLatin1Char('"'), part.startsWith('"') ? 1 : 0,
                                  part.startsWith('"') ? 1 : 0);
        EXPECT_EQ(order, keys);
        EXPECT_EQ(line.value("cycle").toInt(), i + 1);
        EXPECT_EQ(line.value("pwr").toInt(), 777);
        EXPECT_EQ(line.value("dist").toInt(), 14);
        EXPECT_GE(line.value("t").toDouble(), lastT);
        lastT = line.value("t").toDouble();
        EXPECT_TRUE(
            QDateTime::fromString(line.value("time").toString(), Qt::ISODateWithMs).isValid());
    }
}

// Through a serial device server: the same apply over tcp://.
TEST_F(ScriptE2e, ProfileAppliedThroughSer2net) {
    if (Ser2net::Program().isEmpty()) GTEST_SKIP() << "ser2net is not installed";
    ASSERT_TRUE(StartSim(kSecondUnit));
    const int port = FreePort();
    Ser2net server(dir_.path(), Link(), false, port);
    ASSERT_TRUE(server.Start());
    const QString name = QStringLiteral("tcp://127.0.0.1:%1").arg(port);
    const Result r = Program({"--port", name, "--apply", WriteProfile("p.json")});
    ASSERT_EQ(r.status, 0) << Show(r) << sim_->lines.join('\n').toStdString();
    EXPECT_EQ(r.out.first(), QStringLiteral("profile: read ") + File("p.json"));
    EXPECT_EQ(sim_->Status().value(QStringLiteral("dist")), 9u);
    EXPECT_EQ(sim_->Status().value(QStringLiteral("adr")), 6u);
}

} // namespace
