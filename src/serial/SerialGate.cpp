#include "SerialGate.h"
#include "PortList.h"

SerialGate::SerialGate(QStringList lockFolders) : lockFolders_(std::move(lockFolders)) {}

SerialGate::~SerialGate() {
    ClosePort();
}

void SerialGate::Fail(PortFailure failure, const QString& detail) {
    lastFailure_ = failure;
    lastErrorText_ = DescribePortFailure(failure, device_, group_, detail);
}

bool SerialGate::OpenPort(const QString& port, int baud) {
    ClosePort();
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
    auto tty = std::make_unique<TtyAccess>(lockFolders_);
    const TtyAccess::Check opened = tty->Open(device_, baud);
    group_ = tty->Group();
    if (opened.failure != PortFailure::None) {
        Fail(opened.failure, opened.detail);
        return false;
    }
    tty_ = std::move(tty);
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

void SerialGate::ClosePort() {
    tty_.reset();
}

void SerialGate::CheckGone(bool gone) {
    if (!gone) return;
    ClosePort();
    Fail(PortFailure::Lost);
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!tty_ || !buf || capacity < 1) return 0;
    bool gone = false;
    const int n = tty_->Read(buf, capacity, &gone);
    CheckGone(gone);
    return n;
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!tty_ || !bytes || length < 1) return 0;
    bool gone = false;
    const int n = tty_->Write(bytes, length, &gone);
    CheckGone(gone);
    return n;
}
