// bench_app [--seconds N] [--soak MINUTES] [--only NAME,...] [--walk S] [--no-fill]
//           [--display :N]
// The program as an installer runs it: BelanorTunerEU on the bundled
// detector-sim through a pseudo-terminal, byte-paced like a 57600-baud line,
// in a window on its own Xvfb server, driven by its keys (F1 About, F3
// Settings, Ctrl+Q/W the time window). A walk test every 12 s brings marks and
// alarm bars. For each run it prints the CPU the program takes (user +
// system, % of one core), its resident memory, the oscillogram frames and
// ticks per second, the interval between ticks (p50, p99, max) and the
// packets the simulator sent against those the program decoded. The program's
// counts come from its BT_STATS file. --soak runs settings16-full (or the
// runs --only names) for MINUTES and prints the resident memory and the heap
// every minute, then the slope of the resident memory. Exit status 1 when a
// packet went missing, 2 when a run could not be set up.
#include "RunStats.h"

#include "ProcessCpu.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

struct Config {
    const char* name;
    const char* page; // "about" or "settings"
    int window;       // oscillogram seconds on the Settings page
    const char* rate; // simulator cycles/s, or max: the line rate
    bool log;         // traffic log on
    bool big = false; // the window at the whole 1920 x 1080 screen
    int stallMs = 0;  // every 5 s the program is stopped this long: a late tick
};

const Config kConfigs[] = {
    {"about-117", "about", 16, "117", false},
    {"about-full", "about", 16, "max", false},
    {"settings16-117", "settings", 16, "117", false},
    {"settings128-117", "settings", 128, "117", false},
    {"settings16-full", "settings", 16, "max", false},
    {"settings128-full", "settings", 128, "max", false},
    {"about-full-log", "about", 16, "max", true},
    {"settings16-full-log", "settings", 16, "max", true},
    {"settings16-117-big", "settings", 16, "117", false, true},
    {"settings128-117-big", "settings", 128, "117", false, true},
    {"settings16-full-late", "settings", 16, "max", false, false, 300},
};

void Wait(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done && done()) return;
        QThread::msleep(10);
    }
}

// Resident memory in MB (VmRSS, or another field of /proc/PID/status), -1
// when unknown.
double RssMb(qint64 pid, const QByteArray& field = "VmRSS:") {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').at(0).toDouble() / 1024;
    return -1;
}

// The machine's load: the 1-minute average of runnable threads (/proc/loadavg),
// -1 when unknown. Beside the processors' count it says whether a figure was
// taken on a quiet machine.
double LoadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const double load = f.readAll().split(' ').value(0).toDouble(&ok);
    return ok ? load : -1;
}

struct Stats {
    bool ok = false;
    double up = 0; // seconds since the program started
    qulonglong ticks = 0, frames = 0;
    qulonglong packets[8] = {};
    QString page, link;
    int oscSeconds = 0;
    GapHistogram gaps;
    double heapUsed = -1, heapFree = -1; // MB; -1 when the program does not say
};

Stats ReadStats(const QString& path) {
    Stats s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return s;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const int sp = int(line.indexOf(QLatin1Char(' ')));
        if (sp < 0) continue;
        const QString key = line.left(sp), value = line.mid(sp + 1);
        if (key == QLatin1String("uptime_us"))
            s.up = double(value.toLongLong()) / 1e6;
        else if (key == QLatin1String("ticks"))
            s.ticks = value.toULongLong();
        else if (key == QLatin1String("frames"))
            s.frames = value.toULongLong();
        else if (key == QLatin1String("packets")) {
            const QStringList p = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int t = 0; t < 8 && t < p.size(); ++t)
                s.packets[t] = p.at(t).toULongLong();
        } else if (key == QLatin1String("page"))
            s.page = value;
        else if (key == QLatin1String("link"))
            s.link = value;
        else if (key == QLatin1String("osc_seconds"))
            s.oscSeconds = value.toInt();
        else if (key == QLatin1String("gaps"))
            s.gaps = GapHistogram::FromText(value);
        else if (key == QLatin1String("heap_used"))
            s.heapUsed = value.toDouble() / (1024 * 1024);
        else if (key == QLatin1String("heap_free"))
            s.heapFree = value.toDouble() / (1024 * 1024);
    }
    s.ok = s.up > 0;
    return s;
}

