/*
 * Turns the detector's latest words into a scrolling chart: signal points in percent of the
 * average, threshold marks, alarm bars and the axis ranges around them. UpdateOscillogram adds at
 * most one point per call, paced by a clock kept in the environment object, and the axis buttons
 * change the ranges between points. OscPointCount is the X shared by all series, and
 * MaxPointsPerPage ties together the time scale, the scrolling and the trimming. Changes go
 * through Touch, which raises the revision counters before it calls the Changed callback.
 */
#include "OscillogramModel.h"
#include "Clock.h"
#include "DetectorValues.h"
#include "FactoryTables.h"
#include "NumberText.h"
#include <QCoreApplication>
#include <climits>
#include <cmath>

OscillogramModel::OscillogramModel(OscEnv& env) : env_(env) {}

// Indexed by series number: each mark kind has three neighbouring series, plain, crossing and
// excess, with sizes 1, 3 and 5. The signal, the alarm and any number out of range give 0.
int OscillogramModel::VertSize(int series) {
    static const int sizes[SeriesCount] = {0, 1, 3, 5, 1, 3, 5, 1, 3, 5, 0};
    return series >= 0 && series < SeriesCount ? sizes[series] : 0;
}

// Converting NaN or a value outside int's range to int is undefined in C++, so NaN becomes 0 and
// large values stop at the limits. Others are cut toward zero: 13.5 gives 13, -13.5 gives -13.
int OscillogramModel::Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return int(v);
}

void OscillogramModel::Touch(bool view) {
    ++Revision;
    if (view) ++ViewRevision;
    if (Changed) Changed();
}

QString OscillogramModel::PeriodText() const {
    return QCoreApplication::translate("OscillogramModel", "%1 s").arg(QString::number(OscSeconds));
}

// The page size must be computed before XMax, which adds a margin of 1% to it: 1000 points give a
// window from 0 to 1010.
void OscillogramModel::InitialState(int chartWidth) {
    OscYMax = 96;
    OscYMin = -96;
    RecalcMaxPointsPerPage(chartWidth);
    XMin = 0;
    XMax = 1.01 * MaxPointsPerPage;
    Touch();
}

