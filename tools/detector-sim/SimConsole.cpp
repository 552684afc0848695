/*
 * Turns console text into ConsoleCommand values, and raw terminal bytes into such text. Feed runs
 * the bytes through a small escape-sequence state machine, passing plain keys to Key and finished
 * sequences to Escape; both change the buffer and cursor and append what the terminal must show to
 * the caller's string. Finished lines come back from Feed, and ParseCommand splits one into words
 * and fills in what its command needs. The editor's state lives between Feed calls, so a key
 * sequence may arrive split over several reads.
 */
#include "SimConsole.h"
#include "SimDetector.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sim {

// Leaves `out` alone on failure. The first-character check is needed because strtoul itself skips
// blanks and accepts a sign, turning -1 into a huge value instead of failing.
bool ParseUnsigned(const std::string& text, unsigned& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    char* end = nullptr;
    // strtoul reports overflow only through errno, which it does not clear, so it must be zeroed
    // first.
    errno = 0;
    const unsigned long v = std::strtoul(text.c_str(), &end, 0);
    if (errno || *end || v > 0xFFFFu) return false;
    out = unsigned(v);
    return true;
}

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    // A dot whatever the locale: the console's syntax is not the user's number format.
    double v = 0;
    const char* last = text.data() + text.size();
    // The fixed format takes no exponent: in 1e5 parsing stops at the e, `end` falls short of
    // `last`, and the text is refused. A leading plus or blank fails too, as from_chars skips
    // neither.
    const auto [end, ec] = std::from_chars(text.data(), last, v, std::chars_format::fixed);
    // No "nan" or "inf": every number here is a time, a rate or a percentage.
    if (ec != std::errc() || end != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

namespace {

// Each digit is one type, kept in order with repeats: 1121 gives 1, 1, 2, 1. The list is built
// aside so that a bad digit, no digits or more than 64 leave `out` as it was.
bool ParseTypes(const std::string& text, std::vector<unsigned>& out) {
    std::vector<unsigned> t;
    for (char c : text) {
        if (c < '0' || c > '7') return false;
        t.push_back(unsigned(c - '0'));
    }
    if (t.empty() || t.size() > 64) return false;
    out = t;
    return true;
}

} // namespace

const std::vector<std::string>& CommandWords() {
    static const std::vector<std::string> words = {
        "align", "chunk",  "damage", "exit",  "garbage", "help", "ignore", "noise", "quit",
        "rate",  "silent", "set",    "stats", "status",  "talk", "type0",  "types", "walk"};
    return words;
}

// A known command with bad arguments reaches no return of its own and ends at the final Bad. Some
// fields may be filled by then, so a caller must look at op before the rest. A blank line returns
// early with op still Empty.
ConsoleCommand ParseCommand(const std::string& line) {
    ConsoleCommand c;
    std::istringstream in(line);
    for (std::string s; in >> s;)
        c.words.push_back(s);
    const std::vector<std::string>& w = c.words;
    if (w.empty()) return c;
    const std::string& cmd = w[0];
    const std::string a1 = w.size() > 1 ? w[1] : std::string();
    const std::string a2 = w.size() > 2 ? w[2] : std::string();
    auto is = [&](ConsoleCommand::Op op) {
        c.op = op;
        return c;
    };
    // "on" when no word follows.
    auto onOff = [&]() {
        if (a1.empty() || a1 == "on")
            c.on = true;
        else if (a1 == "off")
            c.on = false;
        else
            return false;
        return true;
    };

    if (cmd == "set" && w.size() == 3) {
        // The digit is the packet type, so word3 gives value 3. Any other name must be a field
        // that FindField knows.
        if (a1.size() == 5 && a1.compare(0, 4, "word") == 0 && a1[4] >= '0' && a1[4] <= '7') {
            c.value = unsigned(a1[4] - '0');
            if (a2 == "auto") return is(ConsoleCommand::ReleaseWord);
            if (ParseUnsigned(a2, c.word)) return is(ConsoleCommand::SetWord);
        } else if (FindField(a1)) {
            c.name = a1;
            if (a2 == "auto") return is(ConsoleCommand::ReleaseField);
            if (ParseUnsigned(a2, c.value)) return is(ConsoleCommand::SetField);
        }
    } else if (cmd == "silent" && w.size() <= 2 && onOff()) {
        return is(ConsoleCommand::Silent);
    } else if (cmd == "talk" && w.size() == 1) {
        c.on = false;
        return is(ConsoleCommand::Silent);
    } else if (cmd == "ignore" && w.size() <= 2 && onOff()) {
        return is(ConsoleCommand::Ignore);
    } else if (cmd == "damage" && w.size() == 2 && ParseDouble(a1, c.number)) {
        return is(ConsoleCommand::Damage);
    } else if (cmd == "garbage" && w.size() == 3 && a1 == "burst" && ParseUnsigned(a2, c.value)) {
        return is(ConsoleCommand::GarbageBurst);
    } else if (cmd == "garbage" && w.size() == 2 && ParseDouble(a1, c.number)) {
        return is(ConsoleCommand::Garbage);
    } else if (cmd == "rate" && w.size() == 2) {
        // max leaves number at its initial 0; a typed 0 or negative rate is refused, so it cannot
        // pass for max.
        if (a1 == "max") return is(ConsoleCommand::Rate);
        if (ParseDouble(a1, c.number) && c.number > 0) return is(ConsoleCommand::Rate);
    } else if (cmd == "chunk" && w.size() == 2 && ParseUnsigned(a1, c.value) && c.value >= 1 &&
               c.value <= 64) {
        return is(ConsoleCommand::Chunk);
    } else if (cmd == "types" && w.size() == 2 && ParseTypes(a1, c.types)) {
        return is(ConsoleCommand::Types);
    } else if (cmd == "type0" && w.size() == 2 && (a1 == "on" || a1 == "off")) {
        c.on = a1 == "on";
        return is(ConsoleCommand::Type0);
    } else if (cmd == "walk" && w.size() <= 4) {
        // Defaults for what is left out. "walk 3 crawl" takes crawl off the end, reads 3 as
        // seconds and keeps 60 percent depth; "walk 1 2 3" has three numbers left and ends as Bad.
        c.number = 2;
        c.number2 = 60;
        // The posture, if any, is the last word.
        std::vector<std::string> nums(w.begin() + 1, w.end());
        c.name = "upright";
        if (!nums.empty() && (nums.back() == "upright" || nums.back() == "crawl")) {
            c.name = nums.back();
            nums.pop_back();
        }
        const std::string n1 = nums.size() > 0 ? nums[0] : std::string();
        const std::string n2 = nums.size() > 1 ? nums[1] : std::string();
        if (nums.size() <= 2 && (n1.empty() || ParseDouble(n1, c.number)) &&
            (n2.empty() || ParseDouble(n2, c.number2)))
            return is(ConsoleCommand::Walk);
    } else if (cmd == "align" && w.size() == 1) {
        return is(ConsoleCommand::Align);
    } else if (cmd == "noise" && w.size() == 2 && ParseDouble(a1, c.number) && c.number >= 0) {
        return is(ConsoleCommand::Noise);
    } else if (cmd == "status" && w.size() == 1) {
        return is(ConsoleCommand::Status);
    } else if (cmd == "stats" && w.size() == 1) {
        return is(ConsoleCommand::Stats);
    } else if (cmd == "help") {
        return is(ConsoleCommand::Help);
    } else if ((cmd == "quit" || cmd == "exit") && w.size() == 1) {
        return is(ConsoleCommand::Quit);
    }
    return is(ConsoleCommand::Bad);
}

// ---- line editor

std::string LineEditor::Redraw() const {
    std::string s = Clear() + prompt_ + buf_;
    // Writing buf_ leaves the terminal's cursor at its end, so it is moved back by the distance to
    // cursor_. With no distance nothing is sent, because terminals take a count of 0 as 1.
    if (cursor_ < buf_.size()) s += "\x1b[" + std::to_string(buf_.size() - cursor_) + "D";
    return s;
}

std::vector<std::string> LineEditor::Feed(const char* data, size_t n, std::string& screen) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < n; ++i) {
        const char c = data[i];
        if (esc_ == 1) {
            esc_ = c == '[' ? 2 : c == 'O' ? 3 : 0;
            escParams_.clear();
            continue;
        }
        if (esc_ == 2) {
            // Bytes from 0x40 to 0x7E end a sequence; those before are its parameters, as the 3 in
            // ESC [ 3 ~. Past 16 of them the rest are dropped, so a long run cannot grow the
            // string.
            if (c >= 0x40 && c <= 0x7E) {
                esc_ = 0;
                Escape(c, escParams_, screen);
            } else if (escParams_.size() < 16) {
                escParams_ += c;
            }
            continue;
        }
        if (esc_ == 3) {
            esc_ = 0;
            Escape(c, std::string(), screen);
            continue;
        }
        Key(c, screen, lines);
    }
    return lines;
}

