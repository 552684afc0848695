#include "NetLine.h"
#include <QCoreApplication>

#include <QElapsedTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

NetScheme NetSchemeOf(const QString& name) {
    const QString n = name.trimmed();
    if (n.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive)) return NetScheme::Raw;
    if (n.startsWith(QLatin1String("rfc2217://"), Qt::CaseInsensitive)) return NetScheme::Rfc2217;
    return NetScheme::None;
}

NetAddress ParseNetAddress(const QString& name) {
    NetAddress a;
    a.scheme = NetSchemeOf(name);
    if (a.scheme == NetScheme::None) {
        a.error =
            QCoreApplication::translate("NetLine", "it starts with neither tcp:// nor rfc2217://");
        return a;
    }
    const QString n = name.trimmed();
    const QStringView rest = QStringView(n).mid(n.indexOf(QLatin1String("://")) + 3);
    qsizetype colon;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) {
            a.error = QCoreApplication::translate("NetLine", "the IPv6 address has no closing ]");
            return a;
        }
        a.host = rest.mid(1, close - 1).toString();
        colon = close + 1;
        if (colon >= rest.size() || rest.at(colon) != QLatin1Char(':')) colon = -1;
    } else {
        colon = rest.lastIndexOf(QLatin1Char(':'));
        a.host = rest.left(colon < 0 ? rest.size() : colon).toString();
    }
    if (a.host.isEmpty()) {
        a.error = QCoreApplication::translate("NetLine", "the host is missing");
        return a;
    }
    for (const QChar c : std::as_const(a.host))
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('@')) {
            a.error =
                QCoreApplication::translate("NetLine", "the host \"%1\" is no name or address")
                    .arg(a.host);
            return a;
        }
    if (colon < 0) {
        a.error = QCoreApplication::translate("NetLine", "the TCP port is missing (HOST:PORT)");
        return a;
    }
    const QStringView portText = rest.mid(colon + 1);
    bool ok = !portText.isEmpty();
    for (const QChar c : portText)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int port = ok && portText.size() <= 5 ? portText.toInt() : 0;
    if (port < 1 || port > 65535) {
        a.error = QCoreApplication::translate("NetLine",
                                              "the TCP port \"%1\" is not a number from 1 to 65535")
                      .arg(portText.toString());
        return a;
    }
    a.port = port;
    return a;
}

// --- telnet / RFC 2217 ---

TelnetLayer::TelnetLayer(uint32_t baud) : baud_(baud) {}

void TelnetLayer::Say(uint8_t verb, uint8_t option) {
    const char bytes[3] = {char(IAC), char(verb), char(option)};
    pending_.append(bytes, 3);
}

QByteArray TelnetLayer::Greeting() {
    for (const uint8_t o : {kComPort, kBinary, kSuppressGoAhead}) {
        Say(WILL, o);
        willSent_[o] = true;
    }
    for (const uint8_t o : {kBinary, kSuppressGoAhead}) {
        Say(DO, o);
        doSent_[o] = true;
    }
    return TakePending();
}

QByteArray TelnetLayer::LineSettings(uint32_t baud) {
    QByteArray out;
    const auto command = [&out](uint8_t code, QByteArray value) {
        out.append(char(IAC)).append(char(SB)).append(char(kComPort)).append(char(code));
        out.append(value.replace(QByteArray(1, char(IAC)), QByteArray(2, char(IAC))));
        out.append(char(IAC)).append(char(SE));
    };
    QByteArray rate(4, 0);
    for (int i = 0; i < 4; ++i)
        rate[i] = char((baud >> (24 - 8 * i)) & 0xFF);
    command(kSetBaudRate, rate);
    command(kSetDataSize, QByteArray(1, char(8)));
    command(kSetParity, QByteArray(1, char(kParityNone)));
    command(kSetStopSize, QByteArray(1, char(kStopOne)));
    return out;
}

QByteArray TelnetLayer::Escape(const uint8_t* bytes, int length) {
    QByteArray out;
    out.reserve(length + 4);
    for (int i = 0; i < length; ++i) {
        out.append(char(bytes[i]));
        if (bytes[i] == IAC) out.append(char(IAC));
    }
    return out;
}

void TelnetLayer::Negotiate(uint8_t verb, uint8_t option) {
    const bool wanted = option == kBinary || option == kSuppressGoAhead || option == kComPort;
    switch (verb) {
    case DO:
        // Agreed to (or asked for) once; repeating an answer would loop.
        if (!wanted) {
            Say(WONT, option);
        } else if (!willSent_[option]) {
            Say(WILL, option);
            willSent_[option] = true;
        }
        if (option == kComPort && !settingsSent_) {
            pending_.append(LineSettings(baud_));
            settingsSent_ = true;
        }
        break;
    case WILL:
        if (option == kComPort) break; // the server's side of the option: nothing to ask
        if (!wanted) {
            Say(DONT, option);
        } else if (!doSent_[option]) {
            Say(DO, option);
            doSent_[option] = true;
        }
        break;
    case DONT:
        if (willSent_[option]) {
            Say(WONT, option);
            willSent_[option] = false;
        }
        break;
    case WONT:
        if (doSent_[option]) {
            Say(DONT, option);
            doSent_[option] = false;
        }
        break;
    default:
        break;
    }
}

