/*
 * Turns detector codes and raw levels into shown units by plain arithmetic; no state is kept, and
 * only AdcToMillivolts checks arguments, since it alone uses them as table indexes.
 */
#include "Conversions.h"

// Intermediate results in long double (extended precision on x86), rounded to
// double once at the end.

int SensCodeToPercent(int code) {
    return 100 - 2 * code;
}

int DistCodeToMeters(int code) {
    return code < 2 ? 0 : (code - 1) * 10;
}

double VelMinCodeToMps(int code) {
    return double((code + 1) * 0.1L);
}

int VelMaxCodeToMps(int code) {
    return 2 * code + 4;
}

double AdcToMillivolts(int ref, int level, int amplif) {
    if (ref < 0 || ref > 1 || amplif < 0 || amplif > 3) return 0.0;
    // Worked value: ref 0, level 1023 and amplif 3 give 5.0 x 1000 x 1023 / 1023 / 10, about 500
    // mV.
    const long double reciprocal = 1.0L / 1023.0L;
    return double((long double)RefVolts[ref] * 1000.0L * level * reciprocal / AmpGain[amplif]);
}

double PowerAdcToVolts(int pwr, double kdc, double urd) {
    return double((long double)pwr * 2.5L * kdc / 1023.0L + urd);
}

double DefaultPPThreshold(int n) {
    return (n + 7) * 100.0 / 64.0;
}
double DefaultMPThreshold(int n) {
    return (n + 7) * 100.0 / 64.0;
}
double DefaultBPThreshold(int n) {
    return (n + 15) * 100.0 / 64.0;
}

int DefaultZoneSens(int d) {
    // The first bound that fits wins, so the tests must stay in ascending order: 12 passes over 6
    // and 10 and gets 7.
    if (d <= 6) return 15;
    if (d <= 10) return 10;
    if (d <= 16) return 7;
    if (d <= 20) return 6;
    if (d <= 25) return 5;
    return 3;
}
