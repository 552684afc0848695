/*
 * Drives the oscillogram model with a hand-set clock and detector report, and checks the points,
 * marks, bars, axes and log lines that come out. A test loads a detector state with Report, moves
 * the clock past the point time and calls UpdateOscillogram, which makes at most one point per
 * call however late it comes. Model and tests share the environment: the model moves its point
 * time and rate there, and the tests work out the next due time from them. The report must
 * therefore be in place before the update that is to see it.
 */
#include "OscillogramModel.h"
#include "Clock.h"
#include "Detector.h"
#include "FakeOscEnv.h"
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// env stands before osc because osc is built on it, and members are built in the order they are
// declared. GoogleTest makes a new fixture for each test, so counters and log start fresh.
class OscTest : public ::testing::Test {
protected:
    FakeEnv env;
    OscillogramModel osc{env};

    void SetUp() override {
        osc.InitialState(613); // "10" per second: 36 per second, 576 points per window
        // Puts the point clock level with now, so the first point falls due exactly one period
        // later.
        env.pointTime = env.clock.Now();
        Report(Det{});
    }
    void Report(const Det& d) { env.values = d.Values(); }
    // One period in days, the clock's unit. It follows env.cps, which the model changes with the
    // window length, so a copy kept by a test goes stale after a time button.
    double Period() const { return 1.0 / kSecondsPerDay / env.cps; }
    // One packet arriving when the next point is well due.
    void DuePoint() {
        // One and a half periods stay clear of rounding at the exact due time, and leave half a
        // period over, so a second update at the same clock would add nothing.
        env.clock.Set(env.pointTime + 1.5 * Period());
        osc.UpdateOscillogram();
    }
    const std::deque<OscPoint>& S(int series) const { return osc.Data(series); }
    // Relies on the mark series lying side by side from SerPP to SerBPMin, with the trace and the
    // alarm bars outside that range.
    size_t MarkCount() const {
        size_t n = 0;
        for (int i = OscillogramModel::SerPP; i <= OscillogramModel::SerBPMin; ++i)
            n += S(i).size();
        return n;
    }
};

TEST_F(OscTest, InitialState) {
    EXPECT_EQ(osc.OscYMax, 96);
    EXPECT_EQ(osc.OscYMin, -96);
    EXPECT_EQ(env.cps, 36);
    EXPECT_EQ(osc.MaxPointsPerPage, 576);
    EXPECT_DOUBLE_EQ(osc.XMin, 0);
    // One percent stays free at the right: 1.01 x 576 = 581.76.
    EXPECT_DOUBLE_EQ(osc.XMax, 1.01 * 576);
    EXPECT_EQ(osc.PeriodText(), "16 s");
}

TEST_F(OscTest, PointClockAdvancesByOnePeriod) {
    const double start = env.pointTime;
    const double p = Period();

    env.clock.Set(start + 0.9 * p); // not yet due: nothing at all happens
    osc.UpdateOscillogram();
    EXPECT_TRUE(S(0).empty());
    EXPECT_EQ(env.notes, 0);
    EXPECT_DOUBLE_EQ(env.pointTime, start);

    env.clock.Set(start + 1.5 * p);
    osc.UpdateOscillogram();
    EXPECT_EQ(S(0).size(), 1u);
    EXPECT_DOUBLE_EQ(env.pointTime, start + p); // one period on, not now
    EXPECT_EQ(env.notes, 1);

    // A late packet makes one point and leaves the clock behind, so the next
    // packets catch up instead of losing the rate.
    env.clock.Set(start + 3.6 * p);
    osc.UpdateOscillogram();
    EXPECT_DOUBLE_EQ(env.pointTime, start + 2 * p);
    osc.UpdateOscillogram();
    EXPECT_DOUBLE_EQ(env.pointTime, start + 3 * p);
    osc.UpdateOscillogram(); // 0.6 periods left: not due
    EXPECT_DOUBLE_EQ(env.pointTime, start + 3 * p);
    EXPECT_EQ(S(0).size(), 3u);
    EXPECT_EQ(osc.OscPointCount, 3);
    // X is the point's number counted from 0, so the third point stands at 2.
    EXPECT_EQ(S(0).back().x, 2);
    EXPECT_EQ(env.notes, 3);
}

