/*
 * Builds the page of device settings and carries its values to and from the shell's FactoryTables.
 * The two grids edit the tables in place: each keystroke goes from the cell editor through
 * LiveCellDelegate to TextGridModel::setData. The factors, filters and threshold choice stay in
 * their controls until Apply collects them, runs ApplyProperties and shows the outcome.
 * LoadStartupSettings and ShowFactors fill the controls, and FitControls sizes grids and edits to
 * the current font. Row 0 and column 0 of a TextGrid hold headings, so the view's cell (r, c) is
 * grid cell (r + 1, c + 1).
 */
#include "ParamsPage.h"

#include "Guard.h"
#include "IniFile.h"
#include "NumberText.h"
#include "Shell.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// --- TextGridModel ---------------------------------------------------------

TextGridModel::TextGridModel(TextGrid& grid, int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(rows), cols_(cols) {}

// The heading row is not counted: a grid of 5 rows shows 4. A valid parent is a cell, and cells of
// a table have no children.
int TextGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_ - 1;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - 1;
}

// Takes grid indices, headings included. A row or column the grid lacks reads as empty text, so a
// grid shorter than rows_ x cols_ shows blank cells instead of failing.
QString TextGridModel::Cell(int row, int col) const {
    if (row < 0 || row >= grid_.size() || col < 0 || col >= grid_[row].size()) return {};
    return grid_[row][col];
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return Cell(index.row() + 1, index.column() + 1);
}

// Writes only to cells the grid really has and never grows it, so a blank cell beyond the grid's
// end refuses the edit. The text is stored as typed, with no check that it is a number.
bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const int r = index.row() + 1, c = index.column() + 1;
    if (r >= grid_.size() || c >= grid_[r].size()) return false;
    grid_[r][c] = value.toString();
    // Views repaint the cell on this signal, and an open editor is offered the new value through
    // setEditorData.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TextGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    // The row headings are words; the column headings numbers.
    return o == Qt::Horizontal ? Cell(0, section + 1) : FactoryText(Cell(section + 1, 0));
}

// The English text is itself the key of the translation; a text with no translation comes back
// unchanged.
QString TextGridModel::FactoryText(const QString& english) {
    return QCoreApplication::translate("FactoryTables", english.toUtf8().constData());
}

// For changes made to the grid directly, without setData: the model cannot tell which cells
// differ, so the views read everything again. The reset also closes an open cell editor.
void TextGridModel::Reload() {
    beginResetModel();
    endResetModel();
}

// --- ParamsPage ------------------------------------------------------------

namespace {

// Paints the heading of the heading row and column into the grid's corner.
class CornerText : public QObject {
public:
    // The corner button is the parent and deletes the filter with itself; the model is only
    // borrowed.
    CornerText(QAbstractButton* corner, const TextGridModel* model)
        : QObject(corner), corner_(corner), model_(model) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning false lets the button handle the event as usual; the true after painting keeps
        // its own drawing from covering the text.
        if (o != corner_ || e->type() != QEvent::Paint) return false;
        QPainter p(corner_);
        QStyleOptionHeader opt;
        opt.initFrom(corner_);
        opt.rect = corner_->rect();
        opt.text = model_->CornerText();
        opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.position = QStyleOptionHeader::OnlyOneSection;
        corner_->style()->drawControl(QStyle::CE_Header, &opt, &p, corner_);
        return true;
    }

private:
    QAbstractButton* corner_;
    const TextGridModel* model_;
};

// Hands every keystroke in a cell editor to the table at once: the readers of
// the tables use whatever a cell holds at the moment they read it, and F5
// applies while the editor may still be open.
class LiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line edits report each keystroke; an editor of another type commits in the
        // delegate's ordinary way.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // createEditor is const, but emitting commitData needs a non-const delegate. The view
            // answers that signal by writing the editor's text to the model. textEdited comes from
            // typing and not from setText, so filling the editor does not commit anything.
            auto* self = const_cast<LiveCellDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

    // The model echoes each committed keystroke back; rewriting the editor
    // then would move its cursor to the end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A fresh editor is empty, so for a cell with text the first call passes this test and
        // fills it.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && line->text() == index.data(Qt::EditRole).toString()) return;
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

// The macro only marks the text for translation; tr() looks it up when the group box is built. Its
// context has to stay the class name, or that lookup finds nothing.
const char* const kThresholdsCaption =
    QT_TRANSLATE_NOOP("ParamsPage", "Display threshold excess by");

// The widest canonical cell text ("#.####" below 100) and factor text.
const char* const kWidestCell = "00.0000";

// The design's cell size, kept where the font fits in it.
constexpr int kCellWidth = 26, kCellHeight = 16;

