#pragma once
#include "PortFailure.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// The operating system's side of one open port: the checks before a device is
// touched, the marks every other opener sees, the line's set-up, and reads and
// writes that go straight to the system, so that nothing waits in a buffer and
// nothing wakes the event loop for arriving bytes. UnixTty.cpp holds it on
// Unix, where this program opens the terminal itself; elsewhere Qt's port does
// all of it (QtTty.cpp).
//
// One object per open port: Open, then Read and Write; the port closes with
// the object.
class TtyAccess {
public:
    // The folders where serial programs keep lock files ("LCK..ttyUSB0"), in
    // the order Qt looks in them; empty where there are none.
    static QStringList SystemLockFolders();

    // `lockFolders`: where lock files of other programs are looked for, and in
    // the first that takes one, where this program writes its own.
    explicit TtyAccess(QStringList lockFolders);
    ~TtyAccess();
    TtyAccess(const TtyAccess&) = delete;
    TtyAccess& operator=(const TtyAccess&) = delete;

    using Check = PortCheck;

    // Opens `device` (its own path or a link to it) at `baud`, 8N1, keeping
    // the flow control the port reports: only a terminal that this user may
    // open and that no other program holds.
    Check Open(const QString& device, int baud);

    // Known after Open, even when it failed.
    // The group that owns the device, for the fix of a permission failure.
    const QString& Group() const;
    // The device's own path: every name of one device takes the same locks.
    const QString& OpenPath() const;

    // What has arrived, up to `capacity` bytes; never waits. Sets `*gone` when
    // the read shows the port went away (hung up, adapter unplugged).
    int Read(uint8_t* buf, int capacity, bool* gone);
    // To the system at once, never retried: the count it took. `*gone` as for
    // Read.
    int Write(const uint8_t* bytes, int length, bool* gone);

private:
    struct Port;
    std::unique_ptr<Port> port_;
};
