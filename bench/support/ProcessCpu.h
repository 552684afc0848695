#pragma once
// CPU time of another process, for the real-time benchmarks.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <unistd.h>

namespace bench {

// User + system seconds of a process, from /proc (Linux); -1 when it is gone
// or elsewhere.
inline double ProcessCpuSeconds(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = f.readAll();
    // The fields after the command name, which may itself hold blanks.
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
}

// Context switches of all a process's threads so far (voluntary and not):
// each is a wake-up of a thread, what keeps a laptop's processor out of its
// sleep states. -1 when the process is gone.
inline double ProcessWakeups(qint64 pid) {
    const QString dir = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList tasks = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (tasks.isEmpty()) return -1;
    double sum = 0;
    for (const QString& t : tasks) {
        QFile f(dir + QLatin1Char('/') + t + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly)) continue; // a thread that just ended
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                sum += line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    return sum;
}

} // namespace bench