// The width a line edit needs to show `text` whole.
int EditWidthFor(const QLineEdit* e, const QString& text) {
    // The style adds its frame to the contents size computed here. A text 40 pixels wide in an
    // edit without text margins asks for 40 + 4 + 1 = 45 pixels plus the frame.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins m = e->textMargins();
    const QFontMetrics fm = e->fontMetrics();
    const QSize contents(fm.horizontalAdvance(text) + 2 * 2 + m.left() + m.right() + 1,
                         fm.height() + m.top() + m.bottom());
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, e).width();
}

} // namespace

ParamsPage::ParamsPage(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName("tsParams");
    FactoryTables& tables = shell_.Tables();

    auto* gbParamsSense = new QGroupBox(tr("Threshold (%) - sensivity (%)  correspondence table"));
    gbParamsSense->setObjectName("gbParamsSense");
    // The model works on the shell's table itself, so the table must outlive the page. The page is
    // the model's parent because a view does not take ownership of its model.
    senseModel = new TextGridModel(tables.SenseTable, FactoryTables::SenseRows,
                                   FactoryTables::SenseCols, this);
    sgSense = MakeGrid(senseModel);
    sgSense->setObjectName("sgSense");
    (new QVBoxLayout(gbParamsSense))->addWidget(sgSense);

    auto* gbParamsDist =
        new QGroupBox(tr("Threshold (counts)- zone length (m) correspondence table"));
    gbParamsDist->setObjectName("gbParamsDist");
    distModel =
        new TextGridModel(tables.ZoneTable, FactoryTables::ZoneRows, FactoryTables::ZoneCols, this);
    sgDist = MakeGrid(distModel);
    sgDist->setObjectName("sgDist");
    (new QVBoxLayout(gbParamsDist))->addWidget(sgDist);

    auto* gbParamsKoef = new QGroupBox(tr("Factors"));
    gbParamsKoef->setObjectName("gbParamsKoef");
    auto* koef = new QGridLayout(gbParamsKoef);
    cbNewKdc = new QLineEdit;
    cbNewKdc->setObjectName("cbNewKdc");
    cbNewUrd = new QLineEdit;
    cbNewUrd->setObjectName("cbNewUrd");
    cbKdc = new QLineEdit;
    cbKdc->setObjectName("cbKdc");
    // The existing factors are for display: ShowFactors and Apply write them, the operator types
    // in the edits beside them.
    cbKdc->setEnabled(false);
    cbUrd = new QLineEdit;
    cbUrd->setObjectName("cbUrd");
    cbUrd->setEnabled(false);
    koef->addWidget(new QLabel(tr("New")), 0, 1);
    koef->addWidget(new QLabel(tr("Existing")), 0, 2);
    koef->addWidget(new QLabel(tr("Kdc:")), 1, 0);
    koef->addWidget(cbNewKdc, 1, 1);
    koef->addWidget(cbKdc, 1, 2);
    koef->addWidget(new QLabel(tr("Urd:")), 2, 0);
    koef->addWidget(cbNewUrd, 2, 1);
    koef->addWidget(cbUrd, 2, 2);

    auto* gbParamsDop = new QGroupBox(tr("Additional"));
    gbParamsDop->setObjectName("gbParamsDop");
    auto* dop = new QGridLayout(gbParamsDop);
    cbTenPercentFilter = new QComboBox;
    cbTenPercentFilter->setObjectName("cbTenPercentFilter");
    cbTenPercentFilter->addItems(TenPercentFilterItems());
    cbTenPercentFilter->setCurrentIndex(DefaultTenPercentPosition);
    cbTenPercentFilter->setMaxVisibleItems(12);
    cbSelectFilter = new QComboBox;
    cbSelectFilter->setObjectName("cbSelectFilter");
    cbSelectFilter->addItems(SelectFilterItems());
    // Filling the list and choosing the default come before the connection below, so building the
    // page does not emit SelectFilterChanged. Later changes of the text do, whether made by the
    // operator or by LoadStartupSettings.
    cbSelectFilter->setCurrentIndex(DefaultSelectPosition);
    cbSelectFilter->setMaxVisibleItems(11);
    connect(cbSelectFilter, &QComboBox::currentTextChanged, this, &ParamsPage::SelectFilterChanged);
    dop->addWidget(new QLabel(tr("Signal fluctuations >10% to be filtered:")), 0, 0);
    dop->addWidget(cbTenPercentFilter, 0, 1);
    dop->addWidget(new QLabel(tr("Signal scaling to counts/sec:")), 1, 0);
    dop->addWidget(cbSelectFilter, 1, 1);

    rgThresholds = new QGroupBox(tr(kThresholdsCaption));
    rgThresholds->setObjectName("rgThresholds");
    rgThresholdsItems = new QButtonGroup(this);
    auto* radios = new QVBoxLayout(rgThresholds);
    const QStringList items = ThresholdDisplayItems();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(TextGridModel::FactoryText(items[i]));
        // The id is the item's position, the same number that settings and ThresholdsMode use.
        rgThresholdsItems->addButton(b, i);
        radios->addWidget(b);
    }
    SetThresholdsMode(DefaultExcessPosition);
    // Moving from one item to another toggles two buttons; only the one that became checked is
    // reported, once. By then the group already returns the new id. Unlike a clicked signal, this
    // one also follows a change made in code.
    connect(rgThresholdsItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit ThresholdsModeChanged(ThresholdsMode());
    });

    btnApplayParams = new QPushButton(tr("Apply <F5>"));
    btnApplayParams->setObjectName("btnApplayParams");
    btnApplayParams->setToolTip(tr("Apply device settings"));
    btnApplayParams->setEnabled(false);
    connect(btnApplayParams, &QPushButton::clicked, this, [this] { btnApplayParamsClick(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(gbParamsKoef);
    bottom->addWidget(gbParamsDop);
    bottom->addWidget(rgThresholds);
    bottom->addWidget(btnApplayParams, 0, Qt::AlignBottom);
    bottom->addStretch(1);

    // The widgets above were made without a parent; the layouts hand them over to this page, which
    // then deletes them.
    auto* page = new QVBoxLayout(this);
    page->addWidget(gbParamsSense);
    page->addWidget(gbParamsDist);
    page->addLayout(bottom);
    page->addStretch(1);

    // Needs both grids and all four edits, so it comes after they are built.
    FitControls();
    ErrorBox = [this](const QString& message) { shell_.ShowError(message); };
    ShowFactors();
}

// The width a header section needs for `text`, as the corner draws it.
static int CornerWidth(const QTableView* view, const QString& text) {
    // Uses the same text, alignment and position as CornerText's painting, so the measured width
    // fits what is drawn. A change in one belongs in the other.
    QStyleOptionHeader opt;
    opt.initFrom(view->verticalHeader());
    opt.text = text;
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    return view->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), view->verticalHeader())
        .width();
}

