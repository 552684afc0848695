#include "DisplayCheck.h"
#include <cstdio>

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
