#pragma once
// Debian's ser2net as a serial device server on loopback, in front of a
// simulator's pseudo-terminal, in raw mode or in RFC 2217 mode.
#include "E2eRig.h"

#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// A TCP port on loopback that nothing listens on just now.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// True when something listens on 127.0.0.1:port (the kernel's table, so that
// no probe connection is taken for a client).
inline bool Listening(int port) {
    QFile f(QStringLiteral("/proc/net/tcp"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray want =
        QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() > 3 && f.at(1) == want && f.at(3) == "0A") return true;
    }
    return false;
}

// ser2net with a configuration of its own, listening on one loopback port.
class Ser2net {
public:
    Ser2net(const QString& folder, const QString& link, bool rfc2217, int port)
        : config_(folder + QStringLiteral("/ser2net.yaml")), port_(port) {
        QFile f(config_);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(QStringLiteral("connection: &detector\n"
                               "  accepter: %1tcp,127.0.0.1,%2\n"
                               "  connector: serialdev,%3,57600n81,local\n"
                               "  options:\n"
                               "    kickolduser: true\n")
                    .arg(rfc2217 ? QStringLiteral("telnet(rfc2217),") : QString())
                    .arg(port)
                    .arg(link)
                    .toUtf8());
    }
    ~Ser2net() { Stop(); }

    static QString Program() {
        return QStandardPaths::findExecutable(
            QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    }

    bool Start() {
        proc_ = std::make_unique<QProcess>();
        proc_->setProcessChannelMode(QProcess::ForwardedChannels);
        // In the foreground, no lock files, no pid file in the system's folders.
        proc_->start(Program(), {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-P"),
                                 config_ + QStringLiteral(".pid"), QStringLiteral("-c"), config_});
        return proc_->waitForStarted(10000) && WaitUntil([&] { return Listening(port_); }, 10000);
    }
    void Stop() {
        if (!proc_) return;
        proc_->kill();
        proc_->waitForFinished(5000);
        proc_.reset();
    }

private:
    QString config_;
    int port_;
    std::unique_ptr<QProcess> proc_;
};
