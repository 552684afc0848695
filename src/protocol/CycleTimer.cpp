/*
 * Re-arms a Qt timer after each poll tick, choosing the wait from the bytes just read, the receive
 * buffer's size and the seconds left to the cycle's next deadline.
 */
#include "CycleTimer.h"
#include "Clock.h"
#include "PollCycle.h"
#include "TickPlan.h"

CycleTimer::CycleTimer(PollCycle& cycle, const Clock& clock) : cycle_(cycle), clock_(clock) {
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
}

void CycleTimer::Start() {
    const TickPlan::Wait first = TickPlan::TimerFor(1);
    timer_.setTimerType(first.type);
    timer_.setInterval(first.ms);
    timer_.start();
}

void CycleTimer::Tick() {
    // Stopped first, so an event loop run inside the tick gets no second timeout.
    timer_.stop();
    if (beforeTick) beforeTick();
    cycle_.TimerTimer();
    if (ended && ended()) return;
    const TickPlan::Wait w = TickPlan::Next(cycle_.TickReadCount, int(sizeof cycle_.RecvBuf),
                                            DaysToSeconds(cycle_.NextDeadline() - clock_.Now()));
    timer_.setTimerType(w.type);
    timer_.start(w.ms);
}
