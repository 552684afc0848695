#pragma once
// gbOscillogram ("Oscillogram"), the oscillogram's controls on the left
// panel: Y range up/down, time window slower/faster, the three display modes
// and automatic Y scaling. Only a view: the clicks are signals the Settings
// page handles, and Render shows an OscillogramModel's state. TfmMain places
// the group in its left panel; the Settings page shows it while it is shown.
#include "OscillogramModel.h"
#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QToolButton;

class OscillogramControls : public QGroupBox {
    Q_OBJECT
public:
    explicit OscillogramControls(QWidget* parent = nullptr);

    // Buttons' enabled states, the pressed mode and the check box.
    void Render(const OscillogramModel& model);

    QToolButton* sbLeftAxisUp = nullptr;
    QToolButton* sbLeftAxisDown = nullptr;
    QToolButton* sbBottomAxisSlow = nullptr;
    QToolButton* sbBottomAxisFast = nullptr;
    QToolButton* sbOscPlay = nullptr;
    QToolButton* sbOscAlarm = nullptr;
    QToolButton* sbOscPause = nullptr;
    QCheckBox* chbAutoYScale = nullptr;

signals:
    void LeftAxisUpClicked();
    void LeftAxisDownClicked();
    void BottomAxisSlowClicked();
    void BottomAxisFastClicked();
    void ModeClicked(OscMode mode);
    // The operator's click; its new state is already in the box.
    void AutoYScaleClicked(bool checked);

private:
    QButtonGroup* modes_ = nullptr;
};
