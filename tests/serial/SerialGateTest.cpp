#include "SerialGate.h"
#include "PtyPair.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kPacket = QByteArray::fromHex("0036BCF2");

// Everything the gate has delivered until `want` bytes came or time ran out.
QByteArray ReadAll(SerialGate& gate, int want) {
    QByteArray got;
    WaitFor([&] {
        uint8_t buf[100];
        const int n = gate.ReadPort(buf, sizeof buf);
        if (n > 0) got.append(reinterpret_cast<const char*>(buf), n);
        return got.size() >= want;
    });
    return got;
}

class SerialGateOnPty : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pty.ok()); }
    PtyPair pty;
    SerialGate gate;
};

} // namespace

TEST_F(SerialGateOnPty, OpensThroughASymlinkAndSetsTheLine) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_TRUE(gate.LastErrorText().isEmpty());
    EXPECT_EQ(gate.LastFailure(), PortFailure::None);

    struct termios tio {};
    ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
    EXPECT_EQ(::cfgetispeed(&tio), speed_t(B57600));
    EXPECT_EQ(::cfgetospeed(&tio), speed_t(B57600));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
}

TEST_F(SerialGateOnPty, ExchangesBytesBothWays) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    const uint8_t frame[3] = {0x15, 0xAC, 0xC1};
    EXPECT_EQ(gate.WritePort(frame, 3), 3);
    EXPECT_EQ(pty.Read(3), QByteArray::fromHex("15ACC1"));

    // Bytes that arrive in pieces are all delivered, in order.
    pty.Write(kPacket.left(1));
    pty.Write(kPacket.mid(1));
    EXPECT_EQ(ReadAll(gate, 4), kPacket);
}

TEST_F(SerialGateOnPty, ReadWithNothingArrivedReturnsZero) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    QCoreApplication::processEvents();
    uint8_t buf[100];
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_TRUE(gate.IsOpen());
}

TEST_F(SerialGateOnPty, GuardsAndClosedChannelReadAsNothing) {
    uint8_t buf[100];
    const uint8_t out[2] = {0x15, 0xAC};
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_EQ(gate.WritePort(out, 2), 0);
    gate.ClosePort();
    gate.ClosePort();
    EXPECT_FALSE(gate.IsOpen());

    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    pty.Write(kPacket);
    EXPECT_EQ(gate.ReadPort(nullptr, 100), 0);
    EXPECT_EQ(gate.ReadPort(buf, 0), 0);
    EXPECT_EQ(gate.WritePort(nullptr, 2), 0);
    EXPECT_EQ(gate.WritePort(out, 0), 0);
    EXPECT_EQ(pty.Read(1, 100), QByteArray()); // nothing went out

    gate.ClosePort();
    gate.ClosePort();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(gate.ReadPort(buf, sizeof buf), 0);
    EXPECT_EQ(gate.WritePort(out, 2), 0);
}

TEST_F(SerialGateOnPty, OpeningTheOpenPortAgainReopensIt) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600)) << gate.LastErrorText().toStdString();
    pty.Write(kPacket);
    EXPECT_EQ(ReadAll(gate, 4), kPacket);
}

TEST_F(SerialGateOnPty, APortHeldByAnotherGateIsBusyUntilReleased) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    SerialGate second;
    EXPECT_FALSE(second.OpenPort(pty.link(), 57600));
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.LastFailure(), PortFailure::Busy);
    EXPECT_TRUE(second.LastErrorText().contains(QStringLiteral("another program")));
    // The device itself is locked, not only the name it was opened by.
    EXPECT_FALSE(second.OpenPort(pty.slaveName(), 57600));
    EXPECT_EQ(second.LastFailure(), PortFailure::Busy);

    gate.ClosePort();
    EXPECT_TRUE(second.OpenPort(pty.link(), 57600)) << second.LastErrorText().toStdString();
}

TEST_F(SerialGateOnPty, KeepsTheFlowControlThePortReports) {
    for (const bool rtscts : {true, false}) {
        struct termios tio {};
        ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
        if (rtscts)
            tio.c_cflag |= CRTSCTS;
        else
            tio.c_cflag &= ~tcflag_t(CRTSCTS);
        ASSERT_EQ(::tcsetattr(pty.slaveFd(), TCSANOW, &tio), 0);

        ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
        ASSERT_EQ(::tcgetattr(pty.slaveFd(), &tio), 0);
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, rtscts);
        gate.ClosePort();
    }
}

TEST_F(SerialGateOnPty, APortThatGoesAwayIsClosedAndReadsAsSilence) {
    ASSERT_TRUE(gate.OpenPort(pty.link(), 57600));
    pty.CloseMaster();
    EXPECT_TRUE(WaitFor([&] {
        uint8_t buf[100];
        gate.ReadPort(buf, sizeof buf);
        return !gate.IsOpen();
    }));
    EXPECT_EQ(gate.LastFailure(), PortFailure::Lost);
    EXPECT_FALSE(gate.LastErrorText().isEmpty());
}

TEST(SerialGate, OpensOnlyTerminalDevices) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a port");
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToPlain = dir.filePath(QStringLiteral("ttyLINK"));
    ASSERT_TRUE(QFile::link(plain, linkToPlain));

    const struct {
        QString port;
        PortFailure failure;
    } cases[] = {
        {plain, PortFailure::NotTerminal},
        {linkToPlain, PortFailure::NotTerminal},
        {fifo, PortFailure::NotTerminal},
        {dir.path(), PortFailure::NotTerminal},
        {QStringLiteral("/dev/null"), PortFailure::NotTerminal},
        {dir.filePath(QStringLiteral("missing")), PortFailure::NotFound},
        {QString(), PortFailure::NoPort},
        {QStringLiteral("  "), PortFailure::NoPort},
    };
    SerialGate gate;
    for (const auto& c : cases) {
        EXPECT_FALSE(gate.OpenPort(c.port, 57600)) << c.port.toStdString();
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), c.failure) << c.port.toStdString();
        EXPECT_FALSE(gate.LastErrorText().isEmpty());
    }
    // The file was never written to as if it were a port.
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a port"));
}

TEST(DescribePortFailure, GivesTheReasonAndTheFix) {
    const QString dev = QStringLiteral("/dev/ttyUSB0");
    EXPECT_TRUE(DescribePortFailure(PortFailure::None, dev, QString(), QString()).isEmpty());

    const QString perm = DescribePortFailure(PortFailure::PermissionDenied, dev,
                                             QStringLiteral("dialout"), QString());
    EXPECT_TRUE(perm.contains(dev));
    EXPECT_TRUE(perm.contains(QStringLiteral("'dialout'")));
    EXPECT_TRUE(perm.contains(QStringLiteral("usermod -aG dialout")));
    // Distributions name the group differently; the device's own group is named.
    EXPECT_TRUE(
        DescribePortFailure(PortFailure::PermissionDenied, dev, QStringLiteral("uucp"), QString())
            .contains(QStringLiteral("usermod -aG uucp")));
    EXPECT_TRUE(
        DescribePortFailure(PortFailure::PermissionDenied, dev, QStringLiteral("root"), QString())
            .contains(QStringLiteral("'dialout'")));

    EXPECT_TRUE(DescribePortFailure(PortFailure::Busy, dev, QString(), QString())
                    .contains(QStringLiteral("in use by another program")));
    EXPECT_TRUE(DescribePortFailure(PortFailure::Other, dev, QString(), QStringLiteral("I/O"))
                    .endsWith(QStringLiteral("I/O")));
}
