#pragma once
#include "DetectorValues.h"
#include <cstdint>

// One queued command; a newer command of the same kind replaces it.
// Frame layout: byte 0 has bit 7 clear, bytes 1 and 2 have it set, so the
// detector can find the start of a frame; byte 2 = 0x80 | (byte0 + byte1) % 128.
struct CommandSlot {
    bool pending = false;  // to be sent at the next opportunity
    bool awaiting = false; // not yet confirmed by telemetry
    // The frame has gone out whole at least once since it was queued; a write
    // that took fewer bytes does not count.
    bool writtenWhole = false;
    uint8_t frame[3] = {}; // including the check byte

    // Builders; every argument is cut to its field width.
    void SetState(unsigned adr, unsigned senspp, unsigned state, unsigned ctrl_pp_mp) {
        Build(0, ((ctrl_pp_mp & 1u) << 4) | (adr & 15u), ((state & 3u) << 5) | (senspp & 31u));
    }
    void SetSens(unsigned sensmp, unsigned sensbp, unsigned letter) {
        Build(1, sensmp & 31u, ((letter & 3u) << 5) | (sensbp & 31u));
    }
    void SetRange(unsigned vel_min, unsigned vel_max, unsigned dist, unsigned reg) {
        Build(2, ((vel_max & 3u) << 2) | (vel_min & 3u), ((reg & 3u) << 5) | (dist & 31u));
    }

    // Readers of the frame; which ones mean something depends on code().
    unsigned code() const { return (frame[0] >> 5) & 3u; }
    // StateCmd
    unsigned adr() const { return frame[0] & 15u; }
    unsigned ctrl_pp_mp() const { return (frame[0] >> 4) & 1u; }
    unsigned state() const { return (frame[1] >> 5) & 3u; }
    unsigned senspp() const { return frame[1] & 31u; }
    // SensCmd
    unsigned sensmp() const { return frame[0] & 31u; }
    unsigned letter() const { return (frame[1] >> 5) & 3u; }
    unsigned sensbp() const { return frame[1] & 31u; }
    // RangeCmd
    unsigned vel_min() const { return frame[0] & 3u; }
    unsigned vel_max() const { return (frame[0] >> 2) & 3u; }
    unsigned reg() const { return (frame[1] >> 5) & 3u; }
    unsigned dist() const { return frame[1] & 31u; }

private:
    void Build(unsigned code, unsigned fields0, unsigned fields1) {
        frame[0] = uint8_t((code << 5) | fields0);
        frame[1] = uint8_t(0x80u | fields1);
        frame[2] = uint8_t(0x80u | ((frame[0] + frame[1]) & 0x7Fu));
    }
};

// The telemetry fields a command of `code` sets, in the order its frame
// carries them (none for an unknown code).
struct CommandFields {
    const TelemetryField* fields = nullptr;
    int count = 0;
};
CommandFields FieldsOfCommand(unsigned code);
// What the frame asks of one of its fields.
unsigned SentValue(const CommandSlot& slot, TelemetryField f);
// What the detector reports for it: a requested state 1 shows as state 2
// (calibration), anything else as 0.
unsigned ReportedAsSent(const DetectorValues& v, TelemetryField f);
// The command's fields the report does not show yet, as bits 1 << field;
// 0 when the report confirms the command.
uint32_t UnconfirmedFields(const CommandSlot& slot, const DetectorValues& v);

// What an Apply or a profile load queues; a command goes out only when its
// flag is set. The requested state is always 0 (normal work).
struct SettingsCommands {
    bool state = false;
    unsigned adr = 0, senspp = 0, ctrl_pp_mp = 0;
    bool sens = false;
    unsigned sensmp = 0, sensbp = 0, letter = 0;
    bool range = false;
    unsigned vel_min = 0, vel_max = 0, dist = 0, reg = 0;
    int Count() const { return int(state) + int(sens) + int(range); }
    bool Any() const { return Count() > 0; }
};
