#pragma once
// Telemetry as a detector with given field values would stream it.
#include "TestSupport.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace app_test {

using proto_test::Bytes;

using proto_test::Fields;
using proto_test::Payload;

// 00 H L C; a packet whose check byte would be 0 is no packet at all, so the
// test's values must avoid it.
inline void AppendPacket(Bytes& out, unsigned type, const Fields& f) {
    const auto p = proto_test::Packet(type, Payload(type, f));
    EXPECT_NE(p[3], 0) << "type " << type << " gives check byte 0";
    proto_test::Append(out, p);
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
