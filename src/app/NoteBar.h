#pragma once
// The note bar pNote with its one-line memo memoNote. Only ShowNote writes
// it: the text and colour of one operator message, always together.
#include "Messages.h"
#include "UiPalette.h"
#include <QFrame>

class QLineEdit;

// The width a line edit has for its text: the style's contents rectangle less
// the text margins and the edit's own 2-pixel margins.
int LineEditTextRoom(const QLineEdit* edit);

class NoteBar : public QFrame {
    Q_OBJECT
public:
    explicit NoteBar(QWidget* parent = nullptr);

    void ShowNote(MessageId message);
    // The note's colours in another palette; the note on show stays.
    void SetPalette(const UiPalette& palette);

    QString Text() const;
    QColor TextColor() const;
    QLineEdit* Memo() const { return memoNote; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design's font size, smaller only where the bar is too narrow for
    // the whole text (a small screen at a large scale).
    void FitText();
    void PaintNote();

    QLineEdit* memoNote;
    // The note on show; the same one again (every state packet) changes nothing.
    MessageId shown_ = MessageId(-1);
    const UiPalette* palette_ = &PaletteOf(PaletteKind::Indoor);
};
