#include "SignalClose.h"

#include <QApplication>
#include <QDialog>

namespace {

// The dialogs over the window, innermost first: each one's end lets the
// exec() that waits for it return. A window's own close is not held up by
// them, but they would stay open after it.
void CloseDialogs() {
    for (QWidget* last = nullptr; QWidget* modal = QApplication::activeModalWidget();
         last = modal) {
        if (modal == last) break; // it would not close
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    for (QWidget* last = nullptr; QWidget* popup = QApplication::activePopupWidget();
         last = popup) {
        if (popup == last) break;
        popup->close();
    }
}

} // namespace

void SignalClose::CloseWindow() {
    if (action_) {
        pending_ = 0;
        return action_();
    }
    if (!window_) return;
    pending_ = 0;
    CloseDialogs();
    window_->close();
}
