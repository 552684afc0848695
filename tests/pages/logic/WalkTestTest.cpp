/*
 * Walks simulated crossings past a detector: the tests feed an OscillogramModel packet by packet
 * on a fake clock, and WalkTest follows the points it draws and the alarm state. A crossing runs
 * from Start until an alarm has ended and the trace is back, or until a time limit, and then holds
 * a peak, a threshold, a margin and a verdict, which are compared with the chart's own series. The
 * quiet check uses the same feed but looks for alarms and near misses. Plan editing, the CSV table
 * and reading and writing the plan file are checked as well.
 */
#include "WalkTest.h"
#include "Detector.h"
#include "FakeOscEnv.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The oscillogram fed packet by packet, the walk test following its points
// and the detector's state, as the Settings page wires them.
class WalkRig : public ::testing::Test {
protected:
    FakeEnv env;
    // Built from env, so env has to be declared before it.
    OscillogramModel osc{env};
    WalkTest walk;
    // In signal units the levels lie 56 and 120 from the average of 512, since 56 / 512 is 10.9375
    // % and 120 / 512 is 23.4375 %. PL is passed above 568, LL below 456 and HL below 392. The
    // indicators pp, mp and bp are not derived from sig here; a test sets them itself.
    Det det; // default tables at code 0: PL 10.9375, LL 10.9375, HL 23.4375; aver 512

    void SetUp() override {
        osc.InitialState(613); // 36 points per second
        env.pointTime = env.clock.Now();
        osc.PointDrawn = [this](const OscSample& p) { walk.Point(p); };
    }
    double Now() const { return env.clock.Now(); }
    double Period() const { return 1.0 / kSecondsPerDay / env.cps; }
    // One packet cycle with a due point: signal `sig`, state `state`.
    void Cycle(unsigned sig, unsigned state = 0) {
        // Saved before the new state is written: prev_state 1 with state 0 is how the end of an
        // alarm shows.
        det.prev_state = det.state;
        det.state = state;
        det.sig = sig;
        env.values = det.Values();
        // One and a half periods past the last point makes one point due and leaves the next not
        // yet due.
        env.clock.Set(env.pointTime + 1.5 * Period());
        // Point, state and tick follow in this order, so the walk test has the newest point before
        // it hears of an alarm or checks the time.
        osc.UpdateOscillogram();
        walk.State(det.state, det.prev_state, Now());
        walk.Tick(Now());
    }
    void Quiet(int n) {
        for (int i = 0; i < n; ++i)
            Cycle(512);
    }
    bool Start(int i) { return walk.Start(i, Now(), osc.OscPointCount); }
    // The alarm, then the detector back to normal and the trace recovered.
    void AlarmAndRecovery() {
        // Two alarm cycles in a row make one alarm. Two normal ones must follow, because the first
        // still has prev_state 1 and does not end the crossing.
        Cycle(512, 1);
        Cycle(512, 1);
        Cycle(512, 0); // prev_state 1: a 0 % point
        Cycle(512, 0); // the trace is back
    }
    const WalkCrossing& C(int i) const { return walk.Crossings()[size_t(i)]; }
    // The signal the chart drew at x, NaN for none.
    double TraceAt(double x) const {
        // x is compared exactly, so a point is found only at the very x the chart drew. The NaN
        // for a miss makes EXPECT_DOUBLE_EQ fail instead of passing by accident.
        for (const OscPoint& p : osc.Data(OscillogramModel::SerSignal))
            if (p.x == x) return p.y;
        return qQNaN();
    }
    // The level of a threshold's mark at x, whichever of its three looks.
    double MarkAt(WalkLevel l, double x) const {
        // The loop below relies on each threshold's three series having consecutive numbers, with
        // first as the lowest.
        const int first = l == WalkLevel::PL   ? OscillogramModel::SerPP
                          : l == WalkLevel::LL ? OscillogramModel::SerMP
                                               : OscillogramModel::SerBP;
        for (int s = first; s < first + 3; ++s)
            for (const OscPoint& p : osc.Data(s))
                if (p.x == x) return p.y;
        return qQNaN();
    }
};

