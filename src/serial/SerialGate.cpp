/*
 * Runs one port at a time through a common interface, be it a local device or a network line.
 * OpenPort chooses the maker by the form of the name; ReadPort and WritePort pass the bytes on,
 * then let DropIfLost act on any loss reported. A network connect can outlast its port: ClosePort
 * parks it, and the next OpenPort resumes or discards it.
 */
#include "SerialGate.h"
#include "NetLine.h"
#include "PortList.h"

// What every platform shares: the open's outcome and its text, the network
// ports, and a port dropped by the read or write that finds it gone.

class SerialGate::NetPort final : public Port {
public:
    NetLine line;

    int Read(uint8_t* buf, int capacity, PortCheck* lost) override {
        return line.Read(buf, capacity, lost);
    }
    int Write(const uint8_t* bytes, int length, PortCheck* lost) override {
        return line.Write(bytes, length, lost);
    }
    bool Up() const override { return line.Connected(); }
};

SerialGate::SerialGate(QStringList lockFolders) : lockFolders_(std::move(lockFolders)) {}

SerialGate::~SerialGate() {
    ClosePort();
}

// The text is built from device_ and group_, so both must already describe the port that failed.
void SerialGate::Fail(const PortCheck& failure) {
    lastFailure_ = failure.failure;
    lastErrorText_ = DescribePortFailure(failure.failure, device_, group_, failure.detail);
}

bool SerialGate::OpenPort(const QString& port, int baud) {
    // Opening overwrites device_, so the old name is saved for the comparison further down.
    const QString before = device_;
    const bool failedBefore = lastFailure_ != PortFailure::None;
    ClosePort();
    // Must follow ClosePort, which may have just parked the current port. A connect parked at
    // 57600 and asked for again at 9600 is dropped and started anew.
    std::unique_ptr<Port> resumed = std::move(connecting_);
    const bool net = IsNetPortName(port);
    if (resumed && !(net && port.trimmed() == connectingName_ && baud == connectingBaud_))
        resumed.reset();
    // A network open sets no group, so one left from an earlier device would get into its failure
    // text.
    group_.clear();
    PortCheck failed;
    std::unique_ptr<Port> opened;
    if (resumed) {
        device_ = connectingName_;
        opened = std::move(resumed);
    } else {
        opened = net ? OpenNet(port, baud, &failed) : OpenDevice(port, baud, &failed);
    }
    if (!opened) {
        Fail(failed);
        return false;
    }
    port_ = std::move(opened);
    baud_ = baud;
    // Why the last connect to this server failed stays to be shown while it
    // is tried again.
    if (net && failedBefore && device_ == before && !port_->Up()) return true;
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

std::unique_ptr<SerialGate::Port> SerialGate::OpenNet(const QString& port, int baud,
                                                      PortCheck* failed) {
    device_ = port.trimmed();
    // Tested on the untrimmed name, as trimming would hide a break at either end.
    if (PortNameHasLineBreak(port)) {
        device_ = port;
        *failed = {PortFailure::BadName, {}};
        return nullptr;
    }
    const NetAddress address = ParseNetAddress(device_);
    if (!address.error.isEmpty()) {
        *failed = {PortFailure::BadAddress, address.error};
        return nullptr;
    }
    auto net = std::make_unique<NetPort>();
    *failed = net->line.Open(address, uint32_t(baud));
    if (failed->failure != PortFailure::None) return nullptr;
    return net;
}

bool SerialGate::IsOpen() const {
    return port_ != nullptr;
}

// With no port open this returns early, so a second close leaves a parked connect alone.
void SerialGate::ClosePort() {
    if (!port_) return;
    connecting_.reset();
    if (!port_->Up()) {
        connecting_ = std::move(port_);
        connectingName_ = device_;
        connectingBaud_ = baud_;
    }
    port_.reset();
}

void SerialGate::DropIfLost(const PortCheck& lost) {
    if (lost.failure == PortFailure::None) return;
    port_.reset(); // a connect that failed is not kept either
    Fail(lost);
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!port_ || !buf || capacity < 1) return 0;
    PortCheck lost;
    const int n = port_->Read(buf, capacity, &lost);
    DropIfLost(lost);
    // DropIfLost may have emptied port_, hence the second test. A kept connect failure is cleared
    // once the line is up, even if the read brought 0 bytes.
    if (lastFailure_ != PortFailure::None && port_ && port_->Up()) {
        lastFailure_ = PortFailure::None;
        lastErrorText_.clear();
    }
    return n;
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!port_ || !bytes || length < 1) return 0;
    PortCheck lost;
    const int n = port_->Write(bytes, length, &lost);
    DropIfLost(lost);
    return n;
}
