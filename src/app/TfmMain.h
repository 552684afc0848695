#pragma once
// The main window fmMain: the composition root. It owns the core objects
// (poll cycle with the detector values and command slots, traffic log,
// factory tables, settings file, serial channel), builds the panels and pages,
// and wires them: the port controller runs the port list, the detector display
// takes the poll cycle's display hooks, the action table maps keys to the
// pages' handlers. The pages' own logic lives in the pages.
#include "CycleTimer.h"
#include "FactoryTables.h"
#include "IniFile.h"
#include "PageTable.h"
#include "PollCycle.h"
#include "Shell.h"
#include "TrafficLog.h"
#include "UiPalette.h"
#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CalibrationPage;
class DetectorDisplay;
class LogoView;
class NoteBar;
class PageControl;
class PortController;
class ParamsPage;
class ProfileActions;
class QPlainTextEdit;
class QVBoxLayout;
class RangePage;
class RecordActions;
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

class TfmMain : public QMainWindow, public Shell {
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
    bool DetectorPresent() const override { return Cycle.DeviceState() != EDevNone; }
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
    void ShowError(const QString& message) override { ShowException(message); }
    void BlankAver() override;
    double OscPointTime() const override { return OscPointTime_; }
    void SetOscPointTime(double days) override { OscPointTime_ = days; }
    int CountsPerSec() const override { return CountsPerSec_; }
    void SetCountsPerSec(int perSecond) override { CountsPerSec_ = perSecond; }

    // The standard error box for an exception that escaped a tick or handler.
    void ShowException(const QString& message);

    PortController& Port() { return *port_; }
    const DetectorDisplay& Display() const { return *display_; }

    // --- Pages and keys ---
    void tsAboutShow();
    // Suspends or resumes the whole action list.
    void SetActionsEnabled(bool enabled);
    bool ActionsEnabled() const { return actionsEnabled_; }
    void actAboutSelectExecute();
    void actTuneUpSelectExecute();
    void actSetupSelectExecute();
    void actParamsSelectExecute();
    void actEnterPasswordExecute();
    // The outdoor palette on or off, remembered in the settings file.
    void actPaletteExecute();
    void SetPaletteKind(PaletteKind kind);
    PaletteKind Palette() const { return palette_; }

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
    // The tick, and its timer.
    CycleTimer Ticker;
    QTimer& Timer;
    // The Settings page's record and profile actions.
    RecordActions* records = nullptr;
    ProfileActions* profiles = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One key of the action list on one page. Rows with the same name are one
    // action: it runs the row of the page shown, else the row for any page.
    struct ActionRow {
        const char* name;
        QKeySequence key;
        std::optional<PageId> page; // none: any page
        void (*run)(TfmMain& window);
    };
    static const std::vector<ActionRow>& ActionTable();

    void BuildWindow();
    void WriteStats();
    // Default and minimum size from the content, bounded by the screen.
    void FitWindowSize();
    // The pages to the scroll area's view: the Settings page wrapped when the
    // view is narrower than the pages need, and no taller than the view.
    void FitToViewport();
    void BuildActions();
    void RunAction(const char* name);
    void OnPageShown(int index);
    void OnPageHidden(int index);
    // A port typed into the port list's field.
    void OnPortTyped(const QString& text, bool keepsFocus);
    // Runs an event handler; an escaping exception goes to the error box.
    void Guarded(const std::function<void()>& handler);

    uint8_t AccessMode_ = AccessNormal;
    QString AppTitle_;
    double OscPointTime_ = 0;
    int CountsPerSec_ = 10;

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
    QList<QAction*> ActionList;
    // Not in ActionList: the palette switches with or without a detector.
    QAction* actPalette = nullptr;

    PageTable pages_;
    std::unique_ptr<PortController> port_;
    std::unique_ptr<DetectorDisplay> display_;
    QWidget* body_ = nullptr;         // the left column and the pages, in a scroll area
    QWidget* view_ = nullptr;         // the scroll area's viewport
    int wideBodyWidth_ = 0;           // the body's least width with every page unwrapped
    std::unique_ptr<RunStats> stats_; // BT_STATS, else null
    bool actionsEnabled_ = true;
    PaletteKind palette_ = PaletteKind::Indoor;
    QPalette systemPalette_; // the application's palette before the first switch
    bool shownOnce_ = false;
    bool closing_ = false;
    bool closed_ = false;
};
