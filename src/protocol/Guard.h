#pragma once
// An exception escaping a tick or an event handler must not end the program:
// its text goes to the standard error box and work goes on. The one place
// that turns an exception into its message.
#include <QString>
#include <exception>
#include <functional>

// Runs f; an exception is handed to `report` with its message (empty for one
// that is not a std::exception). True when f returned normally.
bool RunGuarded(const std::function<void()>& f, const std::function<void(const QString&)>& report);

// The message of the exception being handled; call inside a catch block.
QString CurrentExceptionText();
