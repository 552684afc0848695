#pragma once
#include "DetectorValues.h"
#include "PacketScanner.h"
#include <cstdint>

class Clock;
class SerialChannel;
class TrafficLog;

enum EDeviceState : uint8_t { EDevNone = 0, EDevDetect = 1, EDevWork = 2 };

// One queued command; a newer command of the same kind replaces it.
struct CommandSlot {
    bool pending = false;  // to be sent at the next opportunity
    bool awaiting = false; // not yet confirmed by telemetry
    uint8_t frame[3] = {}; // including the check byte
};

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
    // PollCycle::ResetDetectorDisplay before this runs.
    virtual void ResetDetectorDisplay() {}
    // A detector has just been recognised (eDeviceState is EDevDetect).
    virtual void OnDetectorFound() {}
    // Write the port in use under "Connection"/"ComPort".
    virtual void StoreDetectedPort() {}
    // The port-change routine: set EDevNone, reset, refresh the list, reopen.
    virtual void ReopenPort() {}
    // An exception escaped a tick; message may be empty.
    virtual void ShowException(const QString& message) { (void)message; }
};

// The timer-driven cycle: receive, decode, supervise the link, send.
class PollCycle {
public:
    PollCycle(SerialChannel& channel, const Clock& clock, TrafficLog& log);
    void SetHooks(LinkHooks* hooks) { hooks_ = hooks ? hooks : &noHooks_; }

    // One timer tick: Recv, then Send if the tick brought a valid packet.
    // Exceptions are handed to LinkHooks::ShowException.
    void TimerTimer();
    bool Recv();
    void Send();

    // Queue operations: arguments are masked to their field widths.
    void QueueStateCmd(unsigned adr, unsigned senspp, unsigned state, unsigned ctrl_pp_mp);
    void QueueSensCmd(unsigned sensmp, unsigned sensbp, unsigned letter);
    void QueueRangeCmd(unsigned vel_min, unsigned vel_max, unsigned dist, unsigned reg);
    void RequestState(unsigned s);
    void RequestRegulation(unsigned r);

    // Protocol side of the no-detector state (Values zeroed, StateCmd idle,
    // SendPending cleared, partial packet dropped), then the display hook.
    // The caller has set eDeviceState = EDevNone.
    void ResetDetectorDisplay();

    bool AnyPending() const { return StateCmd.pending || SensCmd.pending || RangeCmd.pending; }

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
    EDeviceState eDeviceState = EDevNone;

private:
    void OnPacket(unsigned type);
    void CheckState();
    void CheckSens();
    void CheckRange();
    void Rearm();

    SerialChannel& channel_;
    const Clock& clock_;
    TrafficLog& log_;
    LinkHooks noHooks_;
    LinkHooks* hooks_ = &noHooks_;
    PacketScanner scanner_;
};
