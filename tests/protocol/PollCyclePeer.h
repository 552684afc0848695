#pragma once
// Puts a poll cycle into a link state without streaming a detector to it, for
// tests of what reads the state.
#include "PollCycle.h"

struct PollCyclePeer {
    static void SetState(PollCycle& cycle, EDeviceState state) { cycle.eDeviceState_ = state; }
};