TEST_F(WalkRig, DefaultPlanHasTheManualsSixCrossings) {
    EXPECT_EQ(walk.Plan().crossings,
              (QStringList{"Middle, upright", "Middle, crawling", "Near the transmitter, upright",
                           "Near the transmitter, crawling", "Near the receiver, upright",
                           "Near the receiver, crawling"}));
    EXPECT_EQ(walk.Plan().timeoutSeconds, 20);
    EXPECT_EQ(walk.Plan().marginLimit, 5);
    EXPECT_EQ(walk.Plan().quietSeconds, 300);
    EXPECT_EQ(walk.Overall(), WalkVerdict::NotWalked);
}

// The numbers of a crossing are those the chart shows: the peak is a point
// of the trace, the threshold the level of that point's mark, the margin
// their distance; the time counts from the start to the alarm.
TEST_F(WalkRig, DetectedCrossingNumbersAreTheChartsOwn) {
    Quiet(3);
    ASSERT_TRUE(Start(0));
    EXPECT_EQ(C(0).verdict, WalkVerdict::Walking);
    const double start = Now();
    Quiet(2);
    Cycle(400);
    det.bp = 1;
    Cycle(280); // -45.3125 %, past HL (23.4375)
    det.bp = 0;
    Cycle(450);
    // Cycle will set the clock to this same value. It is computed beforehand because the cycle can
    // move the last point's time.
    const double alarmAt = env.pointTime + 1.5 * Period();
    Cycle(512, 1);
    EXPECT_EQ(C(0).verdict, WalkVerdict::Walking) << "ends once the trace has recovered";
    Cycle(512, 1);
    Cycle(512, 0);
    EXPECT_EQ(C(0).verdict, WalkVerdict::Walking);
    Cycle(512, 0);

    const WalkCrossing& c = C(0);
    EXPECT_EQ(c.verdict, WalkVerdict::Detected);
    EXPECT_EQ(c.threshold, WalkLevel::HL);
    EXPECT_DOUBLE_EQ(c.peak, TraceAt(c.peakX));
    EXPECT_DOUBLE_EQ(c.peak, 280.0 / 512 * 100 - 100);
    EXPECT_DOUBLE_EQ(c.thresholdLevel, MarkAt(WalkLevel::HL, c.peakX));
    EXPECT_DOUBLE_EQ(c.thresholdLevel, -23.4375);
    EXPECT_DOUBLE_EQ(c.margin, c.thresholdLevel - c.peak);
    EXPECT_NEAR(c.secondsToAlarm, (alarmAt - start) * kSecondsPerDay, 1e-6);
    EXPECT_EQ(c.endX, osc.OscPointCount - 1);
    EXPECT_FALSE(walk.Running());
    EXPECT_EQ(walk.NextToWalk(0), 1);
}

// The chart stops the trace at the alarm: the deeper signal the detector
// reports during it is the peak, at the X of the alarm's bar.
TEST_F(WalkRig, PeakDuringTheAlarmStandsAtItsBar) {
    ASSERT_TRUE(Start(0));
    det.mp = 1;
    // This is past HL's 23.4375 as well, but only the LL indicator is up, so LL is the threshold
    // the result stands on.
    Cycle(380); // -25.8 %: LL passed, the last point drawn
    Cycle(300, 1);
    Cycle(260, 1); // -49.2 %: no point, a bar
    Cycle(330, 1);
    det.mp = 0;
    Cycle(512, 0);
    Cycle(512, 0);
    const WalkCrossing& c = C(0);
    EXPECT_EQ(c.verdict, WalkVerdict::Detected);
    EXPECT_EQ(c.threshold, WalkLevel::LL);
    EXPECT_DOUBLE_EQ(c.peak, 260.0 / 512 * 100 - 100);
    ASSERT_FALSE(osc.Data(OscillogramModel::SerAlarm).empty());
    EXPECT_EQ(c.peakX, osc.Data(OscillogramModel::SerAlarm).back().x);
    // No trace point stands at the bar, so the mark is taken from the last drawn point, one x
    // before it.
    EXPECT_DOUBLE_EQ(c.thresholdLevel, MarkAt(WalkLevel::LL, c.peakX - 1));
    EXPECT_DOUBLE_EQ(c.margin, -c.peak - 10.9375);
}

