#pragma once
// The poll cycle's tick on a Qt timer, for the window and the command line
// alike: each tick runs the cycle, then the timer sleeps as TickPlan says. A
// precise timer keeps the system's timer at its finest resolution (on Windows
// it wakes the whole machine 1000 times a second), so it is taken only for
// the short waits; the others may come a few percent early or late, which
// every limit measured with the clock allows.
#include <QTimer>
#include <functional>

class Clock;
class PollCycle;

class CycleTimer {
public:
    CycleTimer(PollCycle& cycle, const Clock& clock);
    CycleTimer(const CycleTimer&) = delete;
    CycleTimer& operator=(const CycleTimer&) = delete;

    // The first tick after a millisecond, then as the work needs.
    void Start();
    void Stop() { timer_.stop(); }
    // One tick now: `beforeTick`, the cycle's tick, then the next one planned
    // unless `ended` holds by then.
    void Tick();

    QTimer& Timer() { return timer_; }
    const QTimer& Timer() const { return timer_; }

    // Optional: runs at the start of every tick.
    std::function<void()> beforeTick;
    // Optional: true after the cycle's tick leaves the timer stopped (the
    // window closed from within the tick).
    std::function<bool()> ended;

private:
    PollCycle& cycle_;
    const Clock& clock_;
    QTimer timer_;
};
