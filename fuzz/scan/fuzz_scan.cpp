// The packet scan over arbitrary reads. Input: byte 0 picks how many control
// bytes follow (1-4); the control bytes, used in turn, give the length of each
// read (0-100); the rest is the byte stream. However the stream is cut, the
// scan must find exactly what one pass over the whole stream finds.
#include "PacketScanner.h"
#include "TestSupport.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "scan invariant broken: %s\n", what);
    std::abort();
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

    PacketScanner scanner;
    DetectorValues values;
    std::vector<Decoded> got;
    uint8_t buf[PacketScanner::kMaxRead + 8];
    size_t pos = 0, turn = 0, emptyRun = 0;
    while (pos < n) {
        size_t len = ctl[turn++ % nctl] % (PacketScanner::kMaxRead + 1);
        if (len == 0 && ++emptyRun > nctl) len = 1; // all-zero controls still get through
        if (len) emptyRun = 0;
        len = std::min(len, n - pos);

        std::memset(buf, 0xEE, sizeof buf);
        std::memcpy(buf, stream + pos, len);
        const size_t before = got.size();
        const bool found = scanner.Scan(buf, int(len), values, nullptr, [&](unsigned t) {
            Check(t < 8, "type out of range");
            const uint16_t w = values.word[t];
            const uint8_t h = uint8_t(w >> 8), l = uint8_t(w);
            Check(h >> 5 == t, "type is not the top bits of the word");
            Check(uint8_t(h + l) != 0, "zero check byte accepted");
            got.push_back({t, w});
        });
        pos += len;

        Check(found == (got.size() > before), "result disagrees with the handler calls");
        for (size_t i = 0; i < sizeof buf; ++i)
            Check(buf[i] == (i < len ? 0x00 : 0xEE), "buffer not zeroed exactly over the read");
        const int tail = scanner.TailLength();
        Check(tail >= 0 && tail <= 3, "tail longer than three bytes");
        Check(size_t(tail) <= pos, "tail longer than the stream");
        if (tail) {
            Check(scanner.Tail()[0] == 0, "tail does not start with a lead byte");
            Check(std::memcmp(scanner.Tail(), stream + pos - size_t(tail), size_t(tail)) == 0,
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
    return 0;
}
