/*
 * Runs the link to the detector one tick at a time: TimerTimer calls Recv, and Send only when Recv
 * found a valid packet. Recv first checks how long the line has been silent, then passes the bytes
 * read to the scanner, which calls OnPacket for each packet. OnPacket moves the state from
 * EDevNone through EDevDetect to EDevWork, tells the hooks and confirms commands. A command slot
 * is `pending` while it is due to be written and `awaiting` until telemetry shows its fields, so
 * an unconfirmed command is sent again after a complete cycle.
 */
#include "PollCycle.h"
#include "Guard.h"
#include "LogText.h"
#include "Logging.h"
#include "SerialChannel.h"
#include "TrafficLog.h"
#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>

PollCycle::PollCycle(SerialChannel& channel, const Clock& clock, TrafficLog& log)
    : channel_(channel), clock_(clock), log_(log) {
    PacketTime = clock_.Now();
    SendTime = PacketTime;
}

void PollCycle::AddHooks(LinkHooks* hooks) {
    // Null and hooks already registered are ignored, so adding the same hooks twice does not
    // notify them twice.
    if (hooks && std::find(hooks_.begin(), hooks_.end(), hooks) == hooks_.end())
        hooks_.push_back(hooks);
}

void PollCycle::RemoveHooks(LinkHooks* hooks) {
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hooks), hooks_.end());
}

void PollCycle::SetHooks(LinkHooks* hooks) {
    hooks_.clear();
    AddHooks(hooks);
}

void PollCycle::TimerTimer() {
    // A hook may run its own event loop, for a message box say, and bring a timer tick in here
    // again; that inner tick does nothing.
    if (inTick_) return;
    // The destructor clears the flag on every way out, an exception included; left set, it would
    // block all later ticks.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(inTick_);
    // Cleared up front so that a tick ending before the read reports 0 bytes to the timer's
    // planning, not the previous tick's count.
    TickReadCount = 0;
    RunGuarded(
        [this] {
            if (Recv()) Send();
        },
        [this](const QString& message) { Notify(&LinkHooks::ShowException, message); });
}

bool PollCycle::Recv() {
    const double now = clock_.Now();
    const double dblPeriod = now - PacketTime;
    // Silence is judged before reading, and a tick that finds a limit passed reads nothing. The
    // limits are fractions of a day, like the clock's values.
    if (dblPeriod > kDetectSilenceLimit && eDeviceState_ == EDevDetect) {
        Hung(true, kDetectSilenceLimit, now, dblPeriod);
        return false;
    }
    if (dblPeriod > kWorkSilenceLimit && eDeviceState_ == EDevWork) {
        Hung(false, kWorkSilenceLimit, now, dblPeriod);
        return false;
    }
    if (dblPeriod > kReopenSilenceLimit && eDeviceState_ == EDevNone) {
        // Restarted before the hook runs, so even if reopening fails or throws, the next attempt
        // waits a full limit again.
        PacketTime = now;
        Notify(&LinkHooks::ReopenPort);
        return false;
    }

    int n = channel_.ReadPort(RecvBuf, int(sizeof RecvBuf));
    if (n < 0) n = 0;
    if (n > int(sizeof RecvBuf)) n = int(sizeof RecvBuf);
    RecvCount = n;
    TickReadCount = n;
    if (n > 0 && log_.LogEnabled) log_.WriteLog(RecvText(n)); // no text for a log that is off
    return scanner_.Scan(RecvBuf, n, Values, &log_, [this](unsigned type) { OnPacket(type); });
}

void PollCycle::Hung(bool inDetect, double limit, double now, double period) {
    qCInfo(lcProtocol, "detector lost: %.3f s without a valid packet (limit %.0f s)",
           period * 86400.0, limit * 86400.0);
    log_.WriteLog(HungText(inDetect));
    // The line shows times of day: the wall clock now, and the last packet as
    // long before it as the steady clock measured.
    const double wallNow = clock_.WallNow();
    log_.WriteLog(HungTimesText(wallNow, wallNow - period, period, limit));
    // The silence count starts anew here, so the reopen limit runs from the loss and not from the
    // last packet.
    PacketTime = now;
    DropDetector();
}

