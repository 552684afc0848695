#pragma once
// The simulator's console: what a command line means, and the line editor used
// when a person types at a terminal. No I/O here: the terminal is in main.cpp.
#include <cstddef>
#include <string>
#include <vector>

namespace sim {

// Number forms of the console and the options: decimal or 0x hex up to 0xFFFF;
// finite decimals.
bool ParseUnsigned(const std::string& text, unsigned& out);
bool ParseDouble(const std::string& text, double& out);

// One console line, parsed.
struct ConsoleCommand {
    enum Op {
        Empty, // a blank line
        Bad,   // not a command (or bad arguments)
        SetField,
        ReleaseField,
        SetWord,
        ReleaseWord,
        Silent, // on: stop sending; off: talk again
        Ignore,
        Damage,
        Garbage,
        GarbageBurst,
        Rate, // number 0: back to back at the line rate
        Chunk,
        Types,
        Type0,
        Walk,
        Align,
        Noise,
        Status,
        Stats,
        Help,
        Quit,
    } op = Empty;
    std::string name;   // SetField, ReleaseField: the field; Walk: "upright" or "crawl"
    unsigned value = 0; // SetField, SetWord, GarbageBurst, Chunk; SetWord/ReleaseWord: type
    unsigned word = 0;  // SetWord: the word
    double number = 0;  // Damage, Garbage, Rate, Walk (seconds), Noise
    double number2 = 0; // Walk: depth in percent
    bool on = false;    // Silent, Ignore, Type0
    std::vector<unsigned> types;    // Types
    std::vector<std::string> words; // the line's words, for the answer
};

ConsoleCommand ParseCommand(const std::string& line);

// The command words, for help and completion.
const std::vector<std::string>& CommandWords();

// A line editor over the bytes a terminal sends in raw mode: printable
// characters, Backspace, Delete, the arrows (Left/Right move, Up/Down go
// through the lines entered before), Home/End and Ctrl-A/E, Ctrl-U/K (delete
// before/after the cursor), Ctrl-W (the word before), Tab (completes a
// command word), Ctrl-C (drops the line), Ctrl-L (draws it again), Enter.
// It writes what the terminal must show to `screen`.
class LineEditor {
public:
    explicit LineEditor(std::string prompt) : prompt_(std::move(prompt)) {}

    // The lines completed by these bytes, in order.
    std::vector<std::string> Feed(const char* data, size_t n, std::string& screen);

    // The prompt line as it stands, cursor in place; and a blank line with the
    // cursor at its start, to print something else above the prompt.
    std::string Redraw() const;
    static std::string Clear() { return "\r\x1b[K"; }

    const std::string& Line() const { return buf_; }
    size_t Cursor() const { return cursor_; }
    const std::vector<std::string>& History() const { return history_; }

    static constexpr size_t kMaxLine = 4096;
    static constexpr size_t kMaxHistory = 200;

private:
    void Key(char c, std::string& screen, std::vector<std::string>& lines);
    void Escape(char final, const std::string& params, std::string& screen);
    void Complete(std::string& screen);

    std::string prompt_;
    std::string buf_;
    size_t cursor_ = 0;
    std::vector<std::string> history_;
    size_t histPos_ = 0; // == history_.size(): the line being typed
    std::string draft_;  // the line being typed while browsing the history
    int esc_ = 0;        // 0 none, 1 after ESC, 2 in "ESC [", 3 after "ESC O"
    std::string escParams_;
    bool lastWasCr_ = false;
};

} // namespace sim
