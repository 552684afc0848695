#pragma once
#include <QString>

// Why the last OpenPort failed, or why an open port was dropped.
enum class PortFailure {
    None,
    NoPort,           // no port selected
    NotFound,         // no such device
    NotTerminal,      // exists, but is no serial line: never opened
    PermissionDenied, // the user may not open it
    Busy,             // another program holds it
    BadName,          // the name holds a line break: it could not be remembered
    PathTooLong,      // the device's lock file name would be too long
    Lost,             // was open, then the device went away
    BadAddress,       // a network port name that is no usable address
    NoHost,           // a network port whose host name was not found
    Refused,          // the connection to a network port failed
    Disconnected,     // was connected, then the connection ended
    Other,
};

// A failure and the system's own words for it (the `detail` of
// DescribePortFailure); None when all went well.
struct PortCheck {
    PortFailure failure = PortFailure::None;
    QString detail;
};

// The text for the port control's tooltip: what went wrong with `device` and
// what to do about it. `group` is the group that owns the device (Unix), used
// for the fix of a permission failure; `detail` is the system's own message,
// or for Busy who holds the port when that is known.
QString DescribePortFailure(PortFailure failure, const QString& device, const QString& group,
                            const QString& detail);