void PollCycle::OnPacket(unsigned type) {
    const double now = clock_.Now();
    // Measured before PacketTime moves on, because SameDetector needs the gap that preceded this
    // packet.
    const double silence = now - PacketTime;
    PacketTime = now;
    // When the packet shows another unit, the detector has just been dropped, so the packet is
    // neither counted nor shown.
    if (eDeviceState_ != EDevNone && !SameDetector(type, silence)) return;
    ++Decoded[type & 7];
    // Adds up the types seen since the last type 1, which sets the sum to 1, or type 7, which
    // clears it. Types 1 to 7 once each give 28.
    CycleSum += int(type);
    switch (type) {
    case 1:
        Notify(&LinkHooks::ShowSignal);
        // Work begins with the first type 1 after recognition; before recognition the packet is
        // shown but the state stays EDevNone.
        if (eDeviceState_ != EDevNone) eDeviceState_ = EDevWork;
        CycleSum = 1;
        break;
    case 2:
        Notify(&LinkHooks::ShowState);
        Confirm(StateCmd);
        break;
    case 3:
        Confirm(StateCmd);
        Confirm(SensCmd);
        break;
    case 4:
        Notify(&LinkHooks::ShowSetupMethod);
        Confirm(SensCmd);
        Confirm(RangeCmd);
        break;
    case 5:
        Notify(&LinkHooks::ShowSpeedRange);
        Notify(&LinkHooks::ShowAverage);
        Confirm(RangeCmd);
        break;
    case 6:
        Notify(&LinkHooks::ShowIdentity);
        // Type 6 brings the address, which a state command sets, and the letter, which a
        // sensitivity command sets, so both slots are checked.
        Confirm(StateCmd);
        Confirm(SensCmd);
        break;
    case 7:
        Notify(&LinkHooks::ShowPowerAndOutput);
        if (CycleSum >= kCompleteCycleSum) {
            if (eDeviceState_ == EDevNone) {
                eDeviceState_ = EDevDetect;
                identity_ = DetectorIdentity::Of(Values);
                // The identity was just taken whole from the current values, so no check from an
                // earlier silence is left over.
                need6_ = need7_ = false;
                qCInfo(lcProtocol,
                       "detector recognised: dev=%u prog=%u letter=%u adr=%u cs=%u out=%u",
                       identity_.dev, identity_.prog, identity_.letter, identity_.adr, identity_.cs,
                       identity_.out);
                Notify(&LinkHooks::OnDetectorFound);
                Notify(&LinkHooks::StoreDetectedPort);
            } else if (eDeviceState_ == EDevWork) {
                // A complete cycle has had its chance to confirm the commands; those still
                // awaiting are made due again.
                Rearm();
            }
        }
        CycleSum = 0;
        break;
    default: // type 0 carries nothing
        break;
    }
    SendPending = AnyPending();
}

