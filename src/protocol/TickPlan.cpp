/*
 * Picks the sleep after a tick from how much was read, shortens it to the next limit, then fits it
 * to the platform's timers.
 */
#include "TickPlan.h"
#include <cmath>

TickPlan::Wait TickPlan::TimerFor(int ms, Timers timers) {
    if (ms < 0) ms = 0;
    if (timers == Timers::Windows) {
        if (ms > 0 && ms < kWindowsCoarseMinMs) ms = kWindowsCoarseMinMs;
        return {ms, Qt::CoarseTimer};
    }
    return {ms, ms >= kStreamingMs ? Qt::CoarseTimer : Qt::PreciseTimer};
}

TickPlan::Wait TickPlan::Next(int bytesRead, int readLimit, double untilDeadline, Timers timers) {
    if (bytesRead >= readLimit) return TimerFor(kCatchUpMs, timers);
    int ms = bytesRead > 0 ? kStreamingMs : kIdleMs;
    // A limit fires when strictly exceeded: wake a millisecond after it.
    if (untilDeadline < 0) untilDeadline = 0;
    // With 0.0042 s left this gives 5 ms; a limit already passed gives 1 ms, not 0.
    const double toLimit = std::floor(untilDeadline * 1000.0) + 1.0;
    // Compared as a double first, so a far deadline never reaches the int cast.
    if (toLimit < ms) ms = int(toLimit);
    return TimerFor(ms, timers);
}
