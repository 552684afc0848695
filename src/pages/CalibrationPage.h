#pragma once
// The Calibration page tsTuneUp ("Calibration <F2>"): while the installer
// aligns transmitter and receiver it shows the received level, its maximum
// and a bar that is lime within 10 % of the maximum and red below.
//
// Entry points, and when the window runs them (all on the window thread):
//   tsTuneUpShow()        the page became the active page (tab, F2, or
//                         OnDetectorFound with the detector in Calibration)
//   tsTuneUpHide()        the page stopped being the active page
//   OnSignal()            ShowSignal after a type-1 packet while this page is
//                         active: OscPointTime = now, then RefreshCalibration
//                         if eDeviceState is EDevWork and state is 2
//   AlarmReaction()       ShowState after a type-2 packet while this page is
//                         active (before the alarm count and UpdateNote)
//   btnTuneUpClearClick() the button "Reset maximum <F8>", and F8 on this page
// RefreshCalibration() may also be called directly; it reads the latest
// stored words and ends with UpdateNote.
#include "CalibrationMeter.h"
#include <QTimer>
#include <QWidget>

class QCPBars;
class QCustomPlot;
class QLabel;
class QPushButton;
class Shell;

class CalibrationPage : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationPage(Shell& shell, QWidget* parent = nullptr);

    void tsTuneUpShow();
    void tsTuneUpHide();
    void OnSignal();
    void RefreshCalibration();
    void btnTuneUpClearClick();
    void AlarmReaction();

    double CalSignal() const { return meter_.CalSignal; }
    double CalMax() const { return meter_.CalMax; }

    QLabel* lSignal = nullptr;
    QLabel* lTuneUpMax = nullptr;
    QPushButton* btnTuneUpClear = nullptr;
    QCustomPlot* chTuneUp = nullptr;
    QCPBars* serTuneUp = nullptr; // series 0: horizontal bar 0 .. CalSignal
    QCPBars* serMax = nullptr;    // series 1: thin black marker at CalMax

private:
    void SetBars(double signal, double max);
    void SetBarColour(bool lime);
    void SetAxis(double max, double step);
    void RequestRedraw();

    Shell& shell_;
    CalibrationMeter meter_;
    QTimer redraw_;
};
