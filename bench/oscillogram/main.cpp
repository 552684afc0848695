// The Settings page under a streaming detector, in real time: a paced byte
// stream of 117 cycles a second goes through the real poll cycle (1-ms
// precise timer), the page's UpdateOscillogram and the coalesced chart on the
// offscreen platform. Reports the chart's frame time (thinning, plot, paint),
// the process's CPU share of one core and how regularly the poll tick ran.
//
// The window is filled first through UpdateOscillogram itself (the point
// clock set back by one window), so the 128-s window is measured full
// without waiting two minutes. Measured seconds: BT_BENCH_SECONDS (default 10).
//
// BM_RecordWhileStreaming saves a commissioning record every second meanwhile
// (Ctrl+E's work): how long the window thread is held building it, how long
// the writer's thread takes, and the poll tick's gaps around it.
#include "CommissionRecord.h"
#include "FactoryTables.h"
#include "FakeShell.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "RangePage.h"
#include "RecordReport.h"
#include "SerialChannel.h"
#include "TestSupport.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kCyclesPerSec = 117;
constexpr double kByteSeconds = 10.0 / 57600; // 8N1 at 57600 baud
constexpr int kPacketsPerCycle = 8;
constexpr int kCycleBytes = 4 * kPacketsPerCycle;

// The detector's words for cycle c: a walk test with a crossing now and then
// and a short alarm every 12 s.
struct Walk {
    static unsigned Sig(long c) {
        const double t = double(c) / kCyclesPerSec;
        double s = 512 + 20 * std::sin(t * 7.0) + 6 * std::sin(t * 53.0);
        if (std::fmod(t, 6.0) < 1.0) s += 90 * std::sin(t * 9.0); // someone in the zone
        return unsigned(std::lround(s));
    }
    static unsigned State(long c) { return std::fmod(double(c) / kCyclesPerSec, 12.0) > 11.5; }
    static uint16_t Word(long c, unsigned type) {
        if (type == 0) return 1; // type 0 carries nothing, but its check byte must not be 0
        proto_test::Fields f;
        f.sig = Sig(c);
        // The indicators of PL/LL/HL at code 5 (18.75 %, 31.25 %).
        f.pp = f.sig > 608u;
        f.mp = f.sig < 416u;
        f.bp = f.sig < 352u;
        f.aver = 512;
        f.state = State(c);
        f.sensmp = f.senspp = f.sensbp = 5;
        f.dist = 12; // 110 m
        f.reg = 1;   // Special 1
        f.vel_min = 1;
        f.vel_max = 2;
        f.amplif = 0;
        f.dev = 0; // TRSD
        f.prog = 1;
        f.adr = 1;
        f.cs = 1;
        f.pwr = 600;
        f.out = 2;
        return uint16_t(proto_test::Payload(type, f));
    }
};

// Bytes of the stream, each due at its time on the line.
class StreamChannel : public SerialChannel {
public:
    bool OpenPort(const QString&, int) override { return open_ = true; }
    void ClosePort() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int WritePort(const uint8_t*, int length) override { return open_ ? length : 0; }
    int ReadPort(uint8_t* buf, int capacity) override {
        if (!open_ || !buf || capacity < 1) return 0;
        const double now = double(wall_.nsecsElapsed()) / 1e9;
        int n = 0;
        while (n < capacity) {
            const long cycle = next_ / kCycleBytes;
            const int pos = int(next_ % kCycleBytes);
            if (cycle / kCyclesPerSec + pos * kByteSeconds > now) break;
            buf[n++] = Byte(cycle, pos);
            ++next_;
        }
        return n;
    }
    void Start() { wall_.start(); }

private:
    static uint8_t Byte(long cycle, int pos) {
        const unsigned type = unsigned(pos / 4 + 1) & 7u; // 1 ... 7, then 0
        const uint16_t w = Walk::Word(cycle, type);
        const uint8_t h = uint8_t(type << 5 | ((w >> 8) & 0x1F));
        const uint8_t l = uint8_t(w & 0xFF);
        switch (pos % 4) {
        case 0:
            return 0;
        case 1:
            return h;
        case 2:
            return l;
        default:
            return uint8_t(h + l);
        }
    }
    QElapsedTimer wall_;
    long next_ = 0;
    bool open_ = true;
};

