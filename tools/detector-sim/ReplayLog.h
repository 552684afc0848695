#pragma once
// Reading a traffic log back for a replay: the candidate packets it recorded
// ("Inp:[b0 b1 b2 b3] chsum:... code:t ..."), valid and rejected, with their
// time stamps, and the byte stream that makes a receiver find exactly those
// candidates again. No I/O here: a ReplayText brings the log's bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

struct ReplayPacket {
    double t; // seconds after the first candidate of the log
    uint8_t b[4];
};

struct ReplayLog {
    std::vector<ReplayPacket> packets;
    size_t lines = 0;      // lines in the text
    size_t unreadable = 0; // lines that are no log line, and candidate lines that do not add up
    size_t firstUnreadable = 0; // 1-based line number of the first of them; 0 when none
};

// Every line of a log is "hh:nn:ss.zzz", two blanks and an event text. Lines
// of other events are skipped; a line without that time stamp, or a candidate
// line whose bytes, verdict and type disagree, is counted as unreadable. Time
// stamps that go back by more than 12 hours have passed midnight; a smaller
// step back counts as no time passing.
//
// The text arrives in pieces of any size, and a line may be of any length: of
// a line only its head (as far as a candidate's text is checked) and its
// length are kept, so memory stays the same for any log.
class ReplayReader {
public:
    // The candidates of the lines that `data` completes, appended to `out`.
    void Feed(const char* data, size_t n, std::vector<ReplayPacket>& out);
    // The end of the text: a last line without its line feed.
    void Finish(std::vector<ReplayPacket>& out);

    // The counts so far; `packets` stays empty.
    const ReplayLog& Counts() const { return counts_; }

private:
    static constexpr size_t kHead = 64; // longer than any candidate text checked
    void Line(const char* head, size_t size, char last, std::vector<ReplayPacket>& out);

    ReplayLog counts_;
    char head_[kHead] = {}; // of a line that began in an earlier piece
    size_t headSize_ = 0;
    size_t size_ = 0; // its bytes so far
    char last_ = 0;   // and the last of them
    double first_ = -1, prev_ = 0, dayOffset_ = 0;
};

// The whole text at once.
ReplayLog ReadReplayLog(const std::string& text);

struct ReplayByte {
    uint8_t byte;
    double done; // seconds after the replay's start, when its last bit has left the line
    int tag;     // on the last byte of each candidate: its type (0-7), or 8 when rejected; else -1
};

struct ReplayStream {
    std::vector<ReplayByte> bytes;
    double length = 0; // seconds from the start to the last byte
    // Candidates that could not follow the one before as the receiver would
    // have found them (a reopened port, lost lines): sent whole, the receiver
    // also finds candidates that straddle the two.
    size_t breaks = 0;
};

// The bytes for the candidates in order. A receiver takes a valid candidate
// whole and resumes after it, but after a rejected one it resumes at its next
// byte, so the next candidate may begin inside it (at its next 00): such a
// candidate shares those bytes and adds only the rest. Each candidate's bytes
// are done by its time stamp (divided by `speed`) at one byte per `byteTime`
// (also divided by `speed`), as early as that requires, and never before the
// start.
ReplayStream MakeReplayStream(const std::vector<ReplayPacket>& packets, double byteTime,
                              double speed);

// Where a log's text comes from: read from its start, and again from the
// start for each round of the replay.
class ReplayText {
public:
    virtual ~ReplayText() = default;
    // Up to n bytes into buf; 0 at the end; negative on an error, said in `error`.
    virtual long long Read(char* buf, size_t n, std::string& error) = 0;
    // Back to the start; false on an error, said in `error`.
    virtual bool Rewind(std::string& error) = 0;
};

// A text in memory, handed out in pieces of at most `piece` bytes.
class ReplayString final : public ReplayText {
public:
    explicit ReplayString(std::string text, size_t piece = 1 << 16)
        : text_(std::move(text)), piece_(piece ? piece : 1) {}
    long long Read(char* buf, size_t n, std::string& error) override;
    bool Rewind(std::string&) override {
        pos_ = 0;
        return true;
    }
    std::string& text() { return text_; }

private:
    std::string text_;
    size_t piece_;
    size_t pos_ = 0;
};

// The stream of MakeReplayStream over all of a log's candidates, made as it
// is sent, in bounded memory whatever the log's length. Load reads the text
// through once: the counts, and for each block of candidates how far the
// line's pace pulls the bytes before it earlier (a time stamp can hold more
// than the line carries at once, and the bytes are done by it). Then the
// blocks are read again one at a time as their bytes come due.
class ReplayPlayer {
public:
    static constexpr size_t kBlock = 8192;     // candidates made at a time
    static constexpr size_t kRead = 256 << 10; // bytes read at a time

    ReplayPlayer(ReplayText& text, double byteTime, double speed, size_t block = kBlock,
                 size_t read = kRead);

    // Reads the text through and makes the first block; false on a read
    // error, said in `error`. A log without candidates loads, with none.
    bool Load(std::string& error);

    const ReplayLog& Counts() const { return counts_; } // `packets` stays empty
    size_t Candidates() const { return candidates_; }
    size_t Bytes() const { return bytes_; }
    size_t Breaks() const { return breaks_; }
    double Length() const { return length_; }

    // The next byte; null at the end, or when the text could not be read
    // again as it was (Error says why).
    const ReplayByte* Peek();
    void Next();
    size_t Position() const { return position_; }
    // From the first byte again; false when the text cannot be read again.
    bool Restart();
    const std::string& Error() const { return error_; }

private:
    struct Block {
        double least; // of t/speed - (bytes up to and with the candidate) * byte time
        size_t count;
        uint64_t hash; // of its candidates, to know the text is the same when read again
    };
    bool Fill(size_t want);
    bool MakeBlock();
    void Fail(const std::string& why);

    ReplayText& text_;
    double byteTime_, speed_;
    size_t blockSize_;
    std::vector<Block> blocks_;
    std::vector<double> leastAfter_; // least over the blocks after each block
    ReplayLog counts_;
    size_t candidates_ = 0, bytes_ = 0, breaks_ = 0;
    double lastTime_ = 0, length_ = 0, shift_ = 0;

    // Making the stream, block by block.
    ReplayReader reader_;
    size_t readSize_;
    std::unique_ptr<char[]> buffer_;
    std::vector<ReplayPacket> ahead_; // read, not yet made into bytes
    bool atEnd_ = false;
    bool havePrev_ = false;
    ReplayPacket prev_{};  // the candidate before the block
    size_t madeBytes_ = 0; // bytes of the blocks made so far
    size_t nextBlock_ = 0;
    std::vector<ReplayByte> block_;
    size_t inBlock_ = 0;
    size_t position_ = 0;
    std::string error_;
};

} // namespace sim
