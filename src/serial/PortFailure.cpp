/*
 * Turns a failure into one translated text that names the device and, for most causes, what to do
 * next. Each case returns its own text; only Other leaves the switch, for the general wording at
 * the end. What `detail` must hold depends on the failure: the holder for Busy, the device path
 * for PathTooLong, a reason for the network cases. `group` is read for PermissionDenied alone, and
 * not on Windows.
 */
#include "PortFailure.h"
#include "PortList.h"
#include <QCoreApplication>

QString DescribePortFailure(PortFailure failure, const QString& device, const QString& group,
                            const QString& detail) {
    switch (failure) {
    // No failure gives an empty text, not a message of success.
    case PortFailure::None:
        return QString();
    case PortFailure::NoPort:
        return QCoreApplication::translate("PortFailure",
                                           "No port selected: no serial port was found.");
    case PortFailure::NotFound:
        return QCoreApplication::translate("PortFailure",
                                           "%1 does not exist. Is the adapter plugged in?")
            .arg(device);
    case PortFailure::NotTerminal:
        return QCoreApplication::translate("PortFailure",
                                           "%1 is not a serial port, so it was not opened.")
            .arg(device);
    case PortFailure::PermissionDenied: {
#ifdef Q_OS_WIN
        Q_UNUSED(group);
        return QCoreApplication::translate("PortFailure", "No permission to open %1.").arg(device);
#else
        // An unknown group and root both become dialout, so the advice never puts the user into
        // root's group. A device owned by uucp gives "usermod -aG uucp": the one argument fills
        // both places of %2.
        const QString g =
            group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
        return QCoreApplication::translate(
                   "PortFailure", "No permission to open %1. Add your user to the group '%2' "
                                  "(sudo usermod -aG %2 $USER), then log out and back in.")
            .arg(device, g);
#endif
    }
    case PortFailure::Busy:
        // The holder brings its own space and brackets, so the sentence closes up when it is
        // unknown: detail "pid 42" reads "another program (pid 42).", an empty one "another
        // program.". Both arguments are filled in one pass, so a percent sign in the device name
        // is not taken for a placeholder.
        return QCoreApplication::translate(
                   "PortFailure",
                   "%1 is in use by another program%2. Close that program, or choose "
                   "another port.")
            .arg(device, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    case PortFailure::BadName: {
        // The breaks are written out as \n and \r, so the name stays on one line and the user can
        // see what is wrong with it.
        QString shown = device;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        return QCoreApplication::translate(
                   "PortFailure",
                   "The port name %1 contains a line break, so it could not be "
                   "remembered; it was not opened. Rename the link, or choose another "
                   "port.")
            .arg(shown);
    }
    case PortFailure::PathTooLong:
        // Here `detail` is the path the lock name is made from, which may differ from the name
        // shown as %1.
        return QCoreApplication::translate(
                   "PortFailure",
                   "%1 cannot be opened: its device path %2 is too long to be "
                   "locked (a lock file name has at most %3 bytes). Create the device "
                   "under a shorter path.")
            .arg(device, detail)
            .arg(kMaxLockFileNameBytes);
    case PortFailure::Lost:
        return QCoreApplication::translate(
                   "PortFailure", "%1 went away while it was open (adapter unplugged?). It is "
                                  "opened again when it is back.")
            .arg(device);
    case PortFailure::BadAddress:
        return QCoreApplication::translate("PortFailure",
                                           "%1 cannot be opened: %2. Write a network port as "
                                           "tcp://HOST:PORT or rfc2217://HOST:PORT.")
            .arg(device, detail);
    case PortFailure::NoHost:
        return QCoreApplication::translate(
                   "PortFailure", "The host of %1 was not found (%2). Check the name, or give the "
                                  "device server's IP address.")
            .arg(device, detail);
    case PortFailure::Refused:
        return QCoreApplication::translate(
                   "PortFailure", "Cannot connect to %1 (%2). Is the device server on, reachable, "
                                  "and its port set to TCP server mode? It is tried again every "
                                  "1.2 s.")
            .arg(device, detail);
    case PortFailure::Disconnected:
        return QCoreApplication::translate(
                   "PortFailure", "The connection to %1 ended (%2). It is opened again when the "
                                  "device server is back.")
            .arg(device, detail);
    // Listed without a default label, so a compiler that checks switches over enums can point out
    // a value added later.
    case PortFailure::Other:
        break;
    }
    // Without a detail the sentence ends after the device, leaving no dangling colon.
    return detail.isEmpty()
               ? QCoreApplication::translate("PortFailure", "Cannot open %1.").arg(device)
               : QCoreApplication::translate("PortFailure", "Cannot open %1: %2")
                     .arg(device, detail);
}
