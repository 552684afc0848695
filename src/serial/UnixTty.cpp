#include "PortList.h"
#include "TtyAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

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

namespace {

PortFailure FailureFromErrno(int e) {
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

TtyAccess::Check FromErrno(int e) {
    return {FailureFromErrno(e), QString::fromLocal8Bit(std::strerror(e))};
}

// Errors by which a read or write says the device itself is gone: an adapter
// unplugged mid-transfer, a terminal whose other side ended.
bool GoneErrno(int e) {
    return e == EIO || e == ENXIO || e == ENODEV;
}

// A hung-up terminal reads 0 bytes for ever, as a live one with nothing
// arrived does; only poll tells them apart.
bool HungUp(int fd) {
    struct pollfd p {
        fd, POLLIN, 0
    };
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Serial programs mark a device in use with a lock file holding their process
// id, as text ("      4711" or Qt's "4711\nname\nhost"). Qt reads only its own
// form and takes any other for stale, deleting it: so look first. Empty when
// no live process other than this one holds such a file.
QString LockFileHolder(const QString& devicePath) {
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

} // namespace

TtyAccess::~TtyAccess() {
    if (probe_ >= 0) ::close(probe_);
}

TtyAccess::Check TtyAccess::Probe(const QString& device) {
    openPath_ = device;
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return FromErrno(errno);
    if (const struct group* g = ::getgrgid(st.st_gid)) group_ = QString::fromLocal8Bit(g->gr_name);
    if (!IsTerminalDevice(device)) return {PortFailure::NotTerminal, {}};
    // Qt names its lock file after the path it is given: the device's own
    // path makes it LCK..ttyUSB0 whichever link was picked.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    if (!resolved.isEmpty()) openPath_ = resolved;
    if (QFile::encodeName(PortLockFileName(openPath_)).size() > kMaxLockFileNameBytes)
        return {PortFailure::PathTooLong, openPath_};
    const QString holder = LockFileHolder(openPath_);
    if (!holder.isEmpty()) return {PortFailure::Busy, holder};
    // A first descriptor of our own tells a refused permission from a held port
    // (to Qt both are a permission error), proves it is a terminal before Qt
    // touches its settings, and yields the flow control the port reports.
    probe_ = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe_ < 0) return FromErrno(errno);
    if (!::isatty(probe_)) return {PortFailure::NotTerminal, {}};
    struct termios tio {};
    if (::tcgetattr(probe_, &tio) == 0) {
#ifdef CRTSCTS
        if (tio.c_cflag & CRTSCTS) flow_ = QSerialPort::HardwareControl;
#endif
        if (flow_ == QSerialPort::NoFlowControl && (tio.c_iflag & (IXON | IXOFF)))
            flow_ = QSerialPort::SoftwareControl;
    }
    return {};
}

TtyAccess::Check TtyAccess::Claim(QSerialPort& port) {
    // Qt's lock file and TIOCEXCL do not stop a second opener running as root,
    // nor one that reaches the device by another path; an advisory lock on the
    // device itself does.
    if (::flock(int(port.handle()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return {PortFailure::Busy, {}};
    // The 1-ms tick reads what has arrived: Qt's read notifier would wake the
    // event loop for every byte only to copy it into a buffer of its own. Qt
    // turns it on again only from its own reads, which are never called.
    for (QSocketNotifier* n : port.findChildren<QSocketNotifier*>())
        n->setEnabled(false);
    return {};
}

int TtyAccess::Read(QSerialPort& port, uint8_t* buf, int capacity, bool* gone) {
    const int fd = int(port.handle());
    ssize_t n;
    do {
        n = ::read(fd, buf, size_t(capacity));
    } while (n < 0 && errno == EINTR);
    if (n > 0) return int(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    *gone = (n < 0 && GoneErrno(errno)) || HungUp(fd);
    return 0;
}

int TtyAccess::Write(QSerialPort& port, const uint8_t* bytes, int length, bool* gone) {
    // Straight to the non-blocking descriptor: the count is what the system
    // took, and nothing waits in a buffer of ours to go out later.
    ssize_t n;
    do {
        n = ::write(int(port.handle()), bytes, size_t(length));
    } while (n < 0 && errno == EINTR);
    if (n >= 0) return int(n);
    *gone = GoneErrno(errno);
    return 0;
}
