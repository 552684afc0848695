#pragma once
#include "DetectorValues.h"
#include "LogText.h"
#include <cstdint>
#include <functional>

class TrafficLog;

// Finds the valid 4-byte packets (00 H L C, C = H+L mod 256, C != 0) in the
// bytes of successive reads. The incomplete tail of a read (at most the three
// bytes from a lead byte whose packet could not be checked yet) is kept and
// scanned with the next read, so the packets found do not depend on how the
// stream is cut into reads.
class PacketScanner {
public:
    using Handler = std::function<void(unsigned type)>;
    static constexpr int kMaxRead = 100;

    // Scans `count` new bytes (at most 100) of buf, stores each valid packet in
    // `values`, then calls `onPacket`. Logs each candidate once, when its four
    // bytes are there. Zeroes the scanned bytes of buf. True when at least one
    // valid packet was found. A larger count is scanned 100 bytes at a time.
    // If onPacket throws, the rest of the read is dropped and the exception
    // passes on.
    bool Scan(uint8_t* buf, int count, DetectorValues& values, TrafficLog* log,
              const Handler& onPacket);

    // Forget a partial packet (new port, lost link).
    void Reset() { tailLen_ = 0; }
    // Bytes kept for the next read (0 to 3), starting with a lead byte.
    int TailLength() const { return tailLen_; }
    const uint8_t* Tail() const { return tail_; }
    // Candidates turned away (a wrong check sum or a check byte of 0) so far.
    uint64_t Rejected() const { return rejected_; }

private:
    bool ScanChunk(const uint8_t* in, int n, DetectorValues& values, TrafficLog* log,
                   const Handler& onPacket);

    uint8_t tail_[3] = {};
    int tailLen_ = 0;
    uint64_t rejected_ = 0;
    char text_[kCandidateTextMax]; // a candidate's log text, in fixed storage
};
