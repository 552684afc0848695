#include "SerialGate.h"
#include "PortList.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

QString DescribePortFailure(PortFailure failure, const QString& device, const QString& group,
                            const QString& detail) {
    switch (failure) {
    case PortFailure::None:
        return QString();
    case PortFailure::NoPort:
        return QStringLiteral("No port selected: no serial port was found.");
    case PortFailure::NotFound:
        return QStringLiteral("%1 does not exist. Is the adapter plugged in?").arg(device);
    case PortFailure::NotTerminal:
        return QStringLiteral("%1 is not a serial port, so it was not opened.").arg(device);
    case PortFailure::PermissionDenied: {
#ifdef Q_OS_WIN
        Q_UNUSED(group);
        return QStringLiteral("No permission to open %1.").arg(device);
#else
        const QString g =
            group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
        return QStringLiteral("No permission to open %1. Add your user to the group '%2' "
                              "(sudo usermod -aG %2 $USER), then log out and back in.")
            .arg(device, g);
#endif
    }
    case PortFailure::Busy:
        return QStringLiteral("%1 is in use by another program%2. Close that program, or choose "
                              "another port.")
            .arg(device, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    case PortFailure::BadName: {
        QString shown = device;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        return QStringLiteral("The port name %1 contains a line break, so it could not be "
                              "remembered; it was not opened. Rename the link, or choose another "
                              "port.")
            .arg(shown);
    }
    case PortFailure::PathTooLong:
        return QStringLiteral("%1 cannot be opened: its device path %2 is too long to be "
                              "locked (a lock file name has at most %3 bytes). Create the device "
                              "under a shorter path.")
            .arg(device, detail)
            .arg(kMaxLockFileNameBytes);
    case PortFailure::Lost:
        return QStringLiteral("%1 went away while it was open (adapter unplugged?). It is "
                              "opened again when it is back.")
            .arg(device);
    case PortFailure::Other:
        break;
    }
    return detail.isEmpty() ? QStringLiteral("Cannot open %1.").arg(device)
                            : QStringLiteral("Cannot open %1: %2").arg(device, detail);
}

SerialGate::SerialGate() {
    // Direct: the flag is set while Qt is still inside its read notification;
    // the close itself waits for the event loop (or the next read).
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError e) { OnPortError(e); });
}

SerialGate::~SerialGate() {
    ClosePort();
}

void SerialGate::Fail(PortFailure failure, const QString& detail) {
    lastFailure_ = failure;
    lastErrorText_ = DescribePortFailure(failure, device_, group_, detail);
}

#ifdef Q_OS_UNIX
static PortFailure FailureFromErrno(int e) {
    switch (e) {
    case EACCES:
    case EPERM:
        return PortFailure::PermissionDenied;
    case EBUSY:
        return PortFailure::Busy;
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
        return PortFailure::NotFound;
    default:
        return PortFailure::Other;
    }
}

// Serial programs mark a device in use with a lock file holding their process
// id, as text ("      4711" or Qt's "4711\nname\nhost"). Qt reads only its own
// form and takes any other for stale, deleting it: so look first. Empty when
// no live process other than this one holds such a file.
static QString LockFileHolder(const QString& devicePath) {
    const QString name = PortLockFileName(devicePath);
    for (const char* dir :
         {"/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp"}) {
        const QString path = QString::fromLatin1(dir) + QLatin1Char('/') + name;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        bool ok = false;
        const qint64 pid = f.readLine(64).trimmed().toLongLong(&ok);
        if (!ok || pid <= 0 || pid > INT_MAX || pid == ::getpid()) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            return QStringLiteral("process %1 holds the lock file %2").arg(pid).arg(path);
    }
    return QString();
}
#endif

