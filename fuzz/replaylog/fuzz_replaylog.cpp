// The replay reader over any text, and the stream it makes: times from 0 and
// never backwards, every candidate from a lead byte, no line counted twice,
// and a receiver finds in the stream exactly the candidates read, unless
// breaks were counted.
#include "ReplayLog.h"

#include <array>
#include <cmath>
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

    // The same text as a stream, in pieces and blocks of the input's choosing:
    // the same counts and the same bytes at the same times.
    sim::ReplayString source(text, size ? 1 + data[size - 1] % 97 : 1);
    sim::ReplayPlayer player(source, 10.0 / 57600.0, 1.5, size ? 1 + data[0] % 7 : 1, 64);
    std::string error;
    Check(player.Load(error), "stream not loaded");
    Check(player.Candidates() == log.packets.size() && player.Counts().lines == log.lines &&
              player.Counts().unreadable == log.unreadable &&
              player.Counts().firstUnreadable == log.firstUnreadable,
          "stream counts differ");
    Check(player.Bytes() == s.bytes.size() && player.Breaks() == s.breaks, "stream size differs");
    for (int round = 0; round < 2; ++round) {
        size_t i = 0;
        double last = 0;
        for (const sim::ReplayByte* b; (b = player.Peek()); player.Next(), ++i) {
            Check(i < s.bytes.size(), "stream longer");
            Check(b->byte == s.bytes[i].byte && b->tag == s.bytes[i].tag, "stream bytes differ");
            // Within rounding: the blocks join by a sum the whole stream does
            // not make, on times that grow with the days a log spans.
            Check(std::fabs(b->done - s.bytes[i].done) <= 1e-9 + 1e-12 * std::fabs(b->done),
                  "stream times differ");
            Check(b->done > last, "stream bytes not one after the other");
            last = b->done;
        }
        Check(i == s.bytes.size() && player.Error().empty(), "stream shorter");
        Check(player.Restart(), "stream not restarted");
    }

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
