/*
 * Feeds byte streams to PacketScanner and checks the packets found, the tail carried between
 * reads, the wiped input and the logged candidates. ScanDriver passes reads through one buffer and
 * records each packet from inside the scan callback, so a word stored too late would show.
 * Hand-made cases fix the rules for single packets. The property tests then cut random streams at
 * many places and compare with ReferenceScan over the uncut bytes, which is itself first checked
 * against the generator's list on clean streams.
 */
#include "PacketScanner.h"
#include "LogText.h"
#include "TempLog.h"
#include "TestSupport.h"
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace proto_test;

namespace {

// Feeds reads to a scanner the way the poll cycle does: through one 100-byte
// buffer, checking that every scan zeroes exactly the bytes it was given.
class ScanDriver {
public:
    explicit ScanDriver(TrafficLog* log = nullptr) : log_(log) {}

    bool Read(const uint8_t* bytes, size_t n) {
        EXPECT_LE(n, sizeof buf_);
        // The fill differs from zero, so a byte wiped beyond the n given ones shows up as a
        // changed 0xEE.
        std::fill(std::begin(buf_), std::end(buf_), 0xEE);
        // An empty vector may have a null data pointer, which memcpy must not get even for a
        // length of 0.
        if (n) std::memcpy(buf_, bytes, n);
        const bool found = scanner.Scan(buf_, int(n), values, log_, [this](unsigned t) {
            EXPECT_LT(t, 8u);
            // The word is read during the callback, not after the scan: with two packets of one
            // type in a read, the first would otherwise be recorded with the second's value.
            packets.push_back({t, values.word[t]});
        });
        for (size_t i = 0; i < sizeof buf_; ++i) {
            EXPECT_EQ(buf_[i], i < n ? 0x00 : 0xEE) << "buffer byte " << i;
            if (buf_[i] != (i < n ? 0x00 : 0xEE)) break;
        }
        // A packet has four bytes, so a tail of four would be a candidate left undecided.
        EXPECT_LE(scanner.TailLength(), 3);
        return found;
    }
    bool Read(const Bytes& b) { return Read(b.data(), b.size()); }

    // The stream cut at the given read lengths (the last read takes the rest).
    void ReadCut(const Bytes& stream, const std::vector<size_t>& lengths) {
        size_t pos = 0;
        for (size_t len : lengths) {
            // Lengths may add up to more than the stream; the excess shrinks to what is left, down
            // to empty reads.
            len = std::min(len, stream.size() - pos);
            Read(stream.data() + pos, len);
            pos += len;
        }
        while (pos < stream.size()) {
            // What the list leaves over goes in pieces that fit the buffer: 250 bytes with a first
            // length of 10 are read as 10, 100, 100 and 40.
            const size_t len = std::min<size_t>(100, stream.size() - pos);
            Read(stream.data() + pos, len);
            pos += len;
        }
    }

    PacketScanner scanner;
    DetectorValues values;
    std::vector<Decoded> packets;

private:
    TrafficLog* log_;
    uint8_t buf_[100];
};

struct ScanCase {
    const char* name;
    std::vector<Bytes> reads;
    // Whether that read completed at least one valid packet, which may have begun in an earlier
    // read.
    std::vector<bool> results; // per read
    std::vector<Decoded> packets;
};

// A packet is a lead 00, two data bytes and the low byte of their sum. The top three bits of the
// first data byte give the type: 36 BC has the sum F2 and, with 36 being 0011 0110, type 1. After
// a failed candidate the scan moves on by one byte, not four. So 00 00 00 then 00 05 05 fails at
// the first two zeros and succeeds at the third, as 00 00 05 05.
const ScanCase kScanCases[] = {
    {"valid type 1", {{0x00, 0x36, 0xBC, 0xF2}}, {true}, {{1, 0x36BC}}},
    {"sum matches but check byte 0", {{0x00, 0x80, 0x80, 0x00}}, {false}, {}},
    {"non-lead byte skipped", {{0x55, 0x00, 0x36, 0xBC, 0xF2}}, {true}, {{1, 0x36BC}}},
    {"failed candidate does not hide the next lead",
     {{0x00, 0x00, 0x36, 0xBC, 0xF2}},
     {true},
     {{1, 0x36BC}}},
    {"two packets in order",
     {{0x00, 0xE5, 0x23, 0x08, 0x00, 0x4A, 0x00, 0x4A}},
     {true},
     {{7, 0xE523}, {2, 0x4A00}}},
    {"empty read", {{}}, {false}, {}},
    {"type 0 counts as valid", {{0x00, 0x01, 0x02, 0x03}}, {true}, {{0, 0x0102}}},
    {"damaged packet then good",
     {{0x00, 0x36, 0xBC, 0x00, 0x00, 0x4A, 0x00, 0x4A}},
     {true},
     {{2, 0x4A00}}},
    // A packet straddling two reads is completed by the second one.
    {"check byte in next read", {{0x55, 0x00, 0x36, 0xBC}, {0xF2}}, {false, true}, {{1, 0x36BC}}},
    {"only lead byte in first read", {{0x00}, {0x36, 0xBC, 0xF2}}, {false, true}, {{1, 0x36BC}}},
    {"split over three reads with an empty read",
     {{0x00, 0x36}, {}, {0xBC}, {0xF2, 0x00, 0x4A, 0x00, 0x4A}},
     {false, false, false, true},
     {{1, 0x36BC}, {2, 0x4A00}}},
    {"zeros carried and rescanned byte by byte",
     {{0x00, 0x00, 0x00}, {0x00, 0x05, 0x05}},
     {false, true},
     {{0, 0x0005}}},
    {"damaged split packet does not hide the one after it",
     {{0x00, 0x36, 0xBC}, {0x01, 0x00, 0x4A, 0x00, 0x4A}},
     {false, true},
     {{2, 0x4A00}}},
};

TEST(PacketScannerTest, Examples) {
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case, so no tail or stored word passes from one to the next.
        ScanDriver d;
        for (size_t i = 0; i < c.reads.size(); ++i)
            EXPECT_EQ(d.Read(c.reads[i]), c.results[i]) << i;
        EXPECT_EQ(d.packets, c.packets);
    }
}

