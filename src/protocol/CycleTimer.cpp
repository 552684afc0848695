#include "CycleTimer.h"
#include "Clock.h"
#include "PollCycle.h"
#include "TickPlan.h"

CycleTimer::CycleTimer(PollCycle& cycle, const Clock& clock) : cycle_(cycle), clock_(clock) {
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
}

void CycleTimer::Start() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    timer_.start();
}

void CycleTimer::Tick() {
    timer_.stop();
    if (beforeTick) beforeTick();
    cycle_.TimerTimer();
    if (ended && ended()) return;
    const int ms = TickPlan::NextMs(cycle_.TickReadCount, int(sizeof cycle_.RecvBuf),
                                    DaysToSeconds(cycle_.NextDeadline() - clock_.Now()));
    timer_.setTimerType(ms >= TickPlan::kStreamingMs ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer_.start(ms);
}
