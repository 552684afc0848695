#include "NetLine.h"
#include "PortList.h"
#include "TtyAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "UnixLine.h"
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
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

// The system's name of a line rate; B0 for one it does not offer.
speed_t SpeedOf(int baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

// Serial programs mark a device in use with a lock file holding their process
// id, as text ("      4711" or Qt's "4711\nname\nhost"). Qt reads only its own
// form and takes any other for stale, deleting it: so look first. Empty when
// no live process other than this one holds such a file.
QString LockFileHolder(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        bool ok = false;
        const qint64 pid = f.readLine(64).trimmed().toLongLong(&ok);
        if (!ok || pid <= 0 || pid > INT_MAX || pid == ::getpid()) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            return QCoreApplication::translate("PortFailure", "process %1 holds the lock file %2")
                .arg(pid)
                .arg(path);
    }
    return QString();
}

// Where Qt puts the lock file of a device, so that this program and Qt's see
// each other's: in the first folder that is readable and holds one for the
// device already or can take one. Empty when no folder can.
QString LockFilePath(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QFileInfo dir(folder);
        const QString path = folder + QLatin1Char('/') + name;
        if (dir.isReadable() && (QFileInfo::exists(path) || dir.isWritable())) return path;
    }
    return QString();
}

} // namespace

bool IsTerminalDevice(const QString& path) {
    if (path.isEmpty() || IsNetPortName(path)) return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
#ifdef Q_OS_LINUX
    QFile drivers(QStringLiteral("/proc/tty/drivers"));
    if (drivers.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(drivers.readAll());
        if (!text.trimmed().isEmpty())
            return TtyDriverListsDevice(text, ::major(st.st_rdev), ::minor(st.st_rdev));
    }
#endif
    return true;
}

struct TtyAccess::Port {
    QStringList lockFolders;
    QString group;
    QString openPath;
    int fd = -1;
    bool exclusive = false; // exclusive mode set by this program
    bool restore = false;   // `saved` holds the line as it was before the open
    termios saved{};
    std::unique_ptr<QLockFile> lockFile;

    TtyAccess::Check Claim(const QString& lockName);
    TtyAccess::Check TakeLockFile(const QString& name);
    TtyAccess::Check SetUp(speed_t speed);
    void Close();
};

QStringList TtyAccess::SystemLockFolders() {
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock")};
}

TtyAccess::TtyAccess(QStringList lockFolders) : port_(new Port) {
    port_->lockFolders = std::move(lockFolders);
}

TtyAccess::~TtyAccess() {
    port_->Close();
}

const QString& TtyAccess::Group() const {
    return port_->group;
}

const QString& TtyAccess::OpenPath() const {
    return port_->openPath;
}

TtyAccess::Check TtyAccess::Open(const QString& device, int baud) {
    Port& p = *port_;
    p.Close();
    p.openPath = device;
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) return FromErrno(errno);
    if (const struct group* g = ::getgrgid(st.st_gid)) p.group = QString::fromLocal8Bit(g->gr_name);
    if (!IsTerminalDevice(device)) return {PortFailure::NotTerminal, {}};
    // Lock files are named after the device's own path: LCK..ttyUSB0 whichever
    // link was picked.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    if (!resolved.isEmpty()) p.openPath = resolved;
    const QString lockName = PortLockFileName(p.openPath);
    if (QFile::encodeName(lockName).size() > kMaxLockFileNameBytes)
        return {PortFailure::PathTooLong, p.openPath};
    const QString holder = LockFileHolder(p.lockFolders, lockName);
    if (!holder.isEmpty()) return {PortFailure::Busy, holder};
    // Non-blocking, so that no open waits for a modem's carrier; the reads and
    // writes never wait either.
    p.fd = ::open(QFile::encodeName(p.openPath).constData(),
                  O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (p.fd < 0) return FromErrno(errno);
    Check c = p.Claim(lockName);
    if (c.failure == PortFailure::None) c = p.SetUp(SpeedOf(baud));
    if (c.failure != PortFailure::None) p.Close();
    return c;
}

