#pragma once
#include "PortFailure.h"

#include <QSerialPort>
#include <QString>
#include <cstdint>

// The operating system's side of a port that Qt opens and sets up: the checks
// before Qt touches a device, the lock Qt does not take, and reads and writes
// that go straight to the system, so that nothing waits in a buffer and no
// notifier wakes the event loop for arriving bytes. UnixTty.cpp holds it on
// Unix; elsewhere Qt does all of it (QtTty.cpp).
//
// One object per open attempt: Probe, Qt's open, Claim; the object ends with
// the attempt. Read and Write then serve the open port.
class TtyAccess {
public:
    TtyAccess() = default;
    ~TtyAccess();
    TtyAccess(const TtyAccess&) = delete;
    TtyAccess& operator=(const TtyAccess&) = delete;

    struct Check {
        PortFailure failure = PortFailure::None;
        QString detail; // for DescribePortFailure
    };

    // Before Qt opens `device`: that it exists, is a terminal this user may
    // open and no other program holds.
    Check Probe(const QString& device);
    // Known after Probe, even when it failed.
    // The group that owns the device, for the fix of a permission failure.
    const QString& Group() const { return group_; }
    // The path to give Qt: the device's own, so that every name of one device
    // takes the same lock file.
    const QString& OpenPath() const { return openPath_; }
    // The flow control the port reports, which is kept.
    QSerialPort::FlowControl Flow() const { return flow_; }

    // After Qt opened `port`: takes the lock that every other opener sees
    // (Busy when another holds it), and stops Qt watching for arriving bytes
    // where Read takes them itself.
    Check Claim(QSerialPort& port);

    // What has arrived, up to `capacity` bytes; never waits. Sets `*gone` when
    // the read shows the port went away (hung up, adapter unplugged).
    static int Read(QSerialPort& port, uint8_t* buf, int capacity, bool* gone);
    // To the system at once, never retried: the count it took. `*gone` as for
    // Read.
    static int Write(QSerialPort& port, const uint8_t* bytes, int length, bool* gone);

private:
    QString group_;
    QString openPath_;
    QSerialPort::FlowControl flow_ = QSerialPort::NoFlowControl;
    int probe_ = -1; // a descriptor of our own, held from Probe to Claim
};
