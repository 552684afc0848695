// The simulator's console: what each command line means, and the line editor
// a person types into at a terminal.
#include "SimConsole.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using sim::ConsoleCommand;
using sim::LineEditor;
using sim::ParseCommand;

// Runs one table of command lines through ParseCommand, comparing the op and the two numeric
// arguments, then checks separately the results the table has no column for: word, name, number2,
// types and on.
TEST(SimConsole, CommandLinesAndTheirArguments) {
    using Op = ConsoleCommand::Op;
    // Which argument counts depends on the op: "chunk 64" fills value, "rate 50" fills number, and
    // for "set word7 0xFFFF" value is the index 7. "rate max" is reported as number 0, while a
    // typed "rate 0" is Bad, so the two stay distinct.
    const struct {
        const char* line;
        Op op;
        unsigned value;
        double number;
    } cases[] = {
        {"", Op::Empty, 0, 0},
        {"   ", Op::Empty, 0, 0},
        {"set sig 700", Op::SetField, 700, 0},
        {"set  sig   0x2BC ", Op::SetField, 700, 0},
        {"set sig auto", Op::ReleaseField, 0, 0},
        {"set word3 auto", Op::ReleaseWord, 3, 0},
        {"set word7 0xFFFF", Op::SetWord, 7, 0},
        {"walk", Op::Walk, 0, 2},
        {"walk 1.5", Op::Walk, 0, 1.5},
        {"rate max", Op::Rate, 0, 0},
        {"rate 50", Op::Rate, 0, 50},
        {"chunk 64", Op::Chunk, 64, 0},
        {"garbage burst 10", Op::GarbageBurst, 10, 0},
        {"garbage 20", Op::Garbage, 0, 20},
        {"noise 0", Op::Noise, 0, 0},
        {"align", Op::Align, 0, 0},
        {"help", Op::Help, 0, 0},
        {"exit", Op::Quit, 0, 0},
        // Not commands.
        {"set sig", Op::Bad, 0, 0},
        {"set nosuch 1", Op::Bad, 0, 0},
        {"set sig 0x10000", Op::Bad, 0, 0},
        {"set sig -1", Op::Bad, 0, 0},
        {"set word8 1", Op::Bad, 0, 0},
        {"rate 0", Op::Bad, 0, 0},
        {"rate nan", Op::Bad, 0, 0},
        {"walk inf", Op::Bad, 0, 0},
        {"walk 1 60 9", Op::Bad, 0, 0},
        {"noise -1", Op::Bad, 0, 0},
        {"chunk 0", Op::Bad, 0, 0},
        {"chunk 65", Op::Bad, 0, 0},
        {"types 8", Op::Bad, 0, 0},
        {"type0 maybe", Op::Bad, 0, 0},
        {"silent on off", Op::Bad, 0, 0},
        {"align now", Op::Bad, 0, 0},
        {"Walk", Op::Bad, 0, 0},
    };
    for (const auto& c : cases) {
        const ConsoleCommand got = ParseCommand(c.line);
        EXPECT_EQ(got.op, c.op) << c.line;
        // For a rejected line only the op is checked; what the parser leaves in the other members
        // is not pinned down here.
        if (got.op != c.op || c.op == Op::Bad) continue;
        EXPECT_EQ(got.value, c.value) << c.line;
        EXPECT_DOUBLE_EQ(got.number, c.number) << c.line;
    }
    // The content of a word travels in its own member, since value already holds the index.
    EXPECT_EQ(ParseCommand("set word7 0xFFFF").word, 0xFFFFu);
    EXPECT_EQ(ParseCommand("set dis 3").name, "dis");
    // The second number falls back to 60 when omitted.
    EXPECT_DOUBLE_EQ(ParseCommand("walk 3 80").number2, 80);
    EXPECT_DOUBLE_EQ(ParseCommand("walk").number2, 60);
    // The posture, last.
    EXPECT_EQ(ParseCommand("walk").name, "upright");
    // The posture may follow two numbers, one or none; without numbers the defaults stay, so "walk
    // crawl" still has number 2.
    EXPECT_EQ(ParseCommand("walk 3 28 crawl").name, "crawl");
    EXPECT_DOUBLE_EQ(ParseCommand("walk 3 28 crawl").number2, 28);
    EXPECT_EQ(ParseCommand("walk crawl").op, ConsoleCommand::Walk);
    EXPECT_DOUBLE_EQ(ParseCommand("walk crawl").number, 2);
    // A posture ahead of a number, a third number or a second posture makes the whole line Bad.
    for (const char* bad : {"walk crawl 3", "walk 1 2 3 crawl", "walk 1 crawl upright"})
        EXPECT_EQ(ParseCommand(bad).op, ConsoleCommand::Bad) << bad;
    // The digits keep the order typed; they are not sorted.
    EXPECT_EQ(ParseCommand("types 7531").types, (std::vector<unsigned>{7, 5, 3, 1}));
    // A bare switch word means the same as the word with "on".
    for (const char* on : {"silent", "silent on", "ignore", "type0 on"})
        EXPECT_TRUE(ParseCommand(on).on) << on;
    // "talk" has no op of its own: it is Silent with on false.
    for (const char* off : {"silent off", "talk", "ignore off", "type0 off"})
        EXPECT_FALSE(ParseCommand(off).on) << off;
    EXPECT_EQ(ParseCommand("talk").op, ConsoleCommand::Silent);
}

