#pragma once
// Where each telemetry field sits: its packet type and its bits in that
// type's 16-bit word. The one table the decoder's readers, the traffic log's
// text and the profile's fields are made from. Per type, fields are listed in
// the order the traffic log prints them.
#include <cstdint>

enum class TelemetryField : uint8_t {
    sig,
    pp,
    mp,
    bp, // type 1: signal
    aver,
    state, // type 2: average and state
    sensmp,
    senspp,
    ctrl_pp_mp, // type 3: sensitivities
    dist,
    reg,
    sensbp, // type 4: zone
    vel_min,
    vel_max,
    amplif,
    ref,
    dis, // type 5: speeds and faults
    dev,
    prog,
    letter,
    adr,
    cs, // type 6: identity
    pwr,
    out, // type 7: supply and output
};
inline constexpr int kTelemetryFieldCount = 24;

struct TelemetryFieldDef {
    TelemetryField field;
    const char* key; // as the traffic log prints it
    uint8_t keyLength;
    uint8_t type, lowBit, width;
};

namespace telemetry_detail {
constexpr uint8_t Length(const char* s) {
    uint8_t n = 0;
    while (s[n])
        ++n;
    return n;
}
constexpr TelemetryFieldDef Def(TelemetryField f, const char* key, unsigned type, unsigned lowBit,
                                unsigned width) {
    return {f, key, Length(key), uint8_t(type), uint8_t(lowBit), uint8_t(width)};
}
} // namespace telemetry_detail

inline constexpr TelemetryFieldDef kTelemetryFields[kTelemetryFieldCount] = {
    // clang-format off
    telemetry_detail::Def(TelemetryField::sig,        "sig",        1, 0, 10),
    telemetry_detail::Def(TelemetryField::pp,         "pp",         1, 10, 1),
    telemetry_detail::Def(TelemetryField::mp,         "mp",         1, 11, 1),
    telemetry_detail::Def(TelemetryField::bp,         "bp",         1, 12, 1),
    telemetry_detail::Def(TelemetryField::aver,       "aver",       2, 0, 10),
    telemetry_detail::Def(TelemetryField::state,      "state",      2, 10, 3),
    telemetry_detail::Def(TelemetryField::sensmp,     "sensmp",     3, 0, 5),
    telemetry_detail::Def(TelemetryField::senspp,     "senspp",     3, 8, 5),
    telemetry_detail::Def(TelemetryField::ctrl_pp_mp, "ctrl_pp_mp", 3, 5, 1),
    telemetry_detail::Def(TelemetryField::dist,       "dist",       4, 0, 5),
    telemetry_detail::Def(TelemetryField::reg,        "reg",        4, 5, 2),
    telemetry_detail::Def(TelemetryField::sensbp,     "sensbp",     4, 8, 5),
    telemetry_detail::Def(TelemetryField::vel_min,    "vel_min",    5, 0, 2),
    telemetry_detail::Def(TelemetryField::vel_max,    "vel_max",    5, 2, 2),
    telemetry_detail::Def(TelemetryField::amplif,     "amplif",     5, 8, 2),
    telemetry_detail::Def(TelemetryField::ref,        "ref",        5, 10, 1),
    telemetry_detail::Def(TelemetryField::dis,        "dis",        5, 11, 2),
    telemetry_detail::Def(TelemetryField::dev,        "dev",        6, 0, 3),
    telemetry_detail::Def(TelemetryField::prog,       "prog",       6, 3, 3),
    telemetry_detail::Def(TelemetryField::letter,     "letter",     6, 6, 2),
    telemetry_detail::Def(TelemetryField::adr,        "adr",        6, 8, 4),
    telemetry_detail::Def(TelemetryField::cs,         "cs",         6, 12, 1),
    telemetry_detail::Def(TelemetryField::pwr,        "pwr",        7, 0, 10),
    telemetry_detail::Def(TelemetryField::out,        "out",        7, 10, 2),
    // clang-format on
};

constexpr const TelemetryFieldDef& DefOf(TelemetryField f) {
    return kTelemetryFields[int(f)];
}

// The table's fields of one packet type: [first, first + count).
struct TelemetryTypeFields {
    uint8_t first = 0, count = 0;
};
constexpr TelemetryTypeFields FieldsOfType(unsigned type) {
    TelemetryTypeFields r;
    int i = 0;
    while (i < kTelemetryFieldCount && kTelemetryFields[i].type != type)
        ++i;
    r.first = uint8_t(i);
    while (i < kTelemetryFieldCount && kTelemetryFields[i].type == type) {
        ++i;
        ++r.count;
    }
    return r;
}

namespace telemetry_detail {
// The table is in enum order, grouped by type, and no two fields of a type overlap.
constexpr bool Consistent() {
    for (int i = 0; i < kTelemetryFieldCount; ++i) {
        const TelemetryFieldDef& d = kTelemetryFields[i];
        if (int(d.field) != i || d.type < 1 || d.type > 7 || d.lowBit + d.width > 13) return false;
        if (i && kTelemetryFields[i - 1].type > d.type) return false;
        for (int j = 0; j < i; ++j) {
            const TelemetryFieldDef& e = kTelemetryFields[j];
            if (e.type == d.type && d.lowBit < e.lowBit + e.width && e.lowBit < d.lowBit + d.width)
                return false;
        }
    }
    return true;
}
static_assert(Consistent(), "telemetry field table out of order or overlapping");
} // namespace telemetry_detail
