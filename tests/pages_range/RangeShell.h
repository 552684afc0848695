/*
 * Lets a settings page run in a test with a real poll cycle, tables and traffic log, while the
 * clock and the serial channel come from the test. The accessors hand out the objects the shell
 * owns, so the page and the test work on the same state. Note updates are counted and the active
 * page is kept; the other window calls do nothing or give fixed answers. The clock is held by
 * reference and must outlive the shell.
 */
#pragma once
// A Shell for driving the Settings page without the main window: the real
// poll cycle, tables and log over an injected clock and channel; the window's
// own parts (note bar, tabs, caption) are recorded.
#include "FactoryTables.h"
#include "IniFile.h"
#include "PollCycle.h"
#include "RangePage.h"
#include "Shell.h"
#include "TrafficLog.h"
#include <QDir>

class RangeShell : public Shell {
public:
    RangeShell(const Clock& clock, SerialChannel& channel)
        : clock_(clock), log_(clock, QDir::temp().filePath(QStringLiteral("bt-range-none.log"))),
          ini_(QDir::temp().filePath(QStringLiteral("bt-range-none.ini"))), tables_(QLocale::c()),
          poll_(channel, clock, log_), oscPointTime_(clock.Now()) {}

    // Created after the shell, as TfmMain does.
    RangePage* page = nullptr;

    PageId active = PageId::Range;
    int notes = 0;
    int countsPerSec = 10;

    PollCycle& Poll() override { return poll_; }
    const Clock& clock() const override { return clock_; }
    TrafficLog& Log() override { return log_; }
    IniFile& Ini() override { return ini_; }
    FactoryTables& Tables() override { return tables_; }
    // Asked of the poll cycle on each call, so the answer follows its device state.
    bool DetectorPresent() const override { return poll_.DeviceState() != EDevNone; }
    void ShowNote(MessageId) override {}
    void UpdateNote() override { ++notes; }
    PageId ActivePage() const override { return active; }
    void ActivatePage(PageId p) override { active = p; }
    void SetPageTabVisible(PageId, bool) override {}
    // Stays true whatever SetPageTabVisible was told.
    bool PageTabVisible(PageId) const override { return true; }
    void UpdatePageTabs() override {}
    unsigned AccessMode() const override { return AccessNormal; }
    void SetAccessMode(unsigned) override {}
    QString AppTitle() const override { return {}; }
    void SetWindowCaption(const QString&) override {}
    // Null until the test sets page; the shell does not delete it.
    QWidget* Window() override { return page; }
    void ShowError(const QString&) override {}
    void BlankAver() override {}
    double OscPointTime() const override { return oscPointTime_; }
    void SetOscPointTime(double d) override { oscPointTime_ = d; }
    int CountsPerSec() const override { return countsPerSec; }
    void SetCountsPerSec(int n) override { countsPerSec = n; }

private:
    // Members are built in this order: log_ has to precede poll_, whose constructor takes it.
    const Clock& clock_;
    TrafficLog log_;
    IniFile ini_;
    FactoryTables tables_;
    PollCycle poll_;
    double oscPointTime_;
};
