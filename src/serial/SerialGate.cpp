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
    if (IsNetPortName(port)) return OpenNet(port, baud);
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

bool SerialGate::OpenNet(const QString& port, int baud) {
    device_ = port.trimmed();
    if (PortNameHasLineBreak(port)) {
        device_ = port;
        Fail(PortFailure::BadName);
        return false;
    }
    const NetAddress address = ParseNetAddress(device_);
    if (!address.error.isEmpty()) {
        Fail(PortFailure::BadAddress, address.error);
        return false;
    }
    auto net = std::make_unique<NetLine>();
    const NetLine::Check opened = net->Open(address, uint32_t(baud));
    if (opened.failure != PortFailure::None) {
        Fail(opened.failure, opened.detail);
        return false;
    }
    net_ = std::move(net);
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

bool SerialGate::IsOpen() const {
    return tty_ != nullptr || net_ != nullptr;
}

void SerialGate::ClosePort() {
    tty_.reset();
    net_.reset();
}

void SerialGate::CheckGone(bool gone, const QString& why) {
    if (!gone) return;
    const bool connected = net_ && net_->Connected();
    const bool net = net_ != nullptr;
    const NetLine::Check failed = net ? net_->LastFailure() : NetLine::Check{};
    ClosePort();
    if (!net)
        Fail(PortFailure::Lost);
    else if (!connected && failed.failure != PortFailure::None)
        Fail(failed.failure, failed.detail);
    else
        Fail(connected ? PortFailure::Disconnected : PortFailure::Refused, why);
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!IsOpen() || !buf || capacity < 1) return 0;
    bool gone = false;
    QString why;
    const int n = tty_ ? tty_->Read(buf, capacity, &gone) : net_->Read(buf, capacity, &gone, &why);
    CheckGone(gone, why);
    return n;
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!IsOpen() || !bytes || length < 1) return 0;
    bool gone = false;
    QString why;
    const int n =
        tty_ ? tty_->Write(bytes, length, &gone) : net_->Write(bytes, length, &gone, &why);
    CheckGone(gone, why);
    return n;
}