QTableView* ParamsPage::MakeGrid(TextGridModel* model) {
    auto* view = new QTableView;
    view->setModel(model);
    view->setItemDelegate(new LiveCellDelegate(view));
    view->setShowGrid(true);
    // The bar is always present because FitGrid counts its height into the view's fixed height.
    // The vertical one is not needed: that height holds all the rows.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QHeaderView* h : {view->horizontalHeader(), view->verticalHeader()}) {
        // Fixed sections take the default size FitGrid sets, and the operator cannot drag them.
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
    }
    // Equal to kCellHeight, the smallest size FitGrid asks for, so the design's cells are not
    // below the headers' minimum.
    view->horizontalHeader()->setMinimumSectionSize(16);
    view->verticalHeader()->setMinimumSectionSize(16);
    view->setCornerButtonEnabled(false);
    // The table view has no accessor for its corner button, so it is looked up among the children.
    // If none is found, the grid works without the corner's text.
    if (auto* corner = view->findChild<QAbstractButton*>())
        corner->installEventFilter(new CornerText(corner, model));
    // Comes after setModel, because the sizes depend on the model's headings and row count.
    FitGrid(view);
    return view;
}

void ParamsPage::FitGrid(QTableView* view) {
    // Cells of the design's size, or larger where the font needs it: a column
    // holds the widest canonical cell text and every heading whole, a row the
    // font's height.
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.font = view->font();
    opt.fontMetrics = view->fontMetrics();
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = QString::fromLatin1(kWidestCell);
    const QSize cell =
        view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), view);
    const int grid = view->showGrid() ? 1 : 0;
    QHeaderView* top = view->horizontalHeader();
    // The grid line takes one pixel of each section. With a cell hint of 40 the width starts at
    // max(26, 41) = 41, and a heading that needs 48 then widens all the columns to 48, since they
    // share one default size.
    int width = std::max(kCellWidth, cell.width() + grid);
    for (int c = 0; c < view->model()->columnCount(); ++c)
        width = std::max(width, top->sectionSizeHint(c));
    top->setDefaultSectionSize(width);
    const int height = std::max(kCellHeight, cell.height() + grid);
    view->verticalHeader()->setDefaultSectionSize(height);
    // Fixed before the view's height is summed below, because that sum reads the header's actual
    // height.
    top->setFixedHeight(std::max(kCellHeight, top->sizeHint().height()));
    // The corner shows the heading column's heading: the column is as wide
    // as that text needs too.
    if (const auto* m = dynamic_cast<const TextGridModel*>(view->model()))
        view->verticalHeader()->setMinimumWidth(CornerWidth(view, m->CornerText()));
    // Heading row, cell rows and the scroll bar, nothing more.
    view->setFixedHeight(height * view->model()->rowCount() + top->height() +
                         view->horizontalScrollBar()->sizeHint().height() + 2 * view->frameWidth());
}

