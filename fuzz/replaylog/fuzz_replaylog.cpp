// The replay reader over any text, and the stream it makes: times from 0 and
// never backwards, every candidate from a lead byte, no line counted twice,
// and a receiver finds in the stream exactly the candidates read, unless
// breaks were counted.
#include "ReplayLog.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "replay invariant broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sim::ReplayLog log = sim::ReadReplayLog(text);
    Check(log.packets.size() + log.unreadable <= log.lines, "more results than lines");
    Check((log.unreadable == 0) == (log.firstUnreadable == 0), "first unreadable line");
    Check(log.firstUnreadable <= log.lines, "first unreadable beyond the end");
    double prev = 0;
    for (const sim::ReplayPacket& p : log.packets) {
        Check(p.b[0] == 0, "candidate without a lead byte");
        Check(p.t >= prev, "time goes back");
        prev = p.t;
    }
    if (!log.packets.empty()) Check(log.packets.front().t == 0, "first time not 0");

    const sim::ReplayStream s = sim::MakeReplayStream(log.packets, 10.0 / 57600.0, 1.5);
    Check(log.packets.empty() == s.bytes.empty(), "stream for no candidates");
    double at = 0;
    std::vector<uint8_t> bytes;
    for (const sim::ReplayByte& b : s.bytes) {
        Check(b.done > at, "bytes not one after the other");
        at = b.done;
        bytes.push_back(b.byte);
    }
    if (s.breaks) return 0;
    // The candidates a receiver finds.
    std::vector<std::array<uint8_t, 4>> found;
    for (size_t p = 0; p + 4 <= bytes.size();) {
        if (bytes[p]) {
            ++p;
            continue;
        }
        found.push_back({bytes[p], bytes[p + 1], bytes[p + 2], bytes[p + 3]});
        const bool valid = uint8_t(bytes[p + 1] + bytes[p + 2]) == bytes[p + 3] && bytes[p + 3];
        p += valid ? 4 : 1;
    }
    Check(found.size() == log.packets.size(), "receiver finds another number of candidates");
    for (size_t i = 0; i < found.size(); ++i)
        for (int k = 0; k < 4; ++k)
            Check(found[i][size_t(k)] == log.packets[i].b[k], "receiver finds other candidates");
    return 0;
}
