#pragma once
#include <QString>
#include <cstdint>

// The detector's line rate (8N1).
constexpr int kDetectorBaud = 57600;

// The byte channel to the detector. Reads never wait: they return what has
// arrived, possibly nothing. Writes are bounded by about a millisecond. A
// closed channel reads and writes 0 bytes, which the poll cycle treats as
// silence.
class SerialChannel {
public:
    virtual ~SerialChannel() = default;
    // Closes any open port first (even the same one), then opens `port`.
    virtual bool OpenPort(const QString& port, int baud) = 0;
    // Safe when nothing is open.
    virtual void ClosePort() = 0;
    // 0 when closed, when buf is null or capacity < 1.
    virtual int ReadPort(uint8_t* buf, int capacity) = 0;
    // 0 when closed, when bytes is null or length < 1.
    virtual int WritePort(const uint8_t* bytes, int length) = 0;
    virtual bool IsOpen() const = 0;
    // Why the last open failed, or why the open port was dropped, with what to
    // do about it: for the operator. Empty when there is nothing to say.
    virtual QString LastErrorText() const { return QString(); }
};
