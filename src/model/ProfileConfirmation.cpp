/*
 * Sends a profile's settings to the detector and follows the queued commands until telemetry
 * confirms them, the cycles run out or the wait is cancelled. LoadProfileOnto diffs, queues and
 * starts the tracker, which copies the command frames. From then on the poll cycle's hooks drive
 * it through ProfileWatch: each packet leads to a look at the slots, and a complete cycle also
 * advances the counters. Every status change passes through Changed, from where ProfileLoad logs
 * the text and forwards it.
 */
#include "ProfileConfirmation.h"
#include "Logging.h"
#include <QCoreApplication>
#include <cstring>

// Kept in English; Text() shows them in the language installed.
const char* const ProfileConfirmation::kPageLeft =
    QT_TRANSLATE_NOOP("ProfileConfirmation", "the Settings page was left");
const char* const ProfileConfirmation::kLinkLost =
    QT_TRANSLATE_NOOP("ProfileConfirmation", "the link to the detector was lost");
const char* const ProfileConfirmation::kOtherApply =
    QT_TRANSLATE_NOOP("ProfileConfirmation", "another Apply replaced the commands");

// Any index other than State and Sens yields the range slot, so callers must stay below SlotCount.
const CommandSlot& ProfileConfirmation::SlotOf(const PollCycle& c, int i) {
    return i == State ? c.StateCmd : i == Sens ? c.SensCmd : c.RangeCmd;
}

// Must run after the commands are queued, because it copies the frames out of the slots. A wait in
// progress is overwritten without a Cancelled status, and with no command queued the tracker goes
// to Idle.
void ProfileConfirmation::Start(const PollCycle& cycle, const SettingsCommands& queued) {
    // Same order as the State, Sens, Range enum, which indexes this array and watched_ alike.
    const bool used[SlotCount] = {queued.state, queued.sens, queued.range};
    total_ = 0;
    for (int i = 0; i < SlotCount; ++i) {
        watched_[i] = Watched{};
        watched_[i].used = used[i];
        if (!used[i]) continue;
        std::memcpy(watched_[i].frame, SlotOf(cycle, i).frame, 3);
        ++total_;
    }
    cycles_ = allCycles_ = 0;
    // A cycle already under way began before the commands were queued.
    skipPartialCycle_ = cycle.CycleSum != 0;
    reason_.clear();
    unconfirmed_.clear();
    status_ = total_ > 0 ? Status::Waiting : Status::Idle;
    Changed();
}

// May end the wait, so callers that go on afterwards have to check the status again.
void ProfileConfirmation::Observe(const PollCycle& cycle) {
    if (status_ != Status::Waiting) return;
    // A lost link also clears StateCmd's flags: that is no confirmation.
    if (cycle.DeviceState() == EDevNone) return Cancel(QLatin1String(kLinkLost));
    const int before = ConfirmedCount();
    for (int i = 0; i < SlotCount; ++i) {
        Watched& w = watched_[i];
        if (!w.used || w.confirmed) continue;
        const CommandSlot& s = SlotOf(cycle, i);
        // The slot is compared with the copy from Start before its flags are read: once another
        // command sits there, pending and awaiting no longer speak of ours.
        if (std::memcmp(s.frame, w.frame, 3) != 0) return Cancel(QLatin1String(kOtherApply));
        if (!s.pending) w.sent = true;
        if (!s.awaiting) w.confirmed = true;
    }
    if (ConfirmedCount() == total_) return Finish(Status::Confirmed);
    // Listeners hear only of a changed count, not of every packet.
    if (ConfirmedCount() != before) Changed();
}

void ProfileConfirmation::CycleCompleted(const PollCycle& cycle) {
    Observe(cycle);
    // Observe may just have confirmed or cancelled the load; counting on would overwrite that
    // result with NotConfirmed.
    if (status_ != Status::Waiting) return;
    if (skipPartialCycle_) {
        skipPartialCycle_ = false;
        return;
    }
    bool allSent = true;
    for (const Watched& w : watched_)
        allSent = allSent && (!w.used || w.sent);
    if (allSent) ++cycles_;
    // The cap scales with the limit: 100 * 10 / 10 = 100 cycles by default, 100 * 60 / 10 = 600
    // with a limit of 60. Multiplying first keeps the integer division from losing the ratio.
    // allCycles_ is advanced inside the condition, so it stands still on the cycle that reaches
    // the limit.
    if (cycles_ < cycleLimit_ && ++allCycles_ < kCycleCap * cycleLimit_ / kCycleLimit) return;
    // Has to precede Finish, whose notification leads listeners to Text and so to this list.
    NameUnconfirmed(cycle);
    Finish(Status::NotConfirmed);
}

void ProfileConfirmation::Cancel(const QString& reason) {
    if (status_ != Status::Waiting) return;
    // Set before Finish, since the listener called from there reads the reason through Text.
    reason_ = reason;
    Finish(Status::Cancelled);
}

int ProfileConfirmation::ConfirmedCount() const {
    int n = 0;
    for (const Watched& w : watched_)
        n += w.used && w.confirmed;
    return n;
}

