#pragma once
// Telemetry as a detector with given field values would stream it.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace app_test {

using Bytes = std::vector<uint8_t>;

struct Fields {
    unsigned sig = 300, pp = 0, mp = 0, bp = 0;                      // type 1
    unsigned aver = 300, state = 0;                                  // type 2
    unsigned sensmp = 10, ctrl_pp_mp = 0, senspp = 10;               // type 3
    unsigned dist = 11, reg = 2, sensbp = 10;                        // type 4
    unsigned vel_min = 1, vel_max = 1, amplif = 3, ref = 0, dis = 0; // type 5
    unsigned dev = 5, prog = 3, letter = 0, adr = 1, cs = 1;         // type 6
    unsigned pwr = 500, out = 0;                                     // type 7
};

inline unsigned Payload(unsigned type, const Fields& f) {
    switch (type) {
    case 1:
        return f.sig | f.pp << 10 | f.mp << 11 | f.bp << 12;
    case 2:
        return f.aver | f.state << 10;
    case 3:
        return f.sensmp | f.ctrl_pp_mp << 5 | f.senspp << 8;
    case 4:
        return f.dist | f.reg << 5 | f.sensbp << 8;
    case 5:
        return f.vel_min | f.vel_max << 2 | f.amplif << 8 | f.ref << 10 | f.dis << 11;
    case 6:
        return f.dev | f.prog << 3 | f.letter << 6 | f.adr << 8 | f.cs << 12;
    case 7:
        return f.pwr | f.out << 10;
    default:
        return 0;
    }
}

// 00 H L C; a packet whose check byte would be 0 is no packet at all, so the
// test's values must avoid it.
inline void AppendPacket(Bytes& out, unsigned type, const Fields& f) {
    const unsigned p = Payload(type, f);
    const uint8_t h = uint8_t((type & 7u) << 5 | ((p >> 8) & 0x1Fu));
    const uint8_t l = uint8_t(p & 0xFFu);
    const uint8_t c = uint8_t(h + l);
    EXPECT_NE(c, 0) << "type " << type << " gives check byte 0";
    out.insert(out.end(), {0x00, h, l, c});
}

inline Bytes Packet(unsigned type, const Fields& f) {
    Bytes b;
    AppendPacket(b, type, f);
    return b;
}

// One complete cycle, types 1 to 7.
inline Bytes Cycle(const Fields& f) {
    Bytes b;
    for (unsigned t = 1; t <= 7; ++t)
        AppendPacket(b, t, f);
    return b;
}

} // namespace app_test