// One crossing and the result it should give. margin is positive past the level and negative short
// of it: sig 480 is -6.25 %, which falls 4.6875 short of LL's 10.9375, so the margin is -4.6875.
struct VerdictCase {
    const char* name;
    unsigned ctrl_pp_mp;
    unsigned sig;        // the deepest (or highest) point of the crossing
    unsigned pp, mp, bp; // the indicators at that point
    bool alarm;
    WalkVerdict verdict;
    WalkLevel threshold;
    double margin; // points
};
// GoogleTest finds this function by its name and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkVerdicts : public WalkRig, public ::testing::WithParamInterface<VerdictCase> {};

// Runs one crossing: approach, deepest point with its indicators, return, then an alarm or none.
// Among the indicators that count, the level passed by most is taken; with none up, the choice is
// among the levels themselves. An alarm with a margin under 5 points is Marginal: sig 384 against
// HL gives 25 - 23.4375 = 1.5625, while against LL it gives 14.0625 and Detected. Without an alarm
// the crossing is Missed even when the level was passed.
TEST_P(WalkVerdicts, CrossingVerdictThresholdAndMargin) {
    const VerdictCase& k = GetParam();
    det.ctrl_pp_mp = k.ctrl_pp_mp;
    walk.SetTimeout(5); // the whole crossing stays in the chart's window
    ASSERT_TRUE(Start(0));
    Cycle(500);
    det.pp = k.pp;
    det.mp = k.mp;
    det.bp = k.bp;
    Cycle(k.sig);
    det.pp = det.mp = det.bp = 0;
    Cycle(510);
    if (k.alarm) {
        AlarmAndRecovery();
    } else {
        // Up to the time-out and no further.
        while (walk.Running())
            Cycle(512);
    }
    const WalkCrossing& c = C(0);
    EXPECT_EQ(c.verdict, k.verdict);
    EXPECT_EQ(c.threshold, k.threshold);
    EXPECT_NEAR(c.margin, k.margin, 1e-9);
    EXPECT_DOUBLE_EQ(c.thresholdLevel, MarkAt(k.threshold, c.peakX));
    if (!k.alarm) {
        EXPECT_TRUE(std::isnan(c.secondsToAlarm));
        EXPECT_NEAR(walk.Crossings()[0].endX - walk.Crossings()[0].startX, 5.0 * env.cps, 2.0);
    }
}

// 512 is the average: sig 384 is -25 %, 280 is -45.3125 %, 600 is +17.1875 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkVerdicts,
    ::testing::Values(VerdictCase{"HlWithMargin", 0, 280, 0, 0, 1, true, WalkVerdict::Detected,
                                  WalkLevel::HL, 45.3125 - 23.4375},
                      // LL and HL both: the alarm stands on LL alone, the one passed by most.
                      VerdictCase{"TwoIndicatorsTakeTheWiderMargin", 0, 280, 0, 1, 1, true,
                                  WalkVerdict::Detected, WalkLevel::LL, 45.3125 - 10.9375},
                      VerdictCase{"HlJustPassedIsMarginal", 0, 384, 0, 0, 1, true,
                                  WalkVerdict::Marginal, WalkLevel::HL, 25 - 23.4375},
                      VerdictCase{"LlAloneFired", 0, 420, 0, 1, 0, true, WalkVerdict::Detected,
                                  WalkLevel::LL, (1 - 420.0 / 512) * 100 - 10.9375},
                      VerdictCase{"PlRise", 0, 600, 1, 0, 0, true, WalkVerdict::Detected,
                                  WalkLevel::PL, 17.1875 - 10.9375},
                      // No indicator on a drawn point: the level the peak passed by most.
                      VerdictCase{"NoIndicatorDrawn", 0, 384, 0, 0, 0, true, WalkVerdict::Detected,
                                  WalkLevel::LL, 25 - 10.9375},
                      // Special 2: PL and LL raise no alarm, their indicators do not count.
                      VerdictCase{"OnlyHlInSpecial2", 1, 384, 0, 1, 1, true, WalkVerdict::Marginal,
                                  WalkLevel::HL, 25 - 23.4375},
                      VerdictCase{"NoAlarmIsMissed", 0, 480, 0, 0, 0, false, WalkVerdict::Missed,
                                  WalkLevel::LL, (1 - 480.0 / 512) * 100 - 10.9375},
                      VerdictCase{"MissedPastTheLevel", 1, 384, 0, 0, 1, false, WalkVerdict::Missed,
                                  WalkLevel::HL, 25 - 23.4375}),
    [](const auto& info) { return std::string(info.param.name); });

