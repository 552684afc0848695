#include "RunStats.h"
#include <gtest/gtest.h>

namespace {

// Intervals of both bin widths and past the last bin: percentiles, the
// largest interval and what was added between two snapshots survive the
// file's text form.
TEST(GapHistogram, PercentilesAndMaxOfSnapshotsThroughTheirText) {
    GapHistogram h;
    for (int i = 0; i < 980; ++i)
        h.Add(1003); // 1.003 ms: the bin up to 1.01
    for (int i = 0; i < 15; ++i)
        h.Add(2995); // up to 3.00
    for (int i = 0; i < 5; ++i)
        h.Add(47200); // 47.2 ms: the coarse bin up to 48
    EXPECT_EQ(h.Count(), 1000u);
    EXPECT_DOUBLE_EQ(h.PercentileMs(50), 1.01);
    EXPECT_DOUBLE_EQ(h.PercentileMs(98), 1.01);
    EXPECT_DOUBLE_EQ(h.PercentileMs(99), 3.0);
    EXPECT_DOUBLE_EQ(h.PercentileMs(100), 48);
    EXPECT_DOUBLE_EQ(h.MaxMs(), 48);

    const GapHistogram before = GapHistogram::FromText(h.Text());
    EXPECT_EQ(before.Text(), h.Text());
    h.Add(9999);      // the last fine bin
    h.Add(10000);     // the first coarse one
    h.Add(5'000'000); // five seconds: the overflow
    const GapHistogram after = GapHistogram::FromText(h.Text()).Since(before);
    EXPECT_EQ(after.Count(), 3u);
    EXPECT_DOUBLE_EQ(after.PercentileMs(33), 10.0);
    EXPECT_DOUBLE_EQ(after.PercentileMs(66), 11.0);
    EXPECT_GT(after.MaxMs(), 1000);
    EXPECT_EQ(GapHistogram().MaxMs(), 0);
    EXPECT_EQ(GapHistogram().PercentileMs(99), 0);
}

TEST(RunStats, OnlyWithAFileNamed) {
    qunsetenv("BT_STATS");
    EXPECT_EQ(RunStats::FromEnvironment(), nullptr);
    qputenv("BT_STATS", "");
    EXPECT_EQ(RunStats::FromEnvironment(), nullptr);
    qputenv("BT_STATS", "stats.txt");
    EXPECT_NE(RunStats::FromEnvironment(), nullptr);
    qunsetenv("BT_STATS");
}

} // namespace