bool SerialGate::OpenPort(const QString& port, int baud) {
    ClosePort();
    lost_ = false;
    group_.clear();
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
    QString openPath = device_;

#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device_);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        const int e = errno;
        Fail(FailureFromErrno(e), QString::fromLocal8Bit(std::strerror(e)));
        return false;
    }
    if (const struct group* g = ::getgrgid(st.st_gid)) group_ = QString::fromLocal8Bit(g->gr_name);
    if (!IsTerminalDevice(device_)) {
        Fail(PortFailure::NotTerminal);
        return false;
    }
    // Qt names its lock file after the path it is given: the device's own
    // path makes it LCK..ttyUSB0 whichever link was picked.
    const QString resolved = QFileInfo(device_).canonicalFilePath();
    if (!resolved.isEmpty()) openPath = resolved;
    if (QFile::encodeName(PortLockFileName(openPath)).size() > kMaxLockFileNameBytes) {
        Fail(PortFailure::PathTooLong, openPath);
        return false;
    }
    const QString holder = LockFileHolder(openPath);
    if (!holder.isEmpty()) {
        Fail(PortFailure::Busy, holder);
        return false;
    }
    // A first descriptor of our own tells a refused permission from a held port
    // (to Qt both are a permission error), proves it is a terminal before Qt
    // touches its settings, and yields the flow control the port reports.
    const int probe = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) {
        const int e = errno;
        Fail(FailureFromErrno(e), QString::fromLocal8Bit(std::strerror(e)));
        return false;
    }
    if (!::isatty(probe)) {
        ::close(probe);
        Fail(PortFailure::NotTerminal);
        return false;
    }
    QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    struct termios tio {};
    if (::tcgetattr(probe, &tio) == 0) {
#ifdef CRTSCTS
        if (tio.c_cflag & CRTSCTS) flow = QSerialPort::HardwareControl;
#endif
        if (flow == QSerialPort::NoFlowControl && (tio.c_iflag & (IXON | IXOFF)))
            flow = QSerialPort::SoftwareControl;
    }
    port_.setFlowControl(flow);
#endif

    port_.setPortName(openPath);
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = port_.error();
        const QString detail = port_.errorString();
#ifdef Q_OS_UNIX
        ::close(probe);
#endif
        // Our own descriptor opened, so a permission error here is Qt's lock
        // of a port that another program holds; on Windows it is the same.
        if (e == QSerialPort::PermissionError)
            Fail(PortFailure::Busy);
        else if (e == QSerialPort::DeviceNotFoundError)
            Fail(PortFailure::NotFound, detail);
        else
            Fail(PortFailure::Other, detail);
        return false;
    }
#ifdef Q_OS_UNIX
    // Qt's lock file and TIOCEXCL do not stop a second opener running as root,
    // nor one that reaches the device by another path; an advisory lock on the
    // device itself does.
    if (::flock(int(port_.handle()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        port_.close();
        ::close(probe);
        Fail(PortFailure::Busy);
        return false;
    }
    ::close(probe);
#endif
    isOpen = true;
    lastFailure_ = PortFailure::None;
    lastErrorText_.clear();
    return true;
}

void SerialGate::ClosePort() {
    isOpen = false;
    lost_ = false;
    if (port_.isOpen()) port_.close();
}

void SerialGate::OnPortError(QSerialPort::SerialPortError error) {
    if (!isOpen || lost_) return;
    bool gone = error == QSerialPort::ResourceError;
#ifdef Q_OS_UNIX
    if (!gone && (error == QSerialPort::ReadError || error == QSerialPort::WriteError)) {
        // A hung-up terminal keeps reporting "readable" with nothing to read;
        // only a hang-up or a dead descriptor means the port is gone.
        struct pollfd p {
            int(port_.handle()), POLLIN, 0
        };
        gone = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
    }
#endif
    if (!gone) return;
    lost_ = true;
    QTimer::singleShot(0, &port_, [this] { CheckLost(); });
}

bool SerialGate::CheckLost() {
    if (!lost_ || !isOpen) return false;
    ClosePort();
    Fail(PortFailure::Lost);
    return true;
}

int SerialGate::ReadPort(uint8_t* buf, int capacity) {
    if (!isOpen || !buf || capacity < 1) return 0;
    if (CheckLost()) return 0;
    const qint64 n = port_.read(reinterpret_cast<char*>(buf), capacity);
    return n > 0 ? int(n) : 0;
}

int SerialGate::WritePort(const uint8_t* bytes, int length) {
    if (!isOpen || !bytes || length < 1) return 0;
    if (CheckLost()) return 0;
#ifdef Q_OS_UNIX
    // Straight to the non-blocking descriptor: the count is what the system
    // took, and nothing waits in a buffer of ours to go out later.
    ssize_t n;
    do {
        n = ::write(int(port_.handle()), bytes, size_t(length));
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EIO || errno == ENXIO || errno == ENODEV) {
            lost_ = true;
            CheckLost();
        }
        return 0;
    }
    return int(n);
#else
    const qint64 n = port_.write(reinterpret_cast<const char*>(bytes), length);
    if (n > 0) port_.waitForBytesWritten(1);
    return n > 0 ? int(n) : 0;
#endif
}
