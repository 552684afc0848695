// What a service engineer sees with QT_LOGGING_RULES: the link's events under
// tuner.protocol, and every rejected candidate counted.
#include "Logging.h"
#include "CycleRig.h"
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Qt takes a plain function as message handler, so the live Captured hands over its vector through
// this pointer; while it is null, messages are dropped.
std::vector<std::string>* g_lines = nullptr;
void Capture(QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
    if (g_lines) g_lines->push_back(std::string(ctx.category) + ": " + msg.toStdString());
}

struct Captured {
    explicit Captured(const char* rules) {
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules));
        g_lines = &lines;
        old = qInstallMessageHandler(Capture);
    }
    ~Captured() {
        // The handler goes back first, so no message can reach the vector once it is being
        // destroyed.
        qInstallMessageHandler(old);
        g_lines = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    bool Has(const std::string& start) const {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> lines;
    QtMessageHandler old = nullptr;
};

TEST(LoggingTest, LinkEventsAndRejectedCandidatesUnderTheProtocolCategory) {
    Captured log("tuner.*=true");
    CycleRig rig;
    rig.FullCycle();
    // 21 + 10 is 31, not 99. 20 + E0 is 100 hex, whose low byte 00 matches the check byte, yet a
    // check byte of 0 is refused.
    rig.Tick({0x00, 0x21, 0x10, 0x99, 0x00, 0x20, 0xE0, 0x00}); // a wrong sum, a check byte 0
    // One full cycle leaves the link merely detected, where the silence limit is 12 s.
    rig.Tick({}, 12.1);
    EXPECT_TRUE(log.Has("tuner.protocol: detector recognised: dev=0 prog=0 letter=2 adr=5 cs=1"));
    EXPECT_TRUE(log.Has("tuner.protocol: rejected candidate 00 21 10 99 (check sum)"));
    EXPECT_TRUE(log.Has("tuner.protocol: rejected candidate 00 20 E0 00 (check byte 0)"));
    EXPECT_TRUE(log.Has("tuner.protocol: detector lost: 12.1"));
    EXPECT_EQ(rig.cycle.Scanner().Rejected(), 2u);
}

TEST(LoggingTest, QuietUnlessAskedFor) {
    Captured log("");
    CycleRig rig;
    rig.FullCycle();
    rig.Tick({0x00, 0x21, 0x10, 0x99});
    rig.Tick({}, 12.1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(rig.cycle.Scanner().Rejected(), 1u) << "counted all the same";
}

} // namespace
