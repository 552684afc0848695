/*
 * Runs the Settings page by passing operator input and detector data to three rule objects,
 * editor_, osc_ and counter_, and copying their state back to the widgets. Handlers change the
 * rule object first and then call RenderEditor, RenderCounter or RenderControls, so the widgets
 * follow the rules and not the reverse. The model osc_ reaches the clock, tables, poll values and
 * log through Env, and reports back through its Changed and PointDrawn callbacks. Detector values
 * are read from the Shell's PollCycle, and Apply puts its commands into that same object.
 */
#include "RangePage.h"
#include "FactoryTables.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PollCycle.h"
#include "Shell.h"
#include "TrafficLog.h"
#include "WalkTestPanel.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The oscillogram's view of the window.
class RangePage::Env : public OscEnv {
public:
    // Runs while RangePage is still initialising its members: shell_ is bound by then, but editor_
    // and osc_ are not built yet. So it may only store the references; the other methods wait
    // until osc_ calls them.
    explicit Env(RangePage& page) : page_(page), shell_(page.shell_) {}
    double Now() const override { return shell_.Now(); }
    DetectorValues& Values() override { return shell_.Poll().Values; }
    double PL(int c) const override { return shell_.Tables().TablePPThreshold(c); }
    double LL(int c) const override { return shell_.Tables().TableMPThreshold(c); }
    double HL(int c) const override { return shell_.Tables().TableBPThreshold(c); }
    int MarkMode() const override { return page_.thresholdsMode_; }
    bool Special2Selected() const override { return page_.editor_.Special2Selected(); }
    QString SelectFilterText() const override { return page_.selectFilterText_; }
    double OscPointTime() const override { return shell_.OscPointTime(); }
    void SetOscPointTime(double d) override { shell_.SetOscPointTime(d); }
    int CountsPerSec() const override { return shell_.CountsPerSec(); }
    void SetCountsPerSec(int n) override { shell_.SetCountsPerSec(n); }
    void CheckThresholdFrame() override { page_.CheckThresholdFrame(); }
    bool LogOn() const override { return shell_.Log().LogEnabled; }
    void WriteLog(const QString& text) override { shell_.Log().WriteLog(text); }
    void UpdateNote() override { shell_.UpdateNote(); }

private:
    RangePage& page_;
    Shell& shell_;
};

namespace {
// Tests isHidden(), the widget's own flag, because isVisible() is false for every child while the
// page itself is not shown. Equality means the wanted state differs from the present one: hidden
// and wanted visible, or the reverse.
void Show(QWidget* w, bool visible) {
    if (w->isHidden() == visible) w->setVisible(visible);
}
} // namespace

RangePage::RangePage(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), env_(std::make_unique<Env>(*this)),
      editor_([this](int d) { return shell_.Tables().TableZoneSens(d); }), osc_(*env_) {
    setObjectName(QStringLiteral("tsRange"));
    BuildEditor();
    BuildCounter();
    chRange = new OscillogramChart(osc_, this);
    // Has no parent until the window places it, and may then be deleted by its new owner. The
    // QPointer turns null in that case, which the destructor relies on.
    controls_ = new OscillogramControls;
    controls_->hide();

    auto* top = new QHBoxLayout;
    top_ = top;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(gbRange, 0, Qt::AlignLeft);
    top->addWidget(gbTrv, 0, Qt::AlignTop | Qt::AlignLeft);
    top->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->addLayout(top);
    walkPanel = new WalkTestPanel([this] { return shell_.Now(); },
                                  [this] { return double(osc_.OscPointCount); }, this);
    page->addWidget(walkPanel);
    page->addWidget(chRange, 1);
    page->addLayout(BuildFileRow());

    ConnectControls();
    // Set only now because both callbacks use widgets built above. They capture this, so the
    // destructor clears them before it takes the chart away.
    osc_.Changed = [this] { chRange->RequestFrame(); };
    osc_.PointDrawn = [this](const OscSample& s) { walkPanel->Point(s); };
    connect(chRange, &OscillogramChart::Resized, this, [this](int) { RecalcMaxPointsPerPage(); });
    RenderEditor();
    RenderCounter();
    RenderControls();
}