void OscillogramModel::UpdateOscillogram() {
    if (Mode == OscMode::Pause) return;

    const double now = env_.Now();
    const int cps = env_.CountsPerSec(); // RecalcMaxPointsPerPage keeps it at 1 or more
    // Times are in days, so at 100 counts a second the period is 0.01 s divided by the seconds in
    // a day.
    const double period = 1.0 / kSecondsPerDay / (cps > 0 ? cps : 1);
    if (now - env_.OscPointTime() < period) return;
    // The clock moves by one period and not to the present, so a late call loses no points: the
    // following calls catch up, one point each.
    env_.SetOscPointTime(env_.OscPointTime() + period);

    DetectorValues& v = env_.Values();
    if (v.state() == 1) {
        auto& bars = series_[SerAlarm];
        // The alarm's points stand at one X (the trace waits for the alarm to
        // end) and draw one bar: one is kept, so an alarm that lasts (a car
        // parked in the zone) does not pile up 117 points a second.
        const bool newBar = bars.empty() || bars.back().x != double(OscPointCount);
        if (newBar) bars.push_back({double(OscPointCount), AlarmBarValue});
        const bool pause = Mode == OscMode::ShowUntilAlarm;
        if (pause) Mode = OscMode::Pause;
        // Keeps the clock at the present during the alarm; otherwise the periods it lasted would
        // be owed afterwards and come out as a burst of points.
        env_.SetOscPointTime(now);
        if (newBar) ++NewBars;
        if (newBar || pause) Touch(pause);
        // A zero average would divide by zero, so such a sample is not reported, though its alarm
        // bar stands.
        if (PointDrawn && v.aver() != 0) {
            const std::array<double, 3> t = ReportedThresholds();
            PointDrawn({now, double(OscPointCount),
                        double(v.sig()) / double(v.aver()) * 100.0 - 100.0, t[0], t[1], t[2],
                        v.ctrl_pp_mp() == 0, v.pp() != 0, v.mp() != 0, v.bp() != 0, false, true});
        }
        env_.UpdateNote();
        return;
    }

    env_.CheckThresholdFrame();

    // Apply sets the automatic range while the detector still reports the
    // old thresholds: the range follows them once it reports new ones.
    const std::array<double, 3> reported = ReportedThresholds();
    // The first pass only remembers the thresholds. A change during an alarm is noticed after it,
    // since the alarm branch returns before this comparison.
    const bool thresholdsChanged = seenThresholds_ && *seenThresholds_ != reported;
    seenThresholds_ = reported;
    const bool recovering = v.prev_state() != 0;
    if (recovering) {
        // Puts the average into the low ten bits of the word and leaves the upper six as they
        // were.
        v.word[1] = uint16_t((v.word[1] & ~0x3FFu) | v.aver());
        AutoYScaleClick();
        env_.SetOscPointTime(now);
    } else if (thresholdsChanged) {
        AutoYScaleClick();
    }

    // Without an average the deviation is undefined: such a point is left
    // out whole (no trace, marks, axis change or log line), so nothing but
    // finite numbers ever reaches the chart and the log.
    if (v.aver() != 0) {
        const double s = double(v.sig()) / double(v.aver()) * 100.0 - 100.0;
        SignalPercent = s;
        const double mpp = MaxPointsPerPage;

        // Scrolls once the trace comes within 1% of a page of the right edge. With 1000 points a
        // page and XMax at 1010, point 1000 is the first to do so; from then on the window moves
        // along with each point.
        if (OscPointCount + 0.01 * mpp >= XMax) {
            XMax = OscPointCount + 0.01 * mpp;
            XMin = OscPointCount - mpp;
        }
        Trim();
        series_[SerSignal].push_back({double(OscPointCount), s});
        AddMarks(s);

        const bool grown = s > OscYMax || s < OscYMin;
        // The 5% leaves headroom and the extra 1 makes up for the truncation, so the new limit
        // lies beyond the point: 100 gives 106, and -100 gives -106 below.
        if (s > OscYMax) OscYMax = Trunc(s * 1.05 + 1);
        if (s < OscYMin) OscYMin = Trunc(s * 1.05 - 1);

        if (env_.LogOn())
            env_.WriteLog(LogLine(s, env_.PL(int(v.senspp())), v.pp(), env_.LL(int(v.sensmp())),
                                  v.mp(), env_.HL(int(v.sensbp())), v.bp()));
        if (PointDrawn)
            PointDrawn({now, double(OscPointCount), s, reported[0], reported[1], reported[2],
                        v.ctrl_pp_mp() == 0, v.pp() != 0, v.mp() != 0, v.bp() != 0, recovering,
                        false});
        // Advances only after a drawn point. An alarm bar therefore shares its X with the first
        // signal point after the alarm.
        ++OscPointCount;
        Touch(grown);
    }
    env_.UpdateNote();
}

// Runs before the new point is added, so the signal holds up to one point more than a page. Marks
// and bars are cut by X and not by count, because they need not exist at every point.
void OscillogramModel::Trim() {
    auto& sig = series_[SerSignal];
    const size_t mpp = size_t(MaxPointsPerPage > 0 ? MaxPointsPerPage : 1);
    while (sig.size() > mpp)
        sig.pop_front();
    const double x0 = sig.empty() ? 0.0 : sig.front().x;
    for (int i = SerPP; i <= SerAlarm; ++i) {
        auto& s = series_[i];
        while (!s.empty() && s.front().x < x0)
            s.pop_front();
    }
}