namespace {

// The lines completed by the keys, fed in pieces of `piece` bytes.
std::vector<std::string> Type(LineEditor& e, const std::string& keys, size_t piece = 1000) {
    std::vector<std::string> lines;
    // Feed needs somewhere to draw; the echo is dropped, as callers look only at completed lines
    // and the editor's state.
    std::string screen;
    for (size_t i = 0; i < keys.size(); i += piece)
        for (const std::string& l :
             e.Feed(keys.data() + i, std::min(piece, keys.size() - i), screen))
            lines.push_back(l);
    return lines;
}

} // namespace

TEST(SimConsole, LineEditorKeys) {
    using L = std::vector<std::string>;
    // Some key strings are split in two because a hex escape takes in the hex digits after it:
    // "\x15" directly followed by "align" would be read as \x15a.
    const struct {
        const char* what;
        std::string keys;
        L lines;
    } cases[] = {
        {"a line", "walk\r", L{"walk"}},
        {"LF alone, and CR LF as one", "a\nb\r\nc\r", L{"a", "b", "c"}},
        {"backspace", "wakk\x7f\x08lk\r", L{"walk"}},
        {"left, insert, right", "wlk\x1b[D\x1b[Da\x1b[C\x1b[Cs\r", L{"walks"}},
        {"home and end, both forms", "alk\x1b[Hw\x1bOF 2\x1b[1~#\x1b[4~!\r", L{"#walk 2!"}},
        {"delete under the cursor", "walkx\x1b[D\x1b[3~\r", L{"walk"}},
        {"ctrl-a, ctrl-e", "alk\x01w\x05 1\r", L{"walk 1"}},
        {"ctrl-u drops what is before the cursor",
         "set sig 5\x15"
         "align\r",
         L{"align"}},
        {"ctrl-k drops what is after it", "align now\x1b[D\x1b[D\x1b[D\x1b[D\x0b\r", L{"align"}},
        {"ctrl-w drops the word before",
         "set sig 5\x17\x17"
         "dis 3\r",
         L{"set dis 3"}},
        {"ctrl-c drops the line", "bogus\x03walk\r", L{"walk"}},
        {"other controls and other scripts are ignored", "wa\xc3\xa4l\x07k\r", L{"walk"}},
        {"up goes back, down comes back to the draft",
         "walk\ralign\rsta\x1b[A\x1b[A\r\x1b[A\x1b[B\x1b[Bx\r", L{"walk", "align", "walk", "x"}},
        {"a line entered twice is kept once", "a\ra\rb\r\x1b[A\x1b[A\r", L{"a", "a", "b", "a"}},
        {"tab completes a command word", "wa\t3\r", L{"walk 3"}},
        {"tab completes the common part", "sta\tu\tx\r", L{"status x"}},
        {"tab after the first word does nothing", "set d\t\r", L{"set d"}},
        {"an unknown escape is skipped whole", "wa\x1b[5;3Xlk\r", L{"walk"}},
    };
    for (const auto& c : cases) {
        // Pieces of one byte spread an escape sequence or a CR LF over several Feed calls, so the
        // editor has to carry its half-read state from call to call.
        for (size_t piece : {size_t(1000), size_t(1)}) {
            // A new editor for each run, so that history from one row cannot answer the up key in
            // another.
            LineEditor e("> ");
            EXPECT_EQ(Type(e, c.keys, piece), c.lines) << c.what << ", pieces of " << piece;
            EXPECT_TRUE(e.Line().empty()) << c.what;
        }
    }
}

TEST(SimConsole, LineEditorScreenAndLimits) {
    LineEditor e("sim> ");
    std::string screen;
    const std::string keys = "walk\x1b[D\x1b[D";
    e.Feed(keys.data(), keys.size(), screen);
    EXPECT_EQ(e.Line(), "walk");
    // Four characters typed and two steps left: 4 - 2 = 2.
    EXPECT_EQ(e.Cursor(), 2u);
    // The prompt and line drawn again, the cursor moved back to its place.
    EXPECT_EQ(e.Redraw(), "\r\x1b[Ksim> walk\x1b[2D");
    // Only the tail is compared, because the earlier keys have drawn to the screen too.
    EXPECT_EQ(screen.substr(screen.size() - e.Redraw().size()), e.Redraw());

    const std::string longLine(LineEditor::kMaxLine + 10, 'x');
    // Ctrl-U removes just "wa", as the cursor stands at 2; "lk" stays and counts towards the limit
    // along with the x's.
    Type(e, "\x15" + longLine);
    EXPECT_EQ(e.Line().size(), LineEditor::kMaxLine);
    // Empties the full line first, or the digits below would find no room.
    Type(e, "\x03");
    // The entries all differ, as a repeated line would not add to the history. Five more than the
    // limit push out 0 to 4, leaving the newest at the back.
    for (size_t i = 0; i < LineEditor::kMaxHistory + 5; ++i)
        Type(e, std::to_string(i) + "\r");
    EXPECT_EQ(e.History().size(), LineEditor::kMaxHistory);
    EXPECT_EQ(e.History().back(), std::to_string(LineEditor::kMaxHistory + 4));
}
