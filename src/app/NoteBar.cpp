#include "NoteBar.h"
#include <QHBoxLayout>
#include <QLineEdit>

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
    f.setPixelSize(15);
    f.setBold(true);
    f.setItalic(true);
    memoNote->setFont(f);
    // Drawn on the window's own colour, like the rest of the panel.
    QPalette pal = memoNote->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    memoNote->setPalette(pal);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->addWidget(memoNote);
    // The design text, replaced by the start-up reset before the first show.
    ShowNote(MsgSetZone);
}

void NoteBar::ShowNote(MessageId message) {
    const QString text = MessageText(message);
    const QColor c = QColor::fromRgb(MessageColor(message).Argb());
    // The poll cycle repeats the note with every state packet; a line edit
    // lays out and repaints its text on every setText, changed or not.
    if (memoNote->text() != text || TextColor() != c) {
        memoNote->setText(text);
        QPalette pal = memoNote->palette();
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        memoNote->setPalette(pal);
    }
    memoNote->setCursorPosition(0);
}

QString NoteBar::Text() const {
    return memoNote->text();
}

QColor NoteBar::TextColor() const {
    return memoNote->palette().color(QPalette::Text);
}
