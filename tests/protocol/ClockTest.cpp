#include "Clock.h"
#include <QDateTime>
#include <gtest/gtest.h>

namespace {
// The same instant the slow way: local date and time of day.
double LocalDays(const QDateTime& t) {
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(t.date())) +
           double(t.time().msecsSinceStartOfDay()) / (kSecondsPerDay * 1000.0);
}
} // namespace

TEST(SystemClock, GivesLocalTimeInDaysSince1899) {
    const SystemClock clock;
    for (int i = 0; i < 3; ++i) { // the first call looks the offset up, later ones reuse it
        const double before = LocalDays(QDateTime::currentDateTime());
        const double now = clock.Now();
        const double after = LocalDays(QDateTime::currentDateTime());
        EXPECT_GE(now, before - SecondsToDays(0.002));
        EXPECT_LE(now, after + SecondsToDays(0.002));
    }
}
