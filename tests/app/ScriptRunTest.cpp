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
// packets ever arrived; what is printed (and what a profile is compared with)
// waits for them.
TEST(ScriptRunTest, IdentityWaitsForEveryPacketTypeSinceTheValuesWereCleared) {
    const FakeDetector det;
    struct Case {
        const char* name;
        std::initializer_list<unsigned> types;
    } cases[] = {
        {"recognised from 4 5 6 4 5 6 7, then a whole cycle",
         {4, 5, 6, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1}},
        {"a whole cycle from the start", {1, 2, 3, 4, 5, 6, 7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeChannel channel;
        for (unsigned t : c.types)
            channel.QueueRead(det.Bytes({t}));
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
        const QJsonObject settings = o.value(QStringLiteral("settings")).toObject();
        const QJsonObject readings = o.value(QStringLiteral("readings")).toObject();
        EXPECT_EQ(settings.value(QStringLiteral("senspp")).toInt(), 12) << printed.constData();
        EXPECT_EQ(settings.value(QStringLiteral("sensmp")).toInt(), 10);
        EXPECT_EQ(readings.value(QStringLiteral("state")).toInt(), 2);
        std::fclose(out);
        std::fclose(err);
    }
}
