// Windows has none of these signals: a shutdown or a log-off closes the
// window through its close event, the path a signal takes elsewhere.
#include "SignalClose.h"

struct SignalClose::Handlers {};

SignalClose::SignalClose(QWidget* window) : window_(window) {}

SignalClose::~SignalClose() = default;

void SignalClose::SetWindow(QWidget* window) {
    window_ = window;
}

// A console's Ctrl+C still ends a script's run at once here.
void SignalClose::SetAction(std::function<void()> action) {
    action_ = std::move(action);
}

void SignalClose::Take() {}

void SignalClose::CloseWindow() {
    if (window_) window_->close();
}
