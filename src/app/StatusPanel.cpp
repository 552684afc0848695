#include "StatusPanel.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {
// The open list names each port with what the system knows of it, so two
// alike adapters can be told apart before one is picked.
class PortItemDelegate : public QStyledItemDelegate {
public:
    explicit PortItemDelegate(PortComboBox* box) : QStyledItemDelegate(box), box_(box) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = box_->PopupText(index.row());
    }

private:
    const PortComboBox* box_;
};
} // namespace

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The list's items are the system's ports and the ports used: a typed
    // text is handed on, never added by the box itself.
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new PortItemDelegate(this));
    // Typing the start of an item's name completes it, case ignored.
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &PortComboBox::OnEditingFinished);
}

void PortComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // A click into the field selects its text, as Tab does, so that a port
    // typed then replaces it: Home and End choose items here, and Ctrl+A is
    // the window's. Selected after the click has set the cursor.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, lineEdit(), &QLineEdit::selectAll);
}

QString PortComboBox::SelectedItem() const {
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

bool PortComboBox::Unedited() const {
    return lineEdit()->text() == SelectedItem();
}

void PortComboBox::ShowSelected() {
    lineEdit()->setText(SelectedItem());
}

void PortComboBox::focusOutEvent(QFocusEvent* event) {
    leaving_ = event->reason();
    leavingNow_ = true;
    QComboBox::focusOutEvent(event);
    leavingNow_ = false;
}

void PortComboBox::OnEditingFinished() {
    // Enter on an item's name has already chosen it (activated).
    if (Unedited()) return;
    // Another window taking the focus (to copy an address from), or a popup
    // over the field, is no end of the typing: it waits for the operator's
    // return.
    if (leavingNow_ &&
        (leaving_ == Qt::ActiveWindowFocusReason || leaving_ == Qt::PopupFocusReason))
        return;
    const QString text = lineEdit()->text().trimmed();
    const bool keepsFocus = lineEdit()->hasFocus();
    if (text.isEmpty()) return ShowSelected();
    const int item = findText(text, Qt::MatchFixedString);
    if (item >= 0) {
        setCurrentIndex(item);
        ShowSelected();
        emit activated(item);
        return;
    }
    emit Typed(text, keepsFocus);
}

void PortComboBox::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape && !Unedited()) {
        ShowSelected();
        event->accept();
        return;
    }
    if (plain && Unedited() && count() > 0) {
        const int to = event->key() == Qt::Key_Home  ? 0
                       : event->key() == Qt::Key_End ? count() - 1
                                                     : -1;
        if (to >= 0) {
            if (to != currentIndex()) {
                setCurrentIndex(to);
                emit activated(to);
            }
            event->accept();
            return;
        }
    }
    if (plain && Unedited() && event->key() == Qt::Key_Space) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

QString PortComboBox::PopupText(int index) const {
    const QString summary = itemData(index, SummaryRole).toString();
    return summary.isEmpty() ? itemText(index)
                             : itemText(index) + QStringLiteral("  \u2013  ") + summary;
}

void PortComboBox::showPopup() {
    emit DropDown();
    // Port paths and their descriptions are longer than the box; let the open
    // list show them whole, as far as the screen allows.
    int w = width();
    const QFontMetrics fm(view()->font());
    for (int i = 0; i < count(); ++i)
        w = std::max(w, fm.horizontalAdvance(PopupText(i)) + 24);
    if (const QScreen* s = screen()) w = std::min(w, s->availableGeometry().width());
    view()->setMinimumWidth(w);
    QComboBox::showPopup();
}

