#include "RunStats.h"
#include "SafeFile.h"
#include <QStringList>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int GapHistogram::BinOf(int64_t micros) {
    if (micros < 0) micros = 0;
    if (micros < 10 * FineBins) return int(micros / 10);
    const int64_t coarse = (micros - 10 * FineBins) / 1000;
    return coarse < CoarseBins ? FineBins + int(coarse) : Bins - 1;
}

double GapHistogram::UpperMs(int bin) {
    if (bin < FineBins) return (bin + 1) * 0.01;
    return 10.0 + (bin - FineBins + 1);
}

void GapHistogram::Add(int64_t micros) {
    ++counts_[size_t(BinOf(micros))];
}

uint64_t GapHistogram::Count() const {
    uint64_t n = 0;
    for (uint64_t c : counts_)
        n += c;
    return n;
}

double GapHistogram::PercentileMs(double p) const {
    const uint64_t n = Count();
    if (n == 0) return 0;
    // The smallest bin with at least p percent of the intervals at or below it.
    const double want = p / 100.0 * double(n);
    uint64_t below = 0;
    for (int b = 0; b < Bins; ++b) {
        below += counts_[size_t(b)];
        if (double(below) >= want && below > 0) return UpperMs(b);
    }
    return UpperMs(Bins - 1);
}

double GapHistogram::MaxMs() const {
    for (int b = Bins - 1; b >= 0; --b)
        if (counts_[size_t(b)]) return UpperMs(b);
    return 0;
}

GapHistogram GapHistogram::Since(const GapHistogram& earlier) const {
    GapHistogram h;
    for (int b = 0; b < Bins; ++b) {
        const uint64_t a = counts_[size_t(b)], e = earlier.counts_[size_t(b)];
        h.counts_[size_t(b)] = a > e ? a - e : 0;
    }
    return h;
}

QString GapHistogram::Text() const {
    QString s;
    for (int b = 0; b < Bins; ++b) {
        if (!counts_[size_t(b)]) continue;
        if (!s.isEmpty()) s += QLatin1Char(' ');
        // Integer microseconds: no decimal separator, whatever the locale.
        s += QString::number(qlonglong(UpperMs(b) * 1000 + 0.5)) + QLatin1Char(':') +
             QString::number(qulonglong(counts_[size_t(b)]));
    }
    return s;
}

GapHistogram GapHistogram::FromText(const QString& text) {
    GapHistogram h;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int colon = int(item.indexOf(QLatin1Char(':')));
        if (colon <= 0) continue;
        bool okEdge = false, okCount = false;
        const qlonglong edge = item.left(colon).toLongLong(&okEdge);
        const qulonglong count = item.mid(colon + 1).toULongLong(&okCount);
        // The edge is just past its bin.
        if (okEdge && okCount && edge > 0) h.counts_[size_t(BinOf(edge - 1))] += count;
    }
    return h;
}

std::unique_ptr<RunStats> RunStats::FromEnvironment() {
    const char* path = std::getenv("BT_STATS");
    if (!path || !*path) return nullptr;
    return std::make_unique<RunStats>(QString::fromLocal8Bit(path));
}

RunStats::RunStats(QString path) : path_(std::move(path)) {}

bool RunStats::Tick() {
    const Steady::time_point now = Steady::now();
    if (any_)
        gaps_.Add(std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count());
    else
        written_ = now;
    any_ = true;
    last_ = now;
    ++ticks_;
    if (now - written_ < std::chrono::seconds(1)) return false;
    written_ = now;
    return true;
}

void RunStats::Write(const Sample& s) {
    const double up = std::chrono::duration<double>(Steady::now() - start_).count();
    QString text;
    // Microseconds as an integer: the file reads the same in every locale.
    text += QStringLiteral("uptime_us %1\n").arg(qlonglong(up * 1e6));
    text += QStringLiteral("ticks %1\n").arg(qulonglong(ticks_));
    text += QStringLiteral("frames %1\n").arg(qulonglong(s.frames));
    QStringList packets;
    for (uint64_t p : s.packets)
        packets << QString::number(qulonglong(p));
    text += QStringLiteral("packets %1\n").arg(packets.join(QLatin1Char(' ')));
    text += QStringLiteral("page %1\n").arg(s.page);
    text += QStringLiteral("osc_seconds %1\n").arg(s.oscSeconds);
    text += QStringLiteral("link %1\n").arg(s.link);
    text += QStringLiteral("gaps %1\n").arg(gaps_.Text());
#if defined(__GLIBC__)
    // The allocator's view beside the resident size: bytes handed out (heap
    // and mapped blocks) and bytes free inside the heap, which a growing RSS
    // with a flat "in use" puts down to fragmentation, not to a leak.
    const struct mallinfo2 m = mallinfo2();
    text += QStringLiteral("heap_used %1\n").arg(qulonglong(m.uordblks + m.hblkhd));
    text += QStringLiteral("heap_free %1\n").arg(qulonglong(m.fordblks));
#endif
    // Replaced whole, but not synced: a sync's wait on the window thread
    // would show in the tick gaps this file reports, and after a crash the
    // figures are of no use anyway. A refused write is skipped; the next
    // second tries again.
    WriteOptions options;
    options.sync = false;
    (void)ReplaceFile(path_, text.toUtf8(), options);
}
