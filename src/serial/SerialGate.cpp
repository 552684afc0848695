#include "SerialGate.h"
#include "PortList.h"
#include "TtyAccess.h"

#include <QSerialPort>
#include <QTimer>

class SerialGate::SystemPort : public QSerialPort {};

SerialGate::SerialGate() : port_(std::make_unique<SystemPort>()) {
    // Direct: the flag is set while Qt is still inside its own notification;
    // the close itself waits for the event loop (or the next read).
    QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(),
                     [this](QSerialPort::SerialPortError error) {
                         // Where Qt itself reads (not on Unix), a device that
                         // went away shows here.
                         if (!isOpen || lost_ || error != QSerialPort::ResourceError) return;
                         lost_ = true;
                         QTimer::singleShot(0, port_.get(), [this] { CheckLost(); });
                     });
}

SerialGate::~SerialGate() {
    ClosePort();
}

void SerialGate::Fail(PortFailure failure, const QString& detail) {
    lastFailure_ = failure;
    lastErrorText_ = DescribePortFailure(failure, device_, group_, detail);
}

bool SerialGate::OpenPort(const QString& port, int baud) {
    ClosePort();
    lost_ = false;
    group_.clear();
    device_ = PortDevicePath(port.trimmed());
    if (device_.isEmpty()) {
        Fail(PortFailure::NoPort);
        return false;
    }
    // Opened, a detector on it would have its port remembered: a line break
    // cannot be stored, and trimming it off would store another name.
    if (PortNameHasLineBreak(port)) {
        device_ = PortDevicePath(port);
        Fail(PortFailure::BadName);
        return false;
    }

    TtyAccess tty;
    const TtyAccess::Check probed = tty.Probe(device_);
    group_ = tty.Group();
    if (probed.failure != PortFailure::None) {
        Fail(probed.failure, probed.detail);
        return false;
    }
    port_->setPortName(tty.OpenPath());
    port_->setBaudRate(baud);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(tty.Flow());
    if (!port_->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = port_->error();
        // The probe opened the device, so a permission error here is Qt's lock
        // of a port that another program holds; on Windows it is the same.
        if (e == QSerialPort::PermissionError)
            Fail(PortFailure::Busy);
        else if (e == QSerialPort::DeviceNotFoundError)
            Fail(PortFailure::NotFound, port_->errorString());
        else
            Fail(PortFailure::Other, port_->errorString());
        return false;
    }
    const TtyAccess::Check claimed = tty.Claim(*port_);
    if (claimed.failure != PortFailure::None) {
        port_->close();
        Fail(claimed.failure, claimed.detail);
        return false;
    }
    isOpen = true;
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

void SerialGate::ClosePort() {
    isOpen = false;
    lost_ = false;
    if (port_->isOpen()) port_->close();
}

bool SerialGate::CheckLost() {
    if (!lost_ || !isOpen) return false;
    ClosePort();
    Fail(PortFailure::Lost);
    return true;
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!isOpen || !buf || capacity < 1) return 0;
    if (CheckLost()) return 0;
    const int n = TtyAccess::Read(*port_, buf, capacity, &lost_);
    CheckLost();
    return n;
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!isOpen || !bytes || length < 1) return 0;
    if (CheckLost()) return 0;
    const int n = TtyAccess::Write(*port_, bytes, length, &lost_);
    CheckLost();
    return n;
}