// Normally the trace's return ends the crossing. A paused chart draws no points, so the walk test
// has to fall back on the time since the alarm's end, tried first just short of kRecoverySeconds
// and then just past it.
TEST_F(WalkRig, AlarmWithThePausedTraceEndsAfterTheRecoveryTime) {
    ASSERT_TRUE(Start(0));
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    osc.SetMode(OscMode::Pause);
    Cycle(512, 1);
    Cycle(512, 0);
    const double ended = Now();
    // No point comes; the time does.
    env.clock.Set(ended + SecondsToDays(WalkTest::kRecoverySeconds) * 0.9);
    walk.Tick(Now());
    EXPECT_TRUE(walk.Running());
    env.clock.Set(ended + SecondsToDays(WalkTest::kRecoverySeconds + 0.001));
    walk.Tick(Now());
    EXPECT_FALSE(walk.Running());
    EXPECT_EQ(C(0).verdict, WalkVerdict::Detected);
}

// The alarm does not clear, so no recovery can end the crossing and the time-out must. The result
// is still Detected, since an alarm did come.
TEST_F(WalkRig, AnAlarmThatLastsEndsTheCrossingAtTheTimeOut) {
    walk.SetTimeout(5);
    ASSERT_TRUE(Start(0));
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    Cycle(512, 1);
    const double alarm = Now();
    env.clock.Set(alarm + SecondsToDays(4.9));
    walk.Tick(Now());
    EXPECT_TRUE(walk.Running());
    env.clock.Set(alarm + SecondsToDays(5.001));
    walk.Tick(Now());
    EXPECT_EQ(C(0).verdict, WalkVerdict::Detected);
}

// -25 % passes HL by only 1.5625 points. If the later 200, at -60.9375 %, were counted, the margin
// would be 37.5 and the verdict Detected.
TEST_F(WalkRig, TraceAfterTheAlarmDoesNotCountTowardThePeak) {
    ASSERT_TRUE(Start(0));
    det.bp = 1;
    Cycle(384); // -25 %: marginal on its own
    det.bp = 0;
    Cycle(512, 1);
    Cycle(512, 0);
    // Between the alarm's end and the trace's return nothing is drawn but 0 %.
    EXPECT_TRUE(walk.Running());
    Cycle(200, 0); // the first point back: ends the crossing, not its peak
    EXPECT_EQ(C(0).verdict, WalkVerdict::Marginal);
    EXPECT_DOUBLE_EQ(C(0).peak, -25);
}

TEST_F(WalkRig, OnlyOneThingRunsAtATimeAndStopLeavesNoResult) {
    ASSERT_TRUE(Start(2));
    EXPECT_FALSE(Start(3));
    EXPECT_FALSE(walk.StartQuiet(Now(), 0));
    Cycle(300);
    walk.Stop();
    EXPECT_FALSE(walk.Running());
    EXPECT_EQ(C(2).verdict, WalkVerdict::NotWalked);
    EXPECT_TRUE(std::isnan(C(2).peak));
    EXPECT_TRUE(walk.Marks().empty());
    // Tried after Stop, when nothing runs, so the refusal is due to the index: the default plan
    // has crossings 0 to 5.
    EXPECT_FALSE(Start(6));
    EXPECT_FALSE(Start(-1));
}

