#pragma once
// What a page may reach of the main window. TfmMain implements it; each page
// takes a Shell& and never touches the port, the window's controls or another
// page directly. What one page tells another (the Properties apply refilling
// the Settings lists, the filter text, the threshold mode, the access dialog
// redrawing the oscillogram) is a Qt signal of the page that owns the data,
// connected by the window.
#include "Clock.h"
#include "Messages.h"
#include <QString>

class FactoryTables;
class IniFile;
class PollCycle;
class TrafficLog;
class QWidget;

// The pages of pcMain, in tab order.
enum class PageId { About, TuneUp, Range, Params };

// Access modes of AccessMode.
constexpr unsigned AccessNormal = 1;
constexpr unsigned AccessDeveloper = 2;

class Shell {
public:
    virtual ~Shell() = default;

    // --- Core objects, owned by the window for its whole life -------------

    // Values, eDeviceState, the command slots (StateCmd/SensCmd awaiting) and
    // Queue*/Request*. All pages.
    virtual PollCycle& Poll() = 0;
    // The injected clock: OscPointTime = now (Calibration tsTuneUpShow, Settings
    // tsRangeShow and the oscillogram's point clock). Now() is steady time,
    // for durations only.
    virtual const Clock& clock() const = 0;
    double Now() const { return clock().Now(); }
    // The traffic log: the oscillogram's WriteLog lines (Settings).
    virtual TrafficLog& Log() = 0;
    // The settings file: start-up reading and the apply (Properties).
    virtual IniFile& Ini() = 0;
    // The factory tables SenseTable/ZoneTable as cell texts and the factors
    // Kdc/Urd: the threshold marks (Settings), the grids sgSense/sgDist and the
    // factor boxes (Properties), the status panel's power and sensitivity.
    virtual FactoryTables& Tables() = 0;
    // A detector is present: eDeviceState is not EDevNone. Calibration
    // (tsTuneUpHide, alarm reaction), Settings.
    virtual bool DetectorPresent() const = 0;

    // --- Note bar --------------------------------------------------------

    // Text and colour of one message together. Calibration (MsgAdjust).
    virtual void ShowNote(MessageId message) = 0;
    // Chooses and shows the note for the moment. Calibration
    // (RefreshCalibration), Settings (UpdateOscillogram).
    virtual void UpdateNote() = 0;

    // --- Pages and tabs --------------------------------------------------

    // The visible page of pcMain. All pages.
    virtual PageId ActivePage() const = 0;
    // Shows a page, even while its tab is withdrawn (no tab then looks
    // selected); the hide handler of the old page and the show handler of the
    // new one run. Access dialog, Calibration.
    virtual void ActivatePage(PageId page) = 0;
    // Offers or withdraws one tab. Calibration's alarm reaction withdraws the
    // Settings tab and offers it again. Withdrawing the active page's tab makes
    // the page now at the same tab position active.
    virtual void SetPageTabVisible(PageId page, bool visible) = 0;
    virtual bool PageTabVisible(PageId page) const = 0;
    // The tab rule by AccessMode and link state; activates the mode's page.
    // Access dialog, after it closes.
    virtual void UpdatePageTabs() = 0;

    // --- Access mode and caption ------------------------------------------

    // 1 normal, 2 developer. Access dialog.
    virtual unsigned AccessMode() const = 0;
    virtual void SetAccessMode(unsigned mode) = 0;
    // Design caption + " " + version. Access dialog (caption suffix).
    virtual QString AppTitle() const = 0;
    virtual void SetWindowCaption(const QString& caption) = 0;
    // The main window, as the parent of dialogs and message boxes. Access dialog.
    virtual QWidget* Window() = 0;
    // The standard error box, with the window's caption. Properties (a refused
    // apply).
    virtual void ShowError(const QString& message) = 0;

    // --- Status panel ----------------------------------------------------

    // lAver shows "---". Calibration (tsTuneUpShow).
    virtual void BlankAver() = 0;

    // --- Oscillogram clock and rate ----------------------------------------

    // Date-time in days of the last signal point. Calibration (ShowSignal and
    // tsTuneUpShow set it to now), Settings (point clock).
    virtual double OscPointTime() const = 0;
    virtual void SetOscPointTime(double days) = 0;
    // Points per second. Properties (start-up, apply), Settings
    // (RecalcMaxPointsPerPage).
    virtual int CountsPerSec() const = 0;
    virtual void SetCountsPerSec(int perSecond) = 0;
};