int TelnetLayer::Receive(const uint8_t* in, int length, uint8_t* out) {
    int n = 0;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = in[i];
        switch (state_) {
        case State::Data:
            if (b == IAC)
                state_ = State::Iac;
            else
                out[n++] = b;
            break;
        case State::Iac:
            if (b == IAC) {
                out[n++] = IAC;
                state_ = State::Data;
            } else if (b == SB) {
                state_ = State::Sub;
            } else if (b >= WILL) {
                verb_ = b;
                state_ = State::Verb;
            } else {
                state_ = State::Data; // NOP, GA and the other two-byte commands
            }
            break;
        case State::Verb:
            Negotiate(verb_, b);
            state_ = State::Data;
            break;
        case State::Sub: // the server's com port replies and notifications
            if (b == IAC) state_ = State::SubIac;
            break;
        case State::SubIac:
            state_ = b == SE ? State::Data : State::Sub;
            break;
        }
    }
    return n;
}

QByteArray TelnetLayer::TakePending() {
    QByteArray out;
    out.swap(pending_);
    return out;
}

// --- the socket ---
#ifdef Q_OS_UNIX

struct NetLine::Socket {
    enum class Phase { Closed, Resolving, Connecting, Connected };
    Phase phase = Phase::Closed;
    NetAddress address;
    int fd = -1;
    bool telnet = false;
    TelnetLayer layer;
    QByteArray pending; // bytes owed to the stream that the system has not taken yet
    QElapsedTimer since;
    // A name lookup under way in the system's resolver thread.
    struct Lookup {
        QByteArray host, service;
        addrinfo hints{};
        gaicb request{};
    };
    Lookup* lookup = nullptr;
    addrinfo* found = nullptr; // owned when from a lookup or a numeric parse

    NetLine::Check failure;

    void Close();
    Check Fail(PortFailure f, const QString& detail) {
        Close();
        failure = {f, detail};
        return failure;
    }
    Check StartConnect(const addrinfo* ai);
    Check Advance(int waitMs);
    Check FinishConnect(int waitMs);
    bool Flush(bool* gone, QString* why);
};

void NetLine::Socket::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (lookup) {
        // A lookup still running writes into its request when it ends: it is
        // left to the resolver then.
        if (::gai_cancel(&lookup->request) != EAI_NOTCANCELED) {
            ::gai_error(&lookup->request);
            if (lookup->request.ar_result) ::freeaddrinfo(lookup->request.ar_result);
            delete lookup;
        }
        lookup = nullptr;
    }
    if (found) ::freeaddrinfo(found);
    found = nullptr;
    pending.clear();
    phase = Phase::Closed;
}

NetLine::Check NetLine::Socket::StartConnect(const addrinfo* ai) {
    fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) return Fail(PortFailure::Refused, QString::fromLocal8Bit(std::strerror(errno)));
    // Command frames are a few bytes: out at once, not gathered.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int r;
    do {
        r = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    } while (r < 0 && errno == EINTR);
    if (r < 0 && errno != EINPROGRESS)
        return Fail(PortFailure::Refused, QString::fromLocal8Bit(std::strerror(errno)));
    phase = Phase::Connecting;
    return {};
}

NetLine::Check NetLine::Socket::FinishConnect(int waitMs) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, waitMs) <= 0) {
        if (since.elapsed() > NetLine::kConnectLimitMs)
            return Fail(PortFailure::Refused,
                        QCoreApplication::translate("NetLine", "no answer within %1 s")
                            .arg(NetLine::kConnectLimitMs / 1000));
        return {};
    }
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err != 0) return Fail(PortFailure::Refused, QString::fromLocal8Bit(std::strerror(err)));
    phase = Phase::Connected;
    if (telnet) pending = layer.Greeting();
    return {};
}

NetLine::Check NetLine::Socket::Advance(int waitMs) {
    if (phase == Phase::Resolving) {
        if (waitMs > 0) {
            const gaicb* list[1] = {&lookup->request};
            const timespec ts{0, long(waitMs) * 1000000L};
            ::gai_suspend(list, 1, &ts);
        }
        const int e = ::gai_error(&lookup->request);
        if (e == EAI_INPROGRESS) {
            if (since.elapsed() > NetLine::kConnectLimitMs)
                return Fail(PortFailure::NoHost, QCoreApplication::translate(
                                                     "NetLine", "no answer from the name service"));
            return {};
        }
        found = lookup->request.ar_result;
        delete lookup;
        lookup = nullptr;
        if (e != 0 || !found)
            return Fail(PortFailure::NoHost, QString::fromLocal8Bit(::gai_strerror(e)));
        const Check c = StartConnect(found);
        if (c.failure != PortFailure::None) return c;
    }
    if (phase == Phase::Connecting) return FinishConnect(waitMs);
    return {};
}

