#pragma once
#include <QtGlobal>
#ifdef Q_OS_UNIX // fork, setuid and setrlimit
// Runs part of a test in a child process, for what the test process cannot
// undo: giving up root's rights, or a limit on the size of the files it writes.
#include <QByteArray>
#include <QString>
#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildLimits {
    // As "nobody" when the test runs as root, so permissions hold.
    bool asNobody = false;
    // RLIMIT_FSIZE in bytes with SIGXFSZ ignored: a write past it is cut short
    // and the next one fails with EFBIG, as on a full disk. Negative: none.
    long long fileSizeLimit = -1;
};

inline constexpr unsigned kNobody = 65534;

// The text `run` returns in the child, or "child failed: <status>".
inline QString InChild(const ChildLimits& limits, const std::function<QString()>& run) {
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (limits.asNobody && ::geteuid() == 0 &&
            (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(100);
        if (limits.fileSizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(102);
        }
        const QByteArray text = run().toUtf8();
        if (::write(fds[1], text.constData(), size_t(text.size())) < 0) ::_exit(101);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray text;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, int(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed: %1").arg(status);
    return QString::fromUtf8(text);
}
#endif
