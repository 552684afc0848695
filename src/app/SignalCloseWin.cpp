// Windows has no such signals. A console's Ctrl+C and Ctrl+Break, and its
// window closed, reach a console program through its control handler instead,
// on a thread of the system's: the handler hands the event to the event loop,
// as a signal's handler does elsewhere. After a closed console the system ends
// the process as soon as the handler returns (at most 5 s later), so there the
// handler waits, at most 4.5 s, until the SignalClose has ended: by then the
// run has released the port. A log-off or a shutdown is not handed to a
// console program that has the window library loaded (Qt loads it): the
// system ends it, and closes its port.
//
// A window program has no console: a shutdown or a log-off closes its window
// through its close event.
#include "SignalClose.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <mutex>

#include <windows.h>

namespace {

// The SignalClose that takes the events, and the object its event loop
// receives them on; null while none lives.
std::mutex gMutex;
std::atomic<bool> gSignalled{false};
SignalClose* gOwner = nullptr;
QObject* gReceiver = nullptr;

// Set when the SignalClose ends. Made once and never closed, since a handler
// may still wait on it.
HANDLE Released() {
    static const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

const char* EventName(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return "Ctrl+C";
    case CTRL_BREAK_EVENT:
        return "Ctrl+Break";
    case CTRL_CLOSE_EVENT:
        return "the console closed";
    case CTRL_LOGOFF_EVENT:
        return "log-off";
    case CTRL_SHUTDOWN_EVENT:
        return "shutdown";
    default:
        return "a console event";
    }
}

} // namespace

struct SignalClose::Handlers {
    QObject receiver; // of the event loop's thread

    static BOOL WINAPI OnConsoleEvent(DWORD event) {
        gSignalled = true;
        {
            std::lock_guard<std::mutex> lock(gMutex);
            if (!gOwner) return FALSE; // the system's default: the process ends
            SignalClose* owner = gOwner;
            // Dropped unenacted if the receiver ends first.
            QMetaObject::invokeMethod(
                gReceiver,
                [owner, event] {
                    std::fprintf(stderr,
                                 owner->taken_++ ? "%s again: still closing\n" : "%s: closing\n",
                                 EventName(event));
                    std::fflush(stderr);
                    owner->pending_ = int(event) + 1;
                    owner->CloseWindow();
                },
                Qt::QueuedConnection);
        }
        if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
            ::WaitForSingleObject(Released(), 4500);
        return TRUE;
    }
};

SignalClose::SignalClose(QWidget* window) : window_(window) {
    const HANDLE released = Released();
    if (!released) {
        std::fprintf(stderr, "Ctrl+C ends the program at once: no event (%lu)\n", ::GetLastError());
        return;
    }
    ::ResetEvent(released);
    gSignalled = false;
    handlers_ = std::make_unique<Handlers>();
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gOwner = this;
        gReceiver = &handlers_->receiver;
    }
    if (!::SetConsoleCtrlHandler(&Handlers::OnConsoleEvent, TRUE)) {
        std::fprintf(stderr, "Ctrl+C ends the program at once: no handler (%lu)\n",
                     ::GetLastError());
        std::lock_guard<std::mutex> lock(gMutex);
        gOwner = nullptr;
        gReceiver = nullptr;
        handlers_.reset();
    }
}

SignalClose::~SignalClose() {
    if (!handlers_) return;
    ::SetConsoleCtrlHandler(&Handlers::OnConsoleEvent, FALSE);
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gOwner = nullptr;
        gReceiver = nullptr;
    }
    handlers_.reset(); // what it had not yet taken is dropped with it
    ::SetEvent(Released());
}

void SignalClose::SetWindow(QWidget* window) {
    window_ = window;
    // From the event loop, so that the window's close can end it.
    if (pending_ && handlers_)
        QTimer::singleShot(0, &handlers_->receiver, [this] { CloseWindow(); });
}

void SignalClose::SetAction(std::function<void()> action) {
    action_ = std::move(action);
    if (pending_ && handlers_)
        QTimer::singleShot(0, &handlers_->receiver, [this] { CloseWindow(); });
}

bool SignalClose::Signalled() const {
    return gSignalled;
}
