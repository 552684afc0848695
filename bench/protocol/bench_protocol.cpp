// Cost of the receive side against what the line can deliver: 57600 baud with
// 10 bits per byte is 5760 bytes a second. "line_ratio" is how many such
// lines one core could keep up with (printed as a rate, hence its "/s").
#include "Clock.h"
#include "PacketScanner.h"
#include "PollCycle.h"
#include "SerialChannel.h"
#include "TestSupport.h"
#include "TrafficLog.h"
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr double kLineBytesPerSecond = 5760.0;

// Telemetry as a detector sends it, with a little noise between cycles.
proto_test::Bytes Telemetry(size_t* packets) {
    std::mt19937 rng(11);
    proto_test::Bytes s;
    for (int i = 0; i < 256; ++i) {
        proto_test::AppendRandomCycle(rng, s);
        if (i % 8 == 0) proto_test::AppendGarbage(rng, s, 3, true);
    }
    // Whole cycles and garbage, so the stream can be replayed end to end.
    *packets = proto_test::ReferenceScan(s).packets.size();
    return s;
}

void SetLineCounters(benchmark::State& state, double bytes, double packets) {
    state.SetBytesProcessed(int64_t(bytes));
    state.counters["line_ratio"] =
        benchmark::Counter(bytes / kLineBytesPerSecond, benchmark::Counter::kIsRate);
    state.counters["per_packet"] =
        benchmark::Counter(packets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The scan alone, reads of range(0) bytes.
void BM_Scan(benchmark::State& state) {
    size_t packetsPerPass = 0;
    const proto_test::Bytes stream = Telemetry(&packetsPerPass);
    const size_t chunk = size_t(state.range(0));
    PacketScanner scanner;
    DetectorValues values;
    uint8_t buf[PacketScanner::kMaxRead] = {};
    size_t pos = 0, found = 0;
    double bytes = 0;
    for (auto _ : state) {
        const size_t n = std::min(chunk, stream.size() - pos);
        std::memcpy(buf, stream.data() + pos, n);
        scanner.Scan(buf, int(n), values, nullptr, [&](unsigned) { ++found; });
        pos = pos + n == stream.size() ? 0 : pos + n;
        bytes += double(n);
    }
    benchmark::DoNotOptimize(found);
    SetLineCounters(state, bytes, double(found));
}
BENCHMARK(BM_Scan)->Arg(1)->Arg(6)->Arg(100);

// Replays the telemetry in slices of a fixed size, endlessly.
class ReplayChannel final : public SerialChannel {
public:
    ReplayChannel(const proto_test::Bytes& s, size_t slice) : stream_(s), slice_(slice) {}
    bool OpenPort(const QString&, int) override { return true; }
    void ClosePort() override {}
    int ReadPort(uint8_t* buf, int capacity) override {
        const size_t n = std::min({slice_, size_t(capacity), stream_.size() - pos_});
        std::memcpy(buf, stream_.data() + pos_, n);
        pos_ = pos_ + n == stream_.size() ? 0 : pos_ + n;
        delivered += double(n);
        return int(n);
    }
    int WritePort(const uint8_t*, int length) override { return length; }
    bool IsOpen() const override { return true; }
    double delivered = 0;

private:
    const proto_test::Bytes& stream_;
    size_t slice_;
    size_t pos_ = 0;
};

// One tick of the whole receive path: read, scan, handler, confirmation
// checks, cycle check and re-arm, and the send it allows. A command the
// detector never confirms keeps the send side busy every cycle.
void BM_ReceivePath(benchmark::State& state) {
    size_t packetsPerPass = 0;
    const proto_test::Bytes stream = Telemetry(&packetsPerPass);
    ReplayChannel channel(stream, size_t(state.range(0)));
    ManualClock clock;
    TrafficLog log(clock, QString()); // off
    PollCycle cycle(channel, clock, log);
    cycle.QueueSensCmd(31, 31, 3);
    for (auto _ : state) {
        clock.AdvanceSeconds(0.001);
        cycle.TimerTimer();
    }
    benchmark::DoNotOptimize(cycle.Values.word[1]);
    state.counters["detector_found"] = cycle.DeviceState() != EDevNone;
    SetLineCounters(state, channel.delivered,
                    channel.delivered * double(packetsPerPass) / double(stream.size()));
}
BENCHMARK(BM_ReceivePath)->Arg(6)->Arg(100);

} // namespace

BENCHMARK_MAIN();
