/*
 * Keeps a tab bar and a page stack in step while some pages have no tab. Two numberings meet here:
 * a page index is fixed by AddPage, while a tab position counts only the offered pages, and
 * VisibleTabs translates between them. User input goes through PageAtTab to Activate, which
 * switches the stack, then the tab selection, then emits the signals. The rebuilding_ flag keeps
 * the bar's own signals from coming back as page changes.
 */
#include "PageControl.h"
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

void PageTabBar::SetNoSelection(bool none) {
    if (noSelection_ == none) return;
    noSelection_ = none;
    update();
}

void PageTabBar::paintEvent(QPaintEvent* event) {
    if (!noSelection_) {
        QTabBar::paintEvent(event);
        return;
    }
    // The same tabs, none of them drawn as the selected one.
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        // Only this copy of the style option changes; the bar still has a current tab internally.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.selectedPosition = QStyleOptionTab::NotAdjacent;
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
}

PageControl::PageControl(QWidget* parent) : QWidget(parent) {
    bar_ = new PageTabBar(this);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    stack_ = new QStackedWidget(this);
    stack_->setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(bar_);
    lay->addWidget(stack_, 1);
    // tabBarClicked comes only from the operator, never from the program's
    // own changes of the current tab.
    connect(bar_, &QTabBar::tabBarClicked, this, &PageControl::OnTabClicked);
    // Clicks need their own connection above: clicking the tab that is already current in the bar,
    // as can happen while none looks selected, emits no currentChanged.
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        if (rebuilding_) return;
        // Keyboard navigation in the tab row (arrows with the tab row focused).
        const int page = PageAtTab(tab);
        if (page >= 0 && page != active_) Activate(page);
    });
}

int PageControl::AddPage(QWidget* page, const QString& caption) {
    pages_.push_back({page, caption, true});
    stack_->addWidget(page);
    const int index = int(pages_.size()) - 1;
    // The first page becomes active without PageHidden or PageShown, so the caller must run any
    // show handler itself.
    if (active_ < 0) {
        active_ = index;
        stack_->setCurrentWidget(page);
    }
    RebuildTabs();
    return index;
}

QWidget* PageControl::Page(int index) const {
    return index >= 0 && index < Count() ? pages_[size_t(index)].widget : nullptr;
}

void PageControl::Activate(int index) {
    if (index < 0 || index >= Count() || index == active_) return;
    const int old = active_;
    active_ = index;
    stack_->setCurrentWidget(pages_[size_t(index)].widget);
    SyncSelection();
    // Sent after active_ and the stack have changed. If the handler for PageHidden(0) calls
    // Activate(2) during Activate(1), the inner call sends PageHidden(1) and PageShown(2), and
    // PageShown(1) is dropped.
    if (old >= 0) emit PageHidden(old);
    // A hide handler may itself have moved on; report only the page that stays.
    if (active_ == index) emit PageShown(index);
}

bool PageControl::TabVisible(int index) const {
    return index >= 0 && index < Count() && pages_[size_t(index)].tabVisible;
}

void PageControl::SetTabVisible(int index, bool visible) {
    if (index < 0 || index >= Count() || pages_[size_t(index)].tabVisible == visible) return;
    // The tab position of the active page before the change.
    int activeTab = -1;
    const auto before = VisibleTabs();
    for (size_t t = 0; t < before.size(); ++t)
        if (before[t] == active_) activeTab = int(t);
    pages_[size_t(index)].tabVisible = visible;
    RebuildTabs();
    // With pages 0, 1, 2 offered, withdrawing active page 1 leaves {0, 2}, and position 1 now
    // gives page 2. Withdrawing active page 2 leaves {0, 1}, where position 2 is cut to 1, giving
    // page 1. With no tab left, the page stays active.
    if (!visible && index == active_ && activeTab >= 0) {
        const auto after = VisibleTabs();
        if (!after.empty()) Activate(after[std::min(size_t(activeTab), after.size() - 1)]);
    }
}

std::vector<int> PageControl::VisibleTabs() const {
    std::vector<int> v;
    for (int i = 0; i < Count(); ++i)
        if (pages_[size_t(i)].tabVisible) v.push_back(i);
    return v;
}

int PageControl::PageAtTab(int tab) const {
    const auto v = VisibleTabs();
    return tab >= 0 && tab < int(v.size()) ? v[size_t(tab)] : -1;
}

void PageControl::RebuildTabs() {
    // Adding or removing tabs can move the bar's current tab and emit currentChanged, which must
    // not switch pages.
    rebuilding_ = true;
    const auto v = VisibleTabs();
    // Keep the tab objects where the captions already match, so that the
    // row does not flicker on every update.
    while (bar_->count() > int(v.size()))
        bar_->removeTab(bar_->count() - 1);
    for (size_t t = 0; t < v.size(); ++t) {
        const QString& caption = pages_[size_t(v[t])].caption;
        if (int(t) < bar_->count())
            bar_->setTabText(int(t), caption);
        else
            bar_->addTab(caption);
    }
    rebuilding_ = false;
    SyncSelection();
}

void PageControl::SyncSelection() {
    rebuilding_ = true;
    const auto v = VisibleTabs();
    int tab = -1;
    for (size_t t = 0; t < v.size(); ++t)
        if (v[t] == active_) tab = int(t);
    // Without a tab for the active page the bar keeps its old current index, and only the painting
    // hides it.
    if (tab >= 0) bar_->setCurrentIndex(tab);
    bar_->SetNoSelection(tab < 0);
    rebuilding_ = false;
}

// Qt passes -1 for a click beside the tabs; PageAtTab returns -1 for it and nothing happens.
void PageControl::OnTabClicked(int tab) {
    const int page = PageAtTab(tab);
    if (page >= 0) Activate(page);
}