TEST_F(OscTest, PauseDoesNothingAtAll) {
    osc.SetMode(OscMode::Pause);
    const double t = env.pointTime;
    DuePoint();
    EXPECT_TRUE(S(0).empty());
    EXPECT_EQ(env.notes, 0);
    EXPECT_EQ(env.frameChecks, 0);
    EXPECT_TRUE(env.log.isEmpty());
    // Pause leaves the point clock alone as well, although the update came one and a half periods
    // on.
    EXPECT_DOUBLE_EQ(env.pointTime, t);
}

// An alarm report puts a bar at the X the next point would take and leaves OscPointCount alone.
// With points at 0 and 1 the bar stands at 2, and later updates of the same alarm add none there,
// so a long alarm cannot fill the series.
TEST_F(OscTest, AlarmBarsStandAtOneXInShowMode) {
    DuePoint();
    DuePoint();
    Det d;
    d.state = 1;
    Report(d);
    for (int i = 0; i < 3; ++i)
        DuePoint();
    // ASSERT_EQ returns from the function it stands in, here only the lambda: front() is not
    // reached on an empty series, but the test itself goes on.
    auto oneBar = [&] {
        ASSERT_EQ(S(OscillogramModel::SerAlarm).size(), 1u);
        EXPECT_EQ(S(OscillogramModel::SerAlarm).front().x, 2);
        EXPECT_EQ(S(OscillogramModel::SerAlarm).front().y, 350);
    };
    oneBar();
    EXPECT_EQ(osc.OscPointCount, 2);
    EXPECT_EQ(S(0).size(), 2u);
    // Only the two trace points write a line and check the frame, while the note is updated on all
    // five calls.
    EXPECT_EQ(env.log.size(), 2);
    EXPECT_EQ(env.frameChecks, 2);
    EXPECT_EQ(env.notes, 5);
    EXPECT_DOUBLE_EQ(env.pointTime, env.clock.Now()); // restarted at now
    EXPECT_EQ(osc.Mode, OscMode::Show);
    // An alarm that lasts (here 20 minutes at the usual 117 points a second)
    // still holds its one bar.
    for (int i = 0; i < 20 * 60 * 117; ++i)
        DuePoint();
    oneBar();
    EXPECT_EQ(S(0).size(), 2u);

    d.state = 0;
    d.prev_state = 1;
    Report(d);
    DuePoint();
    EXPECT_EQ(S(0).back().x, 2); // the trace goes on from the alarm's X
}

// The bar itself switches the mode to Pause, so neither the lasting alarm nor the quiet report
// after it changes anything. Notes stop at 2: one for the point, one for the bar.
TEST_F(OscTest, ShowUntilAlarmPausesAfterTheFirstBar) {
    osc.SetMode(OscMode::ShowUntilAlarm);
    DuePoint();
    Det d;
    d.state = 1;
    Report(d);
    DuePoint();
    EXPECT_EQ(osc.Mode, OscMode::Pause);
    DuePoint();
    Report(Det{});
    DuePoint();
    EXPECT_EQ(S(OscillogramModel::SerAlarm).size(), 1u);
    EXPECT_EQ(S(0).size(), 1u);
    EXPECT_EQ(env.notes, 2);
}

