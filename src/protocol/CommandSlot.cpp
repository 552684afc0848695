/*
 * Works out which settings of a queued command the detector's telemetry does not show yet. The
 * frame's code picks a field list, then each listed field is decoded from the frame and compared
 * with the report. Nothing is kept between calls.
 */
#include "CommandSlot.h"
#include <iterator>

namespace {
using T = TelemetryField;
constexpr T kStateFields[] = {T::adr, T::senspp, T::ctrl_pp_mp, T::state};
constexpr T kSensFields[] = {T::sensmp, T::sensbp, T::letter};
constexpr T kRangeFields[] = {T::vel_min, T::vel_max, T::dist, T::reg};
} // namespace

CommandFields FieldsOfCommand(unsigned code) {
    switch (code) {
    case 0:
        return {kStateFields, int(std::size(kStateFields))};
    case 1:
        return {kSensFields, int(std::size(kSensFields))};
    case 2:
        return {kRangeFields, int(std::size(kRangeFields))};
    default:
        return {};
    }
}

// Does not check the frame's code: adr asked of a code 1 frame gives the low four bits of sensmp,
// so take fields from FieldsOfCommand.
unsigned SentValue(const CommandSlot& s, TelemetryField f) {
    switch (f) {
    case T::adr:
        return s.adr();
    case T::senspp:
        return s.senspp();
    case T::ctrl_pp_mp:
        return s.ctrl_pp_mp();
    case T::state:
        return s.state();
    case T::sensmp:
        return s.sensmp();
    case T::sensbp:
        return s.sensbp();
    case T::letter:
        return s.letter();
    case T::vel_min:
        return s.vel_min();
    case T::vel_max:
        return s.vel_max();
    case T::dist:
        return s.dist();
    case T::reg:
        return s.reg();
    default:
        return 0;
    }
}

unsigned ReportedAsSent(const DetectorValues& v, TelemetryField f) {
    // Yields only 0 or 1, so a frame requesting state 2 or 3 never matches.
    if (f == T::state) return v.state() == 2 ? 1u : 0u;
    return v.get(f);
}

uint32_t UnconfirmedFields(const CommandSlot& slot, const DetectorValues& v) {
    uint32_t bits = 0;
    // Code 3 has no fields, so the result is 0, as if confirmed.
    const CommandFields c = FieldsOfCommand(slot.code());
    for (int i = 0; i < c.count; ++i)
        if (SentValue(slot, c.fields[i]) != ReportedAsSent(v, c.fields[i]))
            bits |= 1u << unsigned(c.fields[i]);
    return bits;
}
