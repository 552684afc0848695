#pragma once
// Telemetry builders and a reference decoder shared by the protocol tests,
// the scan fuzz target and the benchmark.
#include "TelemetryFields.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

namespace proto_test {

using Bytes = std::vector<uint8_t>;

// 00 H L C for a type and a 13-bit payload (H bits 4-0, then L).
inline std::array<uint8_t, 4> Packet(unsigned type, unsigned payload) {
    const uint8_t h = uint8_t(((type & 7u) << 5) | ((payload >> 8) & 0x1Fu));
    const uint8_t l = uint8_t(payload & 0xFFu);
    return {0x00, h, l, uint8_t(h + l)};
}

inline void Append(Bytes& out, const std::array<uint8_t, 4>& p) {
    out.insert(out.end(), p.begin(), p.end());
}

// A detector's telemetry by named field, and each type's 13-bit payload.
struct Fields {
    unsigned sig = 300, pp = 0, mp = 0, bp = 0;                      // type 1
    unsigned aver = 300, state = 0;                                  // type 2
    unsigned sensmp = 10, ctrl_pp_mp = 0, senspp = 10;               // type 3
    unsigned dist = 11, reg = 2, sensbp = 10;                        // type 4
    unsigned vel_min = 1, vel_max = 1, amplif = 3, ref = 0, dis = 0; // type 5
    unsigned dev = 5, prog = 3, letter = 0, adr = 1, cs = 1;         // type 6
    unsigned pwr = 500, out = 0;                                     // type 7
};

// The member of Fields that holds a telemetry field's value.
inline unsigned Value(const Fields& f, TelemetryField t) {
    using T = TelemetryField;
    switch (t) {
    case T::sig:
        return f.sig;
    case T::pp:
        return f.pp;
    case T::mp:
        return f.mp;
    case T::bp:
        return f.bp;
    case T::aver:
        return f.aver;
    case T::state:
        return f.state;
    case T::sensmp:
        return f.sensmp;
    case T::senspp:
        return f.senspp;
    case T::ctrl_pp_mp:
        return f.ctrl_pp_mp;
    case T::dist:
        return f.dist;
    case T::reg:
        return f.reg;
    case T::sensbp:
        return f.sensbp;
    case T::vel_min:
        return f.vel_min;
    case T::vel_max:
        return f.vel_max;
    case T::amplif:
        return f.amplif;
    case T::ref:
        return f.ref;
    case T::dis:
        return f.dis;
    case T::dev:
        return f.dev;
    case T::prog:
        return f.prog;
    case T::letter:
        return f.letter;
    case T::adr:
        return f.adr;
    case T::cs:
        return f.cs;
    case T::pwr:
        return f.pwr;
    case T::out:
        return f.out;
    }
    return 0;
}

// Each field placed where the telemetry table puts it; a value too wide for
// its field is cut to it.
inline unsigned Payload(unsigned type, const Fields& f) {
    unsigned payload = 0;
    for (const TelemetryFieldDef& d : kTelemetryFields)
        if (d.type == type) payload |= (Value(f, d.field) & ((1u << d.width) - 1u)) << d.lowBit;
    return payload;
}

struct Decoded {
    unsigned type;
    uint16_t word;
    bool operator==(const Decoded& o) const { return type == o.type && word == o.word; }
};
inline std::ostream& operator<<(std::ostream& os, const Decoded& d) {
    return os << "{type " << d.type << ", word 0x" << std::hex << d.word << std::dec << "}";
}

// The decode of a whole stream in one pass, bytes past the end reading as 0.
// Candidates are those whose four bytes all lie within the stream.
struct Reference {
    std::vector<Decoded> packets;
    std::vector<std::array<uint8_t, 4>> candidates;
};
inline Reference ReferenceScan(const uint8_t* s, size_t n) {
    Reference r;
    auto at = [&](size_t i) -> uint8_t { return i < n ? s[i] : 0; };
    size_t p = 0;
    while (p < n) {
        if (s[p] != 0) {
            ++p;
            continue;
        }
        const uint8_t h = at(p + 1), l = at(p + 2), c = at(p + 3);
        if (p + 3 < n) r.candidates.push_back({0, h, l, c});
        if (uint8_t(h + l) == c && c != 0) {
            r.packets.push_back({unsigned(h >> 5), uint16_t(h << 8 | l)});
            p += 4;
        } else {
            ++p;
        }
    }
    return r;
}
inline Reference ReferenceScan(const Bytes& s) {
    return ReferenceScan(s.data(), s.size());
}

// A random packet of the given type whose check byte is not 0.
inline std::array<uint8_t, 4> RandomPacket(std::mt19937& rng, unsigned type) {
    for (;;) {
        auto p = Packet(type, unsigned(rng()) & 0x1FFFu);
        if (p[3] != 0) return p;
    }
}

// One telemetry cycle: types 1 to 7 in order, random payloads.
inline void AppendRandomCycle(std::mt19937& rng, Bytes& out, std::vector<Decoded>* sent = nullptr) {
    for (unsigned t = 1; t <= 7; ++t) {
        const auto p = RandomPacket(rng, t);
        Append(out, p);
        if (sent) sent->push_back({t, uint16_t(p[1] << 8 | p[2])});
    }
}

// `count` garbage bytes; zeros among them when `withZeros`.
inline void AppendGarbage(std::mt19937& rng, Bytes& out, size_t count, bool withZeros) {
    for (size_t i = 0; i < count; ++i) {
        uint8_t b = uint8_t(rng());
        if (!withZeros && b == 0) b = 0x55;
        if (withZeros && rng() % 4 == 0) b = 0; // lead bytes are what hurts
        out.push_back(b);
    }
}

} // namespace proto_test
