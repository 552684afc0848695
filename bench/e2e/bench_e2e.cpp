// bench_e2e [--seconds N] [--chunk N] [--rate R]: detector-sim streaming at the full line
// rate (1440 packets/s, byte-paced like a real 57600-baud line) into the real
// receive path: SerialGate, the poll cycle, the wall clock and a 1-ms precise
// Qt timer. Reports packets sent and decoded (they must be equal), the CPU the
// receiving process spends per second of stream, and the spread of the
// interval between ticks. Exit status 1 when a packet went missing.
#include "Clock.h"
#include "E2eRig.h"
#include "PacketScanner.h"
#include "PollCycle.h"
#include "SerialGate.h"
#include "TrafficLog.h"

#include "ProcessCpu.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Steady = std::chrono::steady_clock;

// User plus system time of this process, all threads together. Only the difference between two
// calls has a use: 1.2 s more over 60 s of stream is 0.02 s per second, or 2 % of one core. The
// tap's second scan runs in this process too and is part of the figure.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// The bytes the poll cycle reads, scanned once more on their way: every
// packet that came through the channel, type 3 included (it has no display
// hook to count it by).
class TapChannel final : public SerialChannel {
public:
    // Keeps a reference, so the inner channel must outlive the tap; main declares the gate first
    // for that reason.
    explicit TapChannel(SerialChannel& inner) : inner_(inner) {}
    bool OpenPort(const QString& port, int baud) override { return inner_.OpenPort(port, baud); }
    void ClosePort() override { inner_.ClosePort(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    int WritePort(const uint8_t* b, int n) override { return inner_.WritePort(b, n); }
    int ReadPort(uint8_t* buf, int capacity) override {
        const int n = inner_.ReadPort(buf, capacity);
        // Polls that bring nothing are not counted, so bytes divided by reads is the mean size of
        // the reads that did bring data.
        if (n > 0) {
            bytes += n;
            ++reads;
            uint8_t copy[100];
            // The second scan works on its own copy, and the poll cycle gets its buffer just as
            // the inner channel filled it.
            std::copy(buf, buf + n, copy);
            // The scanner and its values are members so that a packet split between two reads can
            // still be put together. The mask keeps the index within the eight counters.
            scanner_.Scan(copy, n, values_, nullptr, [this](unsigned t) { ++packets[t & 7]; });
        }
        return n;
    }
    long long bytes = 0, reads = 0;
    long long packets[8] = {};

private:
    SerialChannel& inner_;
    PacketScanner scanner_;
    DetectorValues values_;
};

// Decoded packets per type, as the poll cycle hands them to the display.
class Counts final : public LinkHooks {
public:
    void ShowSignal() override { ++decoded[1]; }
    void ShowState() override { ++decoded[2]; }
    void ShowSetupMethod() override { ++decoded[4]; }
    // Types 0 and 3 have no hook here, so their entries stay 0; main takes type 3 from the tap
    // instead.
    void ShowSpeedRange() override { ++decoded[5]; }
    void ShowIdentity() override { ++decoded[6]; }
    void ShowPowerAndOutput() override { ++decoded[7]; }
    void ReopenPort() override { ++reopens; }
    void ResetDetectorDisplay() override { ++resets; }
    long long decoded[8] = {};
    int reopens = 0, resets = 0;
};

// The value at rank p % of the sorted order, without sorting it all: with 1000 values p = 50 picks
// index 500, and with 10 values p = 99 gives 9.9, cut to index 9. The min keeps p = 100 inside the
// vector. It reorders v, which does no harm to later calls since the set of values stays the same.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double seconds = 60;
    int chunk = 1;
    QString rate = QStringLiteral("max");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option that needs a value but stands last fails this test, falls through to the end
        // of the chain and is reported as ignored.
        if (a == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args.at(++i).toDouble();
        else if (a.startsWith(QLatin1String("--seconds=")))
            seconds = a.mid(10).toDouble();
        else if (a == QLatin1String("--chunk") && i + 1 < args.size())
            chunk = args.at(++i).toInt();
        else if (a == QLatin1String("--rate") && i + 1 < args.size())
            rate = args.at(++i);
        else if (a == QLatin1String("--help")) {
            std::printf("usage: bench_e2e [--seconds N (default 60)] [--chunk N (default 1)]\n"
                        "                 [--rate CYCLES|max (default max: the line rate)]\n");
            return 0;
        } else
            std::fprintf(stderr, "bench_e2e: ignoring %s\n", qPrintable(a));
    }
    // Text that is not a number converts to 0, so it ends up at the default of 60 s here and at a
    // chunk of 1 below. A chunk of 200 becomes 64.
    if (seconds <= 0) seconds = 60;
    chunk = std::clamp(chunk, 1, 64);

    QString simPath = QCoreApplication::applicationDirPath() + QStringLiteral("/detector-sim");
    // With no simulator beside this binary, the path fixed at build time is used.
    if (!QFile::exists(simPath)) simPath = QStringLiteral(BT_DETECTOR_SIM);

    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("ttyBENCH"));
    QProcess sim;
    QStringList lines;
    // Lines arrive only through this signal, so a wait for a reply has to keep the event loop
    // running.
    QObject::connect(&sim, &QProcess::readyReadStandardOutput, &sim, [&] {
        while (sim.canReadLine())
            lines.append(QString::fromLatin1(sim.readLine()).trimmed());
    });
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(simPath, {link, QStringLiteral("--rate"), rate, QStringLiteral("--chunk"),
                        QString::number(chunk), QStringLiteral("--silent"),
                        QStringLiteral("--seed"), QStringLiteral("1")});
    auto waitLine = [&](const QString& pattern, int ms) -> QString {
        const QRegularExpression re(pattern);
        QString hit;
        // Looks only at lines that come after the call, so an older "ok" cannot answer a new
        // command. Callers write the command and call this at once, with no event handling in
        // between, so the reply cannot slip in before the count is taken.
        const int from = int(lines.size());
        WaitUntil(
            [&] {
                for (int i = from; i < lines.size(); ++i)
                    if (re.match(lines.at(i)).hasMatch()) {
                        hit = lines.at(i);
                        return true;
                    }
                // A simulator that has ended will send no more lines, so the wait stops early and
                // returns an empty string, as it does on a timeout.
                return sim.state() == QProcess::NotRunning;
            },
            ms);
        return hit;
    };
    if (!sim.waitForStarted(10000) || waitLine(QStringLiteral("^ready "), 10000).isEmpty()) {
        std::fprintf(stderr, "bench_e2e: %s did not start\n", qPrintable(simPath));
        return 2;
    }