// Least-squares slope of y over x.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = std::min(x.size(), y.size());
    if (n < 2) return 0;
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

struct Result {
    QString name;
    bool done = false;
    double cpuPct = 0, rss0 = 0, rss1 = 0, rssLo = 0, rssHi = 0, framesPerS = 0, ticksPerS = 0;
    double wakeupsPerS = 0; // context switches of all its threads
    double p50 = 0, p99 = 0, max = 0;
    double load0 = -1, load1 = -1; // the machine's load at the start and end of the measurement
    qulonglong sent = 0, decoded = 0;
    QString note;
};

class Run {
public:
    // soak: a sample every minute, printed as it comes, and the slope at the end.
    Run(const Config& c, const QString& bin, const QString& display, double seconds, int walk,
        bool fill, bool soak)
        : c_(c), bin_(bin), display_(display), seconds_(seconds), walk_(walk), fill_(fill),
          soak_(soak) {}

    Result Go() {
        r_.name = QString::fromLatin1(c_.name);
        if (!dir_.isValid()) return Fail(QStringLiteral("no working folder"));
        stats_ = dir_.filePath(QStringLiteral("stats"));
        if (c_.log) {
            QFile f(dir_.filePath(QStringLiteral("BelanorTunerEU.log")));
            if (!f.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("no log file"));
        }
        if (!StartSim()) return Fail(QStringLiteral("the simulator did not start"));
        if (!StartProgram()) return Fail(QStringLiteral("the program did not start"));
        if (!Say("talk")) return Fail(QStringLiteral("the simulator does not talk"));
        if (!WaitStats([](const Stats& s) { return s.link == QLatin1String("work"); }, 20000))
            return Fail(QStringLiteral("no detector found"));
        if (!Arrange()) return Fail(QStringLiteral("page or window not reached"));

        // A full window on the Settings page; a few seconds elsewhere.
        const int settle = (QLatin1String(c_.page) == QLatin1String("settings") && fill_)
                               ? (c_.window + 2) * 1000
                               : 3000;
        Walking(settle);
        const Stats s0 = ReadStats(stats_);
        const double cpu0 = bench::ProcessCpuSeconds(program_.processId());
        const double wake0 = bench::ProcessWakeups(program_.processId());
        r_.rss0 = r_.rssLo = r_.rssHi = RssMb(program_.processId());
        r_.load0 = LoadAverage();
        QElapsedTimer wall;
        wall.start();
        // Memory sampled on the way (every 10 s, in a soak every minute): it
        // should stay flat.
        const qint64 every = soak_ ? 60000 : 10000;
        // In a soak also the anonymous part: the program's own memory, which
        // the system cannot take back the way it drops the pages of the
        // libraries (under memory pressure VmRSS falls by half and returns).
        const qint64 pid = program_.processId();
        std::vector<double> minutes{0}, rss{r_.rss0}, anon{RssMb(pid, "RssAnon:")};
        if (soak_) Sample(0, rss.back(), anon.back(), s0);
        for (qint64 left = qint64(seconds_ * 1000); left > 0; left -= every) {
            Walking(int(std::min<qint64>(left, every)));
            const double now = RssMb(program_.processId());
            r_.rssLo = std::min(r_.rssLo, now);
            r_.rssHi = std::max(r_.rssHi, now);
            minutes.push_back(double(wall.elapsed()) / 60000);
            rss.push_back(now);
            anon.push_back(RssMb(pid, "RssAnon:"));
            if (soak_) Sample(minutes.back(), now, anon.back(), ReadStats(stats_));
        }
        if (soak_) {
            // The whole run, and its second half: memory that levels off has
            // a second half flatter than the whole.
            const long half = long(minutes.size() / 2);
            const std::vector<double> m2(minutes.begin() + half, minutes.end());
            for (const auto& [name, y] : {std::pair{"RSS", &rss}, std::pair{"anonymous", &anon}}) {
                const std::vector<double> y2(y->begin() + half, y->end());
                std::printf("   %s slope %.2f MB/h over %.0f min, %.2f MB/h over the second half\n",
                            name, 60 * Slope(minutes, *y), minutes.back(), 60 * Slope(m2, y2));
            }
            std::fflush(stdout);
        }
        r_.load1 = LoadAverage();
        const double cpu1 = bench::ProcessCpuSeconds(program_.processId());
        const double wake1 = bench::ProcessWakeups(program_.processId());
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        r_.rss1 = RssMb(program_.processId());
        const Stats s1 = ReadStats(stats_);
        if (cpu0 < 0 || cpu1 < 0 || wake0 < 0 || wake1 < 0 || !s0.ok || !s1.ok || s1.up <= s0.up)
            return Fail(QStringLiteral("the program ended"));
        r_.cpuPct = 100.0 * (cpu1 - cpu0) / elapsed;
        r_.wakeupsPerS = (wake1 - wake0) / elapsed;
        const double span = s1.up - s0.up;
        r_.framesPerS = double(s1.frames - s0.frames) / span;
        r_.ticksPerS = double(s1.ticks - s0.ticks) / span;
        const GapHistogram g = s1.gaps.Since(s0.gaps);
        r_.p50 = g.PercentileMs(50);
        r_.p99 = g.PercentileMs(99);
        r_.max = g.MaxMs();
        if (s1.page != QLatin1String(c_.page)) r_.note = QStringLiteral("page left: ") + s1.page;

        // Every packet of the run: the simulator stops, the line drains, and
        // the program's next file has them all.
        sim_.write("silent\n");
        const QString counts = WaitLine(QStringLiteral("^silent sent="), 10000);
        if (counts.isEmpty()) return Fail(QStringLiteral("no counts from the simulator"));
        Wait(2500);
        const Stats last = ReadStats(stats_);
        for (int t = 0; t < 8; ++t) {
            const auto m = QRegularExpression(QStringLiteral(" t%1=(\\d+)").arg(t)).match(counts);
            r_.sent += m.captured(1).toULongLong();
            r_.decoded += last.packets[t];
        }
        r_.done = true;
        Stop();
        return r_;
    }

