// The Settings page's controls: built, laid out, sized to their texts and
// connected to their handlers (in RangePage.cpp).
#include "FactoryTables.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PollCycle.h"
#include "RangePage.h"
#include "Shell.h"
#include "StatusTexts.h"
#include "TrafficLog.h"
#include "UiPalette.h"
#include "WalkTestPanel.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <map>

namespace {
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QLabel* ThresholdLabel(QWidget* parent, const char* name, const QString& text, RgbColor colour) {
    QLabel* l = Label(parent, name, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour.Argb()));
    l->setPalette(p);
    return l;
}

template <class Combo = QComboBox>
Combo* List(QWidget* parent, const char* name, const QStringList& items = {}) {
    auto* c = new Combo(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// A control the setup method or the model hides keeps its place, so the
// editor's arrangement and the window's size stay the same in every method.
void KeepPlace(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// The width a drop-down list needs to show each of `texts` whole, on its font
// and style, measured as the list measures its own items: by the drawn
// extent of the text, which passes its advance by a pixel on some fonts and
// scales (the glyphs' ink rounded out at fractional positions) and falls
// short of it on others.
int ListWidthFor(const QComboBox* cb, const QStringList& texts) {
    const QFontMetrics fm = cb->fontMetrics();
    int w = 0;
    for (const QString& t : texts)
        w = std::max(w, fm.boundingRect(t).width());
    QStyleOptionComboBox opt;
    opt.initFrom(cb);
    opt.editable = cb->isEditable();
    opt.frame = cb->hasFrame();
    const QSize contents(w, std::max(qCeil(QFontMetricsF(cb->font()).height()), 14) + 2);
    return cb->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, cb).width();
}
} // namespace

const QStringList& RangePage::MethodTexts() {
    static const QStringList texts = {tr("Auto"), tr("Manual"), tr("Special 1-PL,LL,HL"),
                                      tr("Special 2-HL")};
    return texts;
}

void DropList::showPopup() {
    dropped_ = true;
    // A popup closed as a window (QWidget::close, as the application does to
    // open popups) never passes hidePopup: follow the popup itself.
    QWidget* popup = view()->window();
    popup->removeEventFilter(this);
    popup->installEventFilter(this);
    QComboBox::showPopup();
}

void DropList::hidePopup() {
    QComboBox::hidePopup();
    dropped_ = false;
}

bool DropList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->window()) {
        if (event->type() == QEvent::Show) dropped_ = true;
        if (event->type() == QEvent::Hide) dropped_ = false;
    }
    return QComboBox::eventFilter(watched, event);
}

