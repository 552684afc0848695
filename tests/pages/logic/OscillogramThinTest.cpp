/*
 * Checks how long point series are cut down to what the pixels can show, by working out the wanted
 * picture separately with maps and sets. A trace keeps the lowest and highest value of each pixel
 * column, marks keep one point per drawn position, and bars one per X. The cache test then moves a
 * window over growing series and compares the cache, after each update, with the plain functions
 * run on the whole series. The inputs are ordered by X throughout.
 */
#include "OscillogramThin.h"
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace {

// X counts up from 0 as in the chart, and the fixed seed repeats the same values, so a failure can
// be run again.
std::deque<OscPoint> Noise(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> y(-50, 50);
    std::deque<OscPoint> d;
    for (int i = 0; i < n; ++i)
        d.push_back({double(i), y(rng)});
    return d;
}

// Per pixel column: the lowest and highest value.
struct Column {
    // Start values far outside the test data, so the first point in a column sets both.
    double lo = 1e300, hi = -1e300;
};
std::map<int, Column> Columns(const std::vector<OscPoint>& pts, PixelMap px) {
    std::map<int, Column> cols;
    for (const OscPoint& p : pts) {
        // floor rather than a plain cast, which would put -0.5 and 0.5 into the same column.
        Column& c = cols[int(std::floor(px(p.x)))];
        c.lo = std::min(c.lo, p.y);
        c.hi = std::max(c.hi, p.y);
    }
    return cols;
}

TEST(OscThin, TraceKeepsEachColumnsExtremes) {
    struct Row {
        int points;
        double pixels;
    };
    const Row rows[] = {{14960, 591}, {1870, 591}, {300, 591}, {5, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.points);
        const auto in = Noise(r.points, unsigned(r.points));
        const PixelMap px{-3.5, double(r.points), r.pixels, 30.25};
        std::vector<OscPoint> out;
        ThinTrace(in, px, out);
        const std::vector<OscPoint> all(in.begin(), in.end());
        const auto want = Columns(all, px);
        const auto got = Columns(out, px);
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [col, w] : want) {
            const Column& g = got.at(col);
            EXPECT_EQ(g.lo, w.lo);
            EXPECT_EQ(g.hi, w.hi);
        }
        // At most one low and one high per column; a column with a single value needs only one
        // point.
        EXPECT_LE(out.size(), 2 * want.size());
        EXPECT_TRUE(std::is_sorted(out.begin(), out.end(),
                                   [](const OscPoint& a, const OscPoint& b) { return a.x < b.x; }));
        // Only the first row is dense enough, 14960 against 5910. Two points for each of about 591
        // columns is some 1180, well below the limit of 3740.
        if (r.points >= 10 * r.pixels) {
            EXPECT_LT(out.size(), in.size() / 4);
        }
    }
}

TEST(OscThin, SparseOrFlatColumnsKeepTheirPoints) {
    // Five pixels per point: nothing to thin. A flat stretch of one column: one point.
    std::deque<OscPoint> sparse;
    for (int i = 0; i < 116; ++i)
        sparse.push_back({double(i), double(i % 7)});
    std::vector<OscPoint> out;
    ThinTrace(sparse, PixelMap{0, 116, 580, 0}, out);
    EXPECT_EQ(out.size(), sparse.size());
    std::deque<OscPoint> flat;
    for (int i = 0; i < 100; ++i)
        flat.push_back({double(i), 0.0});
    // out still holds the 116 points from above, so a size of 1 also shows that old content is
    // replaced.
    ThinTrace(flat, PixelMap{0, 100, 1, 0}, out);
    ASSERT_EQ(out.size(), 1u);
}

TEST(OscThin, MarksKeepEveryDrawnPosition) {
    // Two threshold levels in one series, as when the code changes mid-window,
    // plus an excess series that is sparse.
    std::deque<OscPoint> in;
    // Points on either side of 9000 can share a pixel column, but their levels differ in Y, so
    // both positions have to survive.
    for (int i = 0; i < 14960; ++i)
        in.push_back({double(i), i < 9000 ? 39.0625 : 23.4375});
    in.push_back({14960.0, 23.4375});
    const PixelMap px{0, 15110, 591, 30};
    const PixelMap py{-57, 100, 250, 300, true};
    for (int halfW : {1, 3}) {
        std::vector<OscPoint> out;
        ThinMarks(in, px, py, halfW, 1, out);
        std::set<std::pair<int, int>> want, got;
        // The rounded left and top corner of a mark 2 x halfW + 1 wide and 3 high. Marks with the
        // same corner cover the same pixels, so one of them is enough.
        for (const OscPoint& p : in)
            want.insert({qRound(px(p.x) - (2 * halfW + 1) * 0.5), qRound(py(p.y) - 1.5)});
        for (const OscPoint& p : out)
            got.insert({qRound(px(p.x) - (2 * halfW + 1) * 0.5), qRound(py(p.y) - 1.5)});
        EXPECT_EQ(got, want);
        EXPECT_EQ(out.size(), want.size()); // and nothing twice
        EXPECT_LT(out.size(), 700u);
    }
}

