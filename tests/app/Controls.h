#pragma once
// The window's controls by object name, as the operator sees them; a name
// that is gone fails the test rather than crashing it.
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace app_test {

template <class T> T* FindControl(const QWidget& window, const char* name) {
    T* c = window.findChild<T*>(QString::fromLatin1(name));
    if (!c) throw std::logic_error(std::string("no control ") + name + " of that type");
    return c;
}

} // namespace app_test