void RangePage::BuildEditor() {
    gbRange = new QGroupBox(tr("Thresholds"), this);
    gbRange->setObjectName(QStringLiteral("gbRange"));
    auto* g = new QGridLayout(gbRange);
    editorGrid_ = g;
    g->setContentsMargins(4, 2, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);

    // The mismatch frame stands behind the threshold lists, or behind the
    // sensitivity list in Manual, where that list alone carries the thresholds.
    shWrongThresholds = new QFrame(gbRange);
    shWrongThresholds->setObjectName(QStringLiteral("shWrongThresholds"));
    PaintThresholdFrame(PaletteOf(PaletteKind::Indoor));
    shWrongThresholds->hide();

    cbDistRange = List(gbRange, "cbDistRange");
    cbRegulRange = List(gbRange, "cbRegulRange");
    g->addWidget(Label(gbRange, nullptr, tr("Zone length, m:")), 0, 0);
    g->addWidget(cbDistRange, 1, 0);
    g->addWidget(Label(gbRange, nullptr, tr("Setup method:")), 0, 1);
    g->addWidget(cbRegulRange, 1, 1);
    sensBox_ = new QWidget(gbRange);
    auto* sb = new QGridLayout(sensBox_);
    sb->setContentsMargins(4, 0, 4, 3);
    sb->setVerticalSpacing(1);
    cbRangeSens = List(sensBox_, "cbRangeSens");
    lRangeSens = Label(sensBox_, "lRangeSens", tr("Sensitivity:"));
    sb->addWidget(lRangeSens, 0, 0);
    sb->addWidget(cbRangeSens, 1, 0);
    g->addWidget(sensBox_, 0, 2, 2, 1);

    thresholdsBox_ = new QWidget(gbRange);
    auto* th = new QGridLayout(thresholdsBox_);
    th->setContentsMargins(4, 0, 4, 3);
    th->setHorizontalSpacing(4);
    th->setVerticalSpacing(1);
    const UiPalette& indoor = PaletteOf(PaletteKind::Indoor);
    lRangePP = ThresholdLabel(thresholdsBox_, "lRangePP", tr("PL:"), indoor.thresholdPL);
    lRangeMP = ThresholdLabel(thresholdsBox_, "lRangeMP", tr("LL:"), indoor.thresholdLL);
    lRangeBP = ThresholdLabel(thresholdsBox_, "lRangeBP", tr("HL:"), indoor.thresholdHL);
    cbRangePP = List<DropList>(thresholdsBox_, "cbRangePP");
    cbRangeMP = List<DropList>(thresholdsBox_, "cbRangeMP");
    cbRangeBP = List<DropList>(thresholdsBox_, "cbRangeBP");
    th->addWidget(lRangePP, 0, 0);
    th->addWidget(cbRangePP, 1, 0);
    th->addWidget(lRangeMP, 0, 1);
    th->addWidget(cbRangeMP, 1, 1);
    th->addWidget(lRangeBP, 0, 2);
    th->addWidget(cbRangeBP, 1, 2);
    shWrongThresholds->lower();
    thresholdsBox_->installEventFilter(this);
    sensBox_->installEventFilter(this);
    g->addWidget(thresholdsBox_, 0, 3, 2, 1);

    cbNewMinSpeed = List(gbRange, "cbNewMinSpeed",
                         {QStringLiteral("0,1"), QStringLiteral("0,2"), QStringLiteral("0,3"),
                          QStringLiteral("0,4")});
    cbNewMaxSpeed =
        List(gbRange, "cbNewMaxSpeed",
             {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")});
    QStringList addresses;
    for (int a = 1; a <= RangeEditor::AddressCount; ++a)
        addresses << QString::number(a);
    cbNewAddress = List(gbRange, "cbNewAddress", addresses);
    cbNewLetter =
        List(gbRange, "cbNewLetter",
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    lNewAddress = Label(gbRange, "lNewAddress", tr("Addr:"));
    lNewLetter = Label(gbRange, "lNewLetter", tr("Unit ID:"));
    g->addWidget(Label(gbRange, nullptr, tr("Vmin:")), 0, 4);
    g->addWidget(cbNewMinSpeed, 1, 4);
    g->addWidget(Label(gbRange, nullptr, tr("Vmax:")), 0, 5);
    g->addWidget(cbNewMaxSpeed, 1, 5);
    g->addWidget(lNewAddress, 0, 6);
    g->addWidget(cbNewAddress, 1, 6);
    g->addWidget(lNewLetter, 0, 7);
    g->addWidget(cbNewLetter, 1, 7);

    btnApplyRange = new QPushButton(tr("Apply <F5>"), gbRange);
    btnApplyRange->setObjectName(QStringLiteral("btnApplyRange"));
    btnCancelRange = new QPushButton(tr("Cancel <Esc>"), gbRange);
    btnCancelRange->setObjectName(QStringLiteral("btnCancelRange"));
    for (QPushButton* b : {btnApplyRange, btnCancelRange})
        b->setAutoDefault(false);
    g->addWidget(btnApplyRange, 0, 8);
    g->addWidget(btnCancelRange, 1, 8);

    for (QWidget* w :
         std::initializer_list<QWidget*>{lRangeSens, cbRangeSens, lRangePP, cbRangePP, lRangeMP,
                                         cbRangeMP, lRangeBP, cbRangeBP, lNewAddress, cbNewAddress})
        KeepPlace(w);
    FitLists();
}

void RangePage::FitLists() {
    // Each list as wide as the longest text it can hold: the widest state's
    // size from the start, whatever the detector fills in later.
    const auto fit = [](QComboBox* cb, QStringList texts) {
        for (int i = 0; i < cb->count(); ++i)
            texts << cb->itemText(i);
        cb->setMinimumWidth(ListWidthFor(cb, texts));
    };
    fit(cbDistRange, {QStringLiteral("300")});
    fit(cbRegulRange, MethodTexts());
    fit(cbRangeSens, {QStringLiteral("100"), QLatin1String(NoValue)});
    // Whole-number thresholds from the editable tables: up to three digits.
    for (QComboBox* cb : {static_cast<QComboBox*>(cbRangePP), static_cast<QComboBox*>(cbRangeMP),
                          static_cast<QComboBox*>(cbRangeBP)})
        fit(cb, {QStringLiteral("100")});
    for (QComboBox* cb : {cbNewMinSpeed, cbNewMaxSpeed, cbNewAddress, cbNewLetter})
        fit(cb, {});
}

void RangePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitLists();
        // An empty status line keeps its place: the chart does not jump.
        if (lProfileStatus) lProfileStatus->setMinimumHeight(fontMetrics().height());
    }
}

void RangePage::BuildCounter() {
    gbTrv = new QGroupBox(tr("Alarms  "), this);
    gbTrv->setObjectName(QStringLiteral("gbTrv"));
    gbTrv->hide();
    KeepPlace(gbTrv);
    auto* v = new QVBoxLayout(gbTrv);
    v->setContentsMargins(4, 2, 4, 4);
    chbSaveTrvRange = new QCheckBox(tr("Save <F6>"), gbTrv);
    chbSaveTrvRange->setObjectName(QStringLiteral("chbSaveTrvRange"));
    btnClearTrvRange = new QPushButton(tr("Reset <F8>"), gbTrv);
    btnClearTrvRange->setObjectName(QStringLiteral("btnClearTrvRange"));
    btnClearTrvRange->setAutoDefault(false);
    v->addWidget(chbSaveTrvRange);
    v->addWidget(btnClearTrvRange);
    // The count stands on the caption line, right after "Alarms  ".
    lTrvNumberRange = new QLabel(QStringLiteral("0"), gbTrv);
    lTrvNumberRange->setObjectName(QStringLiteral("lTrvNumberRange"));
    lTrvNumberRange->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTrvCount();
    // The window's font arrives after construction: place the count again then.
    gbTrv->installEventFilter(this);
}

QLayout* RangePage::BuildFileRow() {
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // Keys belong to the action list; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnRecordRange = button("btnRecordRange", tr("Record <Ctrl-E>"));
    btnSaveProfile = button("btnSaveProfile", tr("Save profile <Ctrl-Shift-S>"));
    btnLoadProfile = button("btnLoadProfile", tr("Load profile <Ctrl-O>"));
    lRecordStatus = Label(this, "lRecordStatus", QString());
    lRecordStatus->setTextFormat(Qt::PlainText);
    // A progress or result line of the profile load, wrapped rather than cut.
    lProfileStatus = Label(this, "lProfileStatus", QString());
    lProfileStatus->setTextFormat(Qt::PlainText);
    lProfileStatus->setWordWrap(true);
    lProfileStatus->setMinimumHeight(fontMetrics().height());

    fileGrid_ = new QGridLayout;
    fileGrid_->setContentsMargins(0, 0, 0, 0);
    fileGrid_->setVerticalSpacing(1);
    PlaceFileRow();
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    rows->addLayout(fileGrid_);
    rows->addWidget(lProfileStatus);
    return rows;
}

void RangePage::PlaceFileRow() {
    QWidget* const items[] = {btnRecordRange, btnSaveProfile, btnLoadProfile, lRecordStatus};
    constexpr int n = 4;
    for (QWidget* w : items)
        fileGrid_->removeWidget(w);
    for (int c = 0; c <= n; ++c)
        fileGrid_->setColumnStretch(c, 0);
    // One row; wrapped, as many columns as the room takes, so longer button
    // texts take another row, not more than the screen's width.
    int columns = n;
    if (wrapped_) {
        const QMargins m = layout()->contentsMargins();
        const int room = room_ - m.left() - m.right();
        const int spacing = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                   Qt::Horizontal);
        for (; columns > 1; --columns) {
            int width = spacing * (columns - 1);
            for (int c = 0; c < columns; ++c) {
                int widest = 0;
                for (int i = c; i < n; i += columns)
                    widest = std::max(widest, items[i]->sizeHint().width());
                width += widest;
            }
            if (width <= room) break;
        }
    }
    // The status line takes the rest of its row and the room to the right.
    for (int i = 0; i < n; ++i) {
        const int span = i == n - 1 ? columns - i % columns + 1 : 1;
        fileGrid_->addWidget(items[i], i / columns, i % columns, 1, span);
    }
    fileGrid_->setColumnStretch(columns, 1);
}