    ~Run() { Stop(); }

private:
    static void Sample(double minute, double rss, double anon, const Stats& s) {
        qulonglong decoded = 0;
        for (qulonglong p : s.packets)
            decoded += p;
        std::printf("   soak %6.1f min  RSS %.2f MB (anonymous %.2f)  heap used %.2f free %.2f MB"
                    "  decoded %llu\n",
                    minute, rss, anon, s.heapUsed, s.heapFree, decoded);
        std::fflush(stdout);
    }

    Result Fail(const QString& why) {
        r_.note = why;
        Stop();
        return r_;
    }

    void Stop() {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            if (!program_.waitForFinished(5000)) program_.kill();
            program_.waitForFinished(2000);
        }
        if (sim_.state() != QProcess::NotRunning) {
            sim_.write("quit\n");
            if (!sim_.waitForFinished(5000)) sim_.kill();
            sim_.waitForFinished(2000);
        }
    }

    bool StartSim() {
        link_ = dir_.filePath(QStringLiteral("ttyBENCH"));
        QObject::connect(&sim_, &QProcess::readyReadStandardOutput, &sim_, [this] {
            while (sim_.canReadLine())
                lines_.append(QString::fromLatin1(sim_.readLine()).trimmed());
        });
        sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim_.start(bin_ + QStringLiteral("/detector-sim"),
                   {link_, QStringLiteral("--rate"), QString::fromLatin1(c_.rate),
                    QStringLiteral("--silent"), QStringLiteral("--seed"), QStringLiteral("1")});
        return sim_.waitForStarted(10000) && !WaitLine(QStringLiteral("^ready "), 10000).isEmpty();
    }

    bool StartProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("BT_STATS"), stats_);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program_.setProcessEnvironment(env);
        program_.setWorkingDirectory(dir_.path());
        program_.setStandardOutputFile(dir_.filePath(QStringLiteral("program.out")));
        program_.setStandardErrorFile(dir_.filePath(QStringLiteral("program.out")));
        const int from = int(lines_.size());
        program_.start(bin_ + QStringLiteral("/BelanorTunerEU"), {QStringLiteral("--port"), link_});
        if (!program_.waitForStarted(10000)) return false;
        if (WaitLine(QStringLiteral("^client open"), 15000, from).isEmpty()) return false;
        Wait(500); // the port is set up before the first byte
        return true;
    }

    QString WaitLine(const QString& pattern, int ms, int from = -1) {
        const QRegularExpression re(pattern);
        if (from < 0) from = int(lines_.size());
        QString hit;
        Wait(ms, [&] {
            for (int i = from; i < lines_.size(); ++i)
                if (re.match(lines_.at(i)).hasMatch()) {
                    hit = lines_.at(i);
                    return true;
                }
            return sim_.state() == QProcess::NotRunning;
        });
        return hit;
    }

    bool Say(const char* command) {
        const int from = int(lines_.size());
        sim_.write(QByteArray(command) + '\n');
        return !WaitLine(QStringLiteral("^ok"), 5000, from).isEmpty();
    }

    bool WaitStats(const std::function<bool(const Stats&)>& ok, int ms) {
        bool hit = false;
        Wait(ms, [&] {
            const Stats s = ReadStats(stats_);
            hit = s.ok && ok(s);
            return hit || program_.state() == QProcess::NotRunning;
        });
        return hit;
    }

    bool Xdotool(const QStringList& args, QString* out = nullptr) {
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        x.setProcessEnvironment(env);
        x.start(QStringLiteral("xdotool"), args);
        if (!x.waitForFinished(15000) || x.exitCode() != 0) return false;
        if (out) *out = QString::fromLatin1(x.readAllStandardOutput()).trimmed();
        return true;
    }

    bool Key(const char* key) {
        return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_}) &&
               Xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
    }

    // The page, and on the Settings page the time window, by the keys.
    bool Arrange() {
        QString found;
        if (!Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(program_.processId())},
                     &found))
            return false;
        window_ = found.split(QLatin1Char('\n')).last();
        if (c_.big && !Xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window_,
                                QStringLiteral("1920"), QStringLiteral("1080")}))
            return false;
        const QString page = QString::fromLatin1(c_.page);
        if (!Key(page == QLatin1String("about") ? "F1" : "F3")) return false;
        if (!WaitStats([&](const Stats& s) { return s.page == page; }, 5000)) return false;
        if (page != QLatin1String("settings")) return true;
        for (int i = 0; i < 10; ++i) {
            const Stats s = ReadStats(stats_);
            if (s.oscSeconds == c_.window) return true;
            const int before = s.oscSeconds;
            if (!Key(s.oscSeconds < c_.window ? "ctrl+q" : "ctrl+w")) return false;
            WaitStats([&](const Stats& n) { return n.oscSeconds != before; }, 3000);
        }
        return false;
    }

    // Waits while the simulator's intruder walks through the zone every walk_ s.
    void Walking(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (c_.stallMs > 0 && (!stallClock_.isValid() || stallClock_.elapsed() >= 5000)) {
                // The tick comes that much late; the bytes wait in the line.
                stallClock_.start();
                ::kill(pid_t(program_.processId()), SIGSTOP);
                QThread::msleep(c_.stallMs);
                ::kill(pid_t(program_.processId()), SIGCONT);
            }
            if (!walkClock_.isValid() || walkClock_.elapsed() >= walk_ * 1000LL) {
                walkClock_.start();
                sim_.write("walk\n");
            }
            const qint64 left = ms - t.elapsed();
            Wait(int(std::min<qint64>(left, 200)));
        }
    }

    const Config& c_;
    QString bin_, display_;
    double seconds_;
    int walk_;
    bool fill_;
    bool soak_;
    QTemporaryDir dir_;
    QString stats_, link_, window_;
    QProcess sim_, program_;
    QStringList lines_;
    QElapsedTimer walkClock_, stallClock_;
    Result r_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double seconds = 60;
    int soakMinutes = 0;
    int walk = 12;
    bool fill = true;
    QStringList only;
    QString display;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        auto next = [&] { return i + 1 < args.size() ? args.at(++i) : QString(); };
        if (a == QLatin1String("--seconds"))
            seconds = next().toDouble();
        else if (a == QLatin1String("--soak"))
            soakMinutes = next().toInt();
        else if (a == QLatin1String("--only"))
            only = next().split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--walk"))
            walk = next().toInt();
        else if (a == QLatin1String("--no-fill"))
            fill = false;
        else if (a == QLatin1String("--display"))
            display = next();
        else if (a == QLatin1String("--help")) {
            std::printf("usage: bench_app [--seconds N (default 60)] [--only NAME,...]\n"
                        "                 [--walk SECONDS (default 12)] [--no-fill]"
                        " [--display :N (default: an Xvfb of its own)]\n"
                        "                 [--soak MINUTES: settings16-full (or --only) for"
                        " MINUTES, memory every minute]\n"
                        "runs:");
            for (const Config& c : kConfigs)
                std::printf(" %s", c.name);
            std::printf("\n");
            return 0;
        } else {
            std::fprintf(stderr, "bench_app: unknown option %s\n", qPrintable(a));
            return 2;
        }
    }
    if (seconds <= 0) seconds = 60;
    if (walk <= 0) walk = 12;
    if (soakMinutes > 0) {
        seconds = soakMinutes * 60.0;
        if (only.isEmpty()) only = QStringList{QStringLiteral("settings16-full")};
    }

    const QString bin = QCoreApplication::applicationDirPath();
    for (const char* prog : {"BelanorTunerEU", "detector-sim"})
        if (!QFile::exists(bin + QLatin1Char('/') + QLatin1String(prog))) {
            std::fprintf(stderr, "bench_app: %s missing beside it\n", prog);
            return 2;
        }
    if (QProcess::execute(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("command -v xdotool >/dev/null")}) != 0) {
        std::fprintf(stderr, "bench_app: xdotool is needed to press the program's keys\n");
        return 2;
    }

    QProcess xvfb;
    if (display.isEmpty()) {
        // The server picks a free display and says which on the descriptor.
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        Wait(10000, [&] {
            number += xvfb.readAllStandardOutput();
            return number.contains('\n') || xvfb.state() == QProcess::NotRunning;
        });
        if (!number.contains('\n')) {
            std::fprintf(stderr, "bench_app: Xvfb did not start\n");
            return 2;
        }
        display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }

    std::printf("The program on the simulator, byte-paced through a pty, on X display %s;\n"
                "%.0f s measured per run after the window filled, a walk test every %d s;\n"
                "%d processors, load %.1f (load: the higher 1-minute average, start or end).\n",
                qPrintable(display), seconds, walk, QThread::idealThreadCount(), LoadAverage());
    std::fflush(stdout);
    std::vector<Result> results;
    bool lost = false, failed = false;
    for (const Config& c : kConfigs) {
        if (!only.isEmpty() && !only.contains(QLatin1String(c.name))) continue;
        std::printf("== %s ...\n", c.name);
        std::fflush(stdout);
        Run run(c, bin, display, seconds, walk, fill, soakMinutes > 0);
        const Result r = run.Go();
        results.push_back(r);
        if (!r.done) {
            failed = true;
            std::printf("   failed: %s\n", qPrintable(r.note));
            continue;
        }
        lost |= r.sent != r.decoded;
        std::printf("   CPU %.1f %%  wake-ups %.0f/s  RSS %.1f -> %.1f MB (%.1f .. %.1f)  frames "
                    "%.1f/s  ticks %.0f/s  "
                    "tick gap p50 %.2f p99 %.2f max %.2f ms  packets %llu sent, %llu decoded  "
                    "load %.1f -> %.1f %s\n",
                    r.cpuPct, r.wakeupsPerS, r.rss0, r.rss1, r.rssLo, r.rssHi, r.framesPerS,
                    r.ticksPerS, r.p50, r.p99, r.max, r.sent, r.decoded, r.load0, r.load1,
                    qPrintable(r.note));
        std::fflush(stdout);
    }

    std::printf(
        "\n| run | CPU, %% of one core | wake-ups/s | RSS MB | frames/s | ticks/s | tick "
        "gap p50 / p99 / "
        "max, ms | packets sent / decoded | load |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Result& r : results) {
        if (!r.done) {
            std::printf("| %s | failed: %s | | | | | | | |\n", qPrintable(r.name),
                        qPrintable(r.note));
            continue;
        }
        std::printf(
            "| %s | %.1f | %.0f | %.1f | %.1f | %.0f | %.2f / %.2f / %.2f | %llu / %llu | %.1f |\n",
            qPrintable(r.name), r.cpuPct, r.wakeupsPerS, r.rss1, r.framesPerS, r.ticksPerS, r.p50,
            r.p99, r.max, r.sent, r.decoded, std::max(r.load0, r.load1));
    }
    std::fflush(stdout);
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return failed ? 2 : lost ? 1 : 0;
}
