// The packet scan over arbitrary reads, with the traffic log on. Input: byte 0
// picks how many control bytes follow (bits 0-1: 1-4), the log's size limit
// (bits 2-5: 0 for the real 1 GiB, else a few hundred bytes), a disk that runs
// low (bit 6) and a wall clock stepped away from the steady one (bit 7); the
// control bytes, used in turn, give the length of each read (0-100); the rest
// is the byte stream. However the stream is cut, the scan must find exactly
// what one pass over the whole stream finds, and the log must hold one line
// per candidate in order until it stops, with its last line saying why.
#include "Clock.h"
#include "PacketScanner.h"
#include "TestSupport.h"
#include "TrafficLog.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "scan invariant broken: %s\n", what);
    std::abort();
}

// Byte comparisons of the checks as plain loops: memcmp would go through the
// sanitizer's interceptor and feed the fuzzer's comparison hooks the
// harness's own checks, at a cost per call larger than the check. Kept out
// of the coverage too: how far a check's loop ran is no new behaviour of the
// code under test, and would only grow the corpus.
#ifdef __clang__
#define HARNESS_ONLY [[gnu::noinline, clang::no_sanitize("coverage")]]
#else
#define HARNESS_ONLY
#endif
HARNESS_ONLY bool Same(const void* a, const void* b, size_t n) {
    const auto* x = static_cast<const uint8_t*>(a);
    const auto* y = static_cast<const uint8_t*>(b);
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Eight bytes at a time: the read buffer is checked twice per read.
HARNESS_ONLY bool AllAre(const uint8_t* p, size_t n, uint8_t value) {
    const uint64_t all = 0x0101010101010101u * value;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w != all) return false;
    }
    for (; i < n; ++i)
        if (p[i] != value) return false;
    return true;
}

HARNESS_ONLY bool Printable(const char* text, size_t len) {
    for (size_t i = 0; i < len; ++i)
        if (text[i] < 0x20 || text[i] >= 0x7F) return false;
    return true;
}

bool IsHexOf(const char* two, uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    return two[0] == digits[b >> 4] && two[1] == digits[b & 15];
}

template <size_t N> bool StartsWith(const char* text, size_t len, const char (&prefix)[N]) {
    return len >= N - 1 && Same(text, prefix, N - 1);
}

bool Contains(const char* text, size_t len, const char* part) {
    return std::string_view(text, len).find(part) != std::string_view::npos;
}

// "hh:nn:ss.zzz" of a wall-clock reading, the millisecond rounded.
std::array<char, 13> ExpectedStamp(double days) {
    std::array<char, 13> out;
    const long long ms = std::llround(std::fabs(days) * 86400000.0) % 86400000;
    const int h = int(ms / 3600000), m = int(ms / 60000 % 60), s = int(ms / 1000 % 60),
              z = int(ms % 1000);
    out = {char('0' + h / 10),
           char('0' + h % 10),
           ':',
           char('0' + m / 10),
           char('0' + m % 10),
           ':',
           char('0' + s / 10),
           char('0' + s % 10),
           '.',
           char('0' + z / 100),
           char('0' + z / 10 % 10),
           char('0' + z % 10),
           '\0'};
    return out;
}

