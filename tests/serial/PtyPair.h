#pragma once
// A pseudo-terminal whose slave is reached through a symlink in a temporary
// folder, as a USB adapter's by-id link would be. The test plays the detector
// on the master side.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class PtyPair {
public:
    PtyPair() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        struct termios tio {};
        ::tcgetattr(slave_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        slaveName_ = QString::fromLocal8Bit(name);
        link_ = dir_.filePath(QStringLiteral("ttyDET"));
        QFile::link(slaveName_, link_);
    }
    ~PtyPair() {
        CloseMaster();
        if (slave_ >= 0) ::close(slave_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0 && QFile::exists(link_); }
    const QString& link() const { return link_; }
    const QString& slaveName() const { return slaveName_; }
    int slaveFd() const { return slave_; }
    QTemporaryDir& dir() { return dir_; }

    void Write(const QByteArray& bytes) const {
        if (master_ >= 0) (void)!::write(master_, bytes.constData(), size_t(bytes.size()));
    }

    // What the gate wrote, waiting up to `ms` for `want` bytes.
    QByteArray Read(int want, int ms = 2000) const {
        QByteArray got;
        QDeadlineTimer deadline(ms);
        while (got.size() < want && !deadline.hasExpired()) {
            struct pollfd p {
                master_, POLLIN, 0
            };
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                const ssize_t n = ::read(master_, buf, sizeof buf);
                if (n > 0) got.append(buf, int(n));
            }
        }
        return got;
    }

    // The detector side goes away: the slave is hung up.
    void CloseMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    QTemporaryDir dir_;
    int master_ = -1;
    int slave_ = -1;
    QString slaveName_;
    QString link_;
};

// Runs the event loop until `done` holds or `ms` pass; true when it held.
template <class Pred> bool WaitFor(Pred done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ::usleep(500);
    }
    return true;
}
