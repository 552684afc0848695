#include "PageControl.h"
#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Four pages A B C D; records the hide/show order.
struct Pages {
    PageControl pc;
    std::vector<std::string> events;
    Pages() {
        for (const char* n : {"A", "B", "C", "D"})
            pc.AddPage(new QLabel(n), n);
        QObject::connect(&pc, &PageControl::PageShown,
                         [this](int i) { events.push_back("show " + std::to_string(i)); });
        QObject::connect(&pc, &PageControl::PageHidden,
                         [this](int i) { events.push_back("hide " + std::to_string(i)); });
    }
};

TEST(PageControl, WithdrawingTheActiveTabActivatesTheTabAtItsPosition) {
    struct Case {
        std::vector<int> hiddenFirst; // tabs withdrawn before the active one
        int active;                   // page made active
        int withdraw;                 // page whose tab is then withdrawn
        int expectedActive;
    } cases[] = {
        {{}, 1, 1, 2},     // B goes: C slides into its place
        {{}, 3, 3, 2},     // the last tab goes: the new last one
        {{2, 3}, 1, 1, 0}, // past the end of A, B: A
        {{}, 1, 2, 1},     // another tab goes: the active page stays
    };
    for (const Case& c : cases) {
        Pages p;
        for (int h : c.hiddenFirst)
            p.pc.SetTabVisible(h, false);
        p.pc.Activate(c.active);
        p.events.clear();
        p.pc.SetTabVisible(c.withdraw, false);
        EXPECT_EQ(p.pc.ActiveIndex(), c.expectedActive);
        if (c.expectedActive != c.active) {
            const std::vector<std::string> order = {"hide " + std::to_string(c.active),
                                                    "show " + std::to_string(c.expectedActive)};
            EXPECT_EQ(p.events, order);
        } else {
            EXPECT_TRUE(p.events.empty());
        }
        EXPECT_FALSE(p.pc.TabBar()->NoSelection());
    }
}

TEST(PageControl, PageWithWithdrawnTabCanBeShownWithNoTabSelected) {
    Pages p;
    p.pc.SetTabVisible(2, false);
    p.pc.Activate(2);
    EXPECT_EQ(p.pc.ActiveIndex(), 2);
    EXPECT_TRUE(p.pc.TabBar()->NoSelection());
    EXPECT_EQ(p.pc.TabBar()->count(), 3);
    // Withdrawing the tab of a page already without one changes nothing.
    p.events.clear();
    p.pc.SetTabVisible(2, false);
    EXPECT_TRUE(p.events.empty());
    // Offering its tab again marks it selected.
    p.pc.SetTabVisible(2, true);
    EXPECT_FALSE(p.pc.TabBar()->NoSelection());
    EXPECT_EQ(p.pc.TabBar()->currentIndex(), 2);
}

TEST(PageControl, ActivatingTheVisiblePageRunsNoHandler) {
    Pages p;
    p.pc.Activate(0);
    EXPECT_TRUE(p.events.empty());
    p.pc.Activate(3);
    p.pc.Activate(3);
    EXPECT_EQ(p.events, (std::vector<std::string>{"hide 0", "show 3"}));
}

TEST(PageControl, ClickingATabActivatesItsPage) {
    Pages p;
    p.pc.SetTabVisible(1, false);
    emit p.pc.TabBar()->tabBarClicked(1); // the second offered tab is page C
    EXPECT_EQ(p.pc.ActiveIndex(), 2);
}

} // namespace
