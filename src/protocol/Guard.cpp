#include "Guard.h"

QString CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

bool RunGuarded(const std::function<void()>& f, const std::function<void(const QString&)>& report) {
    try {
        f();
        return true;
    } catch (...) {
        const QString text = CurrentExceptionText();
        if (report) report(text);
        return false;
    }
}
