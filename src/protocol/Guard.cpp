#include "Guard.h"

QString CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        // The program's own exceptions carry UTF-8: a translated text in the
        // local 8-bit code page of Windows would lose every letter outside it.
        return QString::fromUtf8(e.what());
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
