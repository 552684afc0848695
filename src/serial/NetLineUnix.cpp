// The socket of a network port on Unix: a non-blocking connect, the name looked
// up by the system's resolver thread.
#include "NetSocket.h"
#include <QCoreApplication>

#include <QUrl>

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString SystemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

struct NetSocket::System {
    Phase phase = Phase::Closed;
    int fd = -1;
    // A name lookup under way in the system's resolver thread.
    struct Lookup {
        QByteArray host, service;
        addrinfo hints{};
        gaicb request{};
    };
    Lookup* lookup = nullptr;
    addrinfo* found = nullptr; // owned when from a lookup or a numeric parse

    void Close();
    PortCheck Fail(PortFailure f, const QString& detail) {
        Close();
        return {f, detail};
    }
    PortCheck StartConnect(const addrinfo* ai);
};

void NetSocket::System::Close() {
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
    phase = Phase::Closed;
}

PortCheck NetSocket::System::StartConnect(const addrinfo* ai) {
    fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) return Fail(PortFailure::Refused, SystemMessage(errno));
    // Command frames are a few bytes: out at once, not gathered.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int r;
    do {
        r = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    } while (r < 0 && errno == EINTR);
    if (r < 0 && errno != EINPROGRESS) return Fail(PortFailure::Refused, SystemMessage(errno));
    phase = Phase::Connecting;
    return {};
}

NetSocket::NetSocket() : s_(new System) {}

NetSocket::~NetSocket() {
    s_->Close();
}

NetSocket::Phase NetSocket::phase() const {
    return s_->phase;
}

void NetSocket::Close() {
    s_->Close();
}

PortCheck NetSocket::Start(const NetAddress& address) {
    System& s = *s_;
    s.Close();
    const QByteArray host = QUrl::toAce(address.host);
    const QByteArray service = QByteArray::number(address.port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    // An address given as numbers needs no name service; a name is looked up
    // in the background, so that a slow name server stalls nothing.
    if (::getaddrinfo(host.constData(), service.constData(), &hints, &s.found) == 0)
        return s.StartConnect(s.found);
    s.found = nullptr;
    auto* l = new System::Lookup;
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
        return s.Fail(PortFailure::NoHost,
                      QCoreApplication::translate("NetLine", "the name service is unavailable"));
    }
    s.lookup = l;
    s.phase = Phase::Resolving;
    return {};
}

PortCheck NetSocket::Advance(int waitMs) {
    System& s = *s_;
    if (s.phase == Phase::Resolving) {
        if (waitMs > 0) {
            const gaicb* list[1] = {&s.lookup->request};
            const timespec ts{0, long(waitMs) * 1000000L};
            ::gai_suspend(list, 1, &ts);
        }
        const int e = ::gai_error(&s.lookup->request);
        if (e == EAI_INPROGRESS) return {};
        s.found = s.lookup->request.ar_result;
        delete s.lookup;
        s.lookup = nullptr;
        if (e != 0 || !s.found)
            return s.Fail(PortFailure::NoHost, QString::fromLocal8Bit(::gai_strerror(e)));
        const PortCheck c = s.StartConnect(s.found);
        if (c.failure != PortFailure::None) return c;
    }
    if (s.phase != Phase::Connecting) return {};
    pollfd p{s.fd, POLLOUT, 0};
    if (::poll(&p, 1, waitMs) <= 0) return {};
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err != 0) return s.Fail(PortFailure::Refused, SystemMessage(err));
    s.phase = Phase::Connected;
    return {};
}

int NetSocket::Send(const char* bytes, int length, PortCheck* lost) {
    for (;;) {
        const ssize_t n = ::send(s_->fd, bytes, size_t(length), MSG_NOSIGNAL);
        if (n >= 0) return int(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        *lost = {PortFailure::Disconnected, SystemMessage(errno)};
        return -1;
    }
}

int NetSocket::Receive(uint8_t* buf, int capacity, PortCheck* lost) {
    ssize_t n;
    do {
        n = ::recv(s_->fd, buf, size_t(capacity), 0);
    } while (n < 0 && errno == EINTR);
    if (n > 0) return int(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    // An orderly end has no system text: the caller words it.
    *lost = {PortFailure::Disconnected, n == 0 ? QString() : SystemMessage(errno)};
    return -1;
}