TtyAccess::Check TtyAccess::Port::Claim(const QString& lockName) {
    if (!::isatty(fd)) return {PortFailure::NotTerminal, {}};
#ifdef TIOCGEXCL
    // Exclusive mode refuses every other opener but root; root sees the flag.
    int on = 0;
    if (::ioctl(fd, TIOCGEXCL, &on) == 0 && on)
        return {PortFailure::Busy,
                QCoreApplication::translate("PortFailure", "it is open in exclusive mode")};
#endif
    // The lock file and exclusive mode do not stop a second opener running as
    // root, nor one that reaches the device by another path; an advisory lock
    // on the device itself does.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return {PortFailure::Busy, {}};
    const Check locked = TakeLockFile(lockName);
    if (locked.failure != PortFailure::None) return locked;
    // From here on the system refuses any other opener not running as root.
    exclusive = ::ioctl(fd, TIOCEXCL) == 0;
    return {};
}

TtyAccess::Check TtyAccess::Port::TakeLockFile(const QString& name) {
    const QString path = LockFilePath(lockFolders, name);
    if (path.isEmpty()) return {};
    auto lock = std::make_unique<QLockFile>(path);
    if (lock->tryLock()) {
        // Held for as long as the port is open, however long that is.
        lock->setStaleLockTime(0);
        lockFile = std::move(lock);
        return {};
    }
    if (lock->error() == QLockFile::LockFailedError) {
        const QString holder = LockFileHolder({QFileInfo(path).path()}, name);
        if (!holder.isEmpty()) return {PortFailure::Busy, holder};
    }
    // A lock file this user cannot replace (of a process that has ended,
    // another user's left in the shared lock folder), or a folder that takes
    // none from this user: nobody holds the port by it. The flock and
    // exclusive mode still mark the port taken.
    return {};
}

void MakeDetectorLine(termios& tio, speed_t speed) {
    // The flow control the port reports is kept.
#ifdef CRTSCTS
    const bool hardware = tio.c_cflag & CRTSCTS;
#else
    const bool hardware = false;
#endif
    const bool software = !hardware && (tio.c_iflag & (IXON | IXOFF));
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK); // no parity to check
    if (software) tio.c_iflag |= IXON | IXOFF | IXANY;
#ifdef CRTSCTS
    tio.c_cflag &= ~tcflag_t(CRTSCTS);
    if (hardware) tio.c_cflag |= CRTSCTS;
#endif
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
}

TtyAccess::Check TtyAccess::Port::SetUp(speed_t speed) {
    if (speed == B0) return {PortFailure::Other, QStringLiteral("a line rate the system lacks")};
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return FromErrno(errno);
    saved = tio;
    restore = true;
    MakeDetectorLine(tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) return FromErrno(errno);
    return {};
}

void TtyAccess::Port::Close() {
    if (fd >= 0) {
        if (restore) ::tcsetattr(fd, TCSANOW, &saved);
        // Off before the close: a terminal that outlives its last user (a
        // pseudo-terminal) would keep the mode, and refuse every later open
        // but root's.
        if (exclusive) ::ioctl(fd, TIOCNXCL);
        ::close(fd);
    }
    fd = -1;
    exclusive = restore = false;
    lockFile.reset(); // removes the lock file this program wrote
}

int TtyAccess::Read(uint8_t* buf, int capacity, bool* gone) {
    const int fd = port_->fd;
    if (fd < 0) return 0;
    ssize_t n;
    do {
        n = ::read(fd, buf, size_t(capacity));
    } while (n < 0 && errno == EINTR);
    if (n > 0) return int(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    *gone = (n < 0 && GoneErrno(errno)) || HungUp(fd);
    return 0;
}

int TtyAccess::Write(const uint8_t* bytes, int length, bool* gone) {
    const int fd = port_->fd;
    if (fd < 0) return 0;
    // Straight to the non-blocking descriptor: the count is what the system
    // took, and nothing waits in a buffer of ours to go out later.
    ssize_t n;
    do {
        n = ::write(fd, bytes, size_t(length));
    } while (n < 0 && errno == EINTR);
    if (n >= 0) return int(n);
    *gone = GoneErrno(errno);
    return 0;
}