// A prev_state that differs from state marks the first point after a change. The model then writes
// the average into sig, 500 here, so the trace shows 0 %, sets the automatic Y range, and restarts
// the point clock at now instead of catching up on the second that has passed.
TEST_F(OscTest, PointAfterAStateChangeShowsZeroAndRescales) {
    Det d;
    d.sig = 700;
    d.aver = 500;
    d.pp = 1;
    d.bp = 1;
    d.prev_state = 2; // calibration before
    d.senspp = d.sensmp = d.sensbp = 18;
    Report(d);
    // Wider than the automatic range, so the 43 below shows that this path can shrink the axis,
    // which a plain point does not do.
    osc.OscYMax = 200;
    env.clock.AdvanceSeconds(1.0);
    osc.UpdateOscillogram();
    ASSERT_EQ(S(0).size(), 1u);
    EXPECT_EQ(S(0).back().y, 0);
    EXPECT_EQ(env.values.sig(), 500u);
    EXPECT_EQ(env.values.pp(), 1u); // flags stay
    EXPECT_EQ(env.values.bp(), 1u);
    EXPECT_EQ(osc.OscYMax, 43);
    EXPECT_EQ(osc.OscYMin, -57);
    EXPECT_DOUBLE_EQ(env.pointTime, env.clock.Now());
}

// Each row gives the detector's indicator and whether the signal crosses the threshold, and names
// which of three series gets the mark. Mode 0 marks an excess on either, mode 2 on the indicator
// alone, mode 3 on the crossing alone. Mode 1 gives a crossing without indicator its own series,
// and mode -1 draws no marks. The trace point comes in every row.
TEST_F(OscTest, MarksByMode) {
    // One threshold at a time: PL (crossed above), LL and HL (crossed below).
    struct Th {
        int plain;
        // Pointer to the Det flag that belongs to this threshold, so one loop body can set pp, mp
        // or bp.
        unsigned Det::*flag;
        // 600 gives +17.19 %, above PL. 440 gives -14.06 %, below LL but not HL. 380 gives -25.78
        // %, below both, but in that case only the HL series are looked at.
        unsigned crossingSig; // S = sig / 512 x 100 - 100
        // The mark stands at the signed threshold, not at the height of the signal.
        double level;
    };
    // Code 0: PL = LL = 10.9375, HL = 23.4375.
    const Th ths[] = {{OscillogramModel::SerPP, &Det::pp, 600, 10.9375},
                      {OscillogramModel::SerMP, &Det::mp, 440, -10.9375},
                      {OscillogramModel::SerBP, &Det::bp, 380, -23.4375}};
    struct Row {
        int mode;
        bool indicator, crossed;
        int which; // 0 plain, 1 crossing, 2 excess, -1 none
    };
    const Row rows[] = {
        {0, false, false, 0}, {0, false, true, 2},    {0, true, false, 2}, {0, true, true, 2},
        {1, false, false, 0}, {1, false, true, 1},    {1, true, false, 2}, {1, true, true, 2},
        {2, false, false, 0}, {2, false, true, 0},    {2, true, false, 2}, {2, true, true, 2},
        {3, false, false, 0}, {3, false, true, 2},    {3, true, false, 0}, {3, true, true, 2},
        {-1, true, true, -1}, {-1, false, false, -1},
    };
    for (const Th& th : ths) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "series " << th.plain << " mode " << r.mode
                                            << " ind " << r.indicator << " crossed " << r.crossed);
            // A new model for each case starts with empty series, which is why the mark's X is 0
            // every time.
            OscillogramModel m(env);
            m.InitialState(613);
            env.markMode = r.mode;
            Det d;
            d.sig = r.crossed ? th.crossingSig : 512;
            d.*th.flag = r.indicator;
            Report(d);
            env.clock.AdvanceSeconds(1);
            m.UpdateOscillogram();
            // The plain, crossing and excess series of one threshold follow each other in this
            // order, so adding k reaches them.
            for (int k = 0; k < 3; ++k) {
                const auto& s = m.Data(th.plain + k);
                if (k == r.which) {
                    ASSERT_EQ(s.size(), 1u);
                    EXPECT_EQ(s[0].x, 0);
                    EXPECT_EQ(s[0].y, th.level);
                } else {
                    EXPECT_TRUE(s.empty()) << "series " << th.plain + k;
                }
            }
            EXPECT_EQ(m.Data(OscillogramModel::SerSignal).size(), 1u);
        }
    }
}