TEST(PacketScannerTest, StoresBeforeHandlingAndKeepsPrevious) {
    ScanDriver d;
    // Both packets are type 2, so the second overwrites the first's word: 44 carries state 1,
    // which becomes the previous one, and 4A carries state 2.
    d.Read({0x00, 0x44, 0x10, 0x54, 0x00, 0x4A, 0x00, 0x4A});
    EXPECT_EQ(d.values.state(), 2u);
    EXPECT_EQ(d.values.prev_state(), 1u);
    // The handler saw each word at its own turn, already stored.
    EXPECT_EQ(d.packets, (std::vector<Decoded>{{2, 0x4410}, {2, 0x4A00}}));
}

TEST(PacketScannerTest, ResetDropsAPartialPacket) {
    ScanDriver d;
    d.Read({0x00, 0x36, 0xBC});
    EXPECT_EQ(d.scanner.TailLength(), 3);
    d.scanner.Reset();
    // F2 would have completed 00 36 BC; without that tail it is a byte with no lead before it.
    EXPECT_FALSE(d.Read({0xF2}));
    EXPECT_TRUE(d.packets.empty());
}

TEST(PacketScannerTest, OversizedCountIsScannedWhole) {
    std::mt19937 rng(7);
    Bytes stream;
    for (int i = 0; i < 12; ++i) {
        AppendRandomCycle(rng, stream);
        AppendGarbage(rng, stream, 5, true);
    }
    PacketScanner s;
    DetectorValues v;
    std::vector<Decoded> got;
    // Scan wipes its input, and the reference still needs the original bytes afterwards.
    Bytes buf = stream;
    s.Scan(buf.data(), int(buf.size()), v, nullptr, [&](unsigned t) {
        got.push_back({t, v.word[t]});
    });
    EXPECT_EQ(got, ReferenceScan(stream).packets);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](uint8_t b) { return b == 0; }));
}

