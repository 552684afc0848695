/*
 * Feeds a table of command lines and environments to NoDisplayReason and checks which ones are
 * refused. Each row's variables reach the check through a lookup lambda over a map, so the test
 * never changes the process environment. An empty reason means the program may start; a refusal
 * must be a single line with a fixed prefix.
 */
#include "DisplayCheck.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QStringList args;
    QMap<QByteArray, QByteArray> env;
    bool refused;
    // Matters only in refused rows: there it limits the refusal to systems whose default platform
    // needs a display.
    bool byDefault = false; // the platform loaded when none is asked for
};

// Windows' own platform needs no display variable; X11 and Wayland do.
#ifdef Q_OS_WIN
constexpr bool kDefaultNeedsDisplay = false;
#else
constexpr bool kDefaultNeedsDisplay = true;
#endif

TEST(DisplayCheck, RefusesOnlyWhenTheChosenPlatformHasNoDisplay) {
    const QStringList none{"BelanorTunerEU"};
    const Case cases[] = {
        {"nothing at all", none, {}, true, true},
        {"X11", none, {{"DISPLAY", ":0"}}, false},
        {"Wayland", none, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"empty DISPLAY", none, {{"DISPLAY", ""}}, true, true},
        {"offscreen", none, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"xcb without X", none, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, true},
        {"xcb with options", none, {{"QT_QPA_PLATFORM", "xcb:nograb"}}, true},
        {"xcb with X", none, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, false},
        {"fallback list", none, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, false},
        {"wayland is left to Qt", none, {{"QT_QPA_PLATFORM", "wayland"}}, false},
        {"-platform", {"p", "-platform", "minimal"}, {}, false},
        {"--platform wins", {"p", "--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"-platform without name", {"p", "-platform"}, {}, true, true},
        {"another option", {"p", "--port", "/dev/ttyUSB0"}, {}, true, true},
    };
    for (const Case& c : cases) {
        const QString reason =
            NoDisplayReason(c.args, [&](const char* name) { return c.env.value(name); });
        // "nothing at all" sets both flags, so it is refused where kDefaultNeedsDisplay is true
        // and accepted on Windows; "xcb without X" names its platform and is refused everywhere.
        const bool refused = c.refused && (!c.byDefault || kDefaultNeedsDisplay);
        EXPECT_EQ(!reason.isEmpty(), refused) << c.what << ": " << reason.toStdString();
        if (refused) {
            EXPECT_TRUE(reason.startsWith("no display: ")) << c.what;
            EXPECT_FALSE(reason.contains('\n')) << c.what;
        }
    }
}

} // namespace
