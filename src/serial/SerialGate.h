#pragma once
#include "SerialChannel.h"

#include <QSerialPort>
#include <QString>

// Why the last OpenPort failed, or why an open port was dropped.
enum class PortFailure {
    None,
    NoPort,           // no port selected
    NotFound,         // no such device
    NotTerminal,      // exists, but is no serial line: never opened
    PermissionDenied, // the user may not open it
    Busy,             // another program holds it
    BadName,          // the name holds a line break: it could not be remembered
    PathTooLong,      // the device's lock file name would be too long
    Lost,             // was open, then the device went away
    Other,
};

// The text for the port control's tooltip: what went wrong with `device` and
// what to do about it. `group` is the group that owns the device (Unix), used
// for the fix of a permission failure; `detail` is the system's own message,
// or for Busy who holds the port when that is known.
QString DescribePortFailure(PortFailure failure, const QString& device, const QString& group,
                            const QString& detail);

// The serial channel on Qt SerialPort. Exclusive open, 57600 8N1 (the baud
// given), flow control as the port reports it, no modem lines of its own.
// Reads never wait: they take what the event loop has already collected. A
// write goes to the system at once and is never retried; what the system would
// not take is reported as not written. A port that goes away while open (an
// adapter unplugged, a pseudo-terminal whose other side ended) is closed, so it
// reads as silence and the poll cycle reopens it.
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
    QString LastErrorText() const { return lastErrorText_; }
    PortFailure LastFailure() const { return lastFailure_; }

private:
    void Fail(PortFailure failure, const QString& detail = QString());
    void OnPortError(QSerialPort::SerialPortError error);
    bool CheckLost();

    QSerialPort port_;
    bool isOpen = false;
    bool lost_ = false;
    QString device_;
    QString group_;
    PortFailure lastFailure_ = PortFailure::None;
    QString lastErrorText_;
};
