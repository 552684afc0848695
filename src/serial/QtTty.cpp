#include "NetLine.h"
#include "PortList.h"
#include "TtyAccess.h"

#include <QSerialPort>

// Where the port is no Unix terminal, Qt's port object does it all: its open
// is exclusive, and its reads and writes go through its own notifiers.

struct TtyAccess::Port {
    QString group;
    QString openPath;
    QSerialPort port;
    bool lost = false;
};

// Qt's open tells whether a path is a serial port.
bool IsTerminalDevice(const QString& path) {
    return !path.isEmpty() && !IsNetPortName(path);
}

QStringList TtyAccess::SystemLockFolders() {
    return {};
}

TtyAccess::TtyAccess(QStringList) : port_(new Port) {
    // A device that went away shows here, from Qt's own reads.
    Port* p = port_.get();
    QObject::connect(&p->port, &QSerialPort::errorOccurred, &p->port,
                     [p](QSerialPort::SerialPortError e) {
                         if (e == QSerialPort::ResourceError) p->lost = true;
                     });
}

TtyAccess::~TtyAccess() {
    if (port_->port.isOpen()) port_->port.close();
}

const QString& TtyAccess::Group() const {
    return port_->group;
}

const QString& TtyAccess::OpenPath() const {
    return port_->openPath;
}

TtyAccess::Check TtyAccess::Open(const QString& device, int baud) {
    port_->openPath = device;
    QSerialPort& port = port_->port;
    port.setPortName(device);
    port.setBaudRate(baud);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (port.open(QIODevice::ReadWrite)) return {};
    switch (port.error()) {
    case QSerialPort::PermissionError: // how Qt reports a port another program holds
        return {PortFailure::Busy, {}};
    case QSerialPort::DeviceNotFoundError:
        return {PortFailure::NotFound, port.errorString()};
    default:
        return {PortFailure::Other, port.errorString()};
    }
}

int TtyAccess::Read(uint8_t* buf, int capacity, bool* gone) {
    if (port_->lost) *gone = true;
    if (port_->lost || !port_->port.isOpen()) return 0;
    const qint64 n = port_->port.read(reinterpret_cast<char*>(buf), capacity);
    return n > 0 ? int(n) : 0;
}

int TtyAccess::Write(const uint8_t* bytes, int length, bool* gone) {
    if (port_->lost) *gone = true;
    if (port_->lost || !port_->port.isOpen()) return 0;
    const qint64 n = port_->port.write(reinterpret_cast<const char*>(bytes), length);
    if (n > 0) port_->port.waitForBytesWritten(1);
    return n > 0 ? int(n) : 0;
}