// Picks one of three neighbouring series from the detector's own indicator and the computed
// crossing. For an indicator of 0 and a signal past the level, modes 0 and 3 draw the excess mark,
// mode 1 the crossing mark and mode 2 the plain one.
void OscillogramModel::Mark(int plainSeries, double level, bool indicator, bool crossed, int mode) {
    int which = 0; // 0 plain, 1 crossing, 2 excess
    switch (mode) {
    case 0:
        which = (indicator || crossed) ? 2 : 0;
        break;
    case 1:
        which = indicator ? 2 : (crossed ? 1 : 0);
        break;
    case 2:
        which = indicator ? 2 : 0;
        break;
    default:
        which = crossed ? 2 : 0;
        break;
    }
    series_[plainSeries + which].push_back({double(OscPointCount), level});
    // A mark that grows or shrinks is worth a frame of its own.
    int& last = lastMark_[(plainSeries - SerPP) / 3];
    // A negative previous value means no mark was drawn yet, so the first one does not count as a
    // change.
    if (last >= 0 && last != which) ++MarkChanges;
    last = which;
}

// PL is crossed upward, while LL and HL are positive magnitudes negated here and crossed downward.
// A nonzero ctrl_pp_mp leaves only the HL mark, and a mode outside 0 to 3 draws none.
void OscillogramModel::AddMarks(double s) {
    const int mode = env_.MarkMode();
    if (mode < 0 || mode > 3) return;
    const DetectorValues& v = env_.Values();
    if (v.ctrl_pp_mp() == 0) {
        const double pl = env_.PL(int(v.senspp()));
        const double ll = env_.LL(int(v.sensmp()));
        Mark(SerPP, pl, v.pp(), s >= pl, mode);
        Mark(SerMP, -ll, v.mp(), s <= -ll, mode);
    }
    const double hl = env_.HL(int(v.sensbp()));
    Mark(SerBP, -hl, v.bp(), s <= -hl, mode);
}

QString OscillogramModel::LogLine(double s, double pl, unsigned pp, double ll, unsigned mp,
                                  double hl, unsigned bp, const QLocale& locale) {
    // Adding 0.0 turns a negated zero threshold into a plain "0".
    return QStringLiteral("In % : Signal=") + FormatFloat("0.0000", s, locale) +
           QStringLiteral(" PL=") + FloatToText(pl, locale) + QStringLiteral(" pp=") +
           QString::number(pp) + QStringLiteral(" LL=") + FloatToText(-ll + 0.0, locale) +
           QStringLiteral(" mp=") + QString::number(mp) + QStringLiteral(" HL=") +
           FloatToText(-hl + 0.0, locale) + QStringLiteral(" bp=") + QString::number(bp);
}

std::array<double, 3> OscillogramModel::ReportedThresholds() const {
    const DetectorValues& v = env_.Values();
    return {env_.PL(int(v.senspp())), env_.LL(int(v.sensmp())), env_.HL(int(v.sensbp()))};
}

// The lower limit takes the deeper of LL and HL with 10% to spare: LL 20 and HL 50 give -23 and
// -56, so -56. The upper one comes from PL, or from a quarter of HL in Special 2, where HL 50
// gives 13.
void OscillogramModel::AutoYScaleClick() {
    if (!AutoYScale) return;
    LeftAxisDownEnabled = LeftAxisUpEnabled = true;
    const DetectorValues& v = env_.Values();
    const int fromLL = Trunc(-env_.LL(int(v.sensmp())) * 1.1 - 1);
    const int fromHL = Trunc(-env_.HL(int(v.sensbp())) * 1.1 - 1);
    OscYMin = fromLL < fromHL ? fromLL : fromHL;
    OscYMax = env_.Special2Selected() ? Trunc(env_.HL(int(v.sensbp())) * 0.25 + 1)
                                      : Trunc(env_.PL(int(v.senspp())) * 1.1 + 1);
    Touch();
}

// Switching on fits the range at once; switching off keeps the current range, as AutoYScaleClick
// then returns early.
void OscillogramModel::ToggleAutoYScale() {
    AutoYScale = !AutoYScale;
    AutoYScaleClick();
    Touch();
}

