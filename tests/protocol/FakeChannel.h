#pragma once
// A scripted SerialChannel for tests: each ReadPort takes the next queued
// chunk (an empty chunk is a read that finds nothing; a chunk larger than the
// capacity is delivered over several reads, as a driver's buffer would be),
// and every WritePort is recorded.
#include "SerialChannel.h"
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

class FakeChannel : public SerialChannel {
public:
    using Bytes = std::vector<uint8_t>;

    FakeChannel() = default;
    explicit FakeChannel(bool open) : open_(open) {}

    // Script
    void QueueRead(Bytes chunk) { reads_.push_back(std::move(chunk)); }
    void QueueReads(const Bytes& stream, size_t chunkSize) {
        for (size_t i = 0; i < stream.size(); i += chunkSize)
            QueueRead(Bytes(stream.begin() + long(i),
                            stream.begin() + long(std::min(stream.size(), i + chunkSize))));
    }
    size_t PendingReads() const { return reads_.size(); }
    void ClearReads() { reads_.clear(); }
    // Bytes accepted per write; -1 accepts all (a short write otherwise).
    int writeLimit = -1;
    // The next this many writes take nothing (still recorded).
    int refuseWrites = 0;

    // Record
    std::vector<Bytes> writes;
    int readCalls = 0;
    int openCalls = 0;
    int closeCalls = 0;
    QString lastPort;
    int lastBaud = 0;
    bool failOpen = false;
    // Opens after this many fail (a port lost that does not open again); -1: none.
    int failOpensAfter = -1;
    // What LastErrorText says while a failed open leaves the channel closed.
    QString failText;

    bool OpenPort(const QString& port, int baud) override {
        ClosePort();
        ++openCalls;
        lastPort = port;
        lastBaud = baud;
        open_ = !failOpen && (failOpensAfter < 0 || openCalls <= failOpensAfter);
        return open_;
    }
    void ClosePort() override {
        ++closeCalls;
        open_ = false;
    }
    int ReadPort(uint8_t* buf, int capacity) override {
        ++readCalls;
        if (!open_ || !buf || capacity < 1 || reads_.empty()) return 0;
        Bytes& front = reads_.front();
        const int n = int(std::min<size_t>(front.size(), size_t(capacity)));
        if (n > 0) std::memcpy(buf, front.data(), size_t(n));
        if (size_t(n) == front.size())
            reads_.pop_front();
        else
            front.erase(front.begin(), front.begin() + n);
        return n;
    }
    int WritePort(const uint8_t* bytes, int length) override {
        if (!open_ || !bytes || length < 1) return 0;
        writes.emplace_back(bytes, bytes + length);
        if (refuseWrites > 0) {
            --refuseWrites;
            return 0;
        }
        return writeLimit < 0 ? length : std::min(length, writeLimit);
    }
    bool IsOpen() const override { return open_; }
    QString LastErrorText() const override { return open_ ? QString() : failText; }

private:
    bool open_ = true;
    std::deque<Bytes> reads_;
};