// Neighbours are five pixels apart, so each mark has a position of its own and must stay, even
// where wide marks overlap.
TEST(OscThin, MarksAtFewPointsAreAllKept) {
    std::deque<OscPoint> in;
    for (int i = 0; i < 116; ++i)
        in.push_back({double(i), 10.0 + (i % 3)});
    std::vector<OscPoint> out;
    ThinMarks(in, PixelMap{0, 116, 580, 0}, PixelMap{-20, 40, 300, 299, true}, 3, 5, out);
    EXPECT_EQ(out.size(), in.size());
}

// Only X counts for a bar: 500 at 7, three at 8 and one at 900 come down to three.
TEST(OscThin, BarsOnePerX) {
    std::deque<OscPoint> in;
    for (int i = 0; i < 500; ++i)
        in.push_back({7, 350});
    for (int i = 0; i < 3; ++i)
        in.push_back({8, 350});
    in.push_back({900, 350});
    std::vector<OscPoint> out;
    ThinBars(in, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].x, 7);
    EXPECT_EQ(out[1].x, 8);
    EXPECT_EQ(out[2].x, 900);
}

// The cache thins only the ends that changed; after any mix of points joining
// at the back and leaving at the front it holds exactly what thinning the
// whole series gives, and a new scale or mark width is thinned whole.
TEST(OscThin, CacheMatchesThinningTheWholeSeries) {
    struct Row {
        ThinCache::Kind kind;
        int window; // points kept, as the chart's model trims them
        double pixels;
        int step; // points joining between two updates
    };
    using K = ThinCache::Kind;
    const Row rows[] = {
        {K::Trace, 1870, 591, 1}, {K::Trace, 1870, 591, 7}, {K::Trace, 14960, 591, 40},
        {K::Trace, 300, 591, 3},  {K::Marks, 1870, 591, 1}, {K::Marks, 14960, 591, 25},
        {K::Marks, 300, 591, 2},  {K::Bars, 1870, 591, 1},  {K::Bars, 1870, 591, 13}};
    const PixelMap py{-60, 120, 300, 299, true};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << int(r.kind) << " window " << r.window << " step " << r.step);
        std::mt19937 rng(unsigned(r.window + r.step));
        std::uniform_real_distribution<double> noise(-50, 50);
        std::uniform_int_distribution<int> level(0, 2);
        std::deque<OscPoint> in;
        // One cache lives through all rounds of a row, so a slip at either end would carry on into
        // the later comparisons.
        ThinCache cache(r.kind, 3);
        // The chart's grid map: a fixed origin, so a point keeps its column.
        const PixelMap px{0, double(r.window), r.pixels, 0};
        std::vector<OscPoint> want;
        auto check = [&](int halfW) {
            switch (r.kind) {
            case K::Trace:
                ThinTrace(in, px, want);
                break;
            case K::Marks:
                ThinMarks(in, px, py, halfW, 3, want);
                break;
            case K::Bars:
                ThinBars(in, want);
                break;
            }
            const auto& got = cache.Points();
            ASSERT_EQ(got.size(), want.size());
            for (size_t k = 0; k < want.size(); ++k) {
                ASSERT_EQ(got[k].x, want[k].x) << k;
                ASSERT_EQ(got[k].y, want[k].y) << k;
            }
        };
        int x = 0;
        // Three windows' worth of points: the first fills the series, and the other two replace
        // its content by steady trimming.
        for (int round = 0; round < 3 * r.window / r.step; ++round) {
            for (int i = 0; i < r.step; ++i, ++x) {
                switch (r.kind) {
                case K::Trace:
                    in.push_back({double(x), noise(rng)});
                    break;
                case K::Marks: // a few levels, now and then a gap
                    if (x % 17 != 5) in.push_back({double(x), 10.0 * level(rng)});
                    break;
                case K::Bars: // runs of bars at one X
                    // Three X values in nine add bars at the same multiple of 9. For x = 9, 10 and
                    // 11 that is 2, 3 and 4 bars at X 9, so with a step of 1 new bars join a run
                    // the cache has already thinned.
                    if (x % 9 < 3) {
                        for (int b = 0; b < 1 + x % 4; ++b)
                            in.push_back({double(x - x % 9), 350});
                    }
                    break;
                }
            }
            // x is already one past the newest point, so a trace keeps exactly the last r.window
            // points once it is full.
            while (!in.empty() && in.front().x < double(x - r.window))
                in.pop_front();
            const bool whole = cache.Update(in, px, py, 2);
            // The first update has nothing to build on. From then on a trace or mark series must
            // be thinned at its ends only; the result is not checked for bars.
            if (round > 0 && r.kind != K::Bars) {
                EXPECT_FALSE(whole) << "round " << round;
            }
            check(2);
        }
        // Only marks have a width; ThinTrace and ThinBars take none.
        if (r.kind != K::Marks) continue;
        EXPECT_TRUE(cache.Update(in, px, py, 4)) << "a new mark width";
        check(4);
    }
}

TEST(OscThin, EmptyInputs) {
    // Filled beforehand, so an empty result shows that the old content is cleared even when there
    // is nothing to thin.
    std::vector<OscPoint> out{{1, 1}};
    ThinTrace({}, PixelMap{}, out);
    EXPECT_TRUE(out.empty());
    out = {{1, 1}};
    ThinMarks({}, PixelMap{}, PixelMap{}, 1, 1, out);
    EXPECT_TRUE(out.empty());
}

} // namespace