void ProfileConfirmation::NameUnconfirmed(const PollCycle& cycle) {
    unconfirmed_.clear();
    for (const Watched& w : watched_) {
        if (!w.used || w.confirmed) continue;
        CommandSlot s;
        std::memcpy(s.frame, w.frame, 3);
        // The leading :: picks the free function; the member of the same name would hide it. The
        // result holds one bit per field number, tested below for the fields this command carries,
        // so only those still differing are named.
        const uint32_t bits = ::UnconfirmedFields(s, cycle.Values);
        const CommandFields c = FieldsOfCommand(s.code());
        for (int i = 0; i < c.count; ++i)
            if (bits & (1u << unsigned(c.fields[i])))
                unconfirmed_ << QLatin1String(DefOf(c.fields[i]).key);
    }
}

void ProfileConfirmation::Finish(Status s) {
    status_ = s;
    Changed();
}

void ProfileConfirmation::Changed() {
    if (onChange) onChange(*this);
}

QString ProfileConfirmation::Text() const {
    const QString count = QCoreApplication::translate("ProfileConfirmation", "%1 of %2 confirmed")
                              .arg(ConfirmedCount())
                              .arg(total_);
    switch (status_) {
    case Status::Idle:
        return {};
    case Status::Waiting:
        return QCoreApplication::translate("ProfileConfirmation", "Waiting for the detector: %1")
            .arg(count);
    case Status::Confirmed:
        return QCoreApplication::translate("ProfileConfirmation", "Profile loaded: %1").arg(count);
    case Status::NotConfirmed:
        // The number shown is the limit if that ended the wait, otherwise the count of all cycles
        // up to the cap.
        return QCoreApplication::translate("ProfileConfirmation",
                                           "Not confirmed after %1 cycles: %2 (%3)")
            .arg(cycles_ >= cycleLimit_ ? cycleLimit_ : allCycles_)
            .arg(unconfirmed_.isEmpty() ? QCoreApplication::translate("ProfileConfirmation",
                                                                      "no field differs any more")
                                        : unconfirmed_.join(QStringLiteral(", ")))
            .arg(count);
    // The reason is stored in English and translated only here. Both values go into one arg call,
    // so a "%2" inside the reason would not be taken for a placeholder.
    case Status::Cancelled:
        return QCoreApplication::translate("ProfileConfirmation", "Profile load cancelled (%1): %2")
            .arg(QCoreApplication::translate("ProfileConfirmation", reason_.toUtf8().constData()),
                 count);
    }
    return {};
}

// Every refusal returns before anything is queued and leaves the tracker as it was, including a
// wait already running.
bool LoadProfileOnto(PollCycle& cycle, const DetectorProfile& p, bool withUnit,
                     ProfileConfirmation& tracker, QString* why) {
    auto refuse = [&](const QString& text) {
        if (why) *why = text;
        return false;
    };
    // A zeroed record would read as a model-0 detector with every code 0.
    if (cycle.DeviceState() == EDevNone)
        return refuse(QCoreApplication::translate("ProfileConfirmation",
                                                  "No detector answers: nothing was sent."));
    const ProfileDiff d = DiffProfile(p, cycle.Values, withUnit);
    if (d.refused)
        return refuse(QCoreApplication::translate("ProfileConfirmation", "%1 Nothing was sent.")
                          .arg(d.refusal));
    if (d.commands.Count() == 0)
        return refuse(QCoreApplication::translate(
            "ProfileConfirmation", "The detector already has the profile's settings: nothing was "
                                   "sent."));
    cycle.QueueSettings(d.commands);
    tracker.Start(cycle, d.commands);
    return true;
}

// Only a packet that closes a full cycle counts towards the limits; after an incomplete one the
// slots are merely looked at.
void ProfileWatch::ShowPowerAndOutput() {
    // The cycle sum already includes this packet; the poll cycle checks it
    // right after this hook.
    if (cycle_.CycleSum >= kCompleteCycleSum)
        tracker_.CycleCompleted(cycle_);
    else
        tracker_.Observe(cycle_);
}

void ProfileWatch::ResetDetectorDisplay() {
    tracker_.Cancel(QLatin1String(ProfileConfirmation::kLinkLost));
}

// The cycle holds a pointer to watch_ and the callback captures this, so the object must stay in
// place, and the cycle must outlive it. The tracker's own onChange is taken here; replacing it
// through Tracker() would stop both the logging and the forwarding.
ProfileLoad::ProfileLoad(PollCycle& cycle) : cycle_(cycle), watch_(tracker_, cycle) {
    cycle_.AddHooks(&watch_);
    tracker_.onChange = [this](const ProfileConfirmation& t) {
        qCInfo(lcProfiles) << t.Text();
        if (onChange) onChange(t);
    };
}

// Unhooks while watch_ and tracker_ still exist, as members are destroyed only after this body.
ProfileLoad::~ProfileLoad() {
    cycle_.RemoveHooks(&watch_);
}

bool ProfileLoad::Start(const DetectorProfile& p, bool withUnit, QString* why) {
    return LoadProfileOnto(cycle_, p, withUnit, tracker_, why);
}
