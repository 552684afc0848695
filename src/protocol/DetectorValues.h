#pragma once
#include "TelemetryFields.h"
#include <cstdint>

// The latest 16-bit word of each telemetry packet type, read through named
// bit fields (placed by the telemetry field table) whose names are the keys
// the traffic log prints.
struct DetectorValues {
    uint16_t word[8] = {};
    uint16_t prev2 = 0; // the type-2 word current before the latest type-2 packet

    // Type 2 keeps its previous word so pages can see a change of state.
    void Store(unsigned type, uint8_t h, uint8_t l);
    void Clear();

    unsigned field(unsigned type, unsigned lowBit, unsigned width) const {
        return (word[type & 7] >> lowBit) & ((1u << width) - 1u);
    }
    unsigned get(TelemetryField f) const {
        const TelemetryFieldDef& d = DefOf(f);
        return field(d.type, d.lowBit, d.width);
    }

    unsigned sig() const { return get(TelemetryField::sig); }
    unsigned pp() const { return get(TelemetryField::pp); }
    unsigned mp() const { return get(TelemetryField::mp); }
    unsigned bp() const { return get(TelemetryField::bp); }
    unsigned aver() const { return get(TelemetryField::aver); }
    unsigned state() const { return get(TelemetryField::state); }
    unsigned prev_state() const {
        const TelemetryFieldDef& d = DefOf(TelemetryField::state);
        return (prev2 >> d.lowBit) & ((1u << d.width) - 1u);
    }
    unsigned sensmp() const { return get(TelemetryField::sensmp); }
    unsigned ctrl_pp_mp() const { return get(TelemetryField::ctrl_pp_mp); }
    unsigned senspp() const { return get(TelemetryField::senspp); }
    unsigned dist() const { return get(TelemetryField::dist); }
    unsigned reg() const { return get(TelemetryField::reg); }
    unsigned sensbp() const { return get(TelemetryField::sensbp); }
    unsigned vel_min() const { return get(TelemetryField::vel_min); }
    unsigned vel_max() const { return get(TelemetryField::vel_max); }
    unsigned amplif() const { return get(TelemetryField::amplif); }
    unsigned ref() const { return get(TelemetryField::ref); }
    unsigned dis() const { return get(TelemetryField::dis); }
    unsigned dev() const { return get(TelemetryField::dev); }
    unsigned prog() const { return get(TelemetryField::prog); }
    unsigned letter() const { return get(TelemetryField::letter); }
    unsigned adr() const { return get(TelemetryField::adr); }
    unsigned cs() const { return get(TelemetryField::cs); }
    unsigned pwr() const { return get(TelemetryField::pwr); }
    unsigned out() const { return get(TelemetryField::out); }
};

// What tells one detector from another at the same port: the type-6 identity
// and the type-7 output type.
struct DetectorIdentity {
    unsigned dev = 0, prog = 0, letter = 0, adr = 0, cs = 0, out = 0;
    static DetectorIdentity Of(const DetectorValues& v) {
        return {v.dev(), v.prog(), v.letter(), v.adr(), v.cs(), v.out()};
    }
    bool operator==(const DetectorIdentity& o) const {
        return dev == o.dev && prog == o.prog && letter == o.letter && adr == o.adr && cs == o.cs &&
               out == o.out;
    }
    bool operator!=(const DetectorIdentity& o) const { return !(*this == o); }
};