RangePage::~RangePage() {
    osc_.Changed = nullptr;
    osc_.PointDrawn = nullptr;
    delete chRange; // it draws osc_, which goes before the children
    chRange = nullptr;
    if (controls_ && !controls_->parent()) delete controls_.data();
}

void RangePage::SetRecordStatus(const QString& text) {
    lRecordStatus->setText(text);
}

void RangePage::SetProfileStatus(const QString& text) {
    lProfileStatus->setText(text);
}

// The count label is in no layout, so its position is computed from the font: a caption 50 px wide
// puts it at x = 58. The width is reserved for five digits, so the label need not move as the
// count grows from 0 to 99999.
void RangePage::PlaceTrvCount() {
    const QFontMetrics fm = gbTrv->fontMetrics();
    const int captionEnd = fm.horizontalAdvance(gbTrv->title()) + 8;
    lTrvNumberRange->setGeometry(captionEnd, 0, fm.horizontalAdvance(QStringLiteral("00000")) + 8,
                                 fm.height());
}

// The mismatch frame and the count label lie outside the layouts and must be moved by hand
// whenever their neighbours move or change font. The event is passed on, so the watched widget
// still handles it.
bool RangePage::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == thresholdsBox_ || watched == sensBox_) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceThresholdFrame();
    if (watched == gbTrv && event->type() == QEvent::FontChange) PlaceTrvCount();
    return QWidget::eventFilter(watched, event);
}

// --- Rendering of the rules' state ---------------------------------------

void RangePage::RenderEditor() {
    // Refills a list only when its length changes. Refilling disturbs the combo's current index,
    // so this must come before render, which sets the index again.
    auto items = [](QComboBox* cb, int count, const std::function<QString(int)>& text) {
        if (cb->count() == count) return;
        cb->clear();
        for (int i = 0; i < count; ++i)
            cb->addItem(text(i));
    };
    // Index i stands for (i + 1) * 10 metres: index 0 shows 10 and index 29 shows 300.
    items(cbDistRange, editor_.Dist.count, [](int i) { return QString::number((i + 1) * 10); });
    items(cbRegulRange, editor_.Regul.count, [](int i) { return MethodTexts().value(i); });

    auto render = [](QComboBox* cb, QLabel* label, const EditorList& l) {
        // A selection the widget cannot show becomes -1, a blank list: index 7 in a list of 5
        // items, for example. The index in editor_ is left as it is.
        const int index = l.HasSelection() && l.index < cb->count() ? l.index : -1;
        if (cb->currentIndex() != index) cb->setCurrentIndex(index);
        // The attribute says "disabled", so being equal to l.enabled means that widget and rule
        // disagree.
        if (cb->testAttribute(Qt::WA_Disabled) == l.enabled) cb->setEnabled(l.enabled);
        Show(cb, l.visible);
        if (label) Show(label, l.visible);
    };
    render(cbDistRange, nullptr, editor_.Dist);
    render(cbRegulRange, nullptr, editor_.Regul);
    render(cbRangeSens, lRangeSens, editor_.Sens);
    render(cbRangePP, lRangePP, editor_.PP);
    render(cbRangeMP, lRangeMP, editor_.MP);
    render(cbRangeBP, lRangeBP, editor_.BP);
    render(cbNewMinSpeed, nullptr, editor_.MinSpeed);
    render(cbNewMaxSpeed, nullptr, editor_.MaxSpeed);
    render(cbNewAddress, lNewAddress, editor_.Address);
    render(cbNewLetter, lNewLetter, editor_.Letter);
    lNewLetter->setEnabled(editor_.Letter.enabled);
    btnApplyRange->setEnabled(editor_.ApplyEnabled);
    btnCancelRange->setEnabled(editor_.CancelEnabled);
    PlaceThresholdFrame();
}

// The frame goes to sensBox_ only when all three threshold lists are hidden and the sensitivity
// list is visible; in every other case, even with nothing visible, it goes to thresholdsBox_. Both
// boxes and the frame are children of gbRange, so the geometry can be copied without conversion.
void RangePage::PlaceThresholdFrame() {
    const bool lists = editor_.PP.visible || editor_.MP.visible || editor_.BP.visible;
    const QWidget* around = lists || !editor_.Sens.visible ? thresholdsBox_ : sensBox_;
    shWrongThresholds->setGeometry(around->geometry());
}

