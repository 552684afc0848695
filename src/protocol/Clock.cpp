#include "Clock.h"
#include <QDateTime>
#include <chrono>

namespace {
// Days from 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;
constexpr qint64 kOffsetRecheckMs = 60 * 1000;

long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

SystemClock::SystemClock() : startDays_(WallNow()), startNs_(SteadyNs()) {}

double SystemClock::Now() const {
    return startDays_ + double(SteadyNs() - startNs_) / (kSecondsPerDay * 1e9);
}

double SystemClock::WallNow() const {
    // Local time, as the log stamps and the user see it. Converting to local
    // time on every call costs a time-zone lookup per log line, so the offset
    // from UTC is looked up once a minute (and whenever the clock goes back).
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
