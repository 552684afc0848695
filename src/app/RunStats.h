#pragma once
// A measuring aid for benchmarks of the whole program: with BT_STATS=<file>
// in the environment the window writes its tick, frame and packet counts and
// the spread of the interval between ticks (and, with glibc, the allocator's
// bytes in use and free) to that file once a second (replaced whole through
// ReplaceFile, so a reader never sees half of it). Without it nothing is
// created and the tick only tests a null pointer.
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// Intervals between ticks, counted in bins: 10 us wide below 10 ms, 1 ms
// wide up to 1 s, and one bin for longer ones. Two snapshots of a growing
// histogram give the one of the time between them.
class GapHistogram {
public:
    static constexpr int FineBins = 1000;  // 0 .. 10 ms
    static constexpr int CoarseBins = 990; // 10 ms .. 1 s
    static constexpr int Bins = FineBins + CoarseBins + 1;

    void Add(int64_t micros);
    uint64_t Count() const;
    // The upper edge of the bin holding the p-th percentile, in ms; 0 when
    // empty, and above 1000 for the overflow bin.
    double PercentileMs(double p) const;
    // The upper edge of the highest bin in use, in ms.
    double MaxMs() const;
    // What was added after `earlier` (a snapshot of this histogram).
    GapHistogram Since(const GapHistogram& earlier) const;

    // "upper_edge_us:count" for each bin in use, separated by blanks.
    QString Text() const;
    static GapHistogram FromText(const QString& text);

private:
    static int BinOf(int64_t micros);
    static double UpperMs(int bin);
    std::vector<uint64_t> counts_ = std::vector<uint64_t>(Bins, 0);
};

class RunStats {
public:
    // From BT_STATS; null when it is unset or empty.
    static std::unique_ptr<RunStats> FromEnvironment();
    explicit RunStats(QString path);

    // At the start of a tick: true when the file is due (once a second).
    bool Tick();

    struct Sample {
        uint64_t frames = 0;      // oscillogram frames drawn
        uint64_t packets[8] = {}; // valid packets decoded, per type
        QString page;             // the page shown
        int oscSeconds = 0;       // the oscillogram's time window
        QString link;             // none, detect or work
    };
    void Write(const Sample& s);

private:
    using Steady = std::chrono::steady_clock;
    QString path_;
    Steady::time_point start_ = Steady::now(), last_, written_;
    bool any_ = false;
    uint64_t ticks_ = 0;
    GapHistogram gaps_;
};