// A candidate's line without its time stamp: "Inp:[00 H L C] chsum:<verdict>
// code:<type> " and, for a good sum, the fields.
void CheckCandidateText(const char* text, size_t len, const std::array<uint8_t, 4>& b) {
    Check(StartsWith(text, len, "Inp:[") && len > 16 && text[16] == ']',
          "candidate line has no byte list");
    for (int i = 0; i < 4; ++i) {
        Check(IsHexOf(text + 5 + 3 * i, b[size_t(i)]), "logged bytes are not the candidate");
        if (i < 3) Check(text[7 + 3 * i] == ' ', "logged bytes not blank-separated");
    }
    const bool ok = uint8_t(b[1] + b[2]) == b[3];
    const char* verdict = ok ? "] chsum:Ok code:" : "] chsum:!!!Err!!! code:";
    const size_t vlen = std::strlen(verdict);
    Check(len >= 16 + vlen + 2 && Same(text + 16, verdict, vlen) &&
              text[16 + vlen] == char('0' + (b[1] >> 5)) && text[16 + vlen + 1] == ' ',
          "checksum verdict or type wrong");
    if (!ok) Check(len == 16 + vlen + 2, "damaged candidate carries fields");
    Check(Printable(text, len), "log text not printable ASCII");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using proto_test::Decoded;
    if (size < 2) return 0;
    const size_t nctl = 1 + data[0] % 4;
    if (size < 1 + nctl) return 0;
    const uint8_t* ctl = data + 1;
    const uint8_t* stream = data + 1 + nctl;
    const size_t n = size - 1 - nctl;

    const unsigned sizeCode = (data[0] >> 2) & 15;
    const bool lowDisk = data[0] & 0x40;
    ManualClock clock;
    if (data[0] & 0x80) clock.StepWallSeconds(-5400);

    // The log into memory: one sink call per line, kept whole in `text`, with
    // the time stamp each line must carry. Static buffers: no allocation per
    // line in the harness.
    static std::string text;
    static std::vector<size_t> ends;
    static std::vector<std::array<char, 13>> stamps;
    text.clear();
    ends.clear();
    stamps.clear();
    TrafficLogLimits limits;
    if (sizeCode) limits.maxBytes = 256 + 64 * qint64(sizeCode);
    if (lowDisk) {
        limits.freeCheckBytes = 150;
        limits.freeBytes = [&](const QString&) {
            return limits.minFreeBytes + 400 - qint64(text.size());
        };
    } else {
        limits.freeBytes = [](const QString&) { return qint64(-1); };
    }
    TrafficLog log(clock, QStringLiteral("fuzz.log"), limits);
    log.StartInto(
        [&](const QByteArray& line) {
            text.append(line.constData(), size_t(line.size()));
            ends.push_back(text.size());
            stamps.push_back(ExpectedStamp(clock.WallNow()));
            return qint64(line.size());
        },
        QStringLiteral("start"));

    PacketScanner scanner;
    DetectorValues values;
    static std::vector<Decoded> got;
    got.clear();
    uint8_t buf[PacketScanner::kMaxRead + 8];
    constexpr uint8_t kFill = 0xEE;
    size_t pos = 0, turn = 0, emptyRun = 0;
    while (pos < n) {
        size_t len = ctl[turn++ % nctl] % (PacketScanner::kMaxRead + 1);
        if (len == 0 && ++emptyRun > nctl) len = 1; // all-zero controls still get through
        if (len) emptyRun = 0;
        len = std::min(len, n - pos);

        std::memset(buf, kFill, sizeof buf);
        std::memcpy(buf, stream + pos, len);
        const size_t before = got.size();
        const bool found = scanner.Scan(buf, int(len), values, &log, [&](unsigned t) {
            Check(t < 8, "type out of range");
            const uint16_t w = values.word[t];
            const uint8_t h = uint8_t(w >> 8), l = uint8_t(w);
            Check(h >> 5 == t, "type is not the top bits of the word");
            Check(uint8_t(h + l) != 0, "zero check byte accepted");
            got.push_back({t, w});
        });
        pos += len;
        clock.AdvanceSeconds(0.0137);

        Check(found == (got.size() > before), "result disagrees with the handler calls");
        Check(AllAre(buf, len, 0), "read not zeroed");
        Check(AllAre(buf + len, sizeof buf - len, kFill), "bytes zeroed beyond the read");
        const int tail = scanner.TailLength();
        Check(tail >= 0 && tail <= 3, "tail longer than three bytes");
        Check(size_t(tail) <= pos, "tail longer than the stream");
        if (tail) {
            Check(scanner.Tail()[0] == 0, "tail does not start with a lead byte");
            Check(Same(scanner.Tail(), stream + pos - size_t(tail), size_t(tail)),
                  "tail is not the end of the stream");
        }
    }

    Check(got.size() <= n / 4, "more packets than the bytes can hold");
    const auto ref = proto_test::ReferenceScan(stream, n);
    Check(got == ref.packets, "cut stream decodes differently from the whole stream");

    // The record holds the latest word of each type and the type-2 word before it.
    uint16_t last[8] = {}, prev2 = 0;
    for (const auto& d : got) {
        if (d.type == 2) prev2 = last[2];
        last[d.type] = d.word;
    }
    for (unsigned t = 0; t < 8; ++t)
        Check(values.word[t] == last[t], "stored word is not the latest");
    Check(values.prev2 == prev2, "prev2 is not the word before the latest type 2");

    // The log: the start line, then each candidate in order until a last line
    // says why it stopped; never past its size limit.
    Check(!ends.empty(), "no start line");
    Check(qint64(text.size()) <= limits.maxBytes, "log grew past its size limit");
    size_t candidates = 0;
    bool stopped = false;
    for (size_t i = 0, begin = 0; i < ends.size(); begin = ends[i++]) {
        const char* line = text.data() + begin;
        const size_t len = ends[i] - begin;
        Check(len > 15 && line[len - 1] == '\n' && std::memchr(line, '\n', len - 1) == nullptr,
              "a line is not one line");
        Check(Same(line, stamps[i].data(), 12) && line[12] == ' ' && line[13] == ' ',
              "time stamp is not the wall clock's");
        const char* body = line + 14;
        const size_t blen = len - 15;
        if (i == 0) {
            Check(blen == 5 && StartsWith(body, blen, "start"), "start line is not the first");
        } else if (StartsWith(body, blen, "Log stopped: ")) {
            Check(i == ends.size() - 1, "lines after the stop line");
            Check(Contains(body, blen, "size limit") ||
                      (lowDisk && Contains(body, blen, "free on its disk")),
                  "stop line does not say why");
            stopped = true;
        } else {
            Check(candidates < ref.candidates.size(), "more candidate lines than candidates");
            CheckCandidateText(body, blen, ref.candidates[candidates++]);
        }
    }
    Check(stopped == !log.LogEnabled, "log off without a stop line, or on after one");
    if (!stopped) Check(candidates == ref.candidates.size(), "a candidate missing from the log");
    return 0;
}
