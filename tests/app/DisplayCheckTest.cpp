#include "DisplayCheck.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QStringList args;
    QMap<QByteArray, QByteArray> env;
    bool refused;
};

TEST(DisplayCheck, RefusesOnlyWhenTheChosenPlatformHasNoDisplay) {
    const QStringList none{"BelanorTunerEU"};
    const Case cases[] = {
        {"nothing at all", none, {}, true},
        {"X11", none, {{"DISPLAY", ":0"}}, false},
        {"Wayland", none, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"empty DISPLAY", none, {{"DISPLAY", ""}}, true},
        {"offscreen", none, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"xcb without X", none, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, true},
        {"xcb with options", none, {{"QT_QPA_PLATFORM", "xcb:nograb"}}, true},
        {"xcb with X", none, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, false},
        {"fallback list", none, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, false},
        {"wayland is left to Qt", none, {{"QT_QPA_PLATFORM", "wayland"}}, false},
        {"-platform", {"p", "-platform", "minimal"}, {}, false},
        {"--platform wins", {"p", "--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"-platform without name", {"p", "-platform"}, {}, true},
        {"another option", {"p", "--port", "/dev/ttyUSB0"}, {}, true},
    };
    for (const Case& c : cases) {
        const QString reason =
            NoDisplayReason(c.args, [&](const char* name) { return c.env.value(name); });
        EXPECT_EQ(!reason.isEmpty(), c.refused) << c.what << ": " << reason.toStdString();
        if (c.refused) {
            EXPECT_TRUE(reason.startsWith("no display: ")) << c.what;
            EXPECT_FALSE(reason.contains('\n')) << c.what;
        }
    }
}

} // namespace
