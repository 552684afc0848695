/*
 * Builds the walk-test controls and keeps them in step with model_, which holds the plan, the
 * results and the running state. User actions go to model_, plan edits are then written by
 * SavePlan, and model_.Changed leads back to Render, which redraws table, spin boxes, buttons and
 * verdict. Render writes to widgets whose change signals are connected here, so rendering_ tells
 * those handlers to ignore it. lastRunning_ carries the running crossing from one Render to the
 * next, which is how the end of a crossing is noticed. Nothing is saved until LoadPlan has
 * supplied a path.
 */
#include "WalkTestPanel.h"
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // In a dialog, an auto-default button would be pressed by Enter.
    b->setAutoDefault(false);
    // Keys belong to the action list; a click leaves the focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// NaN shows as dashes. Other numbers follow the default locale: 12.34 with one decimal reads
// "12.3" in English and "12,3" in German.
QString Num(double v, int decimals) {
    return std::isnan(v) ? QStringLiteral("---") : QLocale().toString(v, 'f', decimals);
}

// Background and text colours of a result, so it reads in colour and in words.
void Paint(QTableWidgetItem* item, WalkVerdict v, const UiPalette& palette) {
    // Index into palette.walkResults, whose order must stay detected, marginal, missed.
    int i = 0;
    switch (v) {
    case WalkVerdict::Detected:
        i = 0;
        break;
    case WalkVerdict::Marginal:
        i = 1;
        break;
    case WalkVerdict::Missed:
        i = 2;
        break;
    default:
        // Items are reused from one Render to the next, so the colours of an earlier result must
        // be cleared; an invalid QVariant returns the cell to the view's own colours.
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(Qt::ForegroundRole, QVariant());
        return;
    }
    const StateColor& c = palette.walkResults[i];
    // fromRgb ignores the alpha byte, so both colours come out opaque.
    item->setBackground(QColor::fromRgb(c.background.Argb()));
    item->setForeground(QColor::fromRgb(c.font.Argb()));
}

} // namespace

