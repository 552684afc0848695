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

    // Values, eDeviceState, the command slots and their Queue*/Request*.
    virtual PollCycle& Poll() = 0;
    // The injected clock. Now() is steady time, for durations only.
    virtual const Clock& clock() const = 0;
    double Now() const { return clock().Now(); }
    // The traffic log.
    virtual TrafficLog& Log() = 0;
    // The settings file.
    virtual IniFile& Ini() = 0;
    // The factory tables SenseTable/ZoneTable as cell texts and the factors
    // Kdc/Urd of the supply measurement.
    virtual FactoryTables& Tables() = 0;
    // A detector is present: eDeviceState is not EDevNone.
    virtual bool DetectorPresent() const = 0;

    // --- Note bar --------------------------------------------------------

    // Text and colour of one message together.
    virtual void ShowNote(MessageId message) = 0;
    // Chooses and shows the note the detector's state and the page call for.
    virtual void UpdateNote() = 0;

    // --- Pages and tabs --------------------------------------------------

    // The visible page of pcMain.
    virtual PageId ActivePage() const = 0;
    // Shows a page, even while its tab is withdrawn (no tab then looks
    // selected); the hide handler of the old page and the show handler of the
    // new one run.
    virtual void ActivatePage(PageId page) = 0;
    // Offers or withdraws one tab. Withdrawing the active page's tab makes the
    // page now at the same tab position active.
    virtual void SetPageTabVisible(PageId page, bool visible) = 0;
    virtual bool PageTabVisible(PageId page) const = 0;
    // The tab rule by AccessMode and link state; activates the mode's page.
    virtual void UpdatePageTabs() = 0;

    // --- Access mode and caption ------------------------------------------

    // 1 normal, 2 developer.
    virtual unsigned AccessMode() const = 0;
    virtual void SetAccessMode(unsigned mode) = 0;
    // Design caption + " " + version, to which developer access adds a suffix.
    virtual QString AppTitle() const = 0;
    virtual void SetWindowCaption(const QString& caption) = 0;
    // The main window, as the parent of dialogs and message boxes.
    virtual QWidget* Window() = 0;
    // The standard error box, with the window's caption.
    virtual void ShowError(const QString& message) = 0;

    // --- Status panel ----------------------------------------------------

    // The status panel's signal level shows "---" (the Calibration page shows
    // its own).
    virtual void BlankAver() = 0;

    // --- Oscillogram clock and rate ----------------------------------------

    // Date-time in days of the last signal point: the oscillogram's point
    // clock, restarted when a page that draws the signal is shown.
    virtual double OscPointTime() const = 0;
    virtual void SetOscPointTime(double days) = 0;
    // The oscillogram's points per second, set by the Properties page and
    // raised to fit the chart's width.
    virtual int CountsPerSec() const = 0;
    virtual void SetCountsPerSec(int perSecond) = 0;
};