void PollCycle::Send() {
    if (!SendPending) return;
    const double now = clock_.Now();
    if (now - SendTime < kSendSpacing) return;
    if (eDeviceState_ == EDevNone) return;
    if (IdentityUnconfirmed()) return; // perhaps another unit since the silence

    SentCount = 0;
    const bool withCheck = Values.cs() == 1;
    // One frame goes out per call, in the fixed order state, sensitivity, range; the others stay
    // pending until the send spacing has passed.
    CommandSlot* slot = StateCmd.pending   ? &StateCmd
                        : SensCmd.pending  ? &SensCmd
                        : RangeCmd.pending ? &RangeCmd
                                           : nullptr;
    if (!slot) {
        SendPending = false;
        return;
    }
    int placed = 0;
    if (withCheck) {
        std::memcpy(SendBuf, slot->frame, 3);
        placed = 3;
    } else {
        // The short form has no check byte, so it goes twice.
        std::memcpy(SendBuf, slot->frame, 2);
        std::memcpy(SendBuf + 2, slot->frame, 2);
        placed = 4;
    }
    // Only `pending` is cleared: the slot keeps `awaiting`, so Rearm can send it again if
    // telemetry does not confirm it.
    slot->pending = false;
    int written = channel_.WritePort(SendBuf, placed);
    if (written < 0) written = 0;
    if (written > placed) written = placed;
    SentCount = written;
    // Set but not cleared here: a short write on a repeat does not undo an earlier whole one.
    // Queueing a new command clears it.
    if (written == placed) slot->writtenWhole = true;
    SendTime = clock_.Now();
    if (log_.LogEnabled) log_.WriteLog(SendText(SendBuf, placed, SentCount, *slot));
    SendPending = AnyPending();
}

// Replaces whatever the slot held, even an unconfirmed command. Clearing writtenWhole matters to
// SameDetector, which accepts a new address only once the frame carrying it has gone out whole.
void PollCycle::QueueStateCmd(unsigned adr, unsigned senspp, unsigned state, unsigned ctrl_pp_mp) {
    StateCmd.SetState(adr, senspp, state, ctrl_pp_mp);
    StateCmd.pending = StateCmd.awaiting = true;
    StateCmd.writtenWhole = false;
    SendPending = true;
}

void PollCycle::QueueSensCmd(unsigned sensmp, unsigned sensbp, unsigned letter) {
    SensCmd.SetSens(sensmp, sensbp, letter);
    SensCmd.pending = SensCmd.awaiting = true;
    SensCmd.writtenWhole = false;
    SendPending = true;
}

void PollCycle::QueueRangeCmd(unsigned vel_min, unsigned vel_max, unsigned dist, unsigned reg) {
    RangeCmd.SetRange(vel_min, vel_max, dist, reg);
    RangeCmd.pending = RangeCmd.awaiting = true;
    RangeCmd.writtenWhole = false;
    SendPending = true;
}

int PollCycle::QueueSettings(const SettingsCommands& c) {
    // The state field is sent as 0 with settings.
    if (c.state) QueueStateCmd(c.adr, c.senspp, 0, c.ctrl_pp_mp);
    if (c.sens) QueueSensCmd(c.sensmp, c.sensbp, c.letter);
    if (c.range) QueueRangeCmd(c.vel_min, c.vel_max, c.dist, c.reg);
    return c.Count();
}

// Changes only the state. The other fields come from the unconfirmed command if there is one, as
// Values still holds the old ones and would undo, for example, an address change on its way. A
// state already awaiting confirmation is not queued again.
void PollCycle::RequestState(unsigned s) {
    s &= 3u;
    if (!StateCmd.awaiting)
        QueueStateCmd(Values.adr(), Values.senspp(), s, Values.ctrl_pp_mp());
    else if (StateCmd.state() != s)
        QueueStateCmd(StateCmd.adr(), StateCmd.senspp(), s, StateCmd.ctrl_pp_mp());
}

// Works like RequestState: an unconfirmed range command supplies the speed limits and distance, so
// changing the regulation does not revert them.
void PollCycle::RequestRegulation(unsigned r) {
    r &= 3u;
    if (!RangeCmd.awaiting)
        QueueRangeCmd(Values.vel_min(), Values.vel_max(), Values.dist(), r);
    else if (RangeCmd.reg() != r)
        QueueRangeCmd(RangeCmd.vel_min(), RangeCmd.vel_max(), RangeCmd.dist(), r);
}

bool PollCycle::OpenPort(const QString& port, int baud) {
    scanner_.Reset();
    const bool opened = channel_.OpenPort(port, baud);
    scanner_.Reset(); // nothing read before the open belongs to it either
    return opened;
}