// Mode 3 ignores the indicator, so the mark can come only from the comparison: 568 / 512 x 100 -
// 100 equals PL and already counts as crossed.
TEST_F(OscTest, CrossingIsInclusiveAtTheThreshold) {
    // sig 568 of aver 512 is exactly +10.9375 %.
    Det d;
    d.sig = 568;
    Report(d);
    env.markMode = 3;
    DuePoint();
    EXPECT_EQ(S(OscillogramModel::SerPPMax).size(), 1u);
}

// 300 of 512 is -41.41 %, beyond LL as well as HL. With ctrl_pp_mp set, PL and LL get no marks at
// all, not even plain ones, which leaves the single HL excess.
TEST_F(OscTest, CtrlPpMpLeavesOnlyHlMarks) {
    Det d;
    d.ctrl_pp_mp = 1;
    d.sig = 300;
    Report(d);
    DuePoint();
    EXPECT_EQ(MarkCount(), 1u);
    EXPECT_EQ(S(OscillogramModel::SerBPMin).size(), 1u);
    EXPECT_EQ(env.log.size(), 1); // the log line is written anyway
}

TEST_F(OscTest, NoMarkModeDrawsOnlyTraceAndBars) {
    env.markMode = -1;
    DuePoint();
    Det d;
    d.state = 1;
    Report(d);
    DuePoint();
    EXPECT_EQ(MarkCount(), 0u);
    EXPECT_EQ(S(0).size(), 1u);
    EXPECT_EQ(S(OscillogramModel::SerAlarm).size(), 1u);
}

// Growth takes the point plus 5 % and one more unit, then cuts the fraction: 59.96 x 1.05 + 1 =
// 63.96 gives 63. Only the side that was passed moves. A range that is wide enough stays, as 400
// does although the automatic maximum for code 0 is 13.
TEST_F(OscTest, YGrowsToKeepThePointInside) {
    struct Row {
        bool autoY;
        int yMax, yMin;
        unsigned sig;
        int newMax, newMin;
    };
    const Row rows[] = {
        {true, 43, -57, 819, 63, -57},  // +59.96 % -> trunc(62.96 + 1)
        {false, 43, -57, 819, 63, -57}, // growth does not depend on autoscaling
        {true, 43, -57, 100, 43, -85},  // -80.47 % -> trunc(-84.49 - 1)
        {true, 400, -100, 1023, 400, -100},
        {true, 13, -26, 1023, 105, -26}, // +99.8 % -> trunc(104.8 + 1)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sig);
        osc.SetAutoYScale(r.autoY);
        osc.OscYMax = r.yMax;
        osc.OscYMin = r.yMin;
        Det d;
        d.sig = r.sig;
        Report(d);
        DuePoint();
        EXPECT_EQ(osc.OscYMax, r.newMax);
        EXPECT_EQ(osc.OscYMin, r.newMin);
    }
}

// The percentage is taken against the reported average, here 500 and not 512: 800 / 500 is +60 %,
// and 60 x 1.05 + 1 = 64.
TEST_F(OscTest, SignalSixtyPercentAboveRaisesMaxTo64) {
    osc.OscYMax = 43;
    Det d;
    d.sig = 800;
    d.aver = 500;
    Report(d);
    DuePoint();
    EXPECT_DOUBLE_EQ(osc.SignalPercent, 60);
    EXPECT_EQ(osc.OscYMax, 64);
}

// The automatic limits are the threshold plus 10 % and one unit, cut to whole numbers: for code 0,
// 10.9375 x 1.1 + 1 = 13.03 gives 13, and 23.4375 x 1.1 + 1 = 26.78 gives -26. special2 lowers
// only the maximum. With the box unchecked, limits and button states stay as they were.
TEST_F(OscTest, AutomaticYRange) {
    struct Row {
        unsigned code;
        bool special2, checked;
        int yMax, yMin;
    };
    const Row rows[] = {
        {18, false, true, 43, -57}, {18, true, true, 13, -57}, {0, false, true, 13, -26},
        {0, true, true, 6, -26},    {18, false, false, 5, -5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.code << " " << r.special2 << " " << r.checked);
        Det d;
        d.senspp = d.sensmp = d.sensbp = r.code;
        Report(d);
        env.special2 = r.special2;
        osc.SetAutoYScale(r.checked);
        osc.OscYMax = 5;
        osc.OscYMin = -5;
        osc.LeftAxisUpEnabled = osc.LeftAxisDownEnabled = false;
        osc.AutoYScaleClick();
        EXPECT_EQ(osc.OscYMax, r.yMax);
        EXPECT_EQ(osc.OscYMin, r.yMin);
        EXPECT_EQ(osc.LeftAxisUpEnabled, r.checked);
        EXPECT_EQ(osc.LeftAxisDownEnabled, r.checked);
    }
}