TEST(PacketScannerTest, ThrowingHandlerDropsTheRestButLeavesScannerSound) {
    PacketScanner s;
    DetectorValues v;
    // Two whole packets and the first two bytes of a third. The handler throws at the first, so
    // the second is never handled and the trailing 00 E5 is not kept as a tail.
    uint8_t buf[100] = {0x00, 0x36, 0xBC, 0xF2, 0x00, 0x4A, 0x00, 0x4A, 0x00, 0xE5};
    int calls = 0;
    EXPECT_THROW(s.Scan(buf, 10, v, nullptr,
                        [&](unsigned) {
                            ++calls;
                            throw std::runtime_error("hook failed");
                        }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.TailLength(), 0);
    EXPECT_TRUE(std::all_of(buf, buf + 10, [](uint8_t b) { return b == 0; }));
    uint8_t next[4] = {0x00, 0x4A, 0x00, 0x4A};
    // An empty handler is accepted: the packet is still found, and no leftover of the failed scan
    // spoils it.
    EXPECT_TRUE(s.Scan(next, 4, v, nullptr, {}));
}

TEST(PacketScannerTest, EachCandidateLoggedOnceWhenComplete) {
    TempLog tl;
    ScanDriver d(&tl.log);
    d.Read({0x00, 0x36});
    EXPECT_TRUE(tl.TextsStartingWith("Inp:").empty()) << "nothing to log before the 4th byte";
    d.Read({0xBC});
    // F2 completes the carried candidate. 00 80 80 00 is logged with a matching sum although its
    // check byte 0 makes it invalid; the zeros after it are too few for another candidate.
    d.Read({0xF2, 0x00, 0x80, 0x80, 0x00, 0x00});
    EXPECT_EQ(
        tl.TextsStartingWith("Inp:"),
        (std::vector<std::string>{"Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1",
                                  "Inp:[00 80 80 00] chsum:Ok code:4 dist:0 reg:0 sensbp:0"}));
}

// Random streams of valid cycles with garbage between them.
struct Stream {
    Bytes bytes;
    std::vector<Decoded> sent; // packets put in, in order
    // Only in a clean stream must the scanner find exactly what was sent: a stray 00 can form a
    // candidate with the bytes after it, and a cut can destroy a packet.
    bool clean;                // garbage had no 00 and the stream starts on a packet
};

std::vector<Stream> RandomStreams(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::vector<Stream> out;
    for (int i = 0; i < count; ++i) {
        Stream s;
        s.clean = i % 2 == 0;
        const int cycles = 2 + int(rng() % 6);
        for (int c = 0; c < cycles; ++c) {
            AppendGarbage(rng, s.bytes, rng() % 13, !s.clean);
            AppendRandomCycle(rng, s.bytes, &s.sent);
        }
        if (!s.clean && rng() % 2) {
            // Start or end mid-packet, as when a port opens into a running stream.
            s.bytes.erase(s.bytes.begin(), s.bytes.begin() + long(rng() % 4));
            s.bytes.resize(s.bytes.size() - rng() % 4);
        }
        out.push_back(std::move(s));
    }
    return out;
}

TEST(PacketScannerProperty, AnyCutDecodesLikeOneScanOfTheWholeStream) {
    std::mt19937 rng(2024);
    for (const Stream& s : RandomStreams(1, 40)) {
        const Reference ref = ReferenceScan(s.bytes);
        if (s.clean) {
            // Ties the reference to a known answer before it is used to judge the scanner.
            ASSERT_EQ(ref.packets, s.sent) << "generator or reference broken";
        }

        // Every single cut point.
        for (size_t k = 0; k <= s.bytes.size(); ++k) {
            ScanDriver d;
            // A read holds at most 100 bytes, so a larger k gives a first read of 100.
            d.ReadCut(s.bytes, {std::min<size_t>(k, 100)});
            ASSERT_EQ(d.packets, ref.packets) << "cut at " << k << " of " << s.bytes.size();
        }
        // Random reads of 0 to 100 bytes, and byte by byte.
        for (int trial = 0; trial < 30; ++trial) {
            std::vector<size_t> lengths;
            for (size_t total = 0; total < s.bytes.size();) {
                // Trial 0 reads single bytes. The others may draw 0, which adds an empty read and
                // leaves the total as it was, so the loop draws again.
                lengths.push_back(trial == 0 ? 1 : rng() % 101);
                total += lengths.back();
            }
            ScanDriver d;
            d.ReadCut(s.bytes, lengths);
            ASSERT_EQ(d.packets, ref.packets) << "trial " << trial;
        }
    }
}

// The port closed and opened again at random points (the poll cycle resets
// the scanner at each): what is found equals scanning each opening's bytes on
// its own, so no tail of one opening joins the first bytes of the next.
TEST(PacketScannerProperty, ReopensSplitTheStreamIntoIndependentOpenings) {
    std::mt19937 rng(7);
    for (const Stream& s : RandomStreams(5, 40)) {
        for (int trial = 0; trial < 30; ++trial) {
            std::vector<size_t> cuts; // opening boundaries, anywhere, mid-packet included
            // Up to four cuts. They may coincide or fall on either end, which gives openings
            // without a byte; the stream's end is added last to close the final opening.
            for (int k = int(rng() % 5); k > 0; --k)
                cuts.push_back(rng() % (s.bytes.size() + 1));
            std::sort(cuts.begin(), cuts.end());
            cuts.push_back(s.bytes.size());

            std::vector<Decoded> expected;
            ScanDriver d;
            size_t pos = 0;
            for (size_t end : cuts) {
                // The reference sees this opening's bytes alone, so a packet lying across a
                // boundary is expected in neither part.
                const Reference ref = ReferenceScan(s.bytes.data() + pos, end - pos);
                expected.insert(expected.end(), ref.packets.begin(), ref.packets.end());
                while (pos < end) { // random reads within the opening
                    const size_t len = std::min<size_t>(end - pos, rng() % 101);
                    d.Read(s.bytes.data() + pos, len);
                    pos += len;
                }
                d.scanner.Reset(); // the port closes; the next read is another opening's
            }
            ASSERT_EQ(d.packets, expected) << "trial " << trial;
        }
    }
}

TEST(PacketScannerProperty, AnyCutLogsEveryCompleteCandidateOnce) {
    std::mt19937 rng(99);
    for (const Stream& s : RandomStreams(3, 8)) {
        const Reference ref = ReferenceScan(s.bytes);
        std::vector<std::string> expected;
        // Failed candidates are expected in the log too, in stream order.
        for (const auto& c : ref.candidates)
            expected.push_back(CandidateText(c.data()).toStdString());
        for (int trial = 0; trial < 4; ++trial) {
            TempLog tl;
            ScanDriver d(&tl.log);
            std::vector<size_t> lengths;
            for (size_t total = 0; total < s.bytes.size();) {
                // Reads of 1 to 9 bytes split many of the four-byte candidates, where a repeated
                // or missing log line would appear.
                lengths.push_back(1 + rng() % 9);
                total += lengths.back();
            }
            d.ReadCut(s.bytes, lengths);
            ASSERT_EQ(tl.TextsStartingWith("Inp:"), expected) << "trial " << trial;
        }
    }
}

} // namespace
