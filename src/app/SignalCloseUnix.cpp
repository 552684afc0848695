#include "SignalClose.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The socket pair's end for the handler; -1 while no SignalClose lives.
volatile std::sig_atomic_t gWriteEnd = -1;
// Set by the handler, for what must not start once a signal has come.
volatile std::sig_atomic_t gSignalled = 0;

// Only what is safe in a handler: one write that never waits. A byte that
// does not fit (a flood of signals) is the same request as those waiting.
void OnSignal(int signal) {
    const int saved = errno;
    gSignalled = 1;
    const unsigned char byte = static_cast<unsigned char>(signal);
    const int fd = gWriteEnd;
    if (fd >= 0) (void)!::write(fd, &byte, 1);
    errno = saved;
}

} // namespace

struct SignalClose::Handlers {
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction old[std::size(kSignals)] = {};
    struct sigaction oldPipe = {};

    ~Handlers() {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &old[i], nullptr);
        ::sigaction(SIGPIPE, &oldPipe, nullptr);
        gWriteEnd = -1;
        notifier.reset();
        ::close(fds[0]);
        ::close(fds[1]);
    }
};

SignalClose::SignalClose(QWidget* window) : window_(window) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
        std::fprintf(stderr, "signals end the program at once: no socket pair (%s)\n",
                     std::strerror(errno));
        return;
    }
    handlers_ = std::make_unique<Handlers>();
    Handlers& h = *handlers_;
    h.fds[0] = fds[0];
    h.fds[1] = fds[1];
    gWriteEnd = h.fds[1];
    gSignalled = 0;
    h.notifier = std::make_unique<QSocketNotifier>(h.fds[0], QSocketNotifier::Read);
    QObject::connect(h.notifier.get(), &QSocketNotifier::activated, h.notifier.get(),
                     [this] { Take(); });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART; // the calls it interrupts go on
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // One ignored from the start stays so (nohup ignores SIGHUP).
        if (::sigaction(kSignals[i], nullptr, &h.old[i]) == 0 && h.old[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &sa, nullptr);
    }
    // What is said about a signal goes to a standard error that may have ended
    // with it (Ctrl+C in a pipeline ends the reader too): that write must not
    // end the program before the window has closed.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &h.oldPipe);
}

// The handlers there were before come back with the Handlers' end.
SignalClose::~SignalClose() = default;

void SignalClose::SetWindow(QWidget* window) {
    window_ = window;
    // From the event loop, so that the window's close can end it.
    if (pending_) QTimer::singleShot(0, handlers_->notifier.get(), [this] { CloseWindow(); });
}

void SignalClose::SetAction(std::function<void()> action) {
    action_ = std::move(action);
    // A script's run may be stuck writing into a pipe nobody reads: there a
    // signal ends the write (EINTR) instead of letting it go on waiting, so
    // the run can end.
    if (handlers_) {
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            struct sigaction now {};
            if (::sigaction(kSignals[i], nullptr, &now) == 0 && now.sa_handler == OnSignal) {
                now.sa_flags &= ~SA_RESTART;
                ::sigaction(kSignals[i], &now, nullptr);
            }
        }
    }
    if (pending_ && handlers_)
        QTimer::singleShot(0, handlers_->notifier.get(), [this] { CloseWindow(); });
}

void SignalClose::Take() {
    unsigned char got[64];
    ssize_t n;
    while ((n = ::read(handlers_->fds[0], got, sizeof got)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            std::fprintf(stderr, taken_++ ? "%s again: still closing\n" : "%s: closing\n",
                         strsignal(got[i]));
        pending_ = got[n - 1];
    }
    if (pending_) CloseWindow();
}

bool SignalClose::Signalled() const {
    return gSignalled != 0;
}
