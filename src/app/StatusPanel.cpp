#include "StatusPanel.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyledItemDelegate>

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

QString PortComboBox::SelectedItem() const {
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

bool PortComboBox::Unedited() const {
    return lineEdit()->text() == SelectedItem();
}

void PortComboBox::ShowSelected() {
    lineEdit()->setText(SelectedItem());
}

void PortComboBox::OnEditingFinished() {
    // Enter on an item's name has already chosen it (activated).
    if (Unedited()) return;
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
#include <algorithm>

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
constexpr int kCaptionX = 4, kCaptionW = 72, kValueX = 76, kValueW = 68, kRowH = 13;
// The design's rows start right under a caption drawn on the frame line; this
// style draws the caption above the frame, so the rows move down a little.
constexpr int kTop = 4;

QLabel* Caption(QWidget* parent, const char* text, int y) {
    auto* l = new QLabel(StatusPanel::tr(text), parent);
    l->setGeometry(kCaptionX, kTop + y, kCaptionW, kRowH);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* Value(QWidget* parent, const char* name, int y, int h = kRowH) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(kValueX, kTop + y, kValueW, h);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QGroupBox(tr("Parameters"), parent) {
    setObjectName(QStringLiteral("gbInfo"));
    setFixedSize(149, 272);
    // Rows in the order and at the heights of the design.
    Caption(this, QT_TR_NOOP("Detector:"), 16);
    lModel = Value(this, "lModel", 16);
    Caption(this, QT_TR_NOOP("Version:"), 32);
    lProg = Value(this, "lProg", 32);
    Caption(this, QT_TR_NOOP("Output type:"), 48);
    lOutType = Value(this, "lOutType", 48);
    lLetterLabel = Caption(this, QT_TR_NOOP("Unit ID:"), 64);
    lLetterLabel->setObjectName(QStringLiteral("lLetterLabel"));
    lLetter = Value(this, "lLetter", 64);
    lAddressLabel = Caption(this, QT_TR_NOOP("Address:"), 80);
    lAddressLabel->setObjectName(QStringLiteral("lAddressLabel"));
    lAddress = Value(this, "lAddress", 80);
    Caption(this, QT_TR_NOOP("Mode:"), 104);
    lState = Value(this, "lState", 104, 15);
    lState->setAutoFillBackground(true);
    Caption(this, QT_TR_NOOP("Zone length:"), 128);
    lDist = Value(this, "lDist", 128);
    Caption(this, QT_TR_NOOP("Setup method:"), 144);
    lRegul = Value(this, "lRegul", 144);
    Caption(this, QT_TR_NOOP("Sensitivity:"), 160);
    lSens = Value(this, "lSens", 160);
    Caption(this, QT_TR_NOOP("Speed:"), 176);
    lSpeed = Value(this, "lSpeed", 176);
    Caption(this, QT_TR_NOOP("Signal level:"), 192);
    lAver = Value(this, "lAver", 192);
    Caption(this, QT_TR_NOOP("Power:"), 208);
    lPower = Value(this, "lPower", 208);

    lConnection = new QLabel(tr("Connection <F4>"), this);
    lConnection->setGeometry(kCaptionX, kTop + 228, 141, kRowH);
    cbComPort = new PortComboBox(this);
    cbComPort->setObjectName(QStringLiteral("cbComPort"));
    // Wider than the design's 65 pixels: port names here are device paths,
    // not "COM3".
    cbComPort->setGeometry(kCaptionX, kTop + 244, 141, 21);
    FitPortList();
    lConnection->setBuddy(cbComPort);
}

void StatusPanel::FitPortList() {
    // The design's 21 pixels, or the font's height where it needs more.
    cbComPort->resize(cbComPort->width(), std::max(21, cbComPort->minimumSizeHint().height()));
}

void StatusPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitPortList();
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
