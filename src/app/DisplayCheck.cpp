#include "DisplayCheck.h"
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// The platform Qt will load: -platform (or --platform) NAME wins over
// QT_QPA_PLATFORM, as in Qt.
QString RequestedPlatform(const QStringList& arguments,
                          const std::function<QByteArray(const char*)>& env) {
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            return arguments[i + 1];
    }
    return QString::fromLocal8Bit(env("QT_QPA_PLATFORM"));
}

// The platform Qt loads when none is asked for needs DISPLAY or
// WAYLAND_DISPLAY on X11 and Wayland desktops, not on Windows.
constexpr bool kDefaultNeedsDisplay =
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    false;
#else
    true;
#endif

} // namespace

QString NoDisplayReason(const QStringList& arguments,
                        const std::function<QByteArray(const char*)>& env) {
    const bool x11 = !env("DISPLAY").isEmpty();
    const bool wayland = !env("WAYLAND_DISPLAY").isEmpty();
    const QString platform = RequestedPlatform(arguments, env).trimmed();
    if (platform.isEmpty()) {
        if (x11 || wayland || !kDefaultNeedsDisplay) return {};
        return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start it in "
                              "a desktop session, or with QT_QPA_PLATFORM=offscreen to run "
                              "without a window");
    }
    // A list of fallbacks ("wayland;xcb"), each maybe with options ("xcb:x=y"):
    // only a list of nothing but xcb is sure to need DISPLAY.
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.section(QLatin1Char(':'), 0, 0).trimmed() != QLatin1String("xcb")) return {};
    }
    if (x11) return {};
    return QStringLiteral("no display: the platform \"%1\" needs DISPLAY, which is not set")
        .arg(platform);
}

bool DisplayAvailable(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString reason = NoDisplayReason(args, [](const char* name) { return qgetenv(name); });
    if (reason.isEmpty()) return true;
    std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
    return false;
}

QString PlatformFailureReason(const QStringList& qtMessages) {
    QStringList said;
    for (const QString& m : qtMessages)
        said << m.simplified();
    said.removeAll(QString());
    QString line = QStringLiteral("no display: Qt could not open a window");
    if (!said.isEmpty()) line += QStringLiteral(" (%1)").arg(said.join(QLatin1String("; ")));
    return line + QStringLiteral("; start it in a desktop session (on Wayland with the package "
                                 "qt6-wayland installed), or with QT_QPA_PLATFORM=offscreen to "
                                 "run without a window");
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// Hands the held messages on to the handler that was there before.
void ReleaseHeld() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> out;
    out.swap(held);
    for (const HeldMessage& m : out) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(heldMutex);
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.function, context.category, context.line, text});
        return;
    }
    if (!text.contains(QLatin1String("platform plugin"))) {
        // Another fatal error: out as Qt would have it, and Qt aborts.
        ReleaseHeld();
        lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    QStringList platform;
    for (const HeldMessage& m : held) {
        if (m.category.startsWith("qt.qpa"))
            platform << QStringLiteral("%1: %2").arg(QString::fromLatin1(m.category), m.text);
    }
    std::fprintf(stderr, "%s\n", PlatformFailureReason(platform).toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing is open yet that an orderly exit would have to close.
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard() {
    std::lock_guard lock(heldMutex);
    previousHandler = qInstallMessageHandler(HoldingHandler);
}

void PlatformStartGuard::Release() {
    if (!active_) return;
    active_ = false;
    std::lock_guard lock(heldMutex);
    ReleaseHeld();
}
