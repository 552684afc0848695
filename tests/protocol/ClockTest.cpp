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

TEST(SystemClock, WallTimeIsLocalTimeInDaysSince1899) {
    const SystemClock clock;
    for (int i = 0; i < 3; ++i) { // the first call looks the offset up, later ones reuse it
        const double before = LocalDays(QDateTime::currentDateTime());
        const double now = clock.WallNow();
        const double after = LocalDays(QDateTime::currentDateTime());
        EXPECT_GE(now, before - SecondsToDays(0.002));
        EXPECT_LE(now, after + SecondsToDays(0.002));
    }
}

TEST(SystemClock, SteadyTimeStartsAtTheWallTimeAndNeverGoesBack) {
    const double before = LocalDays(QDateTime::currentDateTime());
    const SystemClock clock;
    double last = clock.Now();
    EXPECT_GE(last, before - SecondsToDays(0.002));
    EXPECT_LE(last, LocalDays(QDateTime::currentDateTime()) + SecondsToDays(0.002));
    for (int i = 0; i < 10000; ++i) {
        const double now = clock.Now();
        ASSERT_GE(now, last);
        last = now;
    }
}
