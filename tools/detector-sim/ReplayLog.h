#pragma once
// Reading a traffic log back for a replay: the candidate packets it recorded
// ("Inp:[b0 b1 b2 b3] chsum:... code:t ..."), valid and rejected, with their
// time stamps, and the byte stream that makes a receiver find exactly those
// candidates again. No I/O here.
#include <cstddef>
#include <cstdint>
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

} // namespace sim