// The margin here has the opposite sense to a crossing's: it is the distance still left before the
// level, so smaller is worse. 470 is -8.203125 % and leaves 2.734375 to LL, nearer than the
// 5.46875 that 540 leaves to PL. That is under the limit of 5, so the check ends as Marginal.
TEST_F(WalkRig, QuietCheckCountsAlarmsAndGivesTheNearestThreshold) {
    walk.SetQuietSeconds(10);
    ASSERT_TRUE(walk.StartQuiet(Now(), osc.OscPointCount));
    Cycle(540); // +5.47 %: 5.47 below PL
    Cycle(470); // -8.2 %: 2.73 below LL, the nearest
    Cycle(520);
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Running);
    const double x = walk.Quiet().peakX;
    EXPECT_EQ(walk.Quiet().threshold, WalkLevel::LL);
    EXPECT_DOUBLE_EQ(walk.Quiet().peak, TraceAt(x));
    EXPECT_DOUBLE_EQ(walk.Quiet().thresholdLevel, MarkAt(WalkLevel::LL, x));
    EXPECT_DOUBLE_EQ(walk.Quiet().margin, 10.9375 + (470.0 / 512 * 100 - 100));
    while (walk.Running())
        Cycle(512);
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Marginal) << "within 5 points of LL";
    EXPECT_NEAR(walk.Quiet().seconds, 10, 0.1);
    EXPECT_EQ(walk.Quiet().alarms, 0);

    // The states 1, 1, 0, 1 hold two alarms, since only a change from 0 to 1 begins one.
    ASSERT_TRUE(walk.StartQuiet(Now(), osc.OscPointCount));
    Cycle(512, 1);
    Cycle(512, 1); // one alarm
    Cycle(512, 0);
    Cycle(512, 1); // another
    while (walk.Running())
        Cycle(512);
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Failed);
    EXPECT_EQ(walk.Quiet().alarms, 2);

    // The flat signal leaves the full 10.9375 to the nearest level, and the new start has cleared
    // the earlier alarms.
    ASSERT_TRUE(walk.StartQuiet(Now(), osc.OscPointCount));
    while (walk.Running())
        Cycle(512);
    EXPECT_EQ(walk.Quiet().state, WalkQuiet::State::Passed);
    EXPECT_DOUBLE_EQ(walk.Quiet().margin, 10.9375);
}

// A crossing made before an Apply is marked; one made after it is not.
TEST_F(WalkRig, SettingChangeMarksWhatWasWalkedBefore) {
    ASSERT_TRUE(Start(0));
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    AlarmAndRecovery();
    walk.SettingsChanged();
    ASSERT_TRUE(Start(1));
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    AlarmAndRecovery();
    EXPECT_TRUE(C(0).oldSettings);
    EXPECT_FALSE(C(1).oldSettings);
    EXPECT_FALSE(C(2).oldSettings);
    EXPECT_TRUE(walk.VerdictLine().contains("Crossing 1 was walked with earlier settings."))
        << walk.VerdictLine().toStdString();
}

