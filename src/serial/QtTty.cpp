#include "TtyAccess.h"

// Where the port is no Unix terminal, Qt's port object does it all: its open
// is exclusive, and its reads and writes go through its own notifiers.

TtyAccess::~TtyAccess() = default;

TtyAccess::Check TtyAccess::Probe(const QString& device) {
    openPath_ = device;
    return {};
}

TtyAccess::Check TtyAccess::Claim(QSerialPort&) {
    return {};
}

int TtyAccess::Read(QSerialPort& port, uint8_t* buf, int capacity, bool*) {
    const qint64 n = port.read(reinterpret_cast<char*>(buf), capacity);
    return n > 0 ? int(n) : 0;
}

int TtyAccess::Write(QSerialPort& port, const uint8_t* bytes, int length, bool*) {
    const qint64 n = port.write(reinterpret_cast<const char*>(bytes), length);
    if (n > 0) port.waitForBytesWritten(1);
    return n > 0 ? int(n) : 0;
}
