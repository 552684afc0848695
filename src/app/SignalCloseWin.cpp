// Windows has none of these signals: a shutdown or a log-off closes the
// window through its close event, the path a signal takes elsewhere.
#include "SignalClose.h"

struct SignalClose::Handlers {};

SignalClose::SignalClose(QWidget* window) : window_(window) {}

SignalClose::~SignalClose() = default;

void SignalClose::SetWindow(QWidget* window) {
    window_ = window;
}

void SignalClose::Take() {}

void SignalClose::CloseWindow() {
    if (window_) window_->close();
}