TEST_F(WalkRig, OverallVerdictAndItsLine) {
    WalkPlan plan = walk.Plan();
    plan.crossings = {"A", "B"};
    walk.SetPlan(plan);
    EXPECT_EQ(walk.VerdictLine(), "Incomplete: 0 of 2 crossings walked. Quiet check not made.");
    // Walks one crossing from start to result. A failed ASSERT_TRUE leaves only this lambda, not
    // the test.
    auto cross = [&](int i, unsigned sig, bool alarm) {
        ASSERT_TRUE(Start(i));
        // HL is passed below 392, so 280 and 384 raise its indicator and 500 does not.
        det.bp = sig < 390;
        Cycle(sig);
        det.bp = 0;
        if (alarm)
            AlarmAndRecovery();
        else
            while (walk.Running())
                Cycle(512);
    };
    cross(0, 280, true);
    EXPECT_EQ(walk.Overall(), WalkVerdict::NotWalked);
    cross(1, 280, true);
    EXPECT_EQ(walk.Overall(), WalkVerdict::Detected);
    EXPECT_EQ(walk.VerdictLine(),
              "All detected with margin (at least 5 points). Quiet check not made.");
    // Walking a crossing again replaces its result; 384 passes HL by 1.5625 points, under the
    // limit of 5.
    cross(1, 384, true);
    EXPECT_EQ(walk.Overall(), WalkVerdict::Marginal);
    EXPECT_TRUE(walk.VerdictLine().startsWith(
        "Marginal: crossing 2 detected with less than 5 points of margin."));
    // A lower limit makes it a clear detection.
    walk.SetMarginLimit(1);
    // The margin of 1.5625 already held is judged anew against the limit of 1, without another
    // walk.
    EXPECT_EQ(walk.Overall(), WalkVerdict::Detected);
    cross(0, 500, false);
    EXPECT_EQ(walk.Overall(), WalkVerdict::Missed);
    EXPECT_TRUE(walk.VerdictLine().startsWith("Missed: no alarm at crossing 1."));
}

TEST_F(WalkRig, PlanEditsKeepTheResultsOfTheCrossingsThatStay) {
    ASSERT_TRUE(Start(1));
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    AlarmAndRecovery();
    EXPECT_TRUE(walk.Rename(1, "  Middle,   crawling slowly "));
    EXPECT_EQ(C(1).name, "Middle, crawling slowly");
    EXPECT_EQ(C(1).verdict, WalkVerdict::Detected);
    // Refused are a blank name, one of 61 characters and an index outside the plan.
    EXPECT_FALSE(walk.Rename(1, "   "));
    EXPECT_FALSE(walk.Rename(1, QString(61, 'x')));
    EXPECT_FALSE(walk.Rename(9, "x"));
    // Adding one and removing one leaves six, and the result moves with its crossing from index 1
    // to 0.
    EXPECT_TRUE(walk.Add("In the hollow, crawling"));
    EXPECT_TRUE(walk.Remove(0));
    EXPECT_EQ(walk.Plan().crossings.size(), 6);
    EXPECT_EQ(walk.Plan().crossings.first(), "Middle, crawling slowly");
    EXPECT_EQ(C(0).verdict, WalkVerdict::Detected);
    EXPECT_EQ(walk.Plan().crossings.last(), "In the hollow, crawling");
    EXPECT_FALSE(walk.Remove(6));

    // A plan read again keeps the results by name.
    WalkPlan p = walk.Plan();
    p.crossings.move(0, 5);
    walk.SetPlan(p);
    EXPECT_EQ(C(5).verdict, WalkVerdict::Detected);
    EXPECT_EQ(C(0).verdict, WalkVerdict::NotWalked);
}

// The table's CSV: the plan's rows and the quiet check, whatever the
// locale's decimal separator.
TEST_F(WalkRig, CsvHoldsTheTable) {
    // German writes a decimal comma, which would split a number into two fields if the table
    // followed the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WalkPlan plan = walk.Plan();
    plan.crossings = {"Middle, upright", "Say \"crawl\"", "Near RX"};
    walk.SetPlan(plan);
    ASSERT_TRUE(Start(0));
    Cycle(500);
    det.bp = 1;
    Cycle(280);
    det.bp = 0;
    AlarmAndRecovery();
    const double seconds = C(0).secondsToAlarm;
    // Placed between the two walks, so the first row ends in 1 for earlier settings and the second
    // in 0.
    walk.SettingsChanged();
    walk.SetTimeout(5);
    ASSERT_TRUE(Start(1));
    while (walk.Running())
        Cycle(480);
    const QByteArray csv = walk.Csv();
    // The default locale is shared by the whole process, so it is put back before the comparison.
    QLocale::setDefault(QLocale::c());
    // A name with a comma or a quote is quoted and its inner quotes doubled, and a row without a
    // walk leaves its figures empty but keeps 0 alarms. QByteArray::number does not follow the
    // default locale, so the expected seconds have a decimal point.
    const QByteArray expected =
        "crossing,name,result,seconds,alarms,peak_pct,threshold,threshold_pct,margin_pts,"
        "earlier_settings\r\n"
        "1,\"Middle, upright\",detected," +
        QByteArray::number(seconds, 'f', QLocale::FloatingPointShortest) +
        ",1,-45.3125,HL,-23.4375,21.875,1\r\n"
        "2,\"Say \"\"crawl\"\"\",missed,,0,-6.25,LL,-10.9375,-4.6875,0\r\n"
        "3,Near RX,not walked,,0,,,,,0\r\n"
        "quiet,Quiet check,not run,,0,,,,,0\r\n";
    EXPECT_EQ(csv.toStdString(), expected.toStdString());
}