WalkTestPanel::WalkTestPanel(std::function<double()> now, std::function<double()> nextX,
                             QWidget* parent)
    : QGroupBox(tr("Walk test <F12>"), parent), now_(std::move(now)), nextX_(std::move(nextX)) {
    setObjectName(QStringLiteral("gbWalkTest"));
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(4, 2, 4, 4);
    panel->setSpacing(2);
    auto* outer = new QHBoxLayout;
    outer->setSpacing(6);
    panel->addLayout(outer);

    sgWalk = new QTableWidget(0, ColCount, this);
    sgWalk->setObjectName(QStringLiteral("sgWalk"));
    sgWalk->setHorizontalHeaderLabels({tr("#"), tr("Crossing"), tr("Result"), tr("Alarm, s"),
                                       tr("Peak, %"), tr("Threshold"), tr("Margin")});
    // Indexed by Column, so the order must follow the enum. The header items the loop touches
    // exist because setHorizontalHeaderLabels has already created them.
    const QString tips[ColCount] = {
        QString(),
        tr("Where and how to cross the zone; double-click to rename"),
        tr("Detected, marginal (detected with less margin than the limit) or missed (no alarm)"),
        tr("Seconds from the start of the crossing to the alarm"),
        tr("The signal's furthest excursion, in % of the average level"),
        tr("The threshold that fired, at its level in %"),
        tr("How far the peak went past the threshold, in percentage points")};
    for (int i = 0; i < ColCount; ++i)
        sgWalk->horizontalHeaderItem(i)->setToolTip(tips[i]);
    sgWalk->verticalHeader()->hide();
    sgWalk->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgWalk->setSelectionMode(QAbstractItemView::SingleSelection);
    sgWalk->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    sgWalk->setWordWrap(false);
    QHeaderView* h = sgWalk->horizontalHeader();
    // Sets the mode of the whole header, so the exception for ColName has to come after it.
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(ColName, QHeaderView::Stretch);
    sgWalk->verticalHeader()->setDefaultSectionSize(sgWalk->fontMetrics().height() + 4);
    // A few rows in sight; more scroll, so the chart keeps its room.
    sgWalk->setMinimumHeight(5 * (sgWalk->fontMetrics().height() + 4));
    // No taller than that unless there is room to spare: the chart below has
    // the stretch.
    sgWalk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    outer->addWidget(sgWalk, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    btnWalkStart = Button(this, "btnWalkStart", tr("Start crossing <Ctrl-T>"));
    btnWalkQuiet = Button(this, "btnWalkQuiet", tr("Quiet check"));
    btnWalkStop = Button(this, "btnWalkStop", tr("Stop"));
    btnWalkAdd = Button(this, "btnWalkAdd", tr("Add crossing"));
    btnWalkRemove = Button(this, "btnWalkRemove", tr("Remove crossing"));
    for (QPushButton* b : {btnWalkStart, btnWalkQuiet, btnWalkStop})
        side->addWidget(b);
    auto* edits = new QHBoxLayout;
    edits->addWidget(btnWalkAdd);
    edits->addWidget(btnWalkRemove);
    side->addLayout(edits);

    auto* form = new QGridLayout;
    form->setVerticalSpacing(1);
    seWalkTimeout = new QSpinBox(this);
    seWalkTimeout->setObjectName(QStringLiteral("seWalkTimeout"));
    // The range is set before valueChanged is connected, so a value clamped here does not reach
    // the model as an edit.
    seWalkTimeout->setRange(int(WalkPlan::kMinTimeout), int(WalkPlan::kMaxTimeout));
    seWalkMargin = new QDoubleSpinBox(this);
    seWalkMargin->setObjectName(QStringLiteral("seWalkMargin"));
    seWalkMargin->setRange(0, WalkPlan::kMaxMarginLimit);
    seWalkMargin->setDecimals(1);
    seWalkQuiet = new QSpinBox(this);
    seWalkQuiet->setObjectName(QStringLiteral("seWalkQuiet"));
    seWalkQuiet->setRange(int(WalkPlan::kMinQuiet), int(WalkPlan::kMaxQuiet));
    form->addWidget(new QLabel(tr("Time-out, s:"), this), 0, 0);
    form->addWidget(seWalkTimeout, 0, 1);
    form->addWidget(new QLabel(tr("Margin limit, points:"), this), 1, 0);
    form->addWidget(seWalkMargin, 1, 1);
    form->addWidget(new QLabel(tr("Quiet check, s:"), this), 2, 0);
    form->addWidget(seWalkQuiet, 2, 1);
    side->addLayout(form);
    lWalkVerdict = new QLabel(this);
    lWalkVerdict->setObjectName(QStringLiteral("lWalkVerdict"));
    lWalkVerdict->setWordWrap(true);
    // The texts can hold crossing names typed by the user; as plain text, markup in them is shown
    // literally.
    lWalkVerdict->setTextFormat(Qt::PlainText);
    lWalkStatus = new QLabel(this);
    lWalkStatus->setObjectName(QStringLiteral("lWalkStatus"));
    lWalkStatus->setWordWrap(true);
    lWalkStatus->setTextFormat(Qt::PlainText);
    panel->addWidget(lWalkVerdict);
    panel->addWidget(lWalkStatus);
    side->addStretch(1);
    // 210 pixels, or what longer button texts need.
    side->addSpacerItem(new QSpacerItem(210, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* sideBox = new QWidget(this);
    // Installing the layout moves the widgets created with the panel as parent into sideBox, whose
    // fixed width policy then holds for the entire column.
    sideBox->setLayout(side);
    side->setContentsMargins(0, 0, 0, 0);
    sideBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    outer->addWidget(sideBox);

    connect(btnWalkStart, &QPushButton::clicked, this, [this] { StartCrossing(); });
    connect(btnWalkQuiet, &QPushButton::clicked, this, [this] { StartQuiet(); });
    connect(btnWalkStop, &QPushButton::clicked, this, [this] { Stop(); });
    connect(btnWalkAdd, &QPushButton::clicked, this, [this] {
        if (!model_.Add(tr("Crossing %1").arg(model_.Crossings().size() + 1))) return;
        SavePlan();
        // The new row must already be in the table, which depends on Add having raised
        // model_.Changed and so run Render. The name is then opened for editing at once.
        sgWalk->setCurrentCell(int(model_.Crossings().size()) - 1, ColName);
        sgWalk->editItem(sgWalk->currentItem());
    });
    connect(btnWalkRemove, &QPushButton::clicked, this, [this] {
        if (model_.Remove(sgWalk->currentRow())) SavePlan();
    });
    connect(sgWalk, &QTableWidget::cellChanged, this, &WalkTestPanel::NameEdited);
    connect(seWalkTimeout, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        // Render also sets this box; without the test, showing a loaded plan would write it
        // straight back to its file. The two handlers below do the same.
        if (rendering_) return;
        model_.SetTimeout(v);
        SavePlan();
    });
    connect(seWalkMargin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (rendering_) return;
        model_.SetMarginLimit(v);
        SavePlan();
    });
    connect(seWalkQuiet, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (rendering_) return;
        model_.SetQuietSeconds(v);
        SavePlan();
    });
    model_.Changed = [this] { Render(); };
    // Fills the rows first, because setCurrentCell can select only a row that exists.
    Render();
    sgWalk->setCurrentCell(0, ColName);
    hide();
}

