// The socket of a network port on Unix: a non-blocking connect, the name looked
// up by the system's resolver thread.
#include "NetLine.h"
#include <QCoreApplication>

#include <QElapsedTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

    void Close();
    Check Fail(PortFailure f, const QString& detail) {
        Close();
        return {f, detail};
    }
    Check StartConnect(const addrinfo* ai);
    Check Advance(int waitMs);
    Check FinishConnect(int waitMs);
    bool Ready(Check* lost);
    bool Flush(Check* lost);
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

// Before a read or a write: a connect under way taken a step further. True
// once connected; a connect that failed sets `*lost` to its failure.
bool NetLine::Socket::Ready(Check* lost) {
    if (phase == Phase::Closed) return false;
    const Check c = Advance(0);
    if (c.failure != PortFailure::None) {
        *lost = c;
        return false;
    }
    return phase == Phase::Connected;
}

bool NetLine::Socket::Flush(Check* lost) {
    while (!pending.isEmpty()) {
        const ssize_t n = ::send(fd, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
        if (n > 0) {
            pending.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        *lost = {PortFailure::Disconnected, QString::fromLocal8Bit(std::strerror(errno))};
        return false;
    }
    return true;
}

NetLine::NetLine() : s_(new Socket) {}

NetLine::~NetLine() {
    s_->Close();
}

NetLine::Check NetLine::Open(const NetAddress& address, uint32_t baud) {
    Socket& s = *s_;
    s.Close();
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

int NetLine::Read(uint8_t* buf, int capacity, Check* lost) {
    Socket& s = *s_;
    if (!s.Ready(lost)) return 0;
    if (!s.Flush(lost) && lost->failure != PortFailure::None) return 0;
    ssize_t n;
    do {
        n = ::recv(s.fd, buf, size_t(capacity), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (n <= 0) {
        *lost = {PortFailure::Disconnected,
                 n == 0 ? QCoreApplication::translate("NetLine", "the server closed the connection")
                        : QString::fromLocal8Bit(std::strerror(errno))};
        return 0;
    }
    if (!s.telnet) return int(n);
    // Data never outgrows what was received: filtered in place.
    const int data = s.layer.Receive(buf, int(n), buf);
    s.pending.append(s.layer.TakePending());
    s.Flush(lost);
    return data;
}

int NetLine::Write(const uint8_t* bytes, int length, Check* lost) {
    Socket& s = *s_;
    // Earlier bytes still owed go first; while they wait, nothing new is taken.
    if (!s.Ready(lost) || !s.Flush(lost)) return 0;
    s.pending = s.telnet ? TelnetLayer::Escape(bytes, length)
                         : QByteArray(reinterpret_cast<const char*>(bytes), length);
    // What the system does not take now follows before anything else: a frame
    // (and a doubled 0xFF) is never cut.
    s.Flush(lost);
    return lost->failure != PortFailure::None ? 0 : length;
}
