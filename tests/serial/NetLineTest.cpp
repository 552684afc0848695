/*
 * Tests how network port names are parsed, how the Telnet layer filters and answers bytes, and how
 * a SerialGate behaves when its port is a TCP connection. The parser and TelnetLayer tests work on
 * arrays in memory, while the gate tests open real sockets on loopback. There a Listener plays the
 * device server in the same thread as the gate, so each side is polled in turn until the expected
 * bytes arrive or a time limit ends the wait. The listener must exist before the gate opens, and
 * its connection must be accepted before it can send or receive.
 */
#ifdef _WIN32
// Winsock's headers before anything that brings in <windows.h>.
#include <winsock2.h>
#include <ws2tcpip.h>
#endif

#include "NetLine.h"
#include "PortList.h"
#include "SerialGate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <vector>

#ifndef _WIN32
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using Fd = SOCKET;
constexpr Fd kNoFd = INVALID_SOCKET;
void CloseFd(Fd fd) {
    ::closesocket(fd);
}
// Winsock started for the test's own sockets, as the program starts it for its own.
const bool kWinsock = [] {
    // This initializer runs before main, and so before a test body creates a socket; Winsock calls
    // fail until WSAStartup has succeeded.
    WSADATA d;
    return WSAStartup(MAKEWORD(2, 2), &d) == 0;
}();
#else
using Fd = int;
constexpr Fd kNoFd = -1;
void CloseFd(Fd fd) {
    ::close(fd);
}
#endif

// The system's own words for a refused connection, in the user's language.
QString RefusedText() {
#ifdef _WIN32
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function allocates the text itself and stores its
    // address through this argument, hence the cast of &text. IGNORE_INSERTS is needed because no
    // insert arguments are passed.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, WSAECONNREFUSED, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System messages end with a line break, which would keep the text from matching inside a
    // longer message, so it is trimmed.
    const QString s = n ? QString::fromWCharArray(text, int(n)).trimmed() : QString();
    if (text) LocalFree(text);
    return s.isEmpty() ? QStringLiteral("Connection refused") : s;
#else
    return QString::fromLocal8Bit(std::strerror(ECONNREFUSED));
#endif
}

// Polls `done` until it returns true or `ms` runs out. The condition is tested before the
// deadline, so it runs at least once and may succeed even with a limit of 0. It is called again on
// every turn, so a condition that reads data must collect it across calls. A timeout returns false
// and does not fail the test by itself.
template <class Pred> bool WaitFor(Pred done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Qt events are handled between tries, so work that depends on the event loop can go on
        // while the test waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

using T = TelnetLayer;

// Takes ints so that 255 can be written without a narrowing error; the cast keeps the low eight
// bits.
QByteArray Bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (const int x : b)
        out.append(char(x));
    return out;
}

