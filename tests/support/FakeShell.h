#pragma once
// A Shell over the real core objects (poll cycle on a scripted channel, manual
// clock, settings file in a temporary folder, factory tables in the C locale)
// that records what the pages ask of the window. A benchmark or a real-time
// test gives its own clock and channel.
#include "Clock.h"
#include "FactoryTables.h"
#include "FakeChannel.h"
#include "IniFile.h"
#include "PollCycle.h"
#include "PollCyclePeer.h"
#include "Shell.h"
#include "TrafficLog.h"

#include <QMap>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

class FakeShell : public Shell {
public:
    explicit FakeShell(const QLocale& locale = QLocale::c())
        : FakeShell(nullptr, nullptr, locale) {}
    FakeShell(const Clock& clock, SerialChannel& channel)
        : FakeShell(&clock, &channel, QLocale::c()) {}

    // --- helpers for tests
    QString IniPath() const { return ini.Path(); }
    // Words as the detector would report them.
    void Signal(unsigned sig) { poll.Values.Store(1, uint8_t(sig >> 8), uint8_t(sig & 0xFF)); }
    void State(unsigned state) { poll.Values.Store(2, uint8_t(state << 2), 0); }
    void Gain(unsigned ref, unsigned amplif) {
        poll.Values.Store(5, uint8_t((ref << 2) | amplif), 0);
    }
    // A detector in normal work with both tabs offered.
    void Connect() {
        PollCyclePeer::SetState(poll, EDevWork);
        tabs[PageId::TuneUp] = tabs[PageId::Range] = true;
    }

    // --- Shell
    PollCycle& Poll() override { return poll; }
    const Clock& clock() const override { return clockInUse; }
    TrafficLog& Log() override { return log; }
    IniFile& Ini() override { return ini; }
    FactoryTables& Tables() override { return tables; }
    bool DetectorPresent() const override { return poll.DeviceState() != EDevNone; }
    void ShowNote(MessageId m) override { notes.push_back(m); }
    void UpdateNote() override { ++updateNotes; }
    PageId ActivePage() const override { return active; }
    void ActivatePage(PageId p) override { active = p; }
    void SetPageTabVisible(PageId p, bool v) override { tabs[p] = v; }
    bool PageTabVisible(PageId p) const override { return tabs.value(p, false); }
    // Only counted: the tab rule is the window's and is tested there.
    void UpdatePageTabs() override { ++pageTabUpdates; }
    unsigned AccessMode() const override { return mode; }
    void SetAccessMode(unsigned m) override { mode = m; }
    QString AppTitle() const override { return title; }
    void SetWindowCaption(const QString& c) override { caption = c; }
    QWidget* Window() override { return &window; }
    void ShowError(const QString& m) override { errors << m; }
    void BlankAver() override { ++averBlanked; }
    double OscPointTime() const override { return oscPointTime; }
    void SetOscPointTime(double d) override { oscPointTime = d; }
    int CountsPerSec() const override { return countsPerSec; }
    void SetCountsPerSec(int n) override { countsPerSec = n; }

private:
    FakeShell(const Clock* clock, SerialChannel* channel, const QLocale& locale)
        : clockInUse(clock ? *clock : manualClock), log(clockInUse, dir.filePath("none.log")),
          poll(channel ? *channel : this->channel, clockInUse, log),
          ini(dir.filePath("BelanorTunerEU.ini"), locale), tables(locale) {
        tabs[PageId::About] = true;
    }

public:
    QTemporaryDir dir;
    ManualClock manualClock;
    FakeChannel channel;
    const Clock& clockInUse; // manualClock unless one was given
    TrafficLog log;
    PollCycle poll;
    IniFile ini;
    FactoryTables tables;
    QWidget window;

    std::vector<MessageId> notes;
    int updateNotes = 0;
    PageId active = PageId::About;
    QMap<PageId, bool> tabs;
    int pageTabUpdates = 0;
    unsigned mode = AccessNormal;
    QString title = QStringLiteral("Microwave intrusion - detector programming software 1.34.0.0");
    QString caption = title;
    int averBlanked = 0;
    QStringList errors;
    double oscPointTime = 0;
    int countsPerSec = 10;
};
