#pragma once
// The oscillogram chRange without its chart: the point clock, the eleven
// series, the window and its trimming, the threshold marks, the Y range with
// its growth and automatic scaling, the time window and the display mode.
// Every due point is processed here at once; the chart only draws the latest
// state when it gets round to it (OscillogramChart), so a slow frame never
// loses or delays a point.
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

struct DetectorValues;

// What the oscillogram reads from and hands back to the rest of the window.
class OscEnv {
public:
    virtual ~OscEnv() = default;
    virtual double Now() const = 0;
    // The detector's latest words; a point after a state change writes `sig`.
    virtual DetectorValues& Values() = 0;
    // Threshold percentages of a sensitivity code from the factory table.
    virtual double PL(int code) const = 0;
    virtual double LL(int code) const = 0;
    virtual double HL(int code) const = 0;
    // rgThresholds: 0 ... 3, -1 for none.
    virtual int MarkMode() const = 0;
    // The setup method list selects "Special 2-HL".
    virtual bool Special2Selected() const = 0;
    // The text of cbSelectFilter.
    virtual QString SelectFilterText() const = 0;
    virtual double OscPointTime() const = 0;
    virtual void SetOscPointTime(double days) = 0;
    virtual int CountsPerSec() const = 0;
    virtual void SetCountsPerSec(int perSecond) = 0;
    // The mismatch-frame rule of the threshold editor, once per signal point.
    virtual void CheckThresholdFrame() = 0;
    // The traffic log is on: only then is a point's log line worth its text.
    virtual bool LogOn() const = 0;
    virtual void WriteLog(const QString& text) = 0;
    virtual void UpdateNote() = 0;
};

struct OscPoint {
    double x;
    double y;
};

enum class OscMode { Show, ShowUntilAlarm, Pause };

// One signal point as drawn, with the levels its marks stand for.
struct OscSample {
    double t;          // days
    double x;          // OscPointCount of the point
    double signal;     // S, %
    double pl, ll, hl; // thresholds at the reported codes, % (marks at +PL, -LL, -HL)
    bool plll;         // ctrl_pp_mp 0: PL and LL raise alarms and are marked
    bool pp, mp, bp;   // the detector's indicators
    bool recovering;   // prev_state not 0: the point shows 0 %, not the signal
    bool alarm;        // state 1: the chart draws a bar at x, not this signal
};

class OscillogramModel {
public:
    static constexpr double MaxPointRate = 116.875;
    static constexpr double AlarmBarValue = 350;
    static constexpr int YMaxLimit = 400;
    static constexpr int YMinLimit = -100;
    static constexpr int SecondsMax = 128;

    // Series in the chart's order.
    enum Series {
        SerSignal,
        SerPP,
        SerPPUp,
        SerPPMax,
        SerMP,
        SerMPDown,
        SerMPMin,
        SerBP,
        SerBPDown,
        SerBPMin,
        SerAlarm,
        SeriesCount
    };
    // Half-height in pixels of each mark series (0 for the line and the bars).
    static int VertSize(int series);

    explicit OscillogramModel(OscEnv& env);

    // The state at window creation: Y 96/-96, the window sized for the chart,
    // the bottom axis from 0 to 1.01 x MPP.
    void InitialState(int chartWidth);

    // One due signal point, if any (run after every type-1 packet).
    void UpdateOscillogram();

    // chbAutoYScale's state; its click handler runs separately.
    void SetAutoYScale(bool checked) { AutoYScale = checked; }
    void AutoYScaleClick();
    // actAutoYScaleExecute: toggle, then the click.
    void ToggleAutoYScale();

    void LeftAxisUpClick();
    void LeftAxisDownClick();
    void BottomAxisSlowClick(int chartWidth);
    void BottomAxisFastClick(int chartWidth);
    void RecalcMaxPointsPerPage(int chartWidth);

    void SetMode(OscMode mode);
    // actPlayChangeExecute: Show -> Show until alarm -> Pause -> Show.
    void PlayChange();

    // The log line of a point (without the time stamp), with the decimal
    // separator of `locale`.
    static QString LogLine(double s, double pl, unsigned pp, double ll, unsigned mp, double hl,
                           unsigned bp, const QLocale& locale = QLocale::system());
    // Real to integer toward zero, held within the int range (NaN gives 0).
    static int Trunc(double v);

    QString PeriodText() const; // lPeriod
    const std::deque<OscPoint>& Data(int series) const { return series_[series]; }

    // Called after anything that changes the picture (points, axes, marks'
    // size, mode buttons); the chart coalesces these into frames.
    std::function<void()> Changed;
    // After each signal point is added, and at each alarm bar with the signal
    // the detector reports then (the walk test follows the trace).
    std::function<void(const OscSample&)> PointDrawn;

    double SignalPercent = 0;
    int OscPointCount = 0;
    int OscYMax = 96;
    int OscYMin = -96;
    int OscSeconds = 16;
    int MaxPointsPerPage = 3740;
    int HorizSize = 1; // of the mark series
    double XMin = 0, XMax = 3740;

    OscMode Mode = OscMode::Show;
    bool AutoYScale = true;
    bool LeftAxisUpEnabled = true, LeftAxisDownEnabled = true;
    bool BottomAxisSlowEnabled = true, BottomAxisFastEnabled = true;
    // Incremented on every change of the picture; ViewRevision only on those
    // that are more than new trace points, marks and bars (axes, buttons).
    uint64_t Revision = 0;
    uint64_t ViewRevision = 0;
    // Incremented when a threshold's mark changes size from one point to the next.
    uint64_t MarkChanges = 0;
    // Incremented when an alarm's bar appears at a new X.
    uint64_t NewBars = 0;

private:
    // PL, LL and HL at the codes the detector reports.
    std::array<double, 3> ReportedThresholds() const;
    void Touch(bool view = true);
    void AddMarks(double s);
    void Mark(int plainSeries, double level, bool indicator, bool crossed, int mode);
    void Trim();

    OscEnv& env_;
    std::deque<OscPoint> series_[SeriesCount];
    // The thresholds reported at the previous point; none before the first.
    std::optional<std::array<double, 3>> seenThresholds_;
    int lastMark_[3] = {-1, -1, -1}; // PL, LL, HL: 0 plain, 1 crossing, 2 excess
};
