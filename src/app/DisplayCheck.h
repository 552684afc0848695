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

// The line for a platform Qt could not start, from what Qt said about it.
QString PlatformFailureReason(const QStringList& qtMessages);

// Held while the application object is built. Qt ends the process with abort
// when no platform plugin starts (the plugin is missing, as wayland without
// qt6-wayland, or finds no server): this prints PlatformFailureReason as one
// line on stderr and ends with status 1 instead. Qt's other messages meanwhile
// are held back and go out when the guard is released.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard() { Release(); }
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
    void Release();

private:
    bool active_ = true;
};
