#pragma once
// SIGTERM (a shutdown), SIGHUP (the terminal it was started from closed) and
// SIGINT (Ctrl+C there) end the program the way closing its window does: a
// detector in calibration is returned to normal work within the close wait,
// the port is released, and the program exits with status 0. The handler
// itself only writes the signal's number to one end of a socket pair; a
// notifier on the other end takes it up in the event loop, which closes the
// dialogs over the window, then the window through its close handler.
//
// A signal that comes again while the window waits to close changes nothing:
// the wait already ends as soon as the detector's frame is out, and at most
// after its time limit; ending sooner would skip that frame. SIGKILL cannot
// be caught.
//
// On Windows a console's Ctrl+C, Ctrl+Break and close take the same path
// (SignalCloseWin.cpp).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class SignalClose {
public:
    // While this lives, the signals are taken up; one object at a time.
    // Without a window, a signal waits for one.
    explicit SignalClose(QWidget* window = nullptr);
    ~SignalClose(); // the handlers there were before
    SignalClose(const SignalClose&) = delete;
    SignalClose& operator=(const SignalClose&) = delete;

    void SetWindow(QWidget* window);
    // Without a window (the modes for scripts): a signal runs `action` in the
    // event loop instead of closing a window, and a call it interrupts (a
    // write into a full pipe) ends with EINTR rather than going on.
    void SetAction(std::function<void()> action);
    // False when the handlers could not be set up: the signals then end the
    // program at once, as the system does by default.
    bool Installed() const { return handlers_ != nullptr; }
    // The signals taken up so far.
    int Taken() const { return taken_; }
    // A signal has come since this object was made, taken up or not yet;
    // safe to ask at any time.
    bool Signalled() const;

private:
    void Take(); // reads what the signal handler wrote (Unix)
    void CloseWindow();

    // The system's side, of the platform's file: the handlers set up, what
    // they replaced, and how a signal reaches the event loop.
    struct Handlers;

    QPointer<QWidget> window_;
    std::function<void()> action_;
    std::unique_ptr<Handlers> handlers_; // null where none are set up
    int taken_ = 0;
    int pending_ = 0; // the last signal taken, while no window took it
};
