#pragma once
// The Calibration page tsTuneUp ("Calibration <F2>"): while the installer
// aligns transmitter and receiver it shows the received level, its maximum
// and a bar that is lime within 10 % of the maximum and red below.
//
// Each handler is named after the design's event: the page shown or hidden, a
// signal sample (taken only in normal work and while the detector reports
// calibration), the detector's state changing (the alarm reaction), and the
// "Reset maximum <F8>" button. RefreshCalibration reads the latest stored
// words, redraws and ends with the note for the moment.
#include "CalibrationMeter.h"
#include <QTimer>
#include <QWidget>

class QCPBars;
class QCustomPlot;
class QLabel;
class QPushButton;
class Shell;
struct UiPalette;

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
    // The bar's and the maximum's colours.
    void SetPalette(const UiPalette& palette);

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
    const UiPalette* palette_;
    bool lime_ = true;
};
