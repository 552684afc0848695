#pragma once
#include <cstdint>

// The latest 16-bit word of each telemetry packet type, read through named
// bit fields whose names are the keys the traffic log prints.
struct DetectorValues {
    uint16_t word[8] = {};
    uint16_t prev2 = 0; // the type-2 word current before the latest type-2 packet

    // Type 2 keeps its previous word so pages can see a change of state.
    void Store(unsigned type, uint8_t h, uint8_t l);
    void Clear();

    unsigned field(unsigned type, unsigned lowBit, unsigned width) const {
        return (word[type & 7] >> lowBit) & ((1u << width) - 1u);
    }

    // Type 1: signal
    unsigned sig() const { return field(1, 0, 10); }
    unsigned pp() const { return field(1, 10, 1); }
    unsigned mp() const { return field(1, 11, 1); }
    unsigned bp() const { return field(1, 12, 1); }
    // Type 2: average and state
    unsigned aver() const { return field(2, 0, 10); }
    unsigned state() const { return field(2, 10, 3); }
    unsigned prev_state() const { return (prev2 >> 10) & 7u; }
    // Type 3: sensitivities
    unsigned sensmp() const { return field(3, 0, 5); }
    unsigned ctrl_pp_mp() const { return field(3, 5, 1); }
    unsigned senspp() const { return field(3, 8, 5); }
    // Type 4: zone
    unsigned dist() const { return field(4, 0, 5); }
    unsigned reg() const { return field(4, 5, 2); }
    unsigned sensbp() const { return field(4, 8, 5); }
    // Type 5: speeds and faults
    unsigned vel_min() const { return field(5, 0, 2); }
    unsigned vel_max() const { return field(5, 2, 2); }
    unsigned amplif() const { return field(5, 8, 2); }
    unsigned ref() const { return field(5, 10, 1); }
    unsigned dis() const { return field(5, 11, 2); }
    // Type 6: identity
    unsigned dev() const { return field(6, 0, 3); }
    unsigned prog() const { return field(6, 3, 3); }
    unsigned letter() const { return field(6, 6, 2); }
    unsigned adr() const { return field(6, 8, 4); }
    unsigned cs() const { return field(6, 12, 1); }
    // Type 7: supply and output
    unsigned pwr() const { return field(7, 0, 10); }
    unsigned out() const { return field(7, 10, 2); }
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