void RangePage::ConnectControls() {
    // Operator choices only: `activated` is not emitted when the program sets a selection.
    connect(cbRegulRange, &QComboBox::activated, this, [this](int i) {
        editor_.Regul.index = i;
        cbRegulRangeChange();
    });
    connect(cbDistRange, &QComboBox::activated, this, [this](int i) {
        editor_.Dist.index = i;
        cbDistRangeChange();
    });
    connect(cbRangeSens, &QComboBox::activated, this, [this](int i) {
        editor_.Sens.index = i;
        cbRangeSensChange();
    });
    const std::pair<QComboBox*, EditorList*> others[] = {
        {cbRangePP, &editor_.PP},           {cbRangeMP, &editor_.MP},
        {cbRangeBP, &editor_.BP},           {cbNewMinSpeed, &editor_.MinSpeed},
        {cbNewMaxSpeed, &editor_.MaxSpeed}, {cbNewAddress, &editor_.Address},
        {cbNewLetter, &editor_.Letter}};
    for (const auto& [cb, list] : others) {
        EditorList* l = list;
        connect(cb, &QComboBox::activated, this, [this, l](int i) { Choose(*l, i); });
    }
    connect(btnApplyRange, &QPushButton::clicked, this, [this] { btnApplyRangeClick(); });
    connect(btnCancelRange, &QPushButton::clicked, this, [this] { btnCancelRangeClick(); });

    connect(chbSaveTrvRange, &QCheckBox::clicked, this, [this] { chbSaveTrvRangeClick(); });
    connect(btnClearTrvRange, &QPushButton::clicked, this, [this] { btnClearTrvRangeClick(); });

    OscillogramControls* c = controls_;
    connect(c, &OscillogramControls::LeftAxisUpClicked, this, [this] { sbLeftAxisUpClick(); });
    connect(c, &OscillogramControls::LeftAxisDownClicked, this, [this] { sbLeftAxisDownClick(); });
    connect(c, &OscillogramControls::BottomAxisSlowClicked, this,
            [this] { sbBottomAxisSlowClick(); });
    connect(c, &OscillogramControls::BottomAxisFastClicked, this,
            [this] { sbBottomAxisFastClick(); });
    connect(c, &OscillogramControls::ModeClicked, this, [this](OscMode m) {
        osc_.SetMode(m);
        RenderControls();
    });
    connect(c, &OscillogramControls::AutoYScaleClicked, this, [this](bool checked) {
        osc_.SetAutoYScale(checked);
        chbAutoYScaleClick();
    });
}