class Hooks : public LinkHooks {
public:
    Hooks(FakeShell& shell, RangePage& page, bool showPage)
        : shell_(shell), page_(page), showPage_(showPage) {}
    void ShowSignal() override {
        if (shell_.active == PageId::Range) page_.UpdateOscillogram();
    }
    void ShowState() override {
        page_.CountAlarm();
        shell_.UpdateNote();
    }
    void ShowIdentity() override { page_.ShowIdentityControls(); }
    void OnDetectorFound() override {
        page_.LoadThresholdLists(
            shell_.Tables().RangeListsFromTable(OfferedSensCodes(shell_.Poll().Values.cs())));
        found = true;
        if (!showPage_) return;
        shell_.active = PageId::Range;
        page_.tsRangeShow();
    }
    bool found = false;

private:
    FakeShell& shell_;
    RangePage& page_;
    bool showPage_;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size()))) - 1);
    return v[i];
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Result {
    double wall = 0, cpuPct = 0, frameMedian = 0, frameP99 = 0, frameMax = 0, framesPerSec = 0;
    double pointsPerSec = 0, tickGapP99 = 0, tickGapMax = 0, ticksPerSec = 0;
    int mpp = 0, drawnTrace = 0;
    // With records: window-thread milliseconds per record (snapshot and
    // points), the writer's milliseconds per record, records written.
    std::vector<double> recordBlockedMs, recordWriteMs;
    int recordsFailed = 0;
};

// Saves a record every second while the stream runs, as Ctrl+E would.
class Recorder {
public:
    Recorder(FakeShell& shell, RangePage& page, Result& r) : shell_(shell), page_(page), r_(r) {
        QObject::connect(&writer_, &RecordWriter::Finished, [this](const FileResult& res) {
            r_.recordWriteMs.push_back(double(sinceStart_.nsecsElapsed()) / 1e6);
            if (!res.Ok()) ++r_.recordsFailed;
        });
        timer_.setInterval(1000);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Save(); });
    }
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    bool Idle() const { return !writer_.Busy(); }

private:
    void Save() {
        if (writer_.Busy()) return;
        QElapsedTimer t;
        t.start();
        const RecordInputs in = RecordInputsOf(
            shell_.Poll().Values, shell_.Tables(), page_.Counter().Count(), page_.Counter().Checked,
            QStringLiteral("bench"), QDateTime::currentDateTime());
        RecordReport::Save(writer_, dir_.filePath(QLatin1String(RecordsFolder)), in, *page_.chRange,
                           page_.Oscillogram());
        r_.recordBlockedMs.push_back(double(t.nsecsElapsed()) / 1e6);
        sinceStart_.start();
    }
    FakeShell& shell_;
    RangePage& page_;
    Result& r_;
    QTemporaryDir dir_;
    RecordWriter writer_;
    QTimer timer_;
    QElapsedTimer sinceStart_;
};