TEST(WalkPlanFile, WrittenAndReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WalkPlanPath(dir.filePath("BelanorTunerEU.ini"));
    EXPECT_EQ(path, dir.filePath("walk-test.json"));
    // A plan file that does not exist is no error: missing is set, the message stays empty and the
    // default plan is returned.
    const WalkPlanRead none = ReadWalkPlan(path);
    EXPECT_TRUE(none.missing);
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_EQ(none.plan, WalkPlan::Default());

    WalkPlan p;
    p.crossings = {"Middle, upright", "Hollow at post 12, crawling"};
    p.timeoutSeconds = 30;
    p.marginLimit = 7.5;
    p.quietSeconds = 120;
    ASSERT_EQ(WriteWalkPlan(path, p).Message(), QString());
    const WalkPlanRead back = ReadWalkPlan(path);
    EXPECT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_EQ(back.plan, p);
}

struct BadPlan {
    const char* name;
    const char* json;
    const char* says;
};

void PrintTo(const BadPlan& b, std::ostream* os) {
    *os << b.name;
}

class WalkPlanRefused : public ::testing::TestWithParam<BadPlan> {};

// A refused text gives the whole default plan, not the parts that could be read. The message must
// hold both the path, in the platform's separators, and the reason kept in says.
TEST_P(WalkPlanRefused, NamesTheFileAndFallsBackToTheDefault) {
    const BadPlan& b = GetParam();
    const WalkPlanRead r = ParseWalkPlan(b.json, "site/walk-test.json");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.plan, WalkPlan::Default());
    EXPECT_TRUE(r.error.contains(QDir::toNativeSeparators("site/walk-test.json")));
    EXPECT_TRUE(r.error.contains(QLatin1String(b.says))) << r.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkPlanRefused,
    ::testing::Values(BadPlan{"Truncated", "{\"crossings\": [\"a\"", "is not a JSON object"},
                      BadPlan{"NoList", "{\"timeout_s\": 20}", "no list \"crossings\""},
                      BadPlan{"EmptyName", "{\"crossings\": [\"a\", \" \"]}", "empty"},
                      BadPlan{"NumberName", "{\"crossings\": [3]}", "not text"},
                      BadPlan{"TimeoutTooShort", "{\"crossings\": [], \"timeout_s\": 1}",
                              "\"timeout_s\" outside 5 ... 600"},
                      BadPlan{"LimitText", "{\"crossings\": [], \"margin_limit_points\": \"5\"}",
                              "\"margin_limit_points\" outside"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkPlanFile, AFolderOrAHugeFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("walk-test.json");
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_TRUE(ReadWalkPlan(path).error.contains("is not a regular file"));
    ASSERT_TRUE(QDir().rmdir(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 71680 bytes, over the 65536 allowed. Blanks alone are not a JSON object either, so the
    // expected message shows that the size was the reason.
    f.write(QByteArray(70 * 1024, ' '));
    // Closed before the read, so that buffered bytes are in the file when its size is checked.
    f.close();
    EXPECT_TRUE(ReadWalkPlan(path).error.contains("larger than 64 KiB"));
}

} // namespace