namespace {
// The design's columns; a caption or value wider in a translation or on a
// wider font widens its column, and the panel with it.
constexpr int kCaptionX = 4, kCaptionW = 72, kValueW = 68, kRowH = 13, kRight = 5;
// The design's rows start right under a caption drawn on the frame line; this
// style draws the caption above the frame, so the rows move down a little.
constexpr int kTop = 4;

QLabel* Caption(QWidget* parent, const char* text) {
    auto* l = new QLabel(StatusPanel::tr(text), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* Value(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Every word a value label can show; the numbers fit the design's width.
QStringList ValueWords() {
    QStringList words{QLatin1String(NoValue)};
    const auto add = [&](const char* const* names, int n) {
        for (int i = 0; i < n; ++i)
            words << QCoreApplication::translate("StatusTexts", names[i]);
    };
    add(StateNames, 4);
    add(SetupMethodNames, 5);
    add(OutputTypeNames, 3);
    for (const char* m : ModelNames)
        words << QLatin1String(m);
    return words;
}
} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QGroupBox(tr("Parameters"), parent) {
    setObjectName(QStringLiteral("gbInfo"));
    // Rows in the order and at the heights of the design.
    const auto row = [this](const char* caption, const char* name, int y, int h = kRowH) {
        rows_.push_back({Caption(this, caption), Value(this, name), y, h});
        return rows_.back();
    };
    lModel = row(QT_TR_NOOP("Detector:"), "lModel", 16).value;
    lProg = row(QT_TR_NOOP("Version:"), "lProg", 32).value;
    lOutType = row(QT_TR_NOOP("Output type:"), "lOutType", 48).value;
    const Row letter = row(QT_TR_NOOP("Unit ID:"), "lLetter", 64);
    lLetterLabel = letter.caption;
    lLetterLabel->setObjectName(QStringLiteral("lLetterLabel"));
    lLetter = letter.value;
    const Row address = row(QT_TR_NOOP("Address:"), "lAddress", 80);
    lAddressLabel = address.caption;
    lAddressLabel->setObjectName(QStringLiteral("lAddressLabel"));
    lAddress = address.value;
    lState = row(QT_TR_NOOP("Mode:"), "lState", 104, 15).value;
    lState->setAutoFillBackground(true);
    lDist = row(QT_TR_NOOP("Zone length:"), "lDist", 128).value;
    lRegul = row(QT_TR_NOOP("Setup method:"), "lRegul", 144).value;
    lSens = row(QT_TR_NOOP("Sensitivity:"), "lSens", 160).value;
    lSpeed = row(QT_TR_NOOP("Speed:"), "lSpeed", 176).value;
    lAver = row(QT_TR_NOOP("Signal level:"), "lAver", 192).value;
    lPower = row(QT_TR_NOOP("Power:"), "lPower", 208).value;

    lConnection = new QLabel(tr("Connection <F4>"), this);
    cbComPort = new PortComboBox(this);
    cbComPort->setObjectName(QStringLiteral("cbComPort"));
    lConnection->setBuddy(cbComPort);
    LayOut();
}

void StatusPanel::LayOut() {
    captionW_ = kCaptionW;
    int valueW = kValueW;
    for (const Row& r : rows_)
        captionW_ = std::max(captionW_, r.caption->sizeHint().width());
    // As a label measures its text.
    const QFontMetrics fm = lState->fontMetrics();
    for (const QString& word : ValueWords())
        valueW = std::max(
            valueW,
            fm.boundingRect(0, 0, 2000, 2000, Qt::AlignCenter | Qt::TextExpandTabs, word).width());
    // The design's 149 pixels; wider where the column is (PlaceRows).
    const int width = std::max(kCaptionX + captionW_ + valueW + kRight,
                               lConnection->sizeHint().width() + 2 * kCaptionX);
    setFixedHeight(272);
    setMinimumWidth(width);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    PlaceRows();
}

void StatusPanel::PlaceRows() {
    const int valueX = kCaptionX + captionW_;
    for (const Row& r : rows_) {
        r.caption->setGeometry(kCaptionX, kTop + r.y, captionW_, kRowH);
        r.value->setGeometry(valueX, kTop + r.y, width() - valueX - kRight, r.h);
    }
    const int inner = width() - 2 * kCaptionX;
    lConnection->setGeometry(kCaptionX, kTop + 228, inner, kRowH);
    // Wider than the design's 65 pixels: port names here are device paths,
    // not "COM3".
    cbComPort->setGeometry(kCaptionX, kTop + 244, inner, 21);
    FitPortList();
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceRows();
}

void StatusPanel::FitPortList() {
    // The design's 21 pixels, or the font's height where it needs more.
    cbComPort->resize(cbComPort->width(), std::max(21, cbComPort->minimumSizeHint().height()));
}

void StatusPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
}

void StatusPanel::ShowState(const QString& text, int state) {
    state_ = state;
    lState->setText(text);
    PaintState();
}

void StatusPanel::SetPalette(const UiPalette& palette) {
    palette_ = &palette;
    PaintState();
}

void StatusPanel::PaintState() {
    QPalette pal = palette(); // the group's own colours: button face, window text
    const StateColor c =
        state_ < 0 ? StateColor{true, {}, {}} : StateColorIn(*palette_, unsigned(state_));
    if (!c.system) {
        pal.setColor(QPalette::Window, QColor::fromRgb(c.background.Argb()));
        pal.setColor(QPalette::WindowText, QColor::fromRgb(c.font.Argb()));
    }
    lState->setPalette(pal);
}
