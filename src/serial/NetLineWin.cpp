// The socket of a network port on Windows (Winsock 2): a non-blocking
// connect, a host name looked up on a thread of its own so that a slow name
// server stalls nothing.
// Winsock's headers before anything that brings in <windows.h>.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "NetSocket.h"
#include <QCoreApplication>

#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace {

// English words for the errors a connection meets, where the system has no
// text of its own for them.
const char* EnglishText(int error) {
    switch (error) {
    case WSAECONNREFUSED:
        return "Connection refused";
    case WSAETIMEDOUT:
        return "Connection timed out";
    case WSAECONNRESET:
        return "Connection reset by peer";
    case WSAECONNABORTED:
        return "Software caused connection abort";
    case WSAEHOSTUNREACH:
        return "No route to host";
    case WSAENETUNREACH:
        return "Network is unreachable";
    case WSAENETDOWN:
        return "Network is down";
    case WSAHOST_NOT_FOUND:
        return "Name or service not known";
    case WSATRY_AGAIN:
        return "Temporary failure in name resolution";
    case WSANO_DATA:
        return "No address associated with hostname";
    default:
        return nullptr;
    }
}

QString SystemMessage(int error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString s = n ? QString::fromWCharArray(text, int(n)).trimmed() : QString();
    if (text) LocalFree(text);
    if (s.isEmpty()) {
        const char* english = EnglishText(error);
        s = english ? QString::fromLatin1(english) : QStringLiteral("network error %1").arg(error);
    }
    return s;
}

// Winsock is started once for the process and kept: a name lookup on its own
// thread may still be using it when a port closes.
int StartWinsock() {
    static const int error = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data);
    }();
    return error;
}

// A host name looked up on a thread of its own. The thread and the port
// share this; a port closed meanwhile leaves the result to the thread.
struct Lookup {
    std::mutex m;
    std::condition_variable doneChanged;
    bool done = false, abandoned = false;
    int error = 0;
    ADDRINFOW* result = nullptr;

    static void Run(std::shared_ptr<Lookup> l, std::wstring host, std::wstring service) {
        ADDRINFOW hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        hints.ai_flags = AI_NUMERICSERV;
        ADDRINFOW* found = nullptr;
        const int e = GetAddrInfoW(host.c_str(), service.c_str(), &hints, &found);
        std::lock_guard<std::mutex> lock(l->m);
        if (l->abandoned) {
            if (found) FreeAddrInfoW(found);
            return;
        }
        l->error = e;
        l->result = e == 0 ? found : nullptr;
        l->done = true;
        l->doneChanged.notify_all();
    }
    // The port no longer waits for it: whatever it found is freed.
    void Abandon() {
        std::lock_guard<std::mutex> lock(m);
        abandoned = true;
        if (result) FreeAddrInfoW(result);
        result = nullptr;
    }
};

} // namespace

struct NetSocket::System {
    Phase phase = Phase::Closed;
    SOCKET fd = INVALID_SOCKET;
    std::shared_ptr<Lookup> lookup;
    ADDRINFOW* found = nullptr; // owned when from a lookup or a numeric parse

    void Close();
    PortCheck Fail(PortFailure f, const QString& detail) {
        Close();
        return {f, detail};
    }
    PortCheck StartConnect(const ADDRINFOW* ai);
};

void NetSocket::System::Close() {
    if (fd != INVALID_SOCKET) closesocket(fd);
    fd = INVALID_SOCKET;
    if (lookup) lookup->Abandon();
    lookup.reset();
    if (found) FreeAddrInfoW(found);
    found = nullptr;
    phase = Phase::Closed;
}

