// The console as typed at a terminal: the bytes go through the line editor in
// pieces (byte 0 gives their size), each line it completes through the command
// parser, and each command the model takes is applied to the detector, which
// must still form well-made packets after it.
#include "SimConsole.h"
#include "SimDetector.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Unlike assert, this also works in builds with NDEBUG set: abort ends the run, so the fuzzer
// keeps the input that broke the rule.
void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "console invariant broken: %s\n", what);
    std::abort();
}

void Apply(sim::Detector& d, const sim::ConsoleCommand& c, double t) {
    using Op = sim::ConsoleCommand::Op;
    switch (c.op) {
    case Op::SetField:
        // Set's answer is checked because the parser and the detector must agree on the field
        // names: one that the parser lets through has to exist in the model.
        Check(d.Set(c.name, c.value), "a parsed field is not known");
        break;
    case Op::ReleaseField:
        d.Release(c.name);
        break;
    case Op::SetWord:
        // The test comes before the cast, which would otherwise cut a wider word to 16 bits
        // unnoticed.
        Check(c.value < 8 && c.word <= 0xFFFF, "word out of range");
        d.ForceWord(c.value, uint16_t(c.word));
        break;
    case Op::ReleaseWord:
        Check(c.value < 8, "word type out of range");
        d.ReleaseWord(c.value);
        break;
    case Op::Walk:
        d.StartWalk(t, c.number, c.number2);
        break;
    case Op::Align:
        d.RestartAlignment(t);
        break;
    case Op::Noise:
        Check(c.number >= 0, "negative noise");
        d.SetNoise(c.number);
        break;
    // Rate, like Chunk and Types below, changes nothing in the detector here; just the parsed
    // values are tested.
    case Op::Rate:
        Check(c.number >= 0, "negative rate");
        break;
    case Op::Chunk:
        Check(c.value >= 1 && c.value <= 64, "chunk out of range");
        break;
    case Op::Types:
        Check(!c.types.empty(), "no types");
        for (unsigned x : c.types)
            Check(x < 8, "type out of range");
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // From 1 to 16 bytes a piece, never 0, so the loop moves on: a first byte of 37 gives 1 + 5 =
    // 6.
    const size_t piece = 1 + data[0] % 16;
    const char* keys = reinterpret_cast<const char*>(data + 1);
    const size_t n = size - 1;

    sim::LineEditor editor("> ");
    sim::Detector det(1);
    double t = 0;
    // Which packet types now carry a word set by command; it has to follow SetWord and
    // ReleaseWord, as the type check below depends on it.
    bool forced[8] = {};
    for (size_t i = 0; i < n; i += piece) {
        std::string screen;
        // The last piece may be shorter: 10 bytes in pieces of 4 go in as 4, 4 and 2.
        for (const std::string& line : editor.Feed(keys + i, std::min(piece, n - i), screen)) {
            for (char c : line)
                Check(c >= 0x20 && c <= 0x7E, "a control character in a line");
            Check(line.size() <= sim::LineEditor::kMaxLine, "line too long");
            const sim::ConsoleCommand c = sim::ParseCommand(line);
            if (c.op == sim::ConsoleCommand::SetWord) forced[c.value] = true;
            if (c.op == sim::ConsoleCommand::ReleaseWord) forced[c.value] = false;
            Apply(det, c, t);
            using Op = sim::ConsoleCommand::Op;
            // This leans on the order of Op's enumerators: an operation moved into or out of this
            // span changes which commands are followed by packets.
            if (c.op < Op::SetField || c.op > Op::ReleaseWord) continue; // the model's fields
            for (unsigned type = 0; type < 8; ++type) {
                uint8_t p[4];
                det.MakePacket(type, t, p);
                // The sum is kept to 8 bits: 0xF0 and 0x20 add up to 0x110, so the last byte must
                // be 0x10.
                Check(p[0] == 0 && p[3] == uint8_t(p[1] + p[2]), "packet badly formed");
                // The top three bits of byte 1 hold the type: 0xA3 >> 5 is 5. A forced word may
                // have other bits there, so its type is exempt.
                Check(forced[type] || p[1] >> 5 == type, "packet of the wrong type");
                // Time runs on across commands, 0.008 for each round of eight packets, so a later
                // Walk or Align starts at a later t.
                t += 0.001;
            }
        }
        // Tested after each piece, even if it completed no line, so half-typed input is covered
        // too. The cursor may equal the size: it then stands behind the last character.
        Check(editor.Cursor() <= editor.Line().size(), "cursor beyond the line");
        Check(editor.Line().size() <= sim::LineEditor::kMaxLine, "line too long");
        Check(editor.History().size() <= sim::LineEditor::kMaxHistory, "history too long");
    }
    return 0;
}
