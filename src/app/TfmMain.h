#pragma once
// The main window fmMain. It owns the core objects (poll cycle with the
// detector values and command slots, traffic log, factory tables, settings
// file, serial channel), plugs the core's display hooks into the status panel
// and the pages, and renders; the pages' own logic lives in the pages.
#include "FactoryTables.h"
#include "IniFile.h"
#include "PollCycle.h"
#include "RepeatedWriteFailure.h"
#include "Shell.h"
#include "TrafficLog.h"
#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

class CalibrationPage;
class LogoView;
class NoteBar;
class PageControl;
class ParamsPage;
class QPlainTextEdit;
class QVBoxLayout;
class RangePage;
class RunStats;
class SerialGate;
class StatusPanel;
class TfrmPassword;

// What the window would otherwise take from the system; tests replace them.
struct TfmMainOptions {
    // The serial channel; null: the window's own SerialGate.
    SerialChannel* channel = nullptr;
    // The clock; null: the system clock.
    const Clock* clock = nullptr;
    // The ports to offer, given the remembered one; empty: the system's ports.
    std::function<QStringList(const QString& remembered)> listPorts;
    // --port: opened at start instead of the remembered port.
    QString startPort;
    // One pause of the close wait; empty: sleep 1 ms.
    std::function<void()> closeWaitStep;
    // The standard error box for an exception that escaped a tick or handler.
    std::function<void(const QString& message)> reportError;
    // The installation file of access codes; empty: beside the program.
    QString accessCodesPath;
};

class TfmMain : public QMainWindow, public Shell, public LinkHooks {
    Q_OBJECT
    // First, so the core members below can use them.
    TfmMainOptions options_;
    std::unique_ptr<Clock> ownClock_;
    const Clock* clock_;

public:
    explicit TfmMain(TfmMainOptions options = {}, QWidget* parent = nullptr);
    ~TfmMain() override;

    // --- Shell ---
    PollCycle& Poll() override { return Cycle; }
    const Clock& clock() const override { return *clock_; }
    TrafficLog& Log() override { return Traffic; }
    IniFile& Ini() override { return *IniFile_; }
    FactoryTables& Tables() override { return Tables_; }
    bool DetectorPresent() const override { return Cycle.eDeviceState != EDevNone; }
    void ShowNote(MessageId message) override;
    void UpdateNote() override;
    PageId ActivePage() const override;
    void ActivatePage(PageId page) override;
    void SetPageTabVisible(PageId page, bool visible) override;
    bool PageTabVisible(PageId page) const override;
    void UpdatePageTabs() override;
    unsigned AccessMode() const override { return AccessMode_; }
    void SetAccessMode(unsigned mode) override { AccessMode_ = uint8_t(mode); }
    QString AppTitle() const override { return AppTitle_; }
    void SetWindowCaption(const QString& caption) override { setWindowTitle(caption); }
    QWidget* Window() override { return this; }
    void BlankAver() override;
    double OscPointTime() const override { return OscPointTime_; }
    void SetOscPointTime(double days) override { OscPointTime_ = days; }
    int CountsPerSec() const override { return CountsPerSec_; }
    void SetCountsPerSec(int perSecond) override { CountsPerSec_ = perSecond; }
    void UpdateOscillogram() override;
    void LoadThresholdLists(const RangeLists& lists) override;
    QString SelectFilterText() const override;
    int ThresholdsMode() const override;

    // --- LinkHooks: the display updates of the poll cycle ---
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
    // The poll cycle's reopen: cbComPortChange, except that the remembered
    // port stays preferred while another item is open in its place.
    void ReopenPort() override;
    void ShowException(const QString& message) override;

    // --- Port list ---
    void cbComPortDropDown();
    void cbComPortChange();

    // --- Pages and keys ---
    void tsAboutShow();
    // Suspends or resumes the whole action list.
    void SetActionsEnabled(bool enabled);
    bool ActionsEnabled() const { return actionsEnabled_; }
    void actAboutSelectExecute();
    void actTuneUpSelectExecute();
    void actSetupSelectExecute();
    void actApplyExecute();
    void actSaveTrvExecute();
    void actPlayChangeExecute();
    void actClearExecute();
    void actParamsSelectExecute();
    void actEnterPasswordExecute();
    void actAutoYScaleExecute();
    // Ctrl+Q/W/A/S: the oscillogram's axis buttons.
    void sbBottomAxisSlowClick();
    void sbBottomAxisFastClick();
    void sbLeftAxisUpClick();
    void sbLeftAxisDownClick();

    // One timer tick (the slot of Timer).
    void TimerTimer();
    // The close handler: returns calibration to normal work first (up to 10 s).
    void FormClose();
    bool Closed() const { return closed_; }

    // --- Members the Parts name ---
    std::unique_ptr<SerialGate> ownGate_;
    SerialChannel& Gate;
    TrafficLog Traffic;
    PollCycle Cycle;
    FactoryTables Tables_;
    std::unique_ptr<::IniFile> IniFile_;
    RepeatedWriteFailure PortWrite_{Traffic}; // the detected port's write: one box per run
    QString ComPortNumber; // the port remembered (preferred at each refresh); empty for none
    QString OpenedPort;    // the item selected and opened by the last refresh
    bool PortOpened = false;
    uint8_t AccessMode_ = AccessNormal;
    QString AppTitle_;
    double OscPointTime_ = 0;
    int CountsPerSec_ = 10;
    QTimer Timer;

    // --- Controls ---
    QWidget* pLeft = nullptr;
    QVBoxLayout* pLeftLayout = nullptr;
    StatusPanel* gbInfo = nullptr;
    QWidget* gbOscillogram = nullptr;
    PageControl* pcMain = nullptr;
    QWidget* tsAbout = nullptr;
    LogoView* imgLogo = nullptr;
    QPlainTextEdit* memoAbout = nullptr;
    CalibrationPage* tsTuneUp = nullptr;
    RangePage* tsRange = nullptr;
    ParamsPage* tsParams = nullptr;
    NoteBar* pNote = nullptr;
    TfrmPassword* frmPassword = nullptr;

    QAction* actAboutSelect = nullptr;
    QAction* actTuneUpSelect = nullptr;
    QAction* actSetupSelect = nullptr;
    QAction* actApply = nullptr;
    QAction* actSaveTrv = nullptr;
    QAction* actPlayChange = nullptr;
    QAction* actClear = nullptr;
    QAction* actParamsSelect = nullptr;
    QAction* actEnterPassword = nullptr;
    QAction* actAutoYScale = nullptr;
    QAction* actBottomAxisSlow = nullptr;
    QAction* actBottomAxisFast = nullptr;
    QAction* actLeftAxisUp = nullptr;
    QAction* actLeftAxisDown = nullptr;
    QList<QAction*> ActionList;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void BuildActions();
    QAction* AddAction(const char* name, const QKeySequence& key, void (TfmMain::*handler)());
    void OnPageShown(int index);
    void OnPageHidden(int index);
    // Runs an event handler; an escaping exception goes to the error box.
    void Guarded(const std::function<void()>& handler);
    void MoveFocusPastPortList();
    void WriteStats();

    std::unique_ptr<RunStats> stats_; // BT_STATS, else null
    bool actionsEnabled_ = true;
    bool shownOnce_ = false;
    bool closing_ = false;
    bool closed_ = false;
};