void OscillogramModel::LeftAxisUpClick() {
    if (!LeftAxisUpEnabled) return;
    LeftAxisDownEnabled = true;
    // Comparing with half the limit before doubling keeps the range within its limits.
    OscYMax = OscYMax > YMaxLimit / 2 ? YMaxLimit : 2 * OscYMax;
    OscYMin = OscYMin < YMinLimit / 2 ? YMinLimit : 2 * OscYMin;
    if (OscYMax >= YMaxLimit) LeftAxisUpEnabled = false;
    Touch();
}

void OscillogramModel::LeftAxisDownClick() {
    if (!LeftAxisDownEnabled) return;
    LeftAxisUpEnabled = true;
    // Integer halving: from 96, six clicks pass 48, 24, 12, 6 and 3 to reach 1, where the button
    // is disabled.
    OscYMax /= 2;
    OscYMin /= 2;
    if (OscYMax <= 1) LeftAxisDownEnabled = false;
    Touch();
}

void OscillogramModel::BottomAxisSlowClick(int chartWidth) {
    if (!BottomAxisSlowEnabled) return;
    BottomAxisFastEnabled = true;
    OscSeconds *= 2;
    RecalcMaxPointsPerPage(chartWidth);
    // The left edge stays and the right one moves out to fit the new page size.
    XMax = XMin + 1.01 * MaxPointsPerPage;
    if (OscSeconds >= SecondsMax) BottomAxisSlowEnabled = false;
    Touch();
}

void OscillogramModel::BottomAxisFastClick(int chartWidth) {
    if (!BottomAxisFastEnabled) return;
    BottomAxisSlowEnabled = true;
    OscSeconds /= 2;
    if (OscSeconds < 1) OscSeconds = 1;
    RecalcMaxPointsPerPage(chartWidth);
    const double mpp = MaxPointsPerPage;
    if (OscPointCount + 0.01 * mpp >= XMax)
        XMin = XMax - 1.01 * mpp; // the trace is at the right edge: keep it there
    else
        XMax = XMin + 1.01 * mpp;
    if (OscSeconds == 1) BottomAxisFastEnabled = false;
    Touch();
}

// Sets the point rate and page size from the filter's rate, the seconds shown and the chart's
// width. It must run again whenever one of these changes, and callers then refit XMin or XMax
// themselves.
void OscillogramModel::RecalcMaxPointsPerPage(int chartWidth) {
    int cps = CountsPerSecOf(env_.SelectFilterText());
    // A rate below one point per second would stop (or, negative, flood) the
    // point clock.
    if (cps < 1) cps = 200;
    const double r = cps > MaxPointRate ? MaxPointRate : double(cps);
    const int n = Trunc(OscSeconds * r);
    const int w = chartWidth - 22;
    // A chart wider than the page gets a higher rate, about one point per pixel. With 1000 usable
    // pixels and 2 seconds the rate would be 500, so it drops to 116 and the page holds 232
    // points.
    if (w > n) {
        cps = w / OscSeconds;
        if (cps > MaxPointRate) cps = 116;
        MaxPointsPerPage = cps * OscSeconds;
    } else {
        MaxPointsPerPage = n;
    }
    env_.SetCountsPerSec(cps);
    const int wp = w > 0 ? w : 0;
    // The divisor is at least 1, because the rate and the seconds both are. 1000 pixels over 232
    // points give 4 / 2 + 1 = 3, and a chart without usable width gives 1.
    HorizSize = (wp / MaxPointsPerPage) / 2 + 1;
    Touch();
}

void OscillogramModel::SetMode(OscMode mode) {
    Mode = mode;
    Touch();
}

// One button steps through the modes in a circle. UpdateOscillogram takes the step from
// ShowUntilAlarm to Pause by itself when an alarm comes.
void OscillogramModel::PlayChange() {
    switch (Mode) {
    case OscMode::Show:
        SetMode(OscMode::ShowUntilAlarm);
        break;
    case OscMode::ShowUntilAlarm:
        SetMode(OscMode::Pause);
        break;
    case OscMode::Pause:
        SetMode(OscMode::Show);
        break;
    }
}
