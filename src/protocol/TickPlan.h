#pragma once
// How long the timer sleeps after a tick. The cycle measures every limit with
// the clock, so the tick need not come every millisecond: it comes about as
// often as a detector's bytes need reading (a serial adapter hands them over
// in bursts every few milliseconds anyway), at once while a backlog is read,
// rarely while nothing arrives, and never later than just past the next time
// limit, so a lost detector or a reopen is handled within a millisecond of
// its limit.
class TickPlan {
public:
    // While bytes arrive: 15 ms, about the original platform's timer
    // resolution. At the line rate (5760 bytes a second) that is 86 bytes a
    // tick, within the 100-byte read.
    static constexpr int kStreamingMs = 15;
    // Nothing arrived: no detector, a silent one, a closed port.
    static constexpr int kIdleMs = 100;
    // The read was full: more is waiting, read it in the next turn of the loop.
    static constexpr int kCatchUpMs = 0;

    // `bytesRead`: what the tick's read brought (0 when it read nothing or
    // handled a silence instead); `readLimit`: the most one read takes;
    // `untilDeadline`: seconds until the cycle's next time limit.
    static int NextMs(int bytesRead, int readLimit, double untilDeadline);
};