// windowSeconds 0: the detector streams while another page is shown (the
// poll cycle's own share, without the oscillogram).
Result Stream(int windowSeconds, double measureSeconds, bool records = false) {
    Result r;
    SystemClock clock;
    StreamChannel channel;
    FakeShell shell(clock, channel);
    shell.active = PageId::About;

    QWidget window;
    window.resize(800, 600);
    auto* page = new RangePage(shell);
    page->SetSelectFilterText(QStringLiteral("200")); // every packet a point: the heaviest case
    auto* row = new QHBoxLayout(&window);
    row->addWidget(page->Controls(), 0, Qt::AlignTop); // the left panel's place
    row->addWidget(page, 1);
    window.show();
    page->InitOscillogram();
    Hooks hooks(shell, *page, windowSeconds > 0);
    shell.Poll().SetHooks(&hooks);

    std::vector<double> tickTimes;
    tickTimes.reserve(size_t(measureSeconds * 1100) + 1000);
    QElapsedTimer wall;
    wall.start();
    bool measuring = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        tick.stop();
        shell.Poll().TimerTimer();
        if (measuring) tickTimes.push_back(double(wall.nsecsElapsed()) / 1e6);
        tick.start();
    });
    channel.Start();
    tick.start();
    for (int i = 0; i < 200 && !hooks.found; ++i)
        RunFor(10);

    const int slower = windowSeconds == 128 ? 3 : 0;
    for (int i = 0; i < slower; ++i)
        page->sbBottomAxisSlowClick();
    // Fill the window through the page's own path.
    const int mpp = page->Oscillogram().MaxPointsPerPage;
    DetectorValues& v = shell.Poll().Values;
    shell.SetOscPointTime(clock.Now() - double(mpp) / kSecondsPerDay / shell.CountsPerSec());
    const uint16_t saved = v.word[1];
    for (int i = 0; i < mpp; ++i) {
        v.word[1] = Walk::Word(i, 1);
        page->UpdateOscillogram();
    }
    v.word[1] = saved;
    shell.SetOscPointTime(clock.Now());
    RunFor(300); // settle

    std::unique_ptr<Recorder> recorder;
    if (records) recorder = std::make_unique<Recorder>(shell, *page, r);
    page->chRange->TimeFrames(true);
    const int points0 = page->Oscillogram().OscPointCount;
    const double cpu0 = CpuSeconds();
    const qint64 wall0 = wall.nsecsElapsed();
    measuring = true;
    if (recorder) recorder->Start();
    RunFor(int(measureSeconds * 1000));
    measuring = false;
    if (recorder) {
        recorder->Stop();
        for (int i = 0; i < 500 && !recorder->Idle(); ++i)
            RunFor(10);
    }
    const double w = double(wall.nsecsElapsed() - wall0) / 1e9;
    const double cpu = CpuSeconds() - cpu0;
    tick.stop();

    r.wall = w;
    r.cpuPct = 100.0 * cpu / w;
    const std::vector<double>& f = page->chRange->FrameTimes();
    r.frameMedian = Percentile(f, 0.5);
    r.frameP99 = Percentile(f, 0.99);
    r.frameMax = f.empty() ? 0 : *std::max_element(f.begin(), f.end());
    r.framesPerSec = double(f.size()) / w;
    r.pointsPerSec = double(page->Oscillogram().OscPointCount - points0) / w;
    std::vector<double> gaps;
    for (size_t i = 1; i < tickTimes.size(); ++i)
        gaps.push_back(tickTimes[i] - tickTimes[i - 1]);
    r.tickGapP99 = Percentile(gaps, 0.99);
    r.tickGapMax = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
    r.ticksPerSec = double(tickTimes.size()) / w;
    r.mpp = page->Oscillogram().MaxPointsPerPage;
    r.drawnTrace = page->chRange->Graph(OscillogramModel::SerSignal)->dataCount();
    shell.Poll().SetHooks(nullptr);
    return r;
}

double MeasureSeconds() {
    bool ok = false;
    const double s = qEnvironmentVariable("BT_BENCH_SECONDS").toDouble(&ok);
    return ok && s > 0 ? s : 10.0;
}