// Takes over whatever plan the reader returns, even when it also reports an error. The status is
// set after SetPlan, since a Render raised by it may write to the same label.
void WalkTestPanel::LoadPlan(const QString& path) {
    planPath_ = path;
    const WalkPlanRead r = ReadWalkPlan(path);
    model_.SetPlan(r.plan);
    lWalkStatus->setText(r.error);
    sgWalk->setCurrentCell(0, ColName);
}

// Does nothing before LoadPlan has given a path. Otherwise the outcome of the write replaces the
// status text, so callers that want their own message must set it afterwards.
void WalkTestPanel::SavePlan() {
    if (planPath_.isEmpty()) return;
    lWalkStatus->setText(WriteWalkPlan(planPath_, model_.Plan()).Message());
}

void WalkTestPanel::SetPalette(const UiPalette& palette) {
    // Kept as a pointer and read at each Render, so the palette must outlive the panel or its
    // replacement by another call.
    palette_ = &palette;
    Render();
}

void WalkTestPanel::Toggle() {
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // surrounding page is out of sight, and toggling there would never hide it.
    setVisible(isHidden());
}

// The shortcut can arrive while the button is disabled, so a running check is answered with a
// message. The row is the selected one, else the next not walked, else 0; the status names it only
// once Start has accepted it, which also guards the index into Crossings.
void WalkTestPanel::StartCrossing() {
    if (model_.Running()) {
        lWalkStatus->setText(
            tr("A crossing or the quiet check is under way: wait for it or Stop."));
        return;
    }
    show();
    int row = sgWalk->currentRow();
    if (row < 0) row = model_.NextToWalk();
    if (row < 0) row = 0;
    if (model_.Start(row, now_(), nextX_()))
        lWalkStatus->setText(tr("Walk \"%1\" now; the crossing ends at the alarm or after %2 s.")
                                 .arg(model_.Crossings()[size_t(row)].name)
                                 .arg(model_.Plan().timeoutSeconds));
}

void WalkTestPanel::StartQuiet() {
    if (model_.Running()) return;
    show();
    if (model_.StartQuiet(now_(), nextX_()))
        lWalkStatus->setText(
            tr("Keep everybody out of the zone for %1 s.").arg(model_.Plan().quietSeconds));
}

void WalkTestPanel::Stop() {
    if (!model_.Running()) return;
    model_.Stop();
    // Set after model_.Stop, because a Render raised by it sees the crossing end and may put a
    // result line here.
    lWalkStatus->setText(tr("Stopped: nothing was kept of it."));
}

void WalkTestPanel::NameEdited(int row, int column) {
    // Render writes names too, and those must not come back as renames.
    if (rendering_ || column != ColName) return;
    QTableWidgetItem* item = sgWalk->item(row, column);
    if (!item) return;
    if (model_.Rename(row, item->text())) {
        SavePlan();
        return;
    }
    lWalkStatus->setText(
        tr("A crossing needs a name of 1 to %1 characters.").arg(WalkPlan::kMaxNameLength));
    Render(); // the name it had
}

