#pragma once
// Before the application object exists: is there a display to open the
// window on? Qt itself aborts the process when there is none.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Why no window can be opened, as one line "no display: ..."; empty when a
// display is there or the platform needs none (QT_QPA_PLATFORM=offscreen,
// -platform minimal) or is one this check cannot judge. `arguments` program
// first; `env` reads an environment variable.
QString NoDisplayReason(const QStringList& arguments,
                        const std::function<QByteArray(const char*)>& env);

// Prints the reason on stderr and returns false when there is no display.
bool DisplayAvailable(int argc, char** argv);