void PollCycle::ClosePort() {
    channel_.ClosePort();
    scanner_.Reset();
}

// Must choose the same limits as Recv, or the timer would wake at the wrong moment. Recv acts only
// once the limit is exceeded, not when it is just reached.
double PollCycle::NextDeadline() const {
    const double limit = eDeviceState_ == EDevDetect ? kDetectSilenceLimit
                         : eDeviceState_ == EDevWork ? kWorkSilenceLimit
                                                     : kReopenSilenceLimit;
    return PacketTime + limit;
}

bool PollCycle::FrameToGoOut() const {
    // An awaiting slot counts until it has been written whole, since after a short write `pending`
    // is already false.
    for (const CommandSlot* s : {&StateCmd, &SensCmd, &RangeCmd})
        if (s->pending || (s->awaiting && !s->writtenWhole)) return true;
    return false;
}

void PollCycle::DropDetector() {
    // The state changes before the hook at the end runs, so the hook finds the detector gone.
    // identity_ keeps its old value, which is not compared until recognition overwrites it.
    eDeviceState_ = EDevNone;
    Values.Clear();
    // A command not yet confirmed was meant for the detector that is gone; the
    // next one at this port may be another unit, so nothing carries over.
    for (CommandSlot* s : {&StateCmd, &SensCmd, &RangeCmd})
        s->pending = s->awaiting = false;
    SendPending = false;
    need6_ = need7_ = false;
    // A partial packet or cycle from before belongs to another stream.
    scanner_.Reset();
    CycleSum = 0;
    Notify(&LinkHooks::ResetDetectorDisplay);
}

// Compares only what this packet type carries: `seen` starts as the known identity, type 6
// replaces all but the output type, and type 7 replaces just that. On a mismatch it drops the
// detector itself and returns false.
bool PollCycle::SameDetector(unsigned type, double silence) {
    // After a long silence both types must match again, each clearing its own flag.
    if (silence > kSwapSilence) need6_ = need7_ = true;
    if (type != 6 && type != 7) return true;
    DetectorIdentity seen = identity_;
    if (type == 6) {
        const DetectorIdentity now = DetectorIdentity::Of(Values);
        seen.dev = now.dev, seen.prog = now.prog, seen.letter = now.letter;
        seen.adr = now.adr, seen.cs = now.cs;
        // The address and the letter change when this unit takes a command
        // that sets them; after a silence nothing explains a change.
        if (!need6_) {
            // With address 1 known and a state command for address 2 written whole, a type 6
            // reporting 2 updates the identity and matches; one reporting 3 counts as another
            // detector.
            if (seen.adr != identity_.adr && StateCmd.awaiting && StateCmd.writtenWhole &&
                StateCmd.adr() == seen.adr)
                identity_.adr = seen.adr;
            if (seen.letter != identity_.letter && SensCmd.awaiting && SensCmd.writtenWhole &&
                SensCmd.letter() == seen.letter)
                identity_.letter = seen.letter;
        }
    } else {
        seen.out = Values.out();
    }
    if (seen == identity_) {
        (type == 6 ? need6_ : need7_) = false;
        return true;
    }
    // Logged before DropDetector, while the old identity still stands beside the new one.
    log_.WriteLog(IdentityChangedText(identity_, seen));
    qCInfo(lcProtocol) << "another detector at the port:" << IdentityChangedText(identity_, seen);
    DropDetector();
    return false;
}

void PollCycle::Confirm(CommandSlot& slot) {
    // All fields must match; a partly confirmed command stays due and is repeated whole.
    if (slot.awaiting && UnconfirmedFields(slot, Values) == 0) slot.pending = slot.awaiting = false;
}

void PollCycle::Rearm() {
    // Copying `awaiting` repeats the unconfirmed commands and leaves the confirmed ones alone.
    for (CommandSlot* s : {&StateCmd, &SensCmd, &RangeCmd})
        s->pending = s->awaiting;
    SendPending = AnyPending();
}