void WalkTestPanel::RenderRow(int row, const WalkCrossing& c) {
    auto cell = [&](int column, const QString& text, bool editable = false) {
        QTableWidgetItem* item = sgWalk->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            sgWalk->setItem(row, column, item);
        }
        // A new QTableWidgetItem is editable by default, so the flags are narrowed for each column
        // and only the name keeps editing.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) f |= Qt::ItemIsEditable;
        if (item->flags() != f) item->setFlags(f);
        // Relies on the enum order: ColTime and the columns after it hold figures and are
        // right-aligned.
        if (column >= ColTime) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Unchanged text is left alone, which spares the view a change signal and a repaint.
        if (item->text() != text) item->setText(text);
        return item;
    };
    cell(ColNumber, QString::number(row + 1));
    cell(ColName, c.name, true)->setToolTip(c.name);
    QString result = WalkTest::VerdictText(c.verdict);
    if (c.oldSettings) result += QStringLiteral(" *");
    QTableWidgetItem* r = cell(ColResult, result);
    Paint(r, c.verdict, *palette_);
    r->setToolTip(c.oldSettings ? tr("Walked with the settings before the last change")
                                : QString());
    cell(ColTime, Num(c.secondsToAlarm, 1));
    cell(ColPeak, Num(c.peak, 1));
    cell(ColThreshold,
         c.threshold == WalkLevel::None
             ? QStringLiteral("---")
             : WalkLevelName(c.threshold) + QStringLiteral("  ") + Num(c.thresholdLevel, 1));
    cell(ColMargin, Num(c.margin, 1));
}

void WalkTestPanel::Render() {
    // Must stay set across the widget writes below. A nested Render would clear it early, so
    // nothing called from here may start another.
    rendering_ = true;
    const auto& all = model_.Crossings();
    if (sgWalk->rowCount() != int(all.size())) sgWalk->setRowCount(int(all.size()));
    for (size_t i = 0; i < all.size(); ++i)
        RenderRow(int(i), all[i]);
    const WalkPlan& p = model_.Plan();
    if (seWalkTimeout->value() != int(p.timeoutSeconds))
        seWalkTimeout->setValue(int(p.timeoutSeconds));
    if (seWalkMargin->value() != p.marginLimit) seWalkMargin->setValue(p.marginLimit);
    if (seWalkQuiet->value() != int(p.quietSeconds)) seWalkQuiet->setValue(int(p.quietSeconds));
    const bool running = model_.Running();
    btnWalkStart->setEnabled(!running && !all.empty());
    btnWalkQuiet->setEnabled(!running);
    btnWalkStop->setEnabled(running);
    btnWalkAdd->setEnabled(int(all.size()) < WalkPlan::kMaxCrossings);
    btnWalkRemove->setEnabled(!all.empty());
    const QString verdict = model_.VerdictLine();
    if (lWalkVerdict->text() != verdict) lWalkVerdict->setText(verdict);
    // A crossing just ended: the next one not walked is selected for Ctrl+T.
    const int runningNow = model_.RunningCrossing();
    // Detects the change from running to not running. If the second crossing ends, lastRunning_ is
    // 1 and runningNow negative: the search for the next row starts from 1 and the status reports
    // row 1. With nothing left to walk the selection stays.
    if (lastRunning_ >= 0 && runningNow < 0) {
        const int next = model_.NextToWalk(lastRunning_);
        if (next >= 0) sgWalk->setCurrentCell(next, ColName);
        // The list may have become shorter since the last Render, so the old index is checked; the
        // reference keeps the chosen copy alive to the end of the block.
        const WalkCrossing& c =
            all.size() > size_t(lastRunning_) ? all[size_t(lastRunning_)] : WalkCrossing();
        if (c.verdict != WalkVerdict::NotWalked)
            lWalkStatus->setText(tr("%1: %2.").arg(c.name, WalkTest::VerdictText(c.verdict)));
    }
    // Updated after the comparison, so one ending is reported once.
    lastRunning_ = runningNow;
    rendering_ = false;
}
