#pragma once
#include "PortFailure.h"
#include "SerialChannel.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// The serial channel: a Win32 communications handle on Windows
// (SerialGateWin.cpp), elsewhere the terminal opened and set up by the
// program itself (SerialGateTty.cpp), or on either a device server's network
// port (SerialGate.cpp). Exclusive open, 57600 8N1 (the baud given), flow
// control as the port reports it, no modem lines of its own. Reads never wait: they take what has
// arrived from the system (on Unix straight from the descriptor, so nothing wakes the event loop
// per byte). A write goes to the system at once and is never retried; what the system would not
// take is reported as not written. A port that goes away while open (an adapter unplugged, a
// pseudo-terminal whose other side ended) is closed by the read or write that
// finds it gone, so it reads as silence and the poll cycle reopens it.
class SerialGate final : public SerialChannel {
public:
    // `lockFolders`: where lock files of serial programs are looked for and
    // this program's own is written (none on Windows, whose ports are
    // exclusive by themselves).
    explicit SerialGate(QStringList lockFolders = SystemLockFolders());
    ~SerialGate() override;
    SerialGate(const SerialGate&) = delete;
    SerialGate& operator=(const SerialGate&) = delete;

    // `port` is a port-list item: "COMn" on Windows, else a name (ttyUSB0) or a
    // device path (also a symlink to one). Only a terminal device is opened,
    // and by its resolved path, so that every name of one device takes the
    // same locks (and a long link name still fits a lock file name). A name
    // "tcp://HOST:PORT" or "rfc2217://HOST:PORT" is a device server's port
    // instead: connected to, never looked for as a device.
    bool OpenPort(const QString& port, int baud) override;
    void ClosePort() override;
    int ReadPort(uint8_t* buf, int capacity) override;
    int WritePort(const uint8_t* bytes, int length) override;
    bool IsOpen() const override;

    // Empty after a successful open; otherwise the reason and the fix. A
    // device server's port whose connect failed keeps that reason while it is
    // opened again and connecting, until a connect goes through.
    QString LastErrorText() const override { return lastErrorText_; }
    PortFailure LastFailure() const { return lastFailure_; }

private:
    // An open port, of the kind its platform file or the network side makes.
    // A read or write that finds it gone sets `*lost` to why.
    struct Port {
        virtual ~Port() = default;
        virtual int Read(uint8_t* buf, int capacity, PortCheck* lost) = 0;
        virtual int Write(const uint8_t* bytes, int length, PortCheck* lost) = 0;
        // False while a network connect is still under way.
        virtual bool Up() const { return true; }
    };
    class DevicePort; // the platform file's own
    class NetPort;

    static QStringList SystemLockFolders();
    // The platform's own open of a port-list item: sets `device_` and
    // `group_` for the failure text, returns null with the failure set.
    std::unique_ptr<Port> OpenDevice(const QString& port, int baud, PortCheck* failed);
    std::unique_ptr<Port> OpenNet(const QString& port, int baud, PortCheck* failed);
    void Fail(const PortCheck& failure);
    // After a read or write: closes a port that went away, saying why.
    void DropIfLost(const PortCheck& lost);

    QStringList lockFolders_;
    std::unique_ptr<Port> port_; // null while closed
    // A network port closed while its connect was still under way, kept for
    // an open of the same name: the reopen after 1.2 s of silence would
    // otherwise restart every connect and name lookup before its 3-s limit.
    std::unique_ptr<Port> connecting_;
    QString connectingName_;
    int connectingBaud_ = 0;
    int baud_ = 0; // of the open port
    QString device_;
    QString group_;
    PortFailure lastFailure_ = PortFailure::None;
    QString lastErrorText_;
};
