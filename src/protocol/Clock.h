#pragma once
// Time as the detector protocol measures it: a date-time in days (a double),
// so 12 s is 12/86400. Injected so tests drive every limit deterministically.

constexpr double kSecondsPerDay = 86400.0;
constexpr double SecondsToDays(double s) {
    return s / kSecondsPerDay;
}

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time in days since 1899-12-30 00:00.
    virtual double Now() const = 0;
};

// The wall clock (local time).
class SystemClock final : public Clock {
public:
    double Now() const override;
};

// A clock that moves only when told to; for tests and the simulator-free paths.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double days = 46000.5) : t_(days) {}
    double Now() const override { return t_; }
    void Set(double days) { t_ = days; }
    void AdvanceSeconds(double s) { t_ += SecondsToDays(s); }

private:
    double t_;
};
