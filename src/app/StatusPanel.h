#pragma once
// The detector panel gbInfo ("Parameters") of the left column: one caption and
// one value label per row at the design geometry (columns widened where a
// translation needs it), then "Connection <F4>" and
// the port list cbComPort. The window writes the value labels.
#include "UiPalette.h"
#include <QComboBox>
#include <QGroupBox>
#include <vector>

class QLabel;

// The port list: announces that its list is about to open (OnDropDown), so the
// window can refresh the items first. Its field also takes a typed port (a
// device server's tcp://HOST:PORT): Enter or leaving the field hands it on
// (Typed); the name of an item typed there is that item's choice (activated),
// and Esc puts the selected item back. While the field shows the selected
// item unchanged, Home, End and Space do what they do in a list that takes no
// text: the first item, the last item, the open list.
class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PortComboBox(QWidget* parent = nullptr);
    void showPopup() override;
    // An item as the open list shows it: its name, then what the system
    // knows of the port (the item's data in SummaryRole).
    QString PopupText(int index) const;
    static constexpr int SummaryRole = Qt::UserRole + 1;
    // The field shows the selected item again.
    void ShowSelected();
    // The selected item's name (currentText() is the field's text, which may
    // be in the middle of an edit); empty when none is selected.
    QString SelectedItem() const;
    // The field shows the selected item's name, not a text being typed.
    bool Unedited() const;

signals:
    void DropDown();
    // A typed text that names no item, trimmed; `keepsFocus`: Enter, not
    // leaving the field.
    void Typed(const QString& text, bool keepsFocus);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnEditingFinished();

    // Why the focus is leaving, while the field's focus-out is handled.
    Qt::FocusReason leaving_ = Qt::OtherFocusReason;
    bool leavingNow_ = false;
};

class StatusPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // lState: a state's name on its colours in the palette; state -1 (none)
    // and the states without colours of their own are drawn on the button
    // face in the window text colour.
    void ShowState(const QString& text, int state);
    // The state's colours follow a palette switch.
    void SetPalette(const UiPalette& palette);

    QLabel* lModel;
    QLabel* lProg;
    QLabel* lOutType;
    QLabel* lLetterLabel;
    QLabel* lLetter;
    QLabel* lAddressLabel;
    QLabel* lAddress;
    QLabel* lState;
    QLabel* lDist;
    QLabel* lRegul;
    QLabel* lSens;
    QLabel* lSpeed;
    QLabel* lAver;
    QLabel* lPower;
    QLabel* lConnection;
    PortComboBox* cbComPort;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QLabel* caption;
        QLabel* value;
        int y, h;
    };
    // Columns as wide as the widest caption and value text need.
    void LayOut();
    // The rows at the panel's width: the values take what the captions leave.
    void PlaceRows();
    void FitPortList();
    void PaintState();

    const UiPalette* palette_ = &PaletteOf(PaletteKind::Indoor);
    int state_ = -1;
    std::vector<Row> rows_;
    int captionW_ = 0;
};