    SystemClock clock;
    // The folder is new and nothing creates this file beforehand, unlike the runs of bench_app
    // that want the log on.
    TrafficLog log(clock, dir.filePath(QStringLiteral("absent.log")));
    SerialGate gate;
    TapChannel tap(gate);
    PollCycle cycle(tap, clock, log);
    Counts counts;
    cycle.SetHooks(&counts);
    // Opened once, directly on the gate that the tap wraps, and only after the simulator's "ready"
    // line.
    if (!gate.OpenPort(link, 57600)) {
        std::fprintf(stderr, "bench_e2e: %s\n", qPrintable(gate.LastErrorText()));
        return 2;
    }

    std::vector<Steady::time_point> ticks;
    // Room for 1100 ticks a second and 1000 spare, 67000 for 60 s, so that the vector does not
    // have to grow inside the tick handler and disturb the intervals it measures.
    ticks.reserve(size_t(seconds * 1100) + 1000);
    bool recording = false;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        // The time is taken before the cycle runs, so intervals go from start to start, and a
        // cycle that takes too long shows up as a longer gap to the next tick.
        if (recording) ticks.push_back(Steady::now());
        cycle.TimerTimer();
    });
    timer.start();
    WaitUntil([] { return false; }, 300); // the simulator sees the port open

    auto send = [&](const char* command) {
        sim.write(QByteArray(command) + '\n');
        return !waitLine(QStringLiteral("^ok"), 5000).isEmpty();
    };
    const QString pace = rate == QLatin1String("max")
                             ? QStringLiteral("at the line rate (57600 baud, 1440 packets/s)")
                             : QStringLiteral("at %1 cycles/s").arg(rate);
    std::printf("streaming %.0f s %s, %s...\n", seconds, qPrintable(pace),
                chunk == 1 ? "byte by byte"
                           : qPrintable(QStringLiteral("in pieces of 1..%1 bytes").arg(chunk)));
    std::fflush(stdout);

    // The readings are nested: the simulator's CPU is read outside the receiver's span at both
    // ends, so the cost of reading it is not charged to the receiver.
    const double simCpu0 = bench::ProcessCpuSeconds(sim.processId());
    const double cpu0 = CpuSeconds();
    const auto t0 = Steady::now();
    // Set before the command, so the ticks cover the same span as the wall time they are divided
    // by.
    recording = true;
    if (!send("talk")) return 2;
    // The condition never holds, so this lasts the full time while the timer goes on driving the
    // poll cycle.
    WaitUntil([] { return false; }, int(seconds * 1000));
    sim.write("silent\n");
    const QString silentLine = waitLine(QStringLiteral("^silent sent="), 10000);
    const auto t1 = Steady::now();
    const double cpu1 = CpuSeconds();
    const double simCpu1 = bench::ProcessCpuSeconds(sim.processId());
    // Ticks of the drain that follows are left out of the statistics, but the timer must keep
    // running, or the last bytes would stay unread and count as missing.
    recording = false;
    WaitUntil([] { return false; }, 500); // the last bytes reach the receiver
    // Stopped before the port closes, so that no tick runs the cycle on a closed port.
    timer.stop();
    gate.ClosePort();
    sim.write("quit\n");
    sim.waitForFinished(5000);

    // Checked only now, so that the simulator has been told to quit on this path too.
    if (silentLine.isEmpty()) {
        std::fprintf(stderr, "bench_e2e: no counts from the simulator\n");
        return 2;
    }
    long long sent[8] = {}, sentTotal = 0, simBytes = 0;
    for (int t = 0; t < 8; ++t) {
        const auto m = QRegularExpression(QStringLiteral(" t%1=(\\d+)").arg(t)).match(silentLine);
        // A type that the line does not name gives an empty capture, which converts to 0.
        sent[t] = m.captured(1).toLongLong();
        sentTotal += sent[t];
    }
    simBytes = QRegularExpression(QStringLiteral(" bytes=(\\d+)"))
                   .match(silentLine)
                   .captured(1)
                   .toLongLong();

    const double wall = std::chrono::duration<double>(t1 - t0).count();
    long long decodedTotal = 0;
    bool equal = true;
    for (int t = 0; t < 8; ++t) {
        // Type 3 has no display hook; the tap counts it on the same bytes.
        const long long dec = (t == 3) ? tap.packets[3] : counts.decoded[t];
        decodedTotal += dec;
        // Both counts must match what was sent: the tap shows that the bytes came through the
        // channel, the hooks that the poll cycle decoded them. A surplus fails as well as a loss.
        if (dec != sent[t] || tap.packets[t] != sent[t]) equal = false;
    }
    // A link that was lost or reopened on the way fails the run even when the totals agree.
    equal = equal && counts.resets == 0 && counts.reopens == 0;

    std::vector<double> dt;
    // N ticks give N - 1 intervals; with fewer than two ticks the list stays empty and the figures
    // print as 0.
    for (size_t i = 1; i < ticks.size(); ++i)
        dt.push_back(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
    const double maxDt = dt.empty() ? 0 : *std::max_element(dt.begin(), dt.end());

    std::printf("stream            %.1f s, %lld bytes sent, %lld bytes received in %lld reads "
                "(%.1f bytes per read)\n",
                wall, simBytes, tap.bytes, tap.reads,
                tap.reads ? double(tap.bytes) / double(tap.reads) : 0.0);
    std::printf("packets sent      %lld (%.1f/s)\n", sentTotal, double(sentTotal) / wall);
    std::printf("packets decoded   %lld  %s\n", decodedTotal, equal ? "(all)" : "(MISSING)");
    std::printf("  per type        sent / decoded:");
    for (int t = 1; t < 8; ++t)
        std::printf(" t%d %lld/%lld", t, sent[t], t == 3 ? tap.packets[3] : counts.decoded[t]);
    std::printf("\n");
    // The state left by the last tick. It is for information and does not change the exit status.
    std::printf("link              %s, losses %d, reopens %d\n",
                cycle.DeviceState() == EDevWork ? "in work" : "NOT in work", counts.resets,
                counts.reopens);
    std::printf("receiver CPU      %.4f s per second of stream (%.2f %% of one core)\n",
                (cpu1 - cpu0) / wall, 100.0 * (cpu1 - cpu0) / wall);
    // A negative reading means the figure could not be had, and the line is left out.
    if (simCpu0 >= 0 && simCpu1 >= 0)
        std::printf("simulator CPU     %.4f s per second of stream\n", (simCpu1 - simCpu0) / wall);
    std::printf("ticks             %zu (%.0f/s)\n", ticks.size(), double(ticks.size()) / wall);
    const double p50 = Percentile(dt, 50), p90 = Percentile(dt, 90), p99 = Percentile(dt, 99),
                 p999 = Percentile(dt, 99.9);
    std::printf("tick interval ms  p50 %.3f  p90 %.3f  p99 %.3f  p99.9 %.3f  max %.3f\n", p50, p90,
                p99, p999, maxDt);
    std::fflush(stdout);
    return equal ? 0 : 1;
}
