#pragma once
// What the window shows of the detector, as the poll cycle reports it: the
// status panel's rows, the note, the tabs at detection and reset, and the
// pages that follow each packet. A row is written only when what it shows
// changes: the cycle repeats every value several times a second.
#include "PollCycle.h"
#include "StatusTexts.h"
#include <QString>
#include <array>
#include <functional>

class CalibrationPage;
class PageTable;
class PortController;
class QLabel;
class QWidget;
class RangePage;
class Shell;
class StatusPanel;

class DetectorDisplay : public LinkHooks {
public:
    // setKeysEnabled suspends or resumes the action list; showError is the
    // window's error box.
    DetectorDisplay(Shell& shell, StatusPanel& panel, const PageTable& pages,
                    CalibrationPage& tuneUp, RangePage& range, PortController& port,
                    std::function<void(bool)> setKeysEnabled,
                    std::function<void(const QString&)> showError);

    void ShowSignal() override;
    void ShowState() override;
    void ShowSetupMethod() override;
    void ShowSpeedRange() override;
    void ShowAverage() override;
    void ShowIdentity() override;
    void ShowPowerAndOutput() override;
    void ResetDetectorDisplay() override;
    void OnDetectorFound() override;
    void StoreDetectedPort() override;
    void ReopenPort() override;
    void ShowException(const QString& message) override;

    // The note the detector's words and the page call for, if any.
    void UpdateNote();
    // The signal level while the Calibration page shows its own.
    void BlankAver();

    // How many times a row's text, colours or visibility were actually set.
    int PanelWrites() const { return panelWrites_; }

private:
    void Put(QLabel* label, const QString& text);
    // A row's text kept with the numbers it was made from: formatting costs
    // more than the rest of a packet's handling, and the numbers rarely change.
    struct Row {
        std::array<double, 6> key{};
        bool made = false;
        QString text;
        // True, and the key kept, when the numbers differ from the last ones.
        bool Stale(const std::array<double, 6>& now) {
            if (made && key == now) return false;
            key = now;
            made = true;
            return true;
        }
    };
    template <class Make>
    void PutRow(QLabel* label, Row& row, std::array<double, 6> key, Make make);
    void PutShown(QWidget* widget, bool shown);
    void MoveFocusPastPortList();

    Shell& shell_;
    StatusPanel& panel_;
    const PageTable& pages_;
    CalibrationPage& tuneUp_;
    RangePage& range_;
    PortController& port_;
    std::function<void(bool)> setKeysEnabled_;
    std::function<void(const QString&)> showError_;
    int shownState_ = -1; // the state whose name and colours lState shows; -1: none
    int panelWrites_ = 0;
    Row power_, speed_, aver_, sens_, dist_, identity_;
    IdentityTexts shownIdentity_;
};
