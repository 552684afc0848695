#include "CalibrationMeter.h"

double CalibrationMeter::NiceAxisMaximum(double m) {
    long long e = static_cast<long long>(m * 10); // whole tenths, truncated toward zero
    double x = 0.1;
    for (int i = 0; i < 7 && e != 0; ++i) {
        e /= 5;
        x *= 5;
        if (e == 0) break;
        e /= 2;
        x *= 2;
    }
    return x;
}

CalibrationMeter::StateChange CalibrationMeter::Classify(unsigned prevState, unsigned state) {
    if (prevState == 2 && state == 1) return StateChange::SignalLost;
    if (prevState == 1 && state == 2) return StateChange::SignalBack;
    return StateChange::None;
}

void CalibrationMeter::Start() {
    CalSignal = 0;
    CalMax = 0;
}

void CalibrationMeter::Refresh(double a) {
    NewMaximum = a >= CalMax;
    if (NewMaximum) {
        CalMax = a;
        AxisMax = NiceAxisMaximum(a);
        AxisStep = AxisMax / 5;
    }
    CalSignal = a;
    // Level and maximum both 0 (nothing received yet, or a reset at 0): the
    // reading is at its maximum, so it is drawn like any reading equal to it.
    Lime = CalMax > 0 ? a / CalMax >= 0.9 : true;
}

void CalibrationMeter::ResetMaximum() {
    CalMax = CalSignal;
    Lime = true;
}

void CalibrationMeter::Blank() {
    CalSignal = -1;
    CalMax = -1;
}