void LineEditor::Key(char c, std::string& screen, std::vector<std::string>& lines) {
    const bool afterCr = lastWasCr_;
    // Remembered across calls, so a CR at the end of one read and the LF that starts the next
    // still give a single line.
    lastWasCr_ = c == '\r';
    switch (c) {
    case '\n':
        if (afterCr) return; // the LF of a CR LF
        [[fallthrough]];
    case '\r': {
        screen += "\r\n";
        lines.push_back(buf_);
        // Blank lines and repeats of the newest entry stay out of the history. Past kMaxHistory
        // the oldest goes, before histPos_ is set to the new size.
        if (!buf_.empty() && (history_.empty() || history_.back() != buf_)) {
            history_.push_back(buf_);
            if (history_.size() > kMaxHistory) history_.erase(history_.begin());
        }
        buf_.clear();
        draft_.clear();
        cursor_ = 0;
        histPos_ = history_.size();
        return;
    }
    case 0x1B:
        esc_ = 1;
        return;
    case 0x01: // Ctrl-A
        cursor_ = 0;
        break;
    case 0x05: // Ctrl-E
        cursor_ = buf_.size();
        break;
    case 0x02: // Ctrl-B
        if (cursor_ > 0) --cursor_;
        break;
    case 0x06: // Ctrl-F
        if (cursor_ < buf_.size()) ++cursor_;
        break;
    case 0x7F:
    case 0x08: // Backspace
        if (cursor_ == 0) return;
        buf_.erase(--cursor_, 1);
        break;
    case 0x04: // Ctrl-D: delete under the cursor; on an empty line, a hint
        if (buf_.empty()) {
            screen += "\r\n(type quit to end the simulator)\r\n";
            break;
        }
        if (cursor_ < buf_.size()) buf_.erase(cursor_, 1);
        break;
    case 0x15: // Ctrl-U
        buf_.erase(0, cursor_);
        cursor_ = 0;
        break;
    case 0x0B: // Ctrl-K
        buf_.erase(cursor_);
        break;
    case 0x17: { // Ctrl-W
        // Blanks before the cursor go first, then the word: with the cursor at the end of "set sig
        // " what remains is "set ".
        size_t p = cursor_;
        while (p > 0 && buf_[p - 1] == ' ')
            --p;
        while (p > 0 && buf_[p - 1] != ' ')
            --p;
        buf_.erase(p, cursor_ - p);
        cursor_ = p;
        break;
    }
    case 0x03: // Ctrl-C
        screen += "^C\r\n";
        buf_.clear();
        cursor_ = 0;
        histPos_ = history_.size();
        break;
    case 0x0C: // Ctrl-L
        screen += "\x1b[H\x1b[2J";
        break;
    case '\t':
        Complete(screen);
        return;
    default:
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, the second catches them.
        if (c < 0x20 || c > 0x7E) return; // other controls, and bytes of other scripts
        if (buf_.size() >= kMaxLine) return;
        buf_.insert(cursor_++, 1, c);
        break;
    }
    screen += Redraw();
}