void BM_SettingsPageStreaming(benchmark::State& state) {
    const int window = int(state.range(0));
    Result r;
    for (auto _ : state) {
        r = Stream(window, MeasureSeconds());
        state.SetIterationTime(r.wall);
    }
    state.counters["cpu_pct"] = r.cpuPct;
    state.counters["frame_med_ms"] = r.frameMedian;
    state.counters["frame_p99_ms"] = r.frameP99;
    state.counters["frame_max_ms"] = r.frameMax;
    state.counters["frames_per_s"] = r.framesPerSec;
    state.counters["points_per_s"] = r.pointsPerSec;
    state.counters["ticks_per_s"] = r.ticksPerSec;
    state.counters["tick_gap_p99_ms"] = r.tickGapP99;
    state.counters["tick_gap_max_ms"] = r.tickGapMax;
    state.counters["window_points"] = r.mpp;
    state.counters["drawn_trace_pts"] = r.drawnTrace;
}
void BM_RecordWhileStreaming(benchmark::State& state) {
    const int window = int(state.range(0));
    Result r;
    for (auto _ : state) {
        r = Stream(window, MeasureSeconds(), true);
        state.SetIterationTime(r.wall);
    }
    const auto& b = r.recordBlockedMs;
    state.counters["records"] = double(b.size());
    state.counters["records_failed"] = r.recordsFailed;
    state.counters["window_thread_med_ms"] = Percentile(b, 0.5);
    state.counters["window_thread_max_ms"] = b.empty() ? 0 : *std::max_element(b.begin(), b.end());
    state.counters["writer_med_ms"] = Percentile(r.recordWriteMs, 0.5);
    state.counters["tick_gap_p99_ms"] = r.tickGapP99;
    state.counters["tick_gap_max_ms"] = r.tickGapMax;
    state.counters["ticks_per_s"] = r.ticksPerSec;
    state.counters["points_per_s"] = r.pointsPerSec;
    state.counters["window_points"] = r.mpp;
}
BENCHMARK(BM_RecordWhileStreaming)
    ->ArgName("window_s")
    ->Arg(16)
    ->Arg(128)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_SettingsPageStreaming)
    ->ArgName("window_s")
    ->Arg(0)
    ->Arg(16)
    ->Arg(128)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// One frame of a full window alone, as fast as it goes: a new point, the
// thinning, the plot and the paint.
void BM_Frame(benchmark::State& state) {
    ManualClock clock;
    StreamChannel channel;
    channel.ClosePort(); // no stream: points come from the loop
    FakeShell shell(clock, channel);
    shell.active = PageId::Range;
    QWidget window;
    window.resize(800, 600);
    auto* page = new RangePage(shell);
    page->SetSelectFilterText(QStringLiteral("200"));
    auto* row = new QHBoxLayout(&window);
    row->addWidget(page->Controls(), 0, Qt::AlignTop);
    row->addWidget(page, 1);
    window.show();
    QCoreApplication::processEvents();
    page->InitOscillogram();
    DetectorValues& v = shell.Poll().Values;
    for (unsigned t = 1; t < 8; ++t)
        v.word[t] = Walk::Word(0, t);
    page->LoadThresholdLists(shell.Tables().RangeListsFromTable(32));
    page->ShowIdentityControls();
    page->tsRangeShow();
    for (int s = 16; s < int(state.range(0)); s *= 2)
        page->sbBottomAxisSlowClick();
    long c = 0;
    auto point = [&] {
        v.word[1] = Walk::Word(c++, 1);
        clock.AdvanceSeconds(0.01);
        page->UpdateOscillogram();
    };
    for (int i = 0; i < page->Oscillogram().MaxPointsPerPage + 10; ++i)
        point();
    double pointsNs = 0, drawNs = 0, paintNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        for (int i = 0; i < 4; ++i)
            point(); // about one frame's worth
        pointsNs += double(t.nsecsElapsed());
        t.start();
        page->chRange->DrawFrame();
        drawNs += double(t.nsecsElapsed());
        t.start();
        page->chRange->repaint();
        paintNs += double(t.nsecsElapsed());
    }
    const double n = double(state.iterations()) * 1e6;
    state.counters["points_ms"] = pointsNs / n;
    state.counters["draw_ms"] = drawNs / n;
    state.counters["paint_ms"] = paintNs / n;
    state.counters["drawn_trace_pts"] =
        page->chRange->Graph(OscillogramModel::SerSignal)->dataCount();
}
BENCHMARK(BM_Frame)->ArgName("window_s")->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
