// The socket of a network port on Windows (Winsock 2): a non-blocking
// connect, a host name looked up on a thread of its own so that a slow name
// server stalls nothing.
// Winsock's headers before anything that brings in <windows.h>.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "NetLine.h"
#include <QCoreApplication>

#include <QElapsedTimer>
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

struct NetLine::Socket {
    enum class Phase { Closed, Resolving, Connecting, Connected };
    Phase phase = Phase::Closed;
    SOCKET fd = INVALID_SOCKET;
    bool telnet = false;
    TelnetLayer layer;
    QByteArray pending; // bytes owed to the stream that the system has not taken yet
    QElapsedTimer since;
    std::shared_ptr<Lookup> lookup;
    ADDRINFOW* found = nullptr; // owned when from a lookup or a numeric parse

    void Close();
    Check Fail(PortFailure f, const QString& detail) {
        Close();
        return {f, detail};
    }
    Check StartConnect(const ADDRINFOW* ai);
    Check Advance(int waitMs);
    Check FinishConnect(int waitMs);
    bool Ready(Check* lost);
    bool Flush(Check* lost);
};

void NetLine::Socket::Close() {
    if (fd != INVALID_SOCKET) closesocket(fd);
    fd = INVALID_SOCKET;
    if (lookup) lookup->Abandon();
    lookup.reset();
    if (found) FreeAddrInfoW(found);
    found = nullptr;
    pending.clear();
    phase = Phase::Closed;
}

NetLine::Check NetLine::Socket::StartConnect(const ADDRINFOW* ai) {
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

NetLine::Check NetLine::Socket::FinishConnect(int waitMs) {
    // A connect that succeeded makes the socket writable; one that failed
    // shows among the exceptions.
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(fd, &writable);
    FD_SET(fd, &failed);
    timeval wait{0, waitMs * 1000};
    const int r = select(0, nullptr, &writable, &failed, &wait);
    if (r < 0) return Fail(PortFailure::Refused, SystemMessage(WSAGetLastError()));
    if (r == 0) {
        if (since.elapsed() > NetLine::kConnectLimitMs)
            return Fail(PortFailure::Refused,
                        QCoreApplication::translate("NetLine", "no answer within %1 s")
                            .arg(NetLine::kConnectLimitMs / 1000));
        return {};
    }
    int err = 0;
    int len = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0)
        err = WSAGetLastError();
    if (err == 0 && FD_ISSET(fd, &failed)) err = WSAECONNREFUSED;
    if (err != 0) return Fail(PortFailure::Refused, SystemMessage(err));
    phase = Phase::Connected;
    if (telnet) pending = layer.Greeting();
    return {};
}

NetLine::Check NetLine::Socket::Advance(int waitMs) {
    if (phase == Phase::Resolving) {
        int e = 0;
        {
            std::unique_lock<std::mutex> lock(lookup->m);
            if (waitMs > 0)
                lookup->doneChanged.wait_for(lock, std::chrono::milliseconds(waitMs),
                                             [this] { return lookup->done; });
            if (!lookup->done) {
                lock.unlock();
                if (since.elapsed() > NetLine::kConnectLimitMs)
                    return Fail(
                        PortFailure::NoHost,
                        QCoreApplication::translate("NetLine", "no answer from the name service"));
                return {};
            }
            e = lookup->error;
            found = lookup->result;
            lookup->result = nullptr;
        }
        lookup.reset();
        if (e != 0 || !found) return Fail(PortFailure::NoHost, SystemMessage(e));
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
        const int n = send(fd, pending.constData(), int(pending.size()), 0);
        if (n > 0) {
            pending.remove(0, qsizetype(n));
            continue;
        }
        const int e = WSAGetLastError();
        if (n < 0 && e == WSAEWOULDBLOCK) return false;
        *lost = {PortFailure::Disconnected, SystemMessage(e)};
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
    s.telnet = address.scheme == NetScheme::Rfc2217;
    s.layer = TelnetLayer(baud);
    s.since.start();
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
    if (GetAddrInfoW(host.c_str(), service.c_str(), &hints, &s.found) == 0) {
        const Check c = s.StartConnect(s.found);
        if (c.failure != PortFailure::None) return c;
    } else {
        s.found = nullptr;
        auto l = std::make_shared<Lookup>();
        try {
            std::thread(&Lookup::Run, l, host, service).detach();
        } catch (const std::system_error&) {
            return s.Fail(PortFailure::NoHost, QCoreApplication::translate(
                                                   "NetLine", "the name service is unavailable"));
        }
        s.lookup = std::move(l);
        s.phase = Socket::Phase::Resolving;
    }
    return s.Advance(kOpenWaitMs);
}

int NetLine::Read(uint8_t* buf, int capacity, Check* lost) {
    Socket& s = *s_;
    if (!s.Ready(lost)) return 0;
    if (!s.Flush(lost) && lost->failure != PortFailure::None) return 0;
    const int n = recv(s.fd, reinterpret_cast<char*>(buf), capacity, 0);
    if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK) return 0;
    if (n <= 0) {
        *lost = {PortFailure::Disconnected,
                 n == 0 ? QCoreApplication::translate("NetLine", "the server closed the connection")
                        : SystemMessage(WSAGetLastError())};
        return 0;
    }
    if (!s.telnet) return n;
    // Data never outgrows what was received: filtered in place.
    const int data = s.layer.Receive(buf, n, buf);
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
