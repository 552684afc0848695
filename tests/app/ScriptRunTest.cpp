// The command line's modes run on a scripted channel: what they print comes
// from telemetry the detector has really sent.
#include "ScriptRun.h"
#include "CycleRig.h"
#include "FakeChannel.h"
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    QByteArray out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        out.append(buf, qsizetype(n));
    return out;
}

} // namespace

// A cycle whose sum of types is made up by a type received twice counts as
// complete, so the detector is recognised before its type-2 and type-3
// packets ever arrived; and a false packet among a port's first bytes can
// give the recognised unit another identity. What is printed (and what a
// profile is compared with) waits for a complete cycle in normal work after
// the recognition, with every packet type since the values were cleared.
TEST(ScriptRunTest, IdentityIsTheOneTheTelemetryConfirms) {
    const FakeDetector det;
    const std::initializer_list<unsigned> cycle = {1, 2, 3, 4, 5, 6, 7};
    const proto_test::Bytes zeroIdentity = [] {
        proto_test::Bytes b;
        proto_test::Append(b, proto_test::Packet(6, 0x0100)); // adr 1, letter 0, cs 0
        return b;
    }();
    struct Case {
        const char* name;
        std::vector<proto_test::Bytes> reads;
    } cases[] = {
        {"recognised from 4 5 6 4 5 6 7",
         {det.Bytes({4, 5, 6, 4, 5, 6, 7}), det.Bytes(cycle), det.Bytes(cycle), det.Bytes({1})}},
        {"a whole cycle from the start", {det.Bytes(cycle), det.Bytes(cycle), det.Bytes({1})}},
        {"recognised with a false identity",
         {det.Bytes({1, 2, 3, 4, 5}), zeroIdentity, det.Bytes({7}), det.Bytes(cycle),
          det.Bytes(cycle), det.Bytes(cycle), det.Bytes(cycle), det.Bytes({1})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeChannel channel;
        for (const proto_test::Bytes& r : c.reads)
            channel.QueueRead(r);
        CommandLine cl;
        cl.port = QStringLiteral("/dev/ttyFAKE");
        cl.script = ScriptMode::Identity;
        cl.waitSeconds = 5;
        SystemClock clock;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        const int status = RunScript(cl, channel, clock, {out, err});
        const QByteArray printed = ReadAll(out);
        EXPECT_EQ(status, ScriptExit::Ok) << ReadAll(err).constData();
        const QJsonObject o = QJsonDocument::fromJson(printed).object();
        const QJsonObject identity = o.value(QStringLiteral("identity")).toObject();
        const QJsonObject settings = o.value(QStringLiteral("settings")).toObject();
        const QJsonObject readings = o.value(QStringLiteral("readings")).toObject();
        EXPECT_EQ(identity.value(QStringLiteral("adr")).toInt(), 5) << printed.constData();
        EXPECT_EQ(identity.value(QStringLiteral("letter")).toInt(), 2);
        EXPECT_EQ(identity.value(QStringLiteral("cs")).toInt(), 1);
        EXPECT_EQ(settings.value(QStringLiteral("senspp")).toInt(), 12);
        EXPECT_EQ(settings.value(QStringLiteral("sensmp")).toInt(), 10);
        EXPECT_EQ(readings.value(QStringLiteral("state")).toInt(), 2);
        std::fclose(out);
        std::fclose(err);
    }
}

// A port that opened, fell silent and then would not open again when the wait
// ran out: the port, not a missing detector, is what to see to.
TEST(ScriptRunTest, APortThatNoLongerOpensEndsAsNotOpened) {
    FakeChannel channel;
    channel.failOpensAfter = 1;
    channel.failText = QStringLiteral("ttyFAKE was unplugged");
    CommandLine cl;
    cl.port = QStringLiteral("/dev/ttyFAKE");
    cl.script = ScriptMode::Identity;
    cl.waitSeconds = 2;
    SystemClock clock;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = RunScript(cl, channel, clock, {out, err});
    const QByteArray said = ReadAll(err);
    EXPECT_EQ(status, ScriptExit::PortNotOpened) << said.constData();
    EXPECT_TRUE(said.contains("port not opened within 2 s: /dev/ttyFAKE: ttyFAKE was unplugged"))
        << said.constData();
    EXPECT_GT(channel.openCalls, 1);
    std::fclose(out);
    std::fclose(err);
}

// A signal that came while the run was busy (before the event loop took it
// up): nothing more goes to stdout, where the write could wait for ever on a
// reader that stopped reading, and the run ends as the signal says.
TEST(ScriptRunTest, NothingIsWrittenOnceASignalHasCome) {
    const FakeDetector det;
    const std::initializer_list<unsigned> cycle = {1, 2, 3, 4, 5, 6, 7};
    FakeChannel channel;
    for (int i = 0; i < 4; ++i)
        channel.QueueRead(det.Bytes(cycle));
    CommandLine cl;
    cl.port = QStringLiteral("/dev/ttyFAKE");
    cl.script = ScriptMode::Identity;
    cl.waitSeconds = 5;
    SystemClock clock;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    ScriptControl control;
    control.signalled = [] { return true; };
    const int status = RunScript(cl, channel, clock, {out, err}, &control);
    const QByteArray said = ReadAll(err);
    EXPECT_EQ(status, ScriptExit::Interrupted) << said.constData();
    EXPECT_EQ(ReadAll(out), QByteArray());
    EXPECT_TRUE(said.contains("ended by a signal; nothing was sent")) << said.constData();
    std::fclose(out);
    std::fclose(err);
}
