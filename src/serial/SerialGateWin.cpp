#include "PortList.h"
#include "SerialGate.h"

// The serial channel on a Win32 communications handle. The port is opened
// without sharing, which Windows makes exclusive by itself. The read time-outs
// make ReadFile return at once with what has arrived, so the 1-ms tick's read
// never waits and nothing else watches the port.

#include <windows.h>

class SerialGate::SystemPort {
public:
    HANDLE handle = INVALID_HANDLE_VALUE;
};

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

SerialGate::SerialGate() : port_(std::make_unique<SystemPort>()) {}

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
    const QString item = port.trimmed();
    // The operator knows the port as COMn; its device path is for the system.
    device_ = item;
    const QString path = PortDevicePath(item);
    if (path.isEmpty()) {
        Fail(PortFailure::NoPort);
        return false;
    }
    if (PortNameHasLineBreak(port)) {
        device_ = port;
        Fail(PortFailure::BadName);
        return false;
    }
    if (ComPortNumber(item) <= 0) {
        Fail(PortFailure::NotFound);
        return false;
    }

    const HANDLE h =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        const PortFailure f = FailureFromError(e);
        Fail(f, f == PortFailure::Other ? SystemMessage(e) : QString());
        return false;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (GetFileType(h) != FILE_TYPE_CHAR || !GetCommState(h, &dcb)) {
        CloseHandle(h);
        Fail(PortFailure::NotTerminal);
        return false;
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
        Fail(PortFailure::Other, SystemMessage(e));
        return false;
    }
    port_->handle = h;
    isOpen = true;
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

bool SerialGate::IsOpen() const {
    return isOpen;
}

void SerialGate::ClosePort() {
    isOpen = false;
    lost_ = false;
    if (port_->handle != INVALID_HANDLE_VALUE) CloseHandle(port_->handle);
    port_->handle = INVALID_HANDLE_VALUE;
}

bool SerialGate::CheckLost() {
    if (!lost_ || !isOpen) return false;
    ClosePort();
    Fail(PortFailure::Lost);
    return true;
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!isOpen || !buf || capacity < 1) return 0;
    DWORD got = 0;
    if (!ReadFile(port_->handle, buf, DWORD(capacity), &got, nullptr)) {
        lost_ = GoneError(GetLastError()) || !StillThere(port_->handle);
        CheckLost();
        return 0;
    }
    if (got == 0 && !StillThere(port_->handle)) {
        lost_ = true;
        CheckLost();
    }
    return int(got);
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!isOpen || !bytes || length < 1) return 0;
    DWORD put = 0;
    if (!WriteFile(port_->handle, bytes, DWORD(length), &put, nullptr)) {
        lost_ = GoneError(GetLastError()) || !StillThere(port_->handle);
        CheckLost();
    }
    return int(put);
}
