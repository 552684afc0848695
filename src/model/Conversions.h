#pragma once
// The detector reports small codes and raw 10-bit levels; these turn them into
// what the operator reads (percent, metres, m/s, mV, V) and give the built-in
// defaults of the factory tables. All are pure functions of their arguments.
// The two level conversions keep their factors in the written order, since
// the results are shown to three decimals and compared with older readings.

// Reference voltage by `ref` and amplifier gain by `amplif`.
inline constexpr double RefVolts[2] = {5.0, 2.5};
inline constexpr double AmpGain[4] = {2287.5, 375.0, 61.0, 10.0};

// Built-in factors of the supply measurement, until the settings file or the
// Properties page replaces them.
inline constexpr double DefaultKdc = 14.33;
inline constexpr double DefaultUrd = 1.5;

// Sensitivity codes 0 ... 31 and distance codes 2 ... 31 (0 and 1 are no zone).
inline constexpr int SensCodeCount = 32;
inline constexpr int FirstDistCode = 2;
inline constexpr int LastDistCode = 31;

// 100 - 2 x code: codes 0 ... 31 give 100 ... 38.
int SensCodeToPercent(int code);
// 0 below code 2, else (code - 1) x 10: codes 2 ... 31 give 10 ... 300 m.
int DistCodeToMeters(int code);
// (code + 1) x 0.1: 0.1 ... 0.4 m/s.
double VelMinCodeToMps(int code);
// 2 x code + 4: 4 ... 10 m/s.
int VelMaxCodeToMps(int code);
// RefVolts[ref] x 1000 x level / 1023 / AmpGain[amplif], in that order; 0 when
// ref or amplif lies outside its table.
double AdcToMillivolts(int ref, int level, int amplif);
// pwr x 2.5 x kdc / 1023 + urd, in that order.
double PowerAdcToVolts(int pwr, double kdc, double urd);

// Threshold defaults in percent, multiples of 1/64 and so exact:
// PP and MP (n + 7) x 100 / 64, BP (n + 15) x 100 / 64.
double DefaultPPThreshold(int n);
double DefaultMPThreshold(int n);
double DefaultBPThreshold(int n);
// The sensitivity code proposed for a distance code: 15 up to code 6 (50 m),
// 10 to 10, 7 to 16, 6 to 20, 5 to 25, 3 beyond.
int DefaultZoneSens(int d);