void RangePage::RenderCounter() {
    if (lTrvNumberRange->text() != counter_.Text) lTrvNumberRange->setText(counter_.Text);
    lTrvNumberRange->setEnabled(counter_.LabelEnabled);
    btnClearTrvRange->setEnabled(counter_.ClearEnabled);
    // setChecked does not emit `clicked`, the signal ConnectControls listens to, so this cannot
    // re-enter chbSaveTrvRangeClick.
    if (chbSaveTrvRange->isChecked() != counter_.Checked)
        chbSaveTrvRange->setChecked(counter_.Checked);
}

void RangePage::RenderControls() {
    controls_->Render(osc_);
}

// --- Hooks ---------------------------------------------------------------

void RangePage::InitOscillogram() {
    osc_.InitialState(chRange->width());
    RenderControls();
}

void RangePage::LoadThresholdLists(const RangeLists& lists) {
    const std::pair<QComboBox*, const QStringList*> all[] = {{cbRangeSens, &lists.Sens},
                                                             {cbRangePP, &lists.PP},
                                                             {cbRangeMP, &lists.MP},
                                                             {cbRangeBP, &lists.BP}};
    for (const auto& [cb, items] : all) {
        cb->clear();
        cb->addItems(*items);
    }
    // The editor must know the new lengths before RenderEditor runs. Refilling the combos lost
    // their selection, and RenderEditor restores it from editor_.
    editor_.SetThresholdListCounts(int(lists.Sens.size()), int(lists.PP.size()));
    RenderEditor();
}

void RangePage::ShowIdentityControls() {
    // Every type-6 packet runs this; the widgets change only with the identity.
    const DetectorValues& v = shell_.Poll().Values;
    // Only these two flags are compared, so if ShowIdentity comes to change another field, add it
    // here or the widgets will lag until the next RenderEditor.
    const bool letter = editor_.Letter.enabled, address = editor_.Address.visible;
    editor_.ShowIdentity(v.dev(), v.out());
    if (letter != editor_.Letter.enabled || address != editor_.Address.visible) RenderEditor();
}

void RangePage::tsRangeShow() {
    shell_.SetOscPointTime(shell_.Now());
    gbTrv->show();
    controls_->show();
    editor_.SelectFromDetector(shell_.Poll().Values);
    shell_.Poll().RequestState(0);
    btnCancelRangeClick();
    UpdateOscillogram();
    // Must follow btnCancelRangeClick, which discards edits and would undo the repair. When it
    // returns true the page applies the settings by itself, with no press of the button.
    if (editor_.RepairAddress(shell_.Poll().Values)) {
        RenderEditor();
        btnApplyRangeClick();
    }
    chbAutoYScaleClick();
    RecalcMaxPointsPerPage();
}

void RangePage::tsRangeHide() {
    walkPanel->Stop(); // its crossing cannot be watched from another page
    // The box keeps its place in the layout while hidden (see KeepPlace), so the editor beside it
    // does not shift.
    gbTrv->hide();
    controls_->hide();
}

void RangePage::UpdateOscillogram() {
    osc_.UpdateOscillogram();
    walkPanel->Tick(); // also while the trace is paused
    RenderControls();  // "Show until alarm" may have pressed Pause
}

// Called by osc_ through Env. The decision takes in the detector values, whether the state and
// sensitivity commands still await an answer, and whether a threshold list is open.
void RangePage::CheckThresholdFrame() {
    const PollCycle& p = shell_.Poll();
    const bool dropped =
        cbRangePP->DroppedDown() || cbRangeMP->DroppedDown() || cbRangeBP->DroppedDown();
    Show(shWrongThresholds,
         editor_.MismatchFrameVisible(p.Values, p.StateCmd.awaiting, p.SensCmd.awaiting, dropped));
}