void RangePage::SetWrapped(bool wrapped, int room) {
    if (wrapped == wrapped_ && (!wrapped || room == room_)) return;
    if (wrapped_) Unwrap();
    wrapped_ = wrapped;
    room_ = room;
    if (wrapped) Wrap();
    PlaceFileRow();
    PlaceThresholdFrame();
}

void RangePage::Wrap() {
    // The editor's columns (a caption over a list, or a box of both) and the
    // alarm counter flow into rows of their own, each as many as fit the
    // room, the two speeds together and the address with the letter. As
    // designed, the speeds start the second row under the first four; in a
    // wider language the threshold lists may go down too.
    std::map<int, std::vector<Cell>> columns;
    while (editorGrid_->count() > 0) {
        Cell c;
        int rows, spans;
        editorGrid_->getItemPosition(0, &c.row, &c.column, &rows, &spans);
        c.rows = rows;
        c.item = editorGrid_->takeAt(0);
        columns[c.column].push_back(c);
    }
    top_->removeWidget(gbTrv);
    const int room = EditorRoom();
    const int spacing = editorGrid_->horizontalSpacing();
    const auto width = [&](int column) {
        int w = 0;
        for (const Cell& c : columns[column])
            w = std::max(w, c.item->sizeHint().width());
        return w;
    };
    // Blocks of columns that stay together, and the counter last.
    const std::vector<std::vector<int>> blocks = {{0}, {1}, {2}, {3}, {4, 5}, {6, 7}, {8}, {}};
    QGridLayout* line = nullptr;
    int used = 0, at = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        const bool counter = blocks[b].empty();
        int w = counter ? gbTrv->sizeHint().width() : -spacing;
        for (int column : blocks[b])
            w += spacing + width(column);
        const bool speeds = b == 4;
        if (!line || (at > 0 && used + spacing + w > room) || (speeds && lines_.size() == 1)) {
            line = new QGridLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->setHorizontalSpacing(spacing);
            line->setVerticalSpacing(editorGrid_->verticalSpacing());
            editorGrid_->addLayout(line, int(lines_.size()), 0);
            lines_.push_back(line);
            used = -spacing;
            at = 0;
        }
        used += spacing + w;
        if (counter) line->addWidget(gbTrv, 0, at++, 2, 1, Qt::AlignTop);
        for (int column : blocks[b]) {
            for (Cell& c : columns[column]) {
                line->addItem(c.item, c.row, at, c.rows, 1);
                wrappedCells_.push_back(c);
            }
            ++at;
        }
    }
    for (QGridLayout* l : lines_)
        l->setColumnStretch(l->columnCount(), 1);
}