// Parameters matter only for ~, so ESC [ 1;5D moves left like a plain arrow. Unknown sequences
// return without redrawing.
void LineEditor::Escape(char final, const std::string& params, std::string& screen) {
    switch (final) {
    case 'D':
        if (cursor_ > 0) --cursor_;
        break;
    case 'C':
        if (cursor_ < buf_.size()) ++cursor_;
        break;
    case 'H':
        cursor_ = 0;
        break;
    case 'F':
        cursor_ = buf_.size();
        break;
    case 'A': // older line
        if (histPos_ == 0) return;
        // The typed line is saved only on leaving it. Edits to a recalled entry are lost on the
        // next move through the history, and history_ itself is not changed.
        if (histPos_ == history_.size()) draft_ = buf_;
        buf_ = history_[--histPos_];
        cursor_ = buf_.size();
        break;
    case 'B': // newer line
        if (histPos_ >= history_.size()) return;
        ++histPos_;
        buf_ = histPos_ == history_.size() ? draft_ : history_[histPos_];
        cursor_ = buf_.size();
        break;
    case '~':
        if (params == "3") { // Delete
            if (cursor_ < buf_.size()) buf_.erase(cursor_, 1);
        } else if (params == "1" || params == "7") {
            cursor_ = 0;
        } else if (params == "4" || params == "8") {
            cursor_ = buf_.size();
        } else {
            return;
        }
        break;
    default:
        return;
    }
    screen += Redraw();
}

// Extends the word to the longest start its matches share, and lists them only when that adds
// nothing: sta becomes stat, and a second Tab shows stats and status. A single match such as help
// gets a blank after it. An empty line matches every word and lists them all.
void LineEditor::Complete(std::string& screen) {
    // Only the first word, and only when the cursor ends it.
    if (buf_.find(' ') < cursor_ || cursor_ != buf_.size()) return;
    std::vector<std::string> match;
    for (const std::string& w : CommandWords())
        if (w.compare(0, buf_.size(), buf_) == 0) match.push_back(w);
    if (match.empty()) return;
    if (match.size() == 1) {
        buf_ = match[0] + " ";
    } else {
        // The common part, and the choices under the line.
        std::string common = match[0];
        for (const std::string& m : match) {
            size_t k = 0;
            while (k < common.size() && k < m.size() && common[k] == m[k])
                ++k;
            common.resize(k);
        }
        if (common.size() > buf_.size()) {
            buf_ = common;
        } else {
            screen += "\r\n";
            for (const std::string& m : match)
                screen += m + "  ";
            screen += "\r\n";
        }
    }
    cursor_ = buf_.size();
    screen += Redraw();
}

} // namespace sim
