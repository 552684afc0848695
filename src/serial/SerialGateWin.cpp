#include "PortList.h"
#include "SerialGate.h"

// The serial channel on a Win32 communications handle. The port is opened
// without sharing, which Windows makes exclusive by itself. The read time-outs
// make ReadFile return at once with what has arrived, so the tick's read
// never waits and nothing else watches the port.

#include <windows.h>

namespace {

QString SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString s = n ? QString::fromWCharArray(text, int(n)).trimmed()
                  : QStringLiteral("system error %1").arg(error);
    if (text) LocalFree(text);
    return s;
}

PortFailure FailureFromError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
        return PortFailure::NotFound;
    // Another program's handle: a port opened without sharing refuses the
    // second opener with "access denied".
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return PortFailure::Busy;
    default:
        return PortFailure::Other;
    }
}

// Errors by which a read or write says the device itself is gone (a USB
// adapter unplugged); others, such as a line error, leave the port usable.
bool GoneError(DWORD error) {
    return error == ERROR_BAD_COMMAND || error == ERROR_DEVICE_REMOVED ||
           error == ERROR_GEN_FAILURE || error == ERROR_ACCESS_DENIED ||
           error == ERROR_INVALID_HANDLE || error == ERROR_DEV_NOT_EXIST ||
           error == ERROR_FILE_NOT_FOUND;
}

// After a line error with abort-on-error set, reads fail until the error is
// cleared; a device that is gone fails the clearing too.
bool StillThere(HANDLE h) {
    DWORD errors = 0;
    COMSTAT stat{};
    return ClearCommError(h, &errors, &stat) || !GoneError(GetLastError());
}

} // namespace

class SerialGate::DevicePort final : public Port {
public:
    explicit DevicePort(HANDLE h) : handle_(h) {}
    ~DevicePort() override { CloseHandle(handle_); }

    int Read(uint8_t* buf, int capacity, PortCheck* lost) override {
        DWORD got = 0;
        if (!ReadFile(handle_, buf, DWORD(capacity), &got, nullptr)) {
            if (GoneError(GetLastError()) || !StillThere(handle_)) *lost = {PortFailure::Lost, {}};
            return 0;
        }
        if (got == 0 && !StillThere(handle_)) *lost = {PortFailure::Lost, {}};
        return int(got);
    }
    int Write(const uint8_t* bytes, int length, PortCheck* lost) override {
        DWORD put = 0;
        if (!WriteFile(handle_, bytes, DWORD(length), &put, nullptr) &&
            (GoneError(GetLastError()) || !StillThere(handle_)))
            *lost = {PortFailure::Lost, {}};
        return int(put);
    }

private:
    HANDLE handle_;
};

QStringList SerialGate::SystemLockFolders() {
    return {};
}

std::unique_ptr<SerialGate::Port> SerialGate::OpenDevice(const QString& port, int baud,
                                                         PortCheck* failed) {
    const QString item = port.trimmed();
    // The operator knows the port as COMn; its device path is for the system.
    device_ = item;
    const QString path = PortDevicePath(item);
    if (path.isEmpty()) {
        *failed = {PortFailure::NoPort, {}};
        return nullptr;
    }
    if (PortNameHasLineBreak(port)) {
        device_ = port;
        *failed = {PortFailure::BadName, {}};
        return nullptr;
    }
    if (ComPortNumber(item) <= 0) {
        *failed = {PortFailure::NotFound, {}};
        return nullptr;
    }

    const HANDLE h =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        const PortFailure f = FailureFromError(e);
        *failed = {f, f == PortFailure::Other ? SystemMessage(e) : QString()};
        return nullptr;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (GetFileType(h) != FILE_TYPE_CHAR || !GetCommState(h, &dcb)) {
        CloseHandle(h);
        *failed = {PortFailure::NotTerminal, {}};
        return nullptr;
    }
    // A read returns at once with what has arrived, possibly nothing; a write
    // ends after about a millisecond with what the port took.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = MAXDWORD;
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = 0;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = 1;
    // The line as given; flow control, modem lines and special characters
    // stay as the port reports them.
    dcb.BaudRate = DWORD(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    if (!SetCommTimeouts(h, &t) || !SetCommState(h, &dcb)) {
        const DWORD e = GetLastError();
        CloseHandle(h);
        *failed = {PortFailure::Other, SystemMessage(e)};
        return nullptr;
    }
    return std::make_unique<DevicePort>(h);
}