PortCheck NetSocket::System::StartConnect(const ADDRINFOW* ai) {
    fd =
        WSASocketW(ai->ai_family, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (fd == INVALID_SOCKET) return Fail(PortFailure::Refused, SystemMessage(WSAGetLastError()));
    u_long nonBlocking = 1;
    if (ioctlsocket(fd, FIONBIO, &nonBlocking) != 0)
        return Fail(PortFailure::Refused, SystemMessage(WSAGetLastError()));
    // Command frames are a few bytes: out at once, not gathered.
    const BOOL on = TRUE;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    if (connect(fd, ai->ai_addr, int(ai->ai_addrlen)) != 0) {
        const int e = WSAGetLastError();
        if (e != WSAEWOULDBLOCK && e != WSAEINPROGRESS)
            return Fail(PortFailure::Refused, SystemMessage(e));
    }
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
    if (const int e = StartWinsock()) return s.Fail(PortFailure::Refused, SystemMessage(e));
    const std::wstring host = QString::fromLatin1(QUrl::toAce(address.host)).toStdWString();
    const std::wstring service = std::to_wstring(address.port);
    ADDRINFOW hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    // An address given as numbers needs no name service; a name is looked up
    // in the background.
    if (GetAddrInfoW(host.c_str(), service.c_str(), &hints, &s.found) == 0)
        return s.StartConnect(s.found);
    s.found = nullptr;
    auto l = std::make_shared<Lookup>();
    try {
        std::thread(&Lookup::Run, l, host, service).detach();
    } catch (const std::system_error&) {
        return s.Fail(PortFailure::NoHost,
                      QCoreApplication::translate("NetLine", "the name service is unavailable"));
    }
    s.lookup = std::move(l);
    s.phase = Phase::Resolving;
    return {};
}

PortCheck NetSocket::Advance(int waitMs) {
    System& s = *s_;
    if (s.phase == Phase::Resolving) {
        int e = 0;
        {
            Lookup& l = *s.lookup;
            std::unique_lock<std::mutex> lock(l.m);
            if (waitMs > 0)
                l.doneChanged.wait_for(lock, std::chrono::milliseconds(waitMs),
                                       [&l] { return l.done; });
            if (!l.done) return {};
            e = l.error;
            s.found = l.result;
            l.result = nullptr;
        }
        s.lookup.reset();
        if (e != 0 || !s.found) return s.Fail(PortFailure::NoHost, SystemMessage(e));
        const PortCheck c = s.StartConnect(s.found);
        if (c.failure != PortFailure::None) return c;
    }
    if (s.phase != Phase::Connecting) return {};
    // A connect that succeeded makes the socket writable; one that failed
    // shows among the exceptions.
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(s.fd, &writable);
    FD_SET(s.fd, &failed);
    timeval wait{0, waitMs * 1000};
    const int r = select(0, nullptr, &writable, &failed, &wait);
    if (r < 0) return s.Fail(PortFailure::Refused, SystemMessage(WSAGetLastError()));
    if (r == 0) return {};
    int err = 0;
    int len = sizeof err;
    if (getsockopt(s.fd, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0)
        err = WSAGetLastError();
    if (err == 0 && FD_ISSET(s.fd, &failed)) err = WSAECONNREFUSED;
    if (err != 0) return s.Fail(PortFailure::Refused, SystemMessage(err));
    s.phase = Phase::Connected;
    return {};
}

int NetSocket::Send(const char* bytes, int length, PortCheck* lost) {
    const int n = send(s_->fd, bytes, length, 0);
    if (n >= 0) return n;
    const int e = WSAGetLastError();
    if (e == WSAEWOULDBLOCK) return 0;
    *lost = {PortFailure::Disconnected, SystemMessage(e)};
    return -1;
}

int NetSocket::Receive(uint8_t* buf, int capacity, PortCheck* lost) {
    const int n = recv(s_->fd, reinterpret_cast<char*>(buf), capacity, 0);
    if (n > 0) return n;
    const int e = n < 0 ? WSAGetLastError() : 0;
    if (e == WSAEWOULDBLOCK) return 0;
    // An orderly end has no system text: the caller words it.
    *lost = {PortFailure::Disconnected, n == 0 ? QString() : SystemMessage(e)};
    return -1;
}
