#pragma once
#include "PortFailure.h"
#include "SerialChannel.h"

#include <QString>
#include <memory>

// The serial channel: on Windows a Win32 communications handle
// (SerialGateWin.cpp), elsewhere Qt SerialPort (SerialGate.cpp). Exclusive
// open, 57600 8N1 (the baud given), flow control as the port reports it, no
// modem lines of its own. Reads never wait: they take what has arrived from
// the system (on Unix straight from the descriptor, on Windows through a read
// time-out of zero, so no notifier wakes the event loop per byte).
// A write goes to the system at once and is never retried; what the system
// would not take is reported as not written. A port that goes away while open
// (an adapter unplugged, a pseudo-terminal whose other side ended) is closed
// by the read or write that finds it gone, so it reads as silence and the poll
// cycle reopens it.
class SerialGate final : public SerialChannel {
public:
    SerialGate();
    ~SerialGate() override;
    SerialGate(const SerialGate&) = delete;
    SerialGate& operator=(const SerialGate&) = delete;

    // `port` is a port-list item: "COMn" on Windows, else a name (ttyUSB0) or a
    // device path (also a symlink to one). Only a terminal device is opened,
    // and by its resolved path, so that every name of one device takes the
    // same lock (and a long link name still fits a lock file name).
    bool OpenPort(const QString& port, int baud) override;
    void ClosePort() override;
    int ReadPort(uint8_t* buf, int capacity) override;
    int WritePort(const uint8_t* bytes, int length) override;
    bool IsOpen() const override { return isOpen; }

    // Empty after a successful open; otherwise the reason and the fix.
    QString LastErrorText() const override { return lastErrorText_; }
    PortFailure LastFailure() const { return lastFailure_; }

private:
    void Fail(PortFailure failure, const QString& detail = QString());
    bool CheckLost();

    class SystemPort; // the platform's port object, of the implementation's file
    std::unique_ptr<SystemPort> port_;
    bool isOpen = false;
    bool lost_ = false;
    QString device_;
    QString group_;
    PortFailure lastFailure_ = PortFailure::None;
    QString lastErrorText_;
};