void RangePage::Unwrap() {
    for (QGridLayout* l : lines_)
        l->removeWidget(gbTrv);
    for (const Cell& c : wrappedCells_) {
        for (QGridLayout* l : lines_)
            l->removeItem(c.item);
        editorGrid_->addItem(c.item, c.row, c.column, c.rows, 1);
    }
    wrappedCells_.clear();
    for (QGridLayout* l : lines_) {
        editorGrid_->removeItem(l);
        delete l;
    }
    lines_.clear();
    top_->insertWidget(1, gbTrv, 0, Qt::AlignTop | Qt::AlignLeft);
}

int RangePage::EditorRoom() const {
    // The page's width less its margins, the group's frame and the grid's.
    const QMargins page = layout()->contentsMargins(), grid = editorGrid_->contentsMargins();
    const QMargins frame = gbRange->contentsMargins();
    return room_ - page.left() - page.right() - frame.left() - frame.right() - grid.left() -
           grid.right();
}

void RangePage::SetPalette(const UiPalette& palette) {
    const std::pair<QLabel*, RgbColor> captions[] = {{lRangePP, palette.thresholdPL},
                                                     {lRangeMP, palette.thresholdLL},
                                                     {lRangeBP, palette.thresholdHL}};
    for (const auto& [label, colour] : captions) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(colour.Argb()));
        label->setPalette(p);
    }
    PaintThresholdFrame(palette);
    walkPanel->SetPalette(palette);
    chRange->SetPalette(palette);
}

void RangePage::PaintThresholdFrame(const UiPalette& palette) {
    const RgbColor c = palette.mismatchFrame;
    shWrongThresholds->setStyleSheet(
        QStringLiteral("#shWrongThresholds { border: 3px solid rgb(%1, %2, %3); "
                       "background-color: palette(button); }")
            .arg(c.r)
            .arg(c.g)
            .arg(c.b));
}
