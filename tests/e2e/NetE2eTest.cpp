// End to end through a serial device server: Debian's ser2net on loopback in
// front of detector-sim's pseudo-terminal, in raw mode and in RFC 2217 mode,
// and the program's receive path connected to it by name.
#include "E2eRig.h"
#include "Ser2net.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr int kRecognise = 15000;

uint64_t DecodedTotal(const PollCycle& c) {
    uint64_t n = 0;
    for (const uint64_t d : c.Decoded)
        n += d;
    return n;
}

class NetE2e : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (Ser2net::Program().isEmpty()) GTEST_SKIP() << "ser2net is not installed";
        port_ = FreePort();
        server_ = std::make_unique<Ser2net>(rig.dir.path(), Link(), GetParam(), port_);
    }
    QString Link() const { return rig.dir.filePath(QStringLiteral("ttyDET")); }
    QString Name() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(GetParam() ? QStringLiteral("rfc2217") : QStringLiteral("tcp"))
            .arg(port_);
    }
    std::unique_ptr<Simulator> StartSim(const QStringList& args) {
        auto s = std::make_unique<Simulator>(Link(), args);
        EXPECT_TRUE(s->Start()) << "detector-sim did not start";
        return s;
    }

    Rig rig;
    int port_ = 0;
    std::unique_ptr<Ser2net> server_;
};

TEST_P(NetE2e, RecognisedConfiguredLostWithTheServerAndFoundAgain) {
    auto sim = StartSim({});
    ASSERT_TRUE(server_->Start());
    rig.Start(Name());
    ASSERT_TRUE(rig.portOpened) << rig.tooltip.toStdString();
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    EXPECT_EQ(rig.stored, Name());
    EXPECT_EQ(rig.cycle.Values.adr(), 5u);

    // Telemetry with 0xFF bytes arrives whole: a word's low byte (type 1,
    // 0x3FFF: 00 3F FF 3E) and a check byte (type 5, 0xA05F: 00 A0 5F FF).
    ASSERT_TRUE(sim->Send(QStringLiteral("set word1 0x3FFF")));
    ASSERT_TRUE(sim->Send(QStringLiteral("set word5 0xA05F")));
    EXPECT_TRUE(WaitUntil(
        [&] { return rig.cycle.Values.word[1] == 0x3FFF && rig.cycle.Values.word[5] == 0xA05F; },
        5000));
    ASSERT_TRUE(sim->Send(QStringLiteral("set word1 auto")));
    ASSERT_TRUE(sim->Send(QStringLiteral("set word5 auto")));

    // A setting sent through the server, confirmed by the telemetry.
    const int from = int(sim->lines.size());
    rig.cycle.QueueSensCmd(10, 7, 2);
    ASSERT_TRUE(WaitUntil([&] { return !rig.cycle.SensCmd.awaiting; }, 5000));
    EXPECT_EQ(rig.cycle.Values.sensmp(), 10u);
    EXPECT_EQ(rig.cycle.Values.sensbp(), 7u);
    EXPECT_EQ(sim->Matching(QStringLiteral("bad check|incomplete|stray"), from), QStringList());

    // The server stops: the connection ends, the detector is lost, and each
    // reopen is refused with the reason.
    server_->Stop();
    ASSERT_TRUE(WaitUntil([&] { return !rig.gate.IsOpen(); }, 5000));
    const double stopped = rig.Seconds();
    EXPECT_EQ(rig.gate.LastFailure(), PortFailure::Disconnected);
    ASSERT_TRUE(rig.WaitState(EDevNone, 15000));
    ASSERT_TRUE(WaitUntil([&] { return rig.reopens.size() >= 2; }, 15000));
    EXPECT_FALSE(rig.portOpened);
    EXPECT_TRUE(rig.tooltip.contains(QString::fromLocal8Bit(std::strerror(ECONNREFUSED))))
        << rig.tooltip.toStdString();
    EXPECT_EQ(rig.remembered, Name());

    // Back: found again at the next reopen.
    ASSERT_TRUE(server_->Start());
    const double back = rig.Seconds();
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    std::printf("[ figures ] %s: detector lost %.2f s after the server stopped; recognised "
                "again %.2f s after it returned\n",
                qPrintable(Name().section(QLatin1Char(':'), 0, 0)),
                rig.states.size() > 2 ? rig.states[2].first - stopped : -1.0, rig.Seconds() - back);
    EXPECT_EQ(rig.detections, 2);
}

TEST_P(NetE2e, NoPacketLostOverAMinuteAtTheLineRate) {
    auto sim = StartSim({QStringLiteral("--rate"), QStringLiteral("max")});
    ASSERT_TRUE(server_->Start());
    rig.Start(Name());
    ASSERT_TRUE(rig.WaitState(EDevWork, kRecognise));
    // 0xFF bytes in the stream all along (each type-1 packet 00 3F FF 3E):
    // doubled by the server in RFC 2217 mode.
    ASSERT_TRUE(sim->Send(QStringLiteral("set word1 0x3FFF")));

    // Counted between two pauses of the stream, so that what is in flight
    // at either end is all in; the connection's first bytes are left out.
    const auto pause = [&](uint64_t* sent, uint64_t* decoded) {
        const int from = int(sim->lines.size());
        ASSERT_TRUE(sim->Send(QStringLiteral("silent")));
        const int at = sim->WaitLine(QStringLiteral("^silent sent="), 5000, from);
        ASSERT_GE(at, 0);
        *sent = sim->lines.at(at)
                    .section(QLatin1String("sent="), 1)
                    .section(QLatin1Char(' '), 0, 0)
                    .toULongLong();
        WaitUntil([] { return false; }, 1000);
        *decoded = DecodedTotal(rig.cycle);
    };
    uint64_t sent0 = 0, decoded0 = 0, sent1 = 0, decoded1 = 0;
    pause(&sent0, &decoded0);
    ASSERT_TRUE(sim->Send(QStringLiteral("talk")));
    WaitUntil([] { return false; }, 60000);
    pause(&sent1, &decoded1);
    const uint64_t sent = sent1 - sent0, decoded = decoded1 - decoded0;
    const uint64_t lost = sent > decoded ? sent - decoded : 0;
    std::printf("[ figures ] %s: %llu packets in a minute, %llu decoded, %llu lost; %llu lost "
                "as the connection began\n",
                qPrintable(Name().section(QLatin1Char(':'), 0, 0)),
                static_cast<unsigned long long>(sent), static_cast<unsigned long long>(decoded),
                static_cast<unsigned long long>(lost),
                static_cast<unsigned long long>(sent0 > decoded0 ? sent0 - decoded0 : 0));
    EXPECT_GT(sent, 80000u); // a minute at the line rate, 1440 a second
    EXPECT_EQ(lost, 0u);
    EXPECT_EQ(decoded, sent);
    EXPECT_EQ(rig.detections, 1);
    EXPECT_TRUE(rig.reopens.empty());
}

INSTANTIATE_TEST_SUITE_P(Mode, NetE2e, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Rfc2217" : "Raw"; });

} // namespace