TEST_F(OscTest, AutoYTakesTheLowerOfLlAndHl) {
    // The lower limit has to hold both LL and HL, so the larger one decides: 50 x 1.1 = 55 against
    // 25.78 for HL.
    env.tables.SenseTable[2][1] = "50"; // LL of code 0 above HL
    osc.AutoYScaleClick();
    EXPECT_EQ(osc.OscYMin, -56); // trunc(-55 - 1)
}

// Switching on sets the range at once, to 13 for code 0. Switching off keeps the limits that are
// there.
TEST_F(OscTest, ToggleAutoYScale) {
    osc.ToggleAutoYScale();
    EXPECT_FALSE(osc.AutoYScale);
    EXPECT_EQ(osc.OscYMax, 96);
    osc.ToggleAutoYScale();
    EXPECT_TRUE(osc.AutoYScale);
    EXPECT_EQ(osc.OscYMax, 13);
}

// Up doubles both limits and holds them at 400 and -100, so -96 goes straight to -100 while the
// maximum still has room and the button stays enabled. Down halves as integers, 3 / 2 = 1, and is
// disabled at 1.
TEST_F(OscTest, YButtonsThroughTheirLimits) {
    const int up[][2] = {{192, -100}, {384, -100}, {400, -100}};
    for (const auto& e : up) {
        osc.LeftAxisUpClick();
        EXPECT_EQ(osc.OscYMax, e[0]);
        EXPECT_EQ(osc.OscYMin, e[1]);
        EXPECT_TRUE(osc.LeftAxisDownEnabled);
    }
    EXPECT_FALSE(osc.LeftAxisUpEnabled);
    osc.LeftAxisUpClick(); // disabled: nothing
    EXPECT_EQ(osc.OscYMax, 400);

    osc.OscYMax = 96;
    osc.OscYMin = -96;
    const int down[][2] = {{48, -48}, {24, -24}, {12, -12}, {6, -6}, {3, -3}, {1, -1}};
    for (const auto& e : down) {
        EXPECT_TRUE(osc.LeftAxisDownEnabled);
        osc.LeftAxisDownClick();
        EXPECT_EQ(osc.OscYMax, e[0]);
        EXPECT_EQ(osc.OscYMin, e[1]);
        EXPECT_TRUE(osc.LeftAxisUpEnabled);
    }
    EXPECT_FALSE(osc.LeftAxisDownEnabled);
    osc.LeftAxisDownClick();
    EXPECT_EQ(osc.OscYMax, 1);
    EXPECT_TRUE(osc.AutoYScale); // the buttons leave the check box alone
}

// Growth can leave a range beyond the button limits. Up then brings it back to them, so here the
// button narrows the picture.
TEST_F(OscTest, YUpAfterLargeGrowthStaysAtTheLimit) {
    osc.OscYMax = 1000;
    osc.OscYMin = -1000;
    osc.LeftAxisUpClick();
    EXPECT_EQ(osc.OscYMax, 400);
    EXPECT_EQ(osc.OscYMin, -100);
}

