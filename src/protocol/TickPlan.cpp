#include "TickPlan.h"
#include <cmath>

int TickPlan::NextMs(int bytesRead, int readLimit, double untilDeadline) {
    if (bytesRead >= readLimit) return kCatchUpMs;
    int ms = bytesRead > 0 ? kStreamingMs : kIdleMs;
    // A limit fires when strictly exceeded: wake a millisecond after it.
    if (untilDeadline < 0) untilDeadline = 0;
    const double toLimit = std::floor(untilDeadline * 1000.0) + 1.0;
    if (toLimit < ms) ms = int(toLimit);
    return ms;
}