void ParamsPage::FitControls() {
    FitGrid(sgSense);
    FitGrid(sgDist);
    for (QLineEdit* e : {cbNewKdc, cbNewUrd, cbKdc, cbUrd})
        e->setMinimumWidth(EditWidthFor(e, QString::fromLatin1(kWidestCell)));
}

// The fixed heights and minimum widths come from font and style metrics, so a change of either
// makes them stale and they are computed again.
void ParamsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitControls();
}

// The new factors start as copies of the existing ones, so a call drops whatever was typed there
// but not applied. Numbers are written in the tables' locale.
void ParamsPage::ShowFactors() {
    const FactoryTables& t = shell_.Tables();
    cbKdc->setText(FloatToText(t.Kdc, t.Locale()));
    cbNewKdc->setText(cbKdc->text());
    cbUrd->setText(FloatToText(t.Urd, t.Locale()));
    cbNewUrd->setText(cbUrd->text());
}

void ParamsPage::LoadStartupSettings(const StartupSettings& s) {
    cbSelectFilter->setCurrentIndex(s.SelectPosition);
    cbTenPercentFilter->setCurrentIndex(s.TenPercentPosition);
    ShowFactors();
    // Reads the combo box's text, so the index has to be set first.
    shell_.SetCountsPerSec(CountsPerSecOf(SelectFilterText()));
    TablesChanged();
    // Last, so that a listener to ThresholdsModeChanged finds the filters, factors and tables
    // already loaded. If the position is the one already checked, nothing toggles and no signal
    // comes.
    SetThresholdsMode(s.ExcessPosition);
}

// Each showing of the page starts from the factors in force and discards unapplied ones.
void ParamsPage::tsParamsShow() {
    ShowFactors();
}

void ParamsPage::SetApplyEnabled(bool enabled) {
    btnApplayParams->setEnabled(enabled);
}

QString ParamsPage::SelectFilterText() const {
    return cbSelectFilter->currentText();
}

// Gives -1 when no item is checked, the same value SetThresholdsMode emits for that case.
int ParamsPage::ThresholdsMode() const {
    return rgThresholdsItems->checkedId();
}

// A position that has an item is announced through the group's toggle signal; any other, such as
// -1, clears the choice.
void ParamsPage::SetThresholdsMode(int position) {
    QAbstractButton* b = rgThresholdsItems->button(position);
    if (b) {
        b->setChecked(true);
        return;
    }
    // No item: an exclusive group keeps one button checked, so lift that briefly.
    rgThresholdsItems->setExclusive(false);
    for (QAbstractButton* x : rgThresholdsItems->buttons())
        x->setChecked(false);
    rgThresholdsItems->setExclusive(true);
    // The toggle handler ignores buttons that become unchecked, so the cleared state has to be
    // announced here.
    emit ThresholdsModeChanged(-1);
}

void ParamsPage::TablesChanged() {
    senseModel->Reload();
    distModel->Reload();
}

void ParamsPage::btnApplayParamsClick() {
    // Apply passes on whatever ApplyProperties throws, so it runs through RunGuarded. ErrorBox is
    // read at each click, and one set later takes effect.
    RunGuarded([this] { Apply(); }, ErrorBox);
}

void ParamsPage::Apply() {
    FactoryTables& t = shell_.Tables();
    // The factors go in as raw text. The table cells are not copied here: they reach
    // ApplyProperties through `t`, which already holds each keystroke.
    PropertiesInput in;
    in.NewKdc = cbNewKdc->text();
    in.NewUrd = cbNewUrd->text();
    in.SelectText = SelectFilterText();
    in.SelectPosition = cbSelectFilter->currentIndex();
    in.TenPercentPosition = cbTenPercentFilter->currentIndex();
    in.ExcessPosition = ThresholdsMode();

    // The controls show the apply's outcome even when the file refused it:
    // every step ran in memory, only the file kept its old content.
    PropertiesOutcome out;
    // Captures by reference, so it shows what `out` holds when it is called, even if the apply
    // stopped part way. A factor that did not change keeps its text, and the operator's entries in
    // the new fields are left alone.
    const auto show = [&] {
        if (out.KdcChanged) cbKdc->setText(FloatToText(t.Kdc, t.Locale()));
        if (out.UrdChanged) cbUrd->setText(FloatToText(t.Urd, t.Locale()));
        shell_.SetCountsPerSec(out.CountsPerSec);
        TablesChanged();
        emit ThresholdListsChanged(out.Lists);
    };
    // The outcome is filled through a reference because a return value would be lost when the call
    // throws. The handler updates the page first and then rethrows the same exception, so the
    // error is reported over controls that already show the result.
    try {
        ApplyProperties(shell_.Ini(), t, in, out);
    } catch (...) {
        show();
        throw;
    }
    show();
}
