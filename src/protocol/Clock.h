#pragma once
// Time as the detector protocol measures it: days in a double, so 12 s is
// 12/86400. Injected so tests drive every limit deterministically.
//
// Two readings: Now() is steady time and is what every duration is measured
// on, so a step of the wall clock (end of daylight-saving time, a time
// correction) neither stalls sending nor declares a working detector hung.
// WallNow() is the local date and time, only for times of day that are shown
// or logged.

constexpr double kSecondsPerDay = 86400.0;
constexpr double SecondsToDays(double s) {
    return s / kSecondsPerDay;
}
constexpr double DaysToSeconds(double d) {
    return d * kSecondsPerDay;
}

class Clock {
public:
    virtual ~Clock() = default;
    // Steady time in days; it never steps. Only differences of two readings
    // mean something.
    virtual double Now() const = 0;
    // Local date and time in days since 1899-12-30 00:00.
    virtual double WallNow() const = 0;
};

// Steady time from the system's monotonic clock, starting at the local time of
// the clock's creation; the wall clock is the local time.
class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;
    double WallNow() const override;

private:
    double startDays_;
    long long startNs_;
};

// A clock that moves only when told to; for tests and the simulator-free paths.
// Both readings advance together; StepWallSeconds moves the wall time alone,
// as a clock change does.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double days = 46000.5) : t_(days) {}
    double Now() const override { return t_; }
    double WallNow() const override { return t_ + wallOffset_; }
    void Set(double days) {
        t_ = days;
        wallOffset_ = 0;
    }
    void AdvanceSeconds(double s) { t_ += SecondsToDays(s); }
    void StepWallSeconds(double s) { wallOffset_ += SecondsToDays(s); }

private:
    double t_;
    double wallOffset_ = 0;
};