// Each click doubles or halves OscSeconds between 1 and 128 and works out the points per window
// again, which is why it needs the chart width.
TEST_F(OscTest, TimeButtonsThroughTheirLimits) {
    env.filter = "200";
    osc.RecalcMaxPointsPerPage(613);
    for (int s : {32, 64, 128}) {
        EXPECT_TRUE(osc.BottomAxisSlowEnabled);
        osc.BottomAxisSlowClick(613);
        EXPECT_EQ(osc.OscSeconds, s);
        EXPECT_EQ(osc.PeriodText(), QString::number(s) + " s");
        EXPECT_TRUE(osc.BottomAxisFastEnabled);
        // No point has been drawn yet, so the window still stands at its start and the right edge
        // moves.
        EXPECT_DOUBLE_EQ(osc.XMin, 0); // left edge stays
        EXPECT_DOUBLE_EQ(osc.XMax, 1.01 * osc.MaxPointsPerPage);
    }
    EXPECT_EQ(osc.MaxPointsPerPage, 14960);
    EXPECT_FALSE(osc.BottomAxisSlowEnabled);
    osc.BottomAxisSlowClick(613);
    EXPECT_EQ(osc.OscSeconds, 128);

    for (int s : {64, 32, 16, 8, 4, 2, 1}) {
        EXPECT_TRUE(osc.BottomAxisFastEnabled);
        osc.BottomAxisFastClick(613);
        EXPECT_EQ(osc.OscSeconds, s);
        EXPECT_TRUE(osc.BottomAxisSlowEnabled);
    }
    EXPECT_FALSE(osc.BottomAxisFastEnabled);
    EXPECT_EQ(osc.PeriodText(), "1 s");
    osc.BottomAxisFastClick(613);
    EXPECT_EQ(osc.OscSeconds, 1);
}

TEST_F(OscTest, FasterKeepsTheRightEdgeOnceTheTraceReachedIt) {
    // 576 points per window; run past the right edge.
    for (int i = 0; i < 700; ++i)
        DuePoint();
    // The last point has X 699, so the edge is 699 + 0.01 x 576 = 704.76. After the click the left
    // edge is 704.76 - 589.84 = 114.92.
    const double right = osc.XMax;
    osc.BottomAxisFastClick(613); // 8 s: 591 / 8 = 73 per second, 584 points
    EXPECT_EQ(osc.MaxPointsPerPage, 584);
    EXPECT_DOUBLE_EQ(osc.XMax, right);
    EXPECT_DOUBLE_EQ(osc.XMin, right - 1.01 * 584);
}

// The width less 22, divided by the seconds, raises a low filter rate, but not past 116: 591 / 16
// = 36 replaces 10. A higher filter rate stands. Points per window are rate times seconds, 36 x 16
// = 576, but at a rate of 200 they come to 116.875 per second: 1870 for 16 s and 14960 for 128 s.
TEST_F(OscTest, RecalcMaxPointsPerPage) {
    struct Row {
        int width, seconds;
        QString filter;
        // horiz rises as points lie further apart: 1 for 576 points on a width of 591, 2 for 464
        // on 1200, 3 for 116 on 591.
        int cps, mpp, horiz;
    };
    const Row rows[] = {
        {613, 16, "10", 36, 576, 1},
        {613, 128, "200", 200, 14960, 1},
        {613, 1, "116", 116, 116, 3},
        {613, 16, "abc", 200, 1870, 1}, // not a number: 200 per second
        {613, 16, "0", 200, 1870, 1},   // no rate: as if not a number
        {1222, 4, "100", 116, 464, 2},  // 1200 / 4 = 300, lowered to 116
        {100, 1, "10", 78, 78, 1},
        {0, 16, "10", 10, 160, 1}, // a chart not laid out yet
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.width << " " << r.seconds << " " << r.filter.toStdString());
        osc.OscSeconds = r.seconds;
        env.filter = r.filter;
        osc.RecalcMaxPointsPerPage(r.width);
        EXPECT_EQ(env.cps, r.cps);
        EXPECT_EQ(osc.MaxPointsPerPage, r.mpp);
        EXPECT_EQ(osc.HorizSize, r.horiz);
    }
}

