#include "Clock.h"
#include <QDateTime>

namespace {
// Days from 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;
constexpr qint64 kOffsetRecheckMs = 60 * 1000;
} // namespace

double SystemClock::Now() const {
    // Local time, as the log stamps and the user see it. Converting to local
    // time on every call costs a time-zone lookup per tick, so the offset from
    // UTC is looked up once a minute (and whenever the clock goes back).
    static qint64 offsetMs = 0;
    static qint64 recheckAtMs = 0;
    static qint64 lastMs = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms >= recheckAtMs || ms < lastMs) {
        offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000;
        recheckAtMs = ms + kOffsetRecheckMs;
    }
    lastMs = ms;
    return kUnixEpochDays + double(ms + offsetMs) / (kSecondsPerDay * 1000.0);
}
