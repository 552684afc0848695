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

struct ScriptResult {
    int status = -1;
    QByteArray out, err;
};

// One run of `mode` on `channel` at /dev/ttyFAKE, its output captured.
ScriptResult RunOn(FakeChannel& channel, ScriptMode mode, double waitSeconds,
                   ScriptControl* control = nullptr) {
    CommandLine cl;
    cl.port = QStringLiteral("/dev/ttyFAKE");
    cl.script = mode;
    cl.waitSeconds = waitSeconds;
    SystemClock clock;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ScriptResult r;
    if (!out || !err) {
        ADD_FAILURE() << "no temporary file";
    } else {
        r.status = RunScript(cl, channel, clock, {out, err}, control);
        r.out = ReadAll(out);
        r.err = ReadAll(err);
    }
    if (out) std::fclose(out);
    if (err) std::fclose(err);
    return r;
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
        const ScriptResult r = RunOn(channel, ScriptMode::Identity, 5);
        const QByteArray& printed = r.out;
        EXPECT_EQ(r.status, ScriptExit::Ok) << r.err.constData();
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
    }
}

// A port that opened, fell silent and then would not open again when the wait
// ran out: the port, not a missing detector, is what to see to.
TEST(ScriptRunTest, APortThatNoLongerOpensEndsAsNotOpened) {
    FakeChannel channel;
    channel.failOpensAfter = 1;
    channel.failText = QStringLiteral("ttyFAKE was unplugged");
    const ScriptResult r = RunOn(channel, ScriptMode::Identity, 2);
    EXPECT_EQ(r.status, ScriptExit::PortNotOpened) << r.err.constData();
    EXPECT_TRUE(r.err.contains("port not opened within 2 s: /dev/ttyFAKE: ttyFAKE was unplugged"))
        << r.err.constData();
    EXPECT_GT(channel.openCalls, 1);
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
    ScriptControl control;
    control.signalled = [] { return true; };
    const ScriptResult r = RunOn(channel, ScriptMode::Identity, 5, &control);
    EXPECT_EQ(r.status, ScriptExit::Interrupted) << r.err.constData();
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_TRUE(r.err.contains("ended by a signal; nothing was sent")) << r.err.constData();
}
