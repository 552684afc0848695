#include "Clock.h"
#include <QDateTime>

double SystemClock::Now() const {
    // Local time, as the log stamps and the user see it.
    const QDateTime now = QDateTime::currentDateTime();
    static const QDate epoch(1899, 12, 30);
    const qint64 ms = now.time().msecsSinceStartOfDay();
    return double(epoch.daysTo(now.date())) + double(ms) / (kSecondsPerDay * 1000.0);
}
