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
// window can refresh the items first.
class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PortComboBox(QWidget* parent = nullptr);
    void showPopup() override;
    // An item as the open list shows it: its name, then what the system
    // knows of the port (the item's data in SummaryRole).
    QString PopupText(int index) const;
    static constexpr int SummaryRole = Qt::UserRole + 1;

signals:
    void DropDown();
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