TEST(NetAddress, ParsesSchemesHostsAndPorts) {
    struct Case {
        const char* name;
        NetScheme scheme;
        const char* host;
        int port;
        const char* error; // part of the message; empty when it parses
    };
    // The port rows sit on the limits: 65535 parses, while 0 and 65536 are refused. The second row
    // shows that blanks around the name and the case of the scheme do not matter. Brackets let an
    // IPv6 host hold colons, and the parsed host comes back without them.
    const Case cases[] = {
        {"tcp://127.0.0.1:4001", NetScheme::Raw, "127.0.0.1", 4001, ""},
        {"  RFC2217://devsrv.local:23 ", NetScheme::Rfc2217, "devsrv.local", 23, ""},
        {"tcp://[::1]:65535", NetScheme::Raw, "::1", 65535, ""},
        {"tcp://host", NetScheme::Raw, "", 0, "TCP port is missing"},
        {"tcp://:4001", NetScheme::Raw, "", 0, "host is missing"},
        {"tcp://host:0", NetScheme::Raw, "", 0, "1 to 65535"},
        {"tcp://host:65536", NetScheme::Raw, "", 0, "1 to 65535"},
        {"tcp://host:40x1", NetScheme::Raw, "", 0, "1 to 65535"},
        {"tcp://[::1:4001", NetScheme::Raw, "", 0, "closing ]"},
        {"tcp://[::1]4001", NetScheme::Raw, "", 0, "TCP port is missing"},
        {"tcp://a/b:4001", NetScheme::Raw, "", 0, "no name or address"},
        {"/dev/ttyUSB0", NetScheme::None, "", 0, "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetAddress a = ParseNetAddress(QString::fromLatin1(c.name));
        EXPECT_EQ(a.scheme, c.scheme);
        // A row with an error still has its scheme checked above, but its host and port are
        // fillers and are not compared.
        if (*c.error) {
            EXPECT_TRUE(a.error.contains(QLatin1String(c.error))) << a.error.toStdString();
            continue;
        }
        EXPECT_EQ(a.error, QString());
        EXPECT_EQ(a.host, QLatin1String(c.host));
        EXPECT_EQ(a.port, c.port);
    }
}

TEST(NetAddress, ANetworkNameIsNeverADevicePath) {
    const QString name = QStringLiteral("rfc2217://10.0.0.7:4001");
    // Each naming has a rule of its own that could damage the name: DeviceNames puts /dev/ before
    // a bare name, and ComNumbers stores just a number.
    for (const PortNaming naming : {PortNaming::DeviceNames, PortNaming::ComNumbers}) {
        EXPECT_EQ(PortDevicePath(name, naming), name);
        EXPECT_EQ(PortSettingValue(name, naming), name);
        EXPECT_EQ(PortItemFromSetting(name, naming), name);
    }
    EXPECT_FALSE(IsTerminalDevice(name));
    EXPECT_EQ(ListedItemFor({QStringLiteral("ttyS0")}, name, PortNaming::DeviceNames), name);
    // Remembered, it is offered again although nothing on this machine lists it.
    EXPECT_EQ(EnumComPorts(name).last(), name);
}

TEST(TelnetLayer, EscapeDoublesEveryIac) {
    // Two 0xFF bytes side by side must become four, so the 4-byte frame grows to 6. The call with
    // length 1 shows that the count bounds what is read.
    const uint8_t frame[] = {0x2A, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(T::Escape(frame, 4), Bytes({0x2A, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(T::Escape(frame, 1), Bytes({0x2A}));
}

TEST(TelnetLayer, LineSettingsAre57600EightNoneOne) {
    // 57600 is 0xE100 and goes out as four bytes, highest first: 0, 0, 0xE1, 0. Each block opens
    // with 255 250 44 and closes with 255 240.
    EXPECT_EQ(T::LineSettings(57600),
              Bytes({255, 250, 44, 1, 0, 0,   0xE1, 0x00, 255, 240, // SET-BAUDRATE 57600
                     255, 250, 44, 2, 8, 255, 240,                  // SET-DATASIZE 8
                     255, 250, 44, 3, 1, 255, 240,                  // SET-PARITY NONE
                     255, 250, 44, 4, 1, 255, 240}));               // SET-STOPSIZE 1
    // A rate holding a 0xFF byte keeps it doubled inside the subnegotiation.
    EXPECT_TRUE(
        T::LineSettings(0x0100FF00).startsWith(Bytes({255, 250, 44, 1, 1, 0, 255, 255, 0})));
}

// Received streams and the data each leaves; every case is also fed one byte
// per read, so a sequence cut anywhere is carried over.
TEST(TelnetLayer, ReceiveStripsCommandsAcrossReadBoundaries) {
    struct Case {
        const char* what;
        QByteArray in, data;
    };
    // In the first subnegotiation row the payload holds 255 255, a doubled byte that does not end
    // the block; the 255 240 after it does. Negotiations take three bytes and vanish whole, NOP
    // and GA take two.
    const Case cases[] = {
        {"plain data", Bytes({0x00, 0x36, 0xBC}), Bytes({0x00, 0x36, 0xBC})},
        {"IAC IAC is one 0xFF", Bytes({0x01, 255, 255, 255, 255, 0x02}),
         Bytes({0x01, 0xFF, 0xFF, 0x02})},
        {"negotiation", Bytes({0x01, 255, 251, 1, 255, 253, 0, 0x02}), Bytes({0x01, 0x02})},
        {"subnegotiation with IAC IAC inside",
         Bytes({0x01, 255, 250, 44, 101, 0, 0, 255, 255, 255, 240, 0x02}), Bytes({0x01, 0x02})},
        {"notification then 0xFF data", Bytes({255, 250, 44, 107, 0x30, 255, 240, 255, 255}),
         Bytes({0xFF})},
        {"NOP and GA", Bytes({0x05, 255, 241, 255, 249, 0x06}), Bytes({0x05, 0x06})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto* in = reinterpret_cast<const uint8_t*>(c.in.constData());
        TelnetLayer whole;
        QByteArray out(c.in.size(), 0);
        // The output buffer has the size of the input, which is enough because stripping and
        // undoubling can only shorten the stream.
        const int n = whole.Receive(in, int(c.in.size()), reinterpret_cast<uint8_t*>(out.data()));
        EXPECT_EQ(out.left(n), c.data);

        // A second layer is used because the position inside a sequence is kept in the object. `b`
        // holds data only when the call returns 1: for 1, 255, 255, 255, 255, 2 the calls return
        // 1, 0, 1, 0, 1, 1.
        TelnetLayer split;
        QByteArray got;
        for (int i = 0; i < c.in.size(); ++i) {
            uint8_t b;
            if (split.Receive(in + i, 1, &b) == 1) got.append(char(b));
        }
        EXPECT_EQ(got, c.data);
    }
}

TEST(TelnetLayer, AnswersNegotiationOnceAndSendsSettingsWhenComPortIsAgreed) {
    TelnetLayer t(57600);
    EXPECT_EQ(t.Greeting(),
              Bytes({255, 251, 44, 255, 251, 0, 255, 251, 3, 255, 253, 0, 255, 253, 3}));
    uint8_t out[16];
    struct Step {
        const char* what;
        QByteArray in, reply;
    };
    // The steps share one layer and depend on their order. The greeting has already offered option
    // 44, so the server's agreement brings the line settings instead of another offer. Binary is
    // likewise settled until 255 254 0 withdraws it, which is why the later request gets an answer
    // again.
    const Step steps[] = {
        {"the server agrees to the com port option", Bytes({255, 253, 44}), T::LineSettings(57600)},
        {"agreed again: no second answer", Bytes({255, 253, 44}), {}},
        {"its own binary, asked for already", Bytes({255, 251, 0}), {}},
        {"echo is refused", Bytes({255, 251, 1}), Bytes({255, 254, 1})},
        {"terminal type is refused", Bytes({255, 253, 24}), Bytes({255, 252, 24})},
        {"binary withdrawn", Bytes({255, 254, 0}), Bytes({255, 252, 0})},
        {"binary asked for again", Bytes({255, 253, 0}), Bytes({255, 251, 0})},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The inputs hold commands alone, so no byte may come out as data.
        EXPECT_EQ(
            t.Receive(reinterpret_cast<const uint8_t*>(s.in.constData()), int(s.in.size()), out),
            0);
        // Taking the replies also empties them; otherwise the second step would still see the
        // settings from the first.
        EXPECT_EQ(t.TakePending(), s.reply);
    }
    EXPECT_TRUE(t.SettingsSent());
}

// A listening socket on loopback, the far end of a device server.
// Binds `fd` to a free port on loopback: that port, or 0 when it failed.
int BindLoopback(Fd fd) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port left at zero by a{} makes bind choose a free one, so getsockname has to follow to
    // learn which.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    return ntohs(a.sin_port);
}

// Owns the listening socket and at most one accepted connection, `peer_`. Call Accept before Send
// or Received, which both use `peer_`. kNoFd marks a socket that is not open, so the destructor
// does not close one twice.
class Listener {
public:
    // The system completes connections into the backlog queue without a call to accept, which lets
    // one thread connect first and accept afterwards.
    explicit Listener(int backlog = 4) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        port_ = BindLoopback(fd_);
        ::listen(fd_, backlog);
    }
    ~Listener() {
        Drop();
        if (fd_ != kNoFd) CloseFd(fd_);
    }
    int port() const { return port_; }
    QString Name(const char* scheme) const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(port_);
    }
    // Blocks until a connection is queued, so call it after the gate has started connecting.
    bool Accept() {
        peer_ = ::accept(fd_, nullptr, nullptr);
        return peer_ != kNoFd;
    }
    // ASSERT_EQ needs a function returning void, and its failure leaves this function, not the
    // calling test.
    void Send(const QByteArray& b) {
        ASSERT_EQ(::send(peer_, b.constData(), int(b.size()), 0), b.size());
    }
    // Returns what arrived even after a timeout, so the caller's comparison shows the partial
    // bytes. The result can be longer than `want`, since one read takes up to 256 bytes.
    QByteArray Received(int want) {
        QByteArray got;
        WaitFor([&] {
            // Only what has arrived: the test never waits in recv.
            fd_set readable;
            // select changes the set it is given, so it is filled anew on each try.
            FD_ZERO(&readable);
            FD_SET(peer_, &readable);
            timeval none{0, 0};
            if (::select(int(peer_ + 1), &readable, nullptr, nullptr, &none) == 1) {
                char buf[256];
                const auto n = ::recv(peer_, buf, sizeof buf, 0);
                if (n > 0) got.append(buf, int(n));
            }
            return got.size() >= want;
        });
        return got;
    }
    void Drop() {
        if (peer_ != kNoFd) CloseFd(peer_);
        peer_ = kNoFd;
    }
    void StopListening() {
        CloseFd(fd_);
        fd_ = kNoFd;
    }

private:
    Fd fd_ = kNoFd, peer_ = kNoFd;
    int port_ = 0;
};

// Reads until `want` bytes are there, the gate closes or the time is up. The limit includes the
// connect limit because the first reads may still have to finish the connect. Stopping on a closed
// gate lets tests of a lost connection end early.
QByteArray ReadGate(SerialGate& gate, int want) {
    QByteArray got;
    WaitFor(
        [&] {
            uint8_t buf[100];
            const int n = gate.ReadPort(buf, sizeof buf);
            if (n > 0) got.append(reinterpret_cast<const char*>(buf), n);
            return got.size() >= want || !gate.IsOpen();
        },
        NetLine::kConnectLimitMs + 2000);
    return got;
}

TEST(NetGate, RawPortCarriesBytesAsTheyAreAndNoticesTheEnd) {
    Listener server;
    SerialGate gate(QStringList{});
    ASSERT_TRUE(gate.OpenPort(server.Name("tcp"), 57600)) << gate.LastErrorText().toStdString();
    ASSERT_TRUE(server.Accept());
    // The pair of 0xFF bytes would shrink to one if the raw port were treated as Telnet.
    const QByteArray telemetry = Bytes({0x00, 0xFF, 0xFF, 0x36, 0xBC, 0xF2});
    server.Send(telemetry);
    EXPECT_EQ(ReadGate(gate, 6), telemetry);
    // 0xFF 0xF1 is the Telnet NOP command, so this frame shows that a raw port neither doubles nor
    // drops it.
    const uint8_t frame[] = {0x2A, 0xFF, 0xF1};
    EXPECT_EQ(gate.WritePort(frame, 3), 3);
    EXPECT_EQ(server.Received(3), Bytes({0x2A, 0xFF, 0xF1}));

    server.Drop();
    // The end of the connection is noticed by reading, so this call is made for its effect on the
    // gate and its result is ignored.
    ReadGate(gate, 1);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(gate.LastFailure(), PortFailure::Disconnected);
    EXPECT_TRUE(gate.LastErrorText().contains(server.Name("tcp")))
        << gate.LastErrorText().toStdString();
}

TEST(NetGate, Rfc2217SetsTheLineAndKeepsTheEscaping) {
    Listener server;
    SerialGate gate(QStringList{});
    ASSERT_TRUE(gate.OpenPort(server.Name("rfc2217"), 57600)) << gate.LastErrorText().toStdString();
    ASSERT_TRUE(server.Accept());
    uint8_t buf[100];
    gate.ReadPort(buf, sizeof buf); // finishes the connect, sends the greeting
    TelnetLayer expected;
    const QByteArray greeting = expected.Greeting();
    // The greeting has to be taken off the socket here, or it would stand before the settings in
    // the later comparison.
    EXPECT_EQ(server.Received(int(greeting.size())), greeting);

    // The server agrees and sends data among its own replies, 0xFF doubled.
    server.Send(Bytes({255, 253, 44, 0x00, 255, 255, 255, 250, 44, 101, 0, 0, 0xE1, 0, 255, 240,
                       0x36, 255, 255}));
    // Of the 19 bytes sent four are data: 0x00, one 0xFF from the first pair, 0x36, and one 0xFF
    // from the last pair.
    EXPECT_EQ(ReadGate(gate, 4), Bytes({0x00, 0xFF, 0x36, 0xFF}));
    const QByteArray settings = TelnetLayer::LineSettings(57600);
    // The settings answer the server's 255 253 44, which the gate handles while reading, so this
    // check must follow ReadGate.
    EXPECT_EQ(server.Received(int(settings.size())), settings);

    const uint8_t frame[] = {0x2A, 0xFF, 0xF1};
    // The result counts the caller's 3 bytes, although 4 go over the wire once 0xFF is doubled.
    EXPECT_EQ(gate.WritePort(frame, 3), 3);
    EXPECT_EQ(server.Received(4), Bytes({0x2A, 0xFF, 0xFF, 0xF1}));
}

TEST(NetGate, RefusedAndMalformedPortsFailTheOpenWithTheReason) {
    // A port held bound but not listening: connecting is refused, and no
    // other test running meanwhile can start listening on it.
    const Fd held = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(held, kNoFd);
    // Keeps the port bound until the test ends, and releases it also when an ASSERT returns early.
    struct Close {
        Fd fd;
        ~Close() { CloseFd(fd); }
    } closeHeld{held};
    const int port = BindLoopback(held);
    ASSERT_NE(port, 0);
    struct Case {
        QString name;
        PortFailure failure;
        QString says;
    };
    const QString refused = RefusedText();
    // Names under .invalid are reserved and do not resolve, so the last row needs no particular
    // network.
    const Case cases[] = {
        {QStringLiteral("tcp://127.0.0.1:%1").arg(port), PortFailure::Refused, refused},
        {QStringLiteral("rfc2217://127.0.0.1:%1").arg(port), PortFailure::Refused, refused},
        {QStringLiteral("tcp://127.0.0.1"), PortFailure::BadAddress,
         QStringLiteral("tcp://HOST:PORT")},
        {QStringLiteral("tcp://no-such-host.invalid:4001"), PortFailure::NoHost,
         QStringLiteral("not found")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A new gate for each case keeps one failure from showing up in the next.
        SerialGate gate(QStringList{});
        bool opened = gate.OpenPort(c.name, 57600);
        // A name lookup may outlast the open; its failure then ends the port.
        if (opened) ReadGate(gate, 1);
        EXPECT_FALSE(gate.IsOpen());
        EXPECT_EQ(gate.LastFailure(), c.failure);
        EXPECT_TRUE(gate.LastErrorText().contains(c.says)) << gate.LastErrorText().toStdString();
    }
}

#ifdef __linux__
// A server that never answers (Linux drops the connects a full accept queue
// cannot take), reopened every 1.2 s as the poll cycle does while no detector
// answers: the connect under way is kept, so its 3-s limit still ends it with
// the reason, and the reason stays while the next connect is under way.
TEST(NetGate, AReopenKeepsTheConnectUnderWayAndItsReason) {
    Listener server(0);
    ASSERT_NE(server.port(), 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(uint16_t(server.port()));
    // These connections are held open until the test ends, so they keep occupying the accept queue
    // while the gate tries.
    struct Fill {
        std::vector<Fd> fds;
        ~Fill() {
            for (const Fd fd : fds)
                CloseFd(fd);
        }
    } fill;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connect that the full queue does not take would otherwise hold
        // up the test itself.
        fill.fds.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fill.fds.back(), reinterpret_cast<sockaddr*>(&at), sizeof at);
    }
    const QString name = server.Name("tcp");

    SerialGate gate(QStringList{});
    ASSERT_TRUE(gate.OpenPort(name, 57600)) << gate.LastErrorText().toStdString();
    EXPECT_EQ(gate.LastErrorText(), QString());
    // Reopens fall at about 1.2 s and 2.4 s. If each one restarted the connect, its 3-s limit
    // would not be reached, and the wait below would run out.
    QDeadlineTimer reopen(1200);
    const bool failed = WaitFor(
        [&] {
            uint8_t buf[100];
            gate.ReadPort(buf, sizeof buf);
            if (reopen.hasExpired()) {
                gate.ClosePort();
                gate.OpenPort(name, 57600);
                reopen.setRemainingTime(1200);
            }
            return gate.LastFailure() != PortFailure::None;
        },
        NetLine::kConnectLimitMs + 2500);
    ASSERT_TRUE(failed) << "the connect was started again at every reopen";
    // A connect that times out is reported with the same code as a refused one; the text tells
    // them apart.
    EXPECT_EQ(gate.LastFailure(), PortFailure::Refused);
    const QString reason = gate.LastErrorText();
    EXPECT_TRUE(reason.contains(QStringLiteral("no answer within 3 s"))) << reason.toStdString();
    ASSERT_TRUE(gate.OpenPort(name, 57600));
    EXPECT_EQ(gate.LastErrorText(), reason) << "the reason is gone while it is tried again";
}
#endif

} // namespace