// Of 626 updates one is an alarm and takes no number, so count is 625 and the newest X is 624. The
// trace then starts at 624 - 576 = 48, exactly the left edge. The bar from update 10 stands at X
// 10 and must be gone.
TEST_F(OscTest, WindowFollowsAndSeriesAreTrimmed) {
    env.markMode = 0;
    const int mpp = osc.MaxPointsPerPage; // 576
    for (int i = 0; i < mpp + 50; ++i) {
        Det d;
        d.state = (i == 10) ? 1 : 0; // one alarm bar early on
        Report(d);
        DuePoint();
    }
    const int count = osc.OscPointCount;
    EXPECT_EQ(count, mpp + 49);
    // Trimmed to MPP before each new point: one window plus the newest.
    ASSERT_EQ(S(0).size(), size_t(mpp + 1));
    EXPECT_EQ(S(0).front().x, count - 1 - mpp);
    EXPECT_DOUBLE_EQ(osc.XMax, count - 1 + 0.01 * mpp);
    EXPECT_DOUBLE_EQ(osc.XMin, count - 1 - mpp);
    const double x0 = S(0).front().x;
    // Starts at 1 because series 0 is the trace. No mark or bar may outlive the oldest trace
    // point, and a series with gaps shows that only by its X, not by its length.
    for (int i = 1; i < OscillogramModel::SeriesCount; ++i)
        for (const OscPoint& p : S(i))
            EXPECT_GE(p.x, x0) << "series " << i;
    EXPECT_TRUE(S(OscillogramModel::SerAlarm).empty());
    // Marks of the points still shown are all there: one per point and threshold.
    EXPECT_EQ(S(OscillogramModel::SerPP).size(), size_t(mpp + 1));
    EXPECT_EQ(S(OscillogramModel::SerBP).size(), size_t(mpp + 1));
}

TEST_F(OscTest, LogLineText) {
    // The line follows the system's separator; the texts below are written with a point.
    const auto sys = [](QString t) { return t.replace('.', QLocale::system().decimalPoint()); };
    // 504 of 512 is -1.5625 %. LL and HL are positive in the tables and get their minus sign in
    // the text.
    Det d;
    d.sig = 504;
    Report(d);
    DuePoint();
    ASSERT_EQ(env.log.size(), 1);
    EXPECT_EQ(env.log[0],
              sys("In % : Signal=-1.5625 PL=10.9375 pp=0 LL=-10.9375 mp=0 HL=-23.4375 bp=0"));

    d.sig = 1000;
    d.aver = 600;
    d.pp = d.mp = d.bp = 1;
    // Three different codes, so a threshold looked up with another one's code would show in the
    // line.
    d.senspp = 1;
    d.sensmp = 9;
    d.sensbp = 25;
    Report(d);
    DuePoint();
    EXPECT_EQ(env.log[1], sys("In % : Signal=66.6667 PL=12.5 pp=1 LL=-25 mp=1 HL=-62.5 bp=1"));
}

