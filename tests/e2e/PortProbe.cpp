// port_probe [--flock | --lock-file] PORT [HOLD_MS]: another program that
// tries the port. Prints "open" or "failed: <reason>"; exit 0 when it opened,
// 1 when not. With HOLD_MS it keeps the port that long after printing.
//
// By default it opens the port with its own SerialGate, as a second copy of
// this program would. The other modes take the port the way other serial
// programs do, on the device the path leads to:
//   --flock      an advisory lock on the device itself (flock), nothing else;
//   --lock-file  a lock file "LCK..<device>" in /var/lock holding its process
//                id as ten right-aligned digits, and no lock on the device.
#include "PortList.h"
#include "SerialGate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString LockFilePath(const QString& device) {
    return QStringLiteral("/var/lock/") + PortLockFileName(device);
}

// What a lock-file program does: refuse when a live process holds the file,
// else write its own.
QString TakeLockFile(const QString& device) {
    const QString path = LockFilePath(device);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const qint64 pid = f.readLine().trimmed().toLongLong();
        f.close();
        if (pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return QStringLiteral("locked by process %1").arg(pid);
        QFile::remove(path); // stale
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("cannot write ") + path;
    f.write(QByteArray::number(qint64(::getpid())).rightJustified(10) + '\n');
    return QString();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const QString mode = !args.isEmpty() && args.first().startsWith(QLatin1String("--"))
                             ? args.takeFirst()
                             : QString();
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: port_probe [--flock | --lock-file] PORT [HOLD_MS]\n");
        return 2;
    }
    const QString device = QFileInfo(args.at(0)).canonicalFilePath();

    SerialGate gate;
    int fd = -1;
    QString failure;
    bool ownsLockFile = false;
    if (mode.isEmpty()) {
        if (!gate.OpenPort(args.at(0), 57600)) failure = gate.LastErrorText();
    } else if (mode == QLatin1String("--flock") || mode == QLatin1String("--lock-file")) {
        if (mode == QLatin1String("--lock-file")) {
            failure = TakeLockFile(device);
            ownsLockFile = failure.isEmpty();
        }
        if (failure.isEmpty()) {
            fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd < 0)
                failure = QString::fromLocal8Bit(std::strerror(errno));
            else if (mode == QLatin1String("--flock") && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                failure = QStringLiteral("locked (flock)");
        }
    } else {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
        return 2;
    }
    const bool ok = failure.isEmpty();
    std::printf("%s\n", ok ? "open" : qPrintable(QStringLiteral("failed: ") + failure));
    std::fflush(stdout);
    if (ok && args.size() > 1) {
        QTimer::singleShot(args.at(1).toInt(), &app, &QCoreApplication::quit);
        app.exec();
    }
    if (fd >= 0) ::close(fd);
    if (ownsLockFile) QFile::remove(LockFilePath(device));
    return ok ? 0 : 1;
}