void RangePage::CountAlarm() {
    const DetectorValues& v = shell_.Poll().Values;
    const bool active = shell_.ActivePage() == PageId::Range;
    // Mind the argument order: State takes the new state first, CountAlarm on the next line the
    // previous one first. The counter is called on any page and is told whether this one is
    // active.
    if (active) walkPanel->State(v.state(), v.prev_state());
    if (counter_.CountAlarm(v.prev_state(), v.state(), active)) RenderCounter();
}

// --- gbRange -------------------------------------------------------------

void RangePage::Choose(EditorList& list, int index) {
    // Shared by the seven lists that have no rule of their own: thresholds, speeds, address and
    // letter. The index is stored first so that OtherChange sees the new choice.
    list.index = index;
    editor_.OtherChange();
    RenderEditor();
}

// Expects the new index in editor_.Regul already, where the `activated` handler puts it; the Dist
// and Sens handlers below work the same way.
void RangePage::cbRegulRangeChange() {
    editor_.RegulChange(shell_.Poll().Values);
    RenderEditor();
}

void RangePage::cbDistRangeChange() {
    editor_.DistChange(shell_.Poll().Values);
    RenderEditor();
}

void RangePage::cbRangeSensChange() {
    editor_.SensChange();
    RenderEditor();
}

void RangePage::btnCancelRangeClick() {
    // Cancel discards every edit, the speeds' and the address's too.
    editor_.SelectFromDetector(shell_.Poll().Values);
    editor_.Load(shell_.Poll().Values);
    RenderEditor();
}

void RangePage::btnApplyRangeClick() {
    emit ApplyClicked();
    PollCycle& p = shell_.Poll();
    // When nothing was queued the walk test is not told of a change.
    if (p.QueueSettings(editor_.Apply(p.Values)) > 0) walkPanel->SettingsChanged();
    chbAutoYScaleClick();
    RenderEditor();
}

// --- gbTrv ---------------------------------------------------------------

void RangePage::chbSaveTrvRangeClick() {
    // The counter has the last word: RenderCounter writes its Checked back to the box, whatever
    // the click had set.
    counter_.SaveClick(chbSaveTrvRange->isChecked());
    RenderCounter();
}

void RangePage::btnClearTrvRangeClick() {
    counter_.ClearClick();
    RenderCounter();
}

void RangePage::actSaveTrvExecute() {
    if (shell_.ActivePage() != PageId::Range) return;
    // Changing the box in code does not emit `clicked`, so the handler is called explicitly below.
    chbSaveTrvRange->setChecked(!chbSaveTrvRange->isChecked());
    chbSaveTrvRangeClick();
}

void RangePage::actClearExecute() {
    // The key does not go through the button, so the button's disabled state has to be checked
    // here.
    if (shell_.ActivePage() != PageId::Range || !counter_.ClearEnabled) return;
    btnClearTrvRangeClick();
}

// --- Oscillogram ---------------------------------------------------------

void RangePage::chbAutoYScaleClick() {
    // Does not change the setting itself: the check box stores it through SetAutoYScale before
    // calling this, while tsRangeShow and Apply call it with the setting as it stands.
    osc_.AutoYScaleClick();
    RenderControls();
}

void RangePage::actAutoYScaleExecute() {
    osc_.ToggleAutoYScale();
    RenderControls();
}

void RangePage::actPlayChangeExecute() {
    osc_.PlayChange();
    RenderControls();
}

void RangePage::sbLeftAxisUpClick() {
    osc_.LeftAxisUpClick();
    RenderControls();
}

void RangePage::sbLeftAxisDownClick() {
    osc_.LeftAxisDownClick();
    RenderControls();
}

void RangePage::sbBottomAxisSlowClick() {
    osc_.BottomAxisSlowClick(chRange->width());
    RenderControls();
}

void RangePage::sbBottomAxisFastClick() {
    osc_.BottomAxisFastClick(chRange->width());
    RenderControls();
}

// Depends on the chart's width, hence the call on each resize. SetSelectFilterText only stores its
// text, so a new rate enters this calculation at the next call.
void RangePage::RecalcMaxPointsPerPage() {
    osc_.RecalcMaxPointsPerPage(chRange->width());
}
