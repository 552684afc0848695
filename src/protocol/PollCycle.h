#pragma once
#include "Clock.h"
#include "CommandSlot.h"
#include "DetectorValues.h"
#include "PacketScanner.h"
#include <QString>
#include <cstdint>
#include <vector>

class SerialChannel;
class TrafficLog;

enum EDeviceState : uint8_t { EDevNone = 0, EDevDetect = 1, EDevWork = 2 };

// Supervision limits and send spacing in days; every limit must be exceeded
// (strictly greater) to fire.
constexpr double kDetectSilenceLimit = SecondsToDays(12.0); // EDevDetect -> EDevNone
constexpr double kWorkSilenceLimit = SecondsToDays(4.0);    // EDevWork -> EDevNone
constexpr double kReopenSilenceLimit = SecondsToDays(1.2);  // EDevNone: reopen the port
constexpr double kSendSpacing = SecondsToDays(0.05);        // between two sends
// CycleSum at a type-7 packet that counts as a complete cycle.
constexpr int kCompleteCycleSum = 27;
// A silence this long between two valid packets may be a cable moved to
// another unit (a detector streams about 117 cycles a second): nothing is sent
// until the unit's type-6 and type-7 packets show the identity recognised.
constexpr double kSwapSilence = SecondsToDays(0.25);

// What the window plugs into the cycle. Every hook may stay empty: the cycle
// runs correctly without a window.
class LinkHooks {
public:
    virtual ~LinkHooks() = default;
    // Display updates, right after the packet's word is stored.
    virtual void ShowSignal() {}
    virtual void ShowState() {}
    virtual void ShowSetupMethod() {}
    virtual void ShowSpeedRange() {}
    virtual void ShowAverage() {}
    virtual void ShowIdentity() {}
    virtual void ShowPowerAndOutput() {}
    // Display side of the no-detector state; the protocol side is done by
    // PollCycle::DropDetector before this runs.
    virtual void ResetDetectorDisplay() {}
    // A detector has just been recognised (eDeviceState is EDevDetect).
    virtual void OnDetectorFound() {}
    // Write the port in use under "Connection"/"ComPort".
    virtual void StoreDetectedPort() {}
    // The port-change routine: DropDetector, refresh the list, reopen.
    // Called after the cycle has set PacketTime.
    virtual void ReopenPort() {}
    // An exception escaped a tick; message may be empty.
    virtual void ShowException(const QString& message) { (void)message; }
};

// The timer-driven cycle: receive, decode, supervise the link, send.
class PollCycle {
public:
    // PacketTime and SendTime start at the creation time.
    PollCycle(SerialChannel& channel, const Clock& clock, TrafficLog& log);
    PollCycle(const PollCycle&) = delete;
    PollCycle& operator=(const PollCycle&) = delete;
    // Everything that listens to the cycle, called in the order added. SetHooks
    // makes `hooks` the only listener (none for nullptr).
    void AddHooks(LinkHooks* hooks);
    void RemoveHooks(LinkHooks* hooks);
    void SetHooks(LinkHooks* hooks);

    // One timer tick: Recv, then Send if the tick brought a valid packet.
    // Exceptions are handed to LinkHooks::ShowException. A tick entered from
    // within a tick (a nested event loop in a hook) does nothing.
    void TimerTimer();
    bool Recv();
    void Send();

    // Queue operations: arguments are masked to their field widths.
    void QueueStateCmd(unsigned adr, unsigned senspp, unsigned state, unsigned ctrl_pp_mp);
    void QueueSensCmd(unsigned sensmp, unsigned sensbp, unsigned letter);
    void QueueRangeCmd(unsigned vel_min, unsigned vel_max, unsigned dist, unsigned reg);
    // The commands whose flags are set, with the requested state 0; gives
    // how many were queued.
    int QueueSettings(const SettingsCommands& c);
    void RequestState(unsigned s);
    void RequestRegulation(unsigned r);

    // The no-detector state: EDevNone, Values zeroed, all three command slots
    // idle, SendPending cleared, partial packet and CycleSum dropped, then the
    // display hook ResetDetectorDisplay.
    void DropDetector();
    EDeviceState DeviceState() const { return eDeviceState_; }
    // When the limit of the present link state runs out, as a time of the
    // cycle's clock (days): the reopen while no detector answers, else the
    // loss of a silent one.
    double NextDeadline() const;
    // The identity recognised with the detector (valid while one is present).
    const DetectorIdentity& Identity() const { return identity_; }
    // Sends wait after a silence until the identity is seen again.
    bool IdentityUnconfirmed() const { return need6_ || need7_; }

    // Every close and open of the port goes through these: a packet tail kept
    // from one opening must not join the first bytes of the next.
    bool OpenPort(const QString& port, int baud);
    void ClosePort();

    bool AnyPending() const { return StateCmd.pending || SensCmd.pending || RangeCmd.pending; }
    // A queued frame has not yet gone out whole: it is pending, or its write
    // took fewer bytes than placed and it still awaits confirmation. What the
    // close wait waits for; SendPending alone counts a refused write as sent.
    bool FrameToGoOut() const;

    DetectorValues Values;
    CommandSlot StateCmd, SensCmd, RangeCmd;
    bool SendPending = false;
    uint8_t SendBuf[100] = {};
    int SentCount = 0;
    double SendTime = 0;
    double PacketTime = 0;
    int CycleSum = 0;
    uint8_t RecvBuf[100] = {};
    int RecvCount = 0;
    // Bytes the last tick read; 0 when it handled a silence instead.
    int TickReadCount = 0;
    // Valid packets decoded so far, per type (for measurements).
    uint64_t Decoded[8] = {};

    const PacketScanner& Scanner() const { return scanner_; }

private:
    void OnPacket(unsigned type);
    void Hung(bool inDetect, double limit, double now, double period);
    // The slot is confirmed when the telemetry shows every field it sets.
    void Confirm(CommandSlot& slot);
    void Rearm();
    // False when the packet shows another detector (already dropped then).
    bool SameDetector(unsigned type, double silence);
    friend struct PollCyclePeer; // tests put the cycle into a link state directly

    SerialChannel& channel_;
    const Clock& clock_;
    TrafficLog& log_;
    template <typename... Args, typename... Given>
    void Notify(void (LinkHooks::*hook)(Args...), Given&&... args) {
        // By index: a listener may add or remove listeners (a removed one may
        // miss this call, an added one may get it).
        for (size_t i = 0; i < hooks_.size(); ++i)
            (hooks_[i]->*hook)(args...);
    }
    std::vector<LinkHooks*> hooks_;
    PacketScanner scanner_;
    bool inTick_ = false;
    EDeviceState eDeviceState_ = EDevNone;
    DetectorIdentity identity_;
    // A type-6 / type-7 packet showing the recognised identity is still due
    // since the last swap-long silence.
    bool need6_ = false, need7_ = false;
};
