#pragma once
// The page control pcMain: a row of tabs over a stack of pages, where a page
// can be active while its tab is withdrawn (then no tab looks selected), and
// every change of the visible page reports the page left and the page shown,
// so the window can run the hide and show handlers.
#include <QTabBar>
#include <QWidget>
#include <vector>

class QStackedWidget;

// A tab bar that can show no tab as selected although it has tabs.
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    void SetNoSelection(bool none);
    bool NoSelection() const { return noSelection_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool noSelection_ = false;
};

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Pages in tab order; each starts with its tab offered. Returns its index.
    int AddPage(QWidget* page, const QString& caption);
    int Count() const { return int(pages_.size()); }
    QWidget* Page(int index) const;

    // -1 before the first page is added.
    int ActiveIndex() const { return active_; }
    // Shows the page, offered or not; nothing when it is already visible.
    void Activate(int index);

    bool TabVisible(int index) const;
    // Withdrawing the active page's tab activates the page whose tab then
    // stands at the same position (past the end: the last tab's page).
    void SetTabVisible(int index, bool visible);

    // Offered pages in tab order.
    std::vector<int> VisibleTabs() const;
    // The page of tab position `tab` among the offered ones, -1 if none.
    int PageAtTab(int tab) const;
    PageTabBar* TabBar() const { return bar_; }

signals:
    // Always in this order: the page left (if any), then the page shown.
    void PageHidden(int index);
    void PageShown(int index);

private:
    struct Entry {
        QWidget* widget;
        QString caption;
        bool tabVisible;
    };
    void RebuildTabs();
    void SyncSelection();
    void OnTabClicked(int tab);

    PageTabBar* bar_;
    QStackedWidget* stack_;
    std::vector<Entry> pages_;
    int active_ = -1;
    bool rebuilding_ = false;
};
