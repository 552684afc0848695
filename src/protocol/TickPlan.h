#pragma once
// How long the timer sleeps after a tick. The cycle measures every limit with
// the clock, so the tick need not come every millisecond: it comes about as
// often as a detector's bytes need reading (a serial adapter hands them over
// in bursts every few milliseconds anyway), at once while a backlog is read,
// rarely while nothing arrives, and never later than just past the next time
// limit, so a lost detector or a reopen is handled within a millisecond of
// its limit (on Windows within the system's timer tick, see TimerFor).
#include <QtCore/qnamespace.h>
#include <QtCore/qsystemdetection.h>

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

    // How the platform's event loop turns a Qt timer into a system timer.
    // On Unix every timer is a timeout of the loop's own wait: a precise one
    // costs nothing more. On Windows Qt runs a precise timer, and a coarse one
    // of 20 ms or less, on a multimedia timer, which sets the system's timer
    // to 1 ms while it runs: the whole machine then wakes 1000 times a second.
    // A coarse timer above 20 ms is a window timer on the system's own tick
    // (15.6 ms unless a program asks for a finer one), a 0-ms timer a posted
    // event; neither changes the system's timer.
    enum class Timers { Unix, Windows };
#ifdef Q_OS_WIN
    static constexpr Timers kHostTimers = Timers::Windows;
#else
    static constexpr Timers kHostTimers = Timers::Unix;
#endif
    // The shortest coarse timer Windows runs on its own tick.
    static constexpr int kWindowsCoarseMinMs = 21;

    struct Wait {
        int ms;
        Qt::TimerType type;
        bool operator==(const Wait& o) const { return ms == o.ms && type == o.type; }
    };

    // A wait of `ms` (0: the next turn of the loop) as the timer to start for
    // it. On Unix the short waits are precise, the others coarse (a few
    // percent early or late, which every limit measured with the clock
    // allows); on Windows none sets the system's timer: a wait of 1 to 20 ms
    // becomes the shortest coarse one.
    static Wait TimerFor(int ms, Timers timers = kHostTimers);

    // The wait after a tick, as its timer. `bytesRead`: what the tick's read
    // brought (0 when it read nothing or handled a silence instead);
    // `readLimit`: the most one read takes; `untilDeadline`: seconds until the
    // cycle's next time limit.
    static Wait Next(int bytesRead, int readLimit, double untilDeadline,
                     Timers timers = kHostTimers);
    // Next's milliseconds: 0 or at least kWindowsCoarseMinMs on Windows.
    static int NextMs(int bytesRead, int readLimit, double untilDeadline,
                      Timers timers = kHostTimers) {
        return Next(bytesRead, readLimit, untilDeadline, timers).ms;
    }
};
