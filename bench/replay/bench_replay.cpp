// bench_replay [--mib N] [--seconds S] [--speed X]: writes a traffic log of N
// MiB (default 1024, the log's own bound) as the program writes it at the
// full line rate (a read line and one or two candidate lines per millisecond),
// replays it with detector-sim at X times its pace (default 50, so that a
// short run goes through many blocks of it) and reports how long the
// simulator takes to read it before it is ready, its peak memory then, and
// after S seconds (default 5) of sending it to a port that reads it. Exit
// status 1 when the replay did not start or sent nothing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const kPackets[7] = {
    "Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1",
    "Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2",
    "Inp:[00 6C 2A 96] chsum:Ok code:3 sensmp:10 senspp:12 ctrl_pp_mp:1",
    "Inp:[00 87 49 D0] chsum:Ok code:4 dist:9 reg:2 sensbp:7",
    "Inp:[00 BE 09 C7] chsum:Ok code:5 vel_min:1 vel_max:2 amplif:2 ref:1 dis:3",
    "Inp:[00 D5 8B 60] chsum:Ok code:6 dev:3 prog:1 letter:2 adr:5 cs:1",
    "Inp:[00 E5 23 08] chsum:Ok code:7 pwr:291 out:1",
};

// Lines until the file holds `bytes`; gives the candidates written.
long long WriteLog(const QString& path, long long bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    std::string chunk;
    long long size = 0, candidates = 0;
    char stamp[32];
    for (long long ms = 0; size < bytes; ++ms) {
        std::snprintf(stamp, sizeof stamp, "%02lld:%02lld:%02lld.%03lld  ", ms / 3600000 % 24,
                      ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
        const int n = ms % 2 ? 2 : 1; // 1.5 packets a millisecond, near the line's 1.44
        chunk += stamp;
        chunk += n == 2 ? "Recv: 8\n" : "Recv: 4\n";
        for (int i = 0; i < n; ++i) {
            chunk += stamp;
            chunk += kPackets[candidates++ % 7];
            chunk += '\n';
        }
        if (chunk.size() > (1u << 20)) {
            if (f.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size())) return -1;
            size += qint64(chunk.size());
            chunk.clear();
        }
    }
    if (f.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size())) return -1;
    return candidates;
}

// The peak resident memory of a process in KiB, from /proc.
long PeakKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    long long mib = 1024;
    double seconds = 5;
    double speed = 50; // many blocks of the log in a short run
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--mib") && i + 1 < args.size())
            mib = args[++i].toLongLong();
        else if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args[++i].toDouble();
        else if (args[i] == QLatin1String("--speed") && i + 1 < args.size())
            speed = args[++i].toDouble();
        else {
            std::printf("usage: bench_replay [--mib N (default 1024)] [--seconds S (default 5)] "
                        "[--speed X (default 50)]\n");
            return args[i] == QLatin1String("--help") ? 0 : 2;
        }
    }
    if (mib <= 0) mib = 1024;
    if (seconds <= 0) seconds = 5;
    if (!(speed > 0 && speed <= 1000)) speed = 50;
    QString simPath = QCoreApplication::applicationDirPath() + QStringLiteral("/detector-sim");
    if (!QFile::exists(simPath)) simPath = QStringLiteral(BT_DETECTOR_SIM);

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("field.log"));
    QElapsedTimer timer;
    timer.start();
    const long long candidates = WriteLog(log, mib << 20);
    if (candidates < 0) {
        std::fprintf(stderr, "bench_replay: cannot write %s\n", qPrintable(log));
        return 1;
    }
    std::printf("log: %lld MiB, %lld candidates, written in %.1f s\n", mib, candidates,
                double(timer.elapsed()) / 1000);

    const QString link = dir.filePath(QStringLiteral("ttyREPLAY"));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    timer.restart();
    sim.start(simPath,
              {link, QStringLiteral("--replay"), log, QStringLiteral("--speed"),
               QStringLiteral("%1").arg(speed), QStringLiteral("--chunk"), QStringLiteral("64")});
    QByteArray out;
    while (!out.contains("\nreplay ") && sim.waitForReadyRead(120000))
        out += sim.readAllStandardOutput();
    const double startup = double(timer.elapsed()) / 1000;
    if (!out.contains("\nreplay ")) {
        std::fprintf(stderr, "bench_replay: the replay did not start\n%s", out.constData());
        return 1;
    }
    const long loaded = PeakKiB(sim.processId());
    std::printf("start-up (reading the log through): %.2f s, peak RSS then %.1f MB\n", startup,
                double(loaded) / 1024);

    // A port that reads: the replay starts and its blocks are made as they come due.
    const int fd = ::open(QFile::encodeName(link).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        std::fprintf(stderr, "bench_replay: cannot open %s: %s\n", qPrintable(link),
                     std::strerror(errno));
        return 1;
    }
    long long got = 0;
    char buf[4096];
    timer.restart();
    while (timer.elapsed() < qint64(seconds * 1000)) {
        sim.waitForReadyRead(10);
        sim.readAllStandardOutput();
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
            got += n;
    }
    const long played = PeakKiB(sim.processId());
    ::close(fd);
    sim.terminate();
    if (!sim.waitForFinished(10000)) {
        std::fprintf(stderr, "bench_replay: the simulator did not end\n");
        sim.kill();
        sim.waitForFinished();
    }
    std::printf("after %.0f s of replay at speed %g: %lld bytes received, peak RSS %.1f MB\n",
                seconds, speed, got, double(played) / 1024);
    return got > 0 ? 0 : 1;
}
