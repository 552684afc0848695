#pragma once
// Loading a profile onto the detector: the commands go out through the same
// three slots as the Settings page's Apply, and the load counts as done only
// when the detector's own telemetry confirms each of them (its slot stops
// awaiting). A detector that has not confirmed a command after 10 complete
// telemetry cycles is reported with the fields it still reports otherwise.
#include "DetectorProfile.h"
#include "PollCycle.h"
#include <QString>
#include <QStringList>
#include <functional>

class ProfileConfirmation {
public:
    enum class Status { Idle, Waiting, Confirmed, NotConfirmed, Cancelled };
    static constexpr int kCycleLimit = 10;
    // Cycles are counted once every command has gone out: a fast detector
    // runs several cycles between two sends. A command that never goes out
    // ends the wait after this many cycles all the same.
    static constexpr int kCycleCap = 100;
    // Behind a serial device server the telemetry comes late (a server
    // gathers the line's bytes for some milliseconds before it sends them, and
    // the commands go the same way): cycles already on their way when the
    // last command went out show nothing of it. Measured through ser2net:
    // about 15 cycles from a send to its confirmation, against 7 on a cable.
    static constexpr int kNetCycleLimit = 60;

    // The cycles to wait once every command is out (kCycleLimit unless set);
    // kept for the next Start. The cap grows with it.
    void SetCycleLimit(int cycles) { cycleLimit_ = cycles; }
    int CycleLimit() const { return cycleLimit_; }

    // Why a wait ends early; shown in the text.
    static const char* const kPageLeft;   // "the Settings page was left"
    static const char* const kLinkLost;   // "the link to the detector was lost"
    static const char* const kOtherApply; // "another Apply replaced the commands"

    // Watches the slots that `queued` filled (call right after queueing).
    // A wait already running is dropped.
    void Start(const PollCycle& cycle, const SettingsCommands& queued);
    // After any packet: notes the confirmed slots, and ends the wait when the
    // link is gone or another command has replaced one of ours.
    void Observe(const PollCycle& cycle);
    // At the end of a complete telemetry cycle (a type-7 packet with the full
    // cycle sum): Observe, then count the cycle.
    void CycleCompleted(const PollCycle& cycle);
    // Leaving the page, losing the link, another Apply.
    void Cancel(const QString& reason);

    Status status() const { return status_; }
    bool Waiting() const { return status_ == Status::Waiting; }
    int ConfirmedCount() const;
    int Total() const { return total_; }
    int CyclesWaited() const { return cycles_; }
    // Fields of the unconfirmed commands that the detector still reports
    // otherwise (filled when the wait ends without confirmation).
    const QStringList& UnconfirmedFields() const { return unconfirmed_; }
    // "Waiting for the detector: 1 of 3 confirmed", "Profile loaded: 3 of 3
    // confirmed", "Not confirmed after 10 cycles: dist, reg (2 of 3
    // confirmed)", "Profile load cancelled (…): 1 of 3 confirmed"; empty in Idle.
    QString Text() const;

    // Called whenever Text() changes.
    std::function<void(const ProfileConfirmation&)> onChange;

private:
    struct Watched {
        bool used = false;
        bool confirmed = false;
        bool sent = false;
        uint8_t frame[3] = {};
    };
    enum { State, Sens, Range, SlotCount };
    static const CommandSlot& SlotOf(const PollCycle& c, int i);
    void Finish(Status s);
    void NameUnconfirmed(const PollCycle& cycle);
    void Changed();

    Status status_ = Status::Idle;
    int cycleLimit_ = kCycleLimit;
    Watched watched_[SlotCount];
    int total_ = 0;
    int cycles_ = 0;    // counted since every command went out
    int allCycles_ = 0; // since Start
    bool skipPartialCycle_ = false;
    QString reason_;
    QStringList unconfirmed_;
};

// The whole load: diffs `p` against what the detector reports at this moment,
// queues and starts `tracker`. False (and `why`) when no detector answers, the
// profile is for another model, or nothing differs; then nothing is queued.
bool LoadProfileOnto(PollCycle& cycle, const DetectorProfile& p, bool withUnit,
                     ProfileConfirmation& tracker, QString* why = nullptr);

// The tracker as a listener of the poll cycle: it looks at the values after
// each packet's display update and counts complete cycles; a lost link cancels
// the wait. Add with PollCycle::AddHooks.
class ProfileWatch : public LinkHooks {
public:
    ProfileWatch(ProfileConfirmation& tracker, const PollCycle& cycle)
        : tracker_(tracker), cycle_(cycle) {}

    void ShowSignal() override { tracker_.Observe(cycle_); }
    void ShowState() override { tracker_.Observe(cycle_); }
    void ShowSetupMethod() override { tracker_.Observe(cycle_); }
    void ShowSpeedRange() override { tracker_.Observe(cycle_); }
    void ShowAverage() override { tracker_.Observe(cycle_); }
    void ShowIdentity() override { tracker_.Observe(cycle_); }
    void ShowPowerAndOutput() override;
    void ResetDetectorDisplay() override;

private:
    ProfileConfirmation& tracker_;
    const PollCycle& cycle_;
};

// A profile's load as the window and the command line run it: the tracker,
// listening to the cycle for this object's lifetime, each of its texts
// logged (tuner.profiles).
class ProfileLoad {
public:
    explicit ProfileLoad(PollCycle& cycle);
    ~ProfileLoad();
    ProfileLoad(const ProfileLoad&) = delete;
    ProfileLoad& operator=(const ProfileLoad&) = delete;

    ProfileConfirmation& Tracker() { return tracker_; }
    const ProfileConfirmation& Tracker() const { return tracker_; }
    // LoadProfileOnto with this tracker.
    bool Start(const DetectorProfile& p, bool withUnit, QString* why = nullptr);

    // After each change of the tracker's text, once it is logged.
    std::function<void(const ProfileConfirmation&)> onChange;

private:
    PollCycle& cycle_;
    ProfileConfirmation tracker_;
    ProfileWatch watch_;
};