// The locale is an argument, so both decimal signs can be checked whatever the system uses.
TEST(OscLogLine, DecimalSeparatorOfTheLocale) {
    struct Row {
        QLocale locale;
        const char* text;
    };
    const Row rows[] = {
        {QLocale::c(), "In % : Signal=-1.5625 PL=10.9375 pp=0 LL=-10.9375 mp=1 HL=-23.4375 bp=0"},
        {QLocale(QLocale::German),
         "In % : Signal=-1,5625 PL=10,9375 pp=0 LL=-10,9375 mp=1 HL=-23,4375 bp=0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(OscillogramModel::LogLine(-1.5625, 10.9375, 0, 10.9375, 1, 23.4375, 0, r.locale),
                  r.text);
}

TEST_F(OscTest, NoLogLineWhileTheLogIsOff) {
    env.logOn = false;
    DuePoint();
    EXPECT_TRUE(env.log.isEmpty());
    EXPECT_EQ(S(0).size(), 1u);
}

// 0.03125 is exactly 1/32, a true tie at the fourth decimal: rounding half to even would give
// 0.0312. LL and HL are negated for the text, and a zero there must print as 0, not -0.
TEST_F(OscTest, LogLineRoundsHalvesAwayFromZeroAndNeverShowsMinusZero) {
    EXPECT_EQ(OscillogramModel::LogLine(0.03125, 0, 0, 0, 0, 0, 0, QLocale::c()),
              "In % : Signal=0.0313 PL=0 pp=0 LL=0 mp=0 HL=0 bp=0");
    EXPECT_EQ(OscillogramModel::LogLine(-0.03125, 1, 1, 2, 0, 3, 1, QLocale::c()),
              "In % : Signal=-0.0313 PL=1 pp=1 LL=-2 mp=0 HL=-3 bp=1");
}

// The percentage divides by the average, so with an average of 0 the model adds no point, mark or
// log line and leaves the X axis alone. The two prev values take it through the plain path and the
// one after a state change.
TEST_F(OscTest, ZeroAverageNeverReachesChartAxesOrLog) {
    for (unsigned prev : {0u, 2u}) {
        SCOPED_TRACE(prev);
        Det d;
        d.aver = 0;
        d.sig = 300;
        d.prev_state = prev;
        Report(d);
        const int count = osc.OscPointCount;
        const int notes = env.notes;
        const double xMax = osc.XMax;
        DuePoint();
        EXPECT_EQ(osc.OscPointCount, count);
        EXPECT_TRUE(S(0).empty());
        EXPECT_EQ(MarkCount(), 0u);
        EXPECT_TRUE(env.log.isEmpty());
        EXPECT_EQ(osc.XMax, xMax);
        EXPECT_TRUE(std::isfinite(osc.SignalPercent));
        EXPECT_EQ(env.notes, notes + 1); // the note still follows the detector
    }
    Det d;
    d.aver = 0;
    d.state = 1; // an alarm bar needs no average
    Report(d);
    DuePoint();
    EXPECT_EQ(S(OscillogramModel::SerAlarm).size(), 1u);
}

// The model starts in Show, and the fourth step shows that the cycle closes.
TEST_F(OscTest, PlayChangeCycles) {
    const OscMode order[] = {OscMode::ShowUntilAlarm, OscMode::Pause, OscMode::Show,
                             OscMode::ShowUntilAlarm};
    for (OscMode m : order) {
        osc.PlayChange();
        EXPECT_EQ(osc.Mode, m);
    }
}

TEST_F(OscTest, ChangedIsCalledForEveryPictureChange) {
    int calls = 0;
    osc.Changed = [&] { ++calls; };
    DuePoint();
    EXPECT_EQ(calls, 1);
    env.clock.Set(env.pointTime + 0.5 * Period()); // not due
    osc.UpdateOscillogram();
    EXPECT_EQ(calls, 1);
    osc.LeftAxisDownClick();
    EXPECT_EQ(calls, 2);
}

TEST_F(OscTest, ViewRevisionSkipsPlainPoints) {
    const uint64_t view = osc.ViewRevision;
    DuePoint();
    DuePoint();
    EXPECT_EQ(osc.ViewRevision, view);
    Det d;
    d.sig = 1023; // +99.8 %: the Y axis grows
    Report(d);
    DuePoint();
    EXPECT_GT(osc.ViewRevision, view);
    const uint64_t grown = osc.ViewRevision;
    const uint64_t bars = osc.NewBars, revision = osc.Revision;
    d.state = 1; // an alarm bar is shown at once, at the trace's end
    Report(d);
    DuePoint();
    EXPECT_EQ(osc.ViewRevision, grown);
    EXPECT_EQ(osc.NewBars, bars + 1);
    EXPECT_GT(osc.Revision, revision);
    DuePoint(); // the same alarm's next bar stands on the first
    EXPECT_EQ(osc.NewBars, bars + 1);
    osc.LeftAxisDownClick();
    EXPECT_GT(osc.ViewRevision, grown);
}

TEST(OscTrunc, TowardZeroWithinIntRange) {
    struct Row {
        double in;
        int out;
    };
    const Row rows[] = {{43.97, 43},       {-57.7, -57},        {0.99, 0},
                        {-0.99, 0},        {1e300, INT_MAX},    {-1e300, INT_MIN},
                        {std::nan(""), 0}, {HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN}};
    for (const Row& r : rows)
        EXPECT_EQ(OscillogramModel::Trunc(r.in), r.out) << r.in;
}

} // namespace
