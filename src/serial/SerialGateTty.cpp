#include "PortList.h"
#include "SerialGate.h"
#include "TtyAccess.h"

// A device port where the system is no Windows: the terminal opened through
// TtyAccess.

class SerialGate::DevicePort final : public Port {
public:
    explicit DevicePort(std::unique_ptr<TtyAccess> tty) : tty_(std::move(tty)) {}

    int Read(uint8_t* buf, int capacity, PortCheck* lost) override {
        bool gone = false;
        const int n = tty_->Read(buf, capacity, &gone);
        if (gone) *lost = {PortFailure::Lost, {}};
        return n;
    }
    int Write(const uint8_t* bytes, int length, PortCheck* lost) override {
        bool gone = false;
        const int n = tty_->Write(bytes, length, &gone);
        if (gone) *lost = {PortFailure::Lost, {}};
        return n;
    }

private:
    std::unique_ptr<TtyAccess> tty_;
};

QStringList SerialGate::SystemLockFolders() {
    return TtyAccess::SystemLockFolders();
}

std::unique_ptr<SerialGate::Port> SerialGate::OpenDevice(const QString& port, int baud,
                                                         PortCheck* failed) {
    device_ = PortDevicePath(port.trimmed());
    if (device_.isEmpty()) {
        *failed = {PortFailure::NoPort, {}};
        return nullptr;
    }
    // Opened, a detector on it would have its port remembered: a line break
    // cannot be stored, and trimming it off would store another name.
    if (PortNameHasLineBreak(port)) {
        device_ = PortDevicePath(port);
        *failed = {PortFailure::BadName, {}};
        return nullptr;
    }
    auto tty = std::make_unique<TtyAccess>(lockFolders_);
    *failed = tty->Open(device_, baud);
    group_ = tty->Group();
    if (failed->failure != PortFailure::None) return nullptr;
    return std::make_unique<DevicePort>(std::move(tty));
}
