#include "NoteBar.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kNotePixelSize = 15;
// Below this the note is no longer readable at a glance; it then stays cut,
// with the whole text in its tooltip.
constexpr int kLeastNotePixelSize = 8;
} // namespace

int LineEditTextRoom(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2; // the edit's own 2-pixel margins
}

NoteBar::NoteBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pNote"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFixedHeight(23);
    memoNote = new QLineEdit(this);
    memoNote->setObjectName(QStringLiteral("memoNote"));
    memoNote->setReadOnly(true);
    memoNote->setFrame(false);
    memoNote->setFocusPolicy(Qt::NoFocus); // skipped by Tab
    memoNote->setAlignment(Qt::AlignCenter);
    memoNote->setContextMenuPolicy(Qt::NoContextMenu);
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("DejaVu Serif")});
    f.setPixelSize(kNotePixelSize);
    f.setBold(true);
    f.setItalic(true);
    memoNote->setFont(f);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->addWidget(memoNote);
    memoNote->installEventFilter(this);
    // The design text, replaced by the start-up reset before the first show.
    ShowNote(MsgSetZone);
}

void NoteBar::ShowNote(MessageId message) {
    // The poll cycle repeats the note with every state packet; a line edit
    // lays out and repaints its text on every setText, changed or not.
    if (message != shown_) {
        shown_ = message;
        memoNote->setText(MessageText(message));
        PaintNote();
        FitText();
    }
    // A note shown again starts at its beginning, wherever the operator left it.
    if (memoNote->cursorPosition() != 0) memoNote->setCursorPosition(0);
}

void NoteBar::SetPalette(const UiPalette& palette) {
    palette_ = &palette;
    PaintNote();
}

void NoteBar::PaintNote() {
    // Drawn on the window's own colour, like the rest of the panel.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    const QColor c = QColor::fromRgb(NoteColorIn(*palette_, MessageColor(shown_)).Argb());
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::WindowText, c);
    memoNote->setPalette(pal);
}

bool NoteBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memoNote && event->type() == QEvent::Resize) FitText();
    return QFrame::eventFilter(watched, event);
}

void NoteBar::FitText() {
    const QString text = memoNote->text();
    const int room = LineEditTextRoom(memoNote);
    QFont f = memoNote->font();
    int size = kNotePixelSize;
    for (; size > kLeastNotePixelSize; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
    }
    f.setPixelSize(size);
    if (f != memoNote->font()) memoNote->setFont(f);
    const bool whole = QFontMetrics(f).horizontalAdvance(text) <= room;
    memoNote->setToolTip(whole ? QString() : text);
    memoNote->setCursorPosition(0);
}

QString NoteBar::Text() const {
    return memoNote->text();
}

QColor NoteBar::TextColor() const {
    return memoNote->palette().color(QPalette::Text);
}
