#pragma once

// The readings of the Calibration page without any widget: the present level,
// its maximum since the page was shown or reset, the bar colour and the axis.
// The page copies these to its labels and chart after each call.
class CalibrationMeter {
public:
    // Axis maximum for a level m (mV): 0.1 times the first of 1, 5, 10, 50 ...
    // that exceeds m counted in whole tenths of a millivolt.
    static double NiceAxisMaximum(double m);

    // What a type-2 packet means to the page.
    enum class StateChange { None, SignalLost, SignalBack };
    static StateChange Classify(unsigned prevState, unsigned state);

    // Page shown: a new measurement starts from zero.
    void Start();
    // A new reading a (mV, never negative). A reading at or above the maximum
    // (equal included) becomes the maximum and rescales the axis.
    void Refresh(double a);
    // Reset of the maximum to the present level; the caller refreshes next.
    void ResetMaximum();
    // Alarm during calibration: both readings -1, outside the visible axis.
    void Blank();

    double CalSignal = 0;
    double CalMax = 0;
    // Both -1 after Blank until the next Refresh.
    bool blanked() const { return CalSignal < 0; }
    // Bar colour: lime within 10 % of the maximum, red below.
    bool Lime = true;
    // Bottom axis range 0 .. AxisMax with ticks every AxisStep.
    double AxisMax = 0.5;
    double AxisStep = 0.1;
    // True when the last Refresh set a new maximum (and so the axis).
    bool NewMaximum = false;
};