bool NetLine::Socket::Flush(bool* gone, QString* why) {
    while (!pending.isEmpty()) {
        const ssize_t n = ::send(fd, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
        if (n > 0) {
            pending.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        *gone = true;
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

NetLine::NetLine() : s_(new Socket) {}

NetLine::~NetLine() {
    s_->Close();
}

bool NetLine::Connected() const {
    return s_->phase == Socket::Phase::Connected;
}

NetLine::Check NetLine::LastFailure() const {
    return s_->failure;
}

NetLine::Check NetLine::Open(const NetAddress& address, uint32_t baud) {
    Socket& s = *s_;
    s.Close();
    s.failure = {};
    s.address = address;
    s.telnet = address.scheme == NetScheme::Rfc2217;
    s.layer = TelnetLayer(baud);
    s.since.start();
    const QByteArray host = QUrl::toAce(address.host);
    const QByteArray service = QByteArray::number(address.port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    // An address given as numbers needs no name service; a name is looked up
    // in the background, so that a slow name server stalls nothing.
    const int e = ::getaddrinfo(host.constData(), service.constData(), &hints, &s.found);
    if (e == 0) {
        const Check c = s.StartConnect(s.found);
        if (c.failure != PortFailure::None) return c;
    } else {
        s.found = nullptr;
        auto* l = new Socket::Lookup;
        l->host = host;
        l->service = service;
        l->hints.ai_family = AF_UNSPEC;
        l->hints.ai_socktype = SOCK_STREAM;
        l->hints.ai_flags = AI_NUMERICSERV;
        l->request.ar_name = l->host.constData();
        l->request.ar_service = l->service.constData();
        l->request.ar_request = &l->hints;
        gaicb* list[1] = {&l->request};
        if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
            delete l;
            return s.Fail(PortFailure::NoHost, QCoreApplication::translate(
                                                   "NetLine", "the name service is unavailable"));
        }
        s.lookup = l;
        s.phase = Socket::Phase::Resolving;
    }
    return s.Advance(kOpenWaitMs);
}

int NetLine::Read(uint8_t* buf, int capacity, bool* gone, QString* why) {
    Socket& s = *s_;
    if (s.phase == Socket::Phase::Closed) return 0;
    const Check c = s.Advance(0);
    if (c.failure != PortFailure::None) {
        *gone = true;
        *why = c.detail;
        return 0;
    }
    if (s.phase != Socket::Phase::Connected) return 0;
    if (!s.Flush(gone, why) && *gone) return 0;
    ssize_t n;
    do {
        n = ::recv(s.fd, buf, size_t(capacity), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (n <= 0) {
        *gone = true;
        *why = n == 0 ? QCoreApplication::translate("NetLine", "the server closed the connection")
                      : QString::fromLocal8Bit(std::strerror(errno));
        return 0;
    }
    if (!s.telnet) return int(n);
    // Data never outgrows what was received: filtered in place.
    const int data = s.layer.Receive(buf, int(n), buf);
    s.pending.append(s.layer.TakePending());
    s.Flush(gone, why);
    return data;
}

int NetLine::Write(const uint8_t* bytes, int length, bool* gone, QString* why) {
    Socket& s = *s_;
    if (s.phase == Socket::Phase::Closed) return 0;
    const Check c = s.Advance(0);
    if (c.failure != PortFailure::None) {
        *gone = true;
        *why = c.detail;
        return 0;
    }
    if (s.phase != Socket::Phase::Connected) return 0;
    // Earlier bytes still owed go first; while they wait, nothing new is taken.
    if (!s.Flush(gone, why)) return 0;
    s.pending = s.telnet ? TelnetLayer::Escape(bytes, length)
                         : QByteArray(reinterpret_cast<const char*>(bytes), length);
    // What the system does not take now follows before anything else: a frame
    // (and a doubled 0xFF) is never cut.
    s.Flush(gone, why);
    return *gone ? 0 : length;
}
#else
// Network ports need the POSIX sockets of Unix so far.
struct NetLine::Socket {};
NetLine::NetLine() : s_(new Socket) {}
NetLine::~NetLine() = default;
bool NetLine::Connected() const {
    return false;
}
NetLine::Check NetLine::Open(const NetAddress&, uint32_t) {
    return {PortFailure::Refused, QCoreApplication::translate(
                                      "NetLine", "network ports are not supported on this system")};
}
int NetLine::Read(uint8_t*, int, bool*, QString*) {
    return 0;
}
int NetLine::Write(const uint8_t*, int, bool*, QString*) {
    return 0;
}
#endif
