#pragma once
// The guided walk test without its widgets: the plan of crossings, one
// crossing at a time watched on the injected clock, its numbers and verdict,
// the quiet check, and the walk-test table as CSV.
//
// It is fed what the oscillogram draws (OscSample: the signal in % of the
// average level and the marks' levels at the codes the detector reports), so
// every peak and margin is a number the installer can find on the chart, and
// the detector's state after each type-2 packet (the alarm). While the alarm
// lasts the chart draws bars instead of the trace; the signal the detector
// reports then counts toward the peak, at the bar's X. A crossing ends at its
// alarm once the trace has recovered, or at its time-out without one.
//
// The plan (names, time-out, margin limit, quiet spell) is kept per site in
// a JSON file of its own beside the settings file.
#include "OscillogramModel.h"
#include "SafeFile.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

enum class WalkVerdict { NotWalked, Walking, Detected, Marginal, Missed };
enum class WalkLevel { None, PL, LL, HL };

// "PL", "LL", "HL", "" for none.
QString WalkLevelName(WalkLevel level);

// One CSV field in UTF-8: quoted, its quotes doubled, when it holds a comma,
// a quote or a line break.
QByteArray CsvField(const QString& text);

struct WalkPlan {
    QStringList crossings;
    double timeoutSeconds = 20;
    double marginLimit = 5; // percentage points
    double quietSeconds = 300;

    static WalkPlan Default();
    bool operator==(const WalkPlan& o) const {
        return crossings == o.crossings && timeoutSeconds == o.timeoutSeconds &&
               marginLimit == o.marginLimit && quietSeconds == o.quietSeconds;
    }

    // What an installer may set.
    static constexpr int kMaxCrossings = 40;
    static constexpr int kMaxNameLength = 60;
    static constexpr double kMinTimeout = 5, kMaxTimeout = 600;
    static constexpr double kMaxMarginLimit = 50;
    static constexpr double kMinQuiet = 10, kMaxQuiet = 3600;
};

// The plan file: walk-test.json beside the settings file.
inline constexpr char WalkPlanFileName[] = "walk-test.json";
QString WalkPlanPath(const QString& settingsPath);

QByteArray WalkPlanToJson(const WalkPlan& plan);
struct WalkPlanRead {
    bool ok = false;
    bool missing = false; // no file yet: the default plan, nothing to report
    WalkPlan plan;        // the file's, or the default when not ok
    QString error;        // when not ok and not missing: the file and what is wrong
};
WalkPlanRead ParseWalkPlan(const QByteArray& bytes, const QString& path);
WalkPlanRead ReadWalkPlan(const QString& path);
// Through the safe writer; a failure's Message() names the file and why.
FileResult WriteWalkPlan(const QString& path, const WalkPlan& plan);

// One crossing of the plan and what its walk showed.
struct WalkCrossing {
    QString name;
    WalkVerdict verdict = WalkVerdict::NotWalked;
    double secondsToAlarm = qQNaN();
    // The signal's excursion toward the threshold that fired (for a missed
    // crossing: toward the nearest one), in % as drawn, and its point's X.
    double peak = qQNaN();
    double peakX = qQNaN();
    WalkLevel threshold = WalkLevel::None;
    double thresholdLevel = qQNaN(); // as drawn: +PL, -LL, -HL
    // Peak beyond the threshold in percentage points; below 0: short of it.
    double margin = qQNaN();
    // Oscillogram X of the first and the last point of the crossing.
    double startX = qQNaN(), endX = qQNaN();
    // Walked before a change of the settings.
    bool oldSettings = false;
};

struct WalkQuiet {
    enum class State { NotRun, Running, Passed, Marginal, Failed } state = State::NotRun;
    double seconds = 0; // how long it ran (so far)
    int alarms = 0;
    // The point nearest to a threshold: its signal, that threshold and the
    // margin below it in percentage points.
    double peak = qQNaN();
    double peakX = qQNaN();
    WalkLevel threshold = WalkLevel::None;
    double thresholdLevel = qQNaN();
    double margin = qQNaN();
    double startX = qQNaN(), endX = qQNaN();
    bool oldSettings = false;
};

// A start or end of a crossing (index into the plan) or of the quiet check
// (index -1) at an oscillogram X: what points.csv marks.
struct WalkMark {
    double x;
    bool start;
    int crossing;
};

class WalkTest {
    Q_DECLARE_TR_FUNCTIONS(WalkTest)
public:
    // The longest the trace may take to come back after the alarm ended
    // (with the oscillogram paused it never does).
    static constexpr double kRecoverySeconds = 2;

    WalkTest();

    // --- The plan ---------------------------------------------------------
    const WalkPlan& Plan() const { return plan_; }
    // Replaces the plan; results of crossings whose names stay are kept.
    void SetPlan(const WalkPlan& plan);
    // False for a name that is empty (after trimming) or too long, or a bad index.
    bool Rename(int index, const QString& name);
    bool Add(const QString& name);
    bool Remove(int index);
    void SetTimeout(double seconds);
    void SetMarginLimit(double points);
    void SetQuietSeconds(double seconds);

    // --- Walking ----------------------------------------------------------
    // Starts a crossing at `now` (days); `nextX` is the X of the next
    // oscillogram point. False while another crossing or the quiet check runs.
    bool Start(int index, double now, double nextX);
    // The first crossing not yet walked after `from` (wrapping), -1 for none.
    int NextToWalk(int from = -1) const;
    bool StartQuiet(double now, double nextX);
    // Stops what runs without a result (the page was left, the link lost).
    void Stop();
    bool Running() const { return running_ >= 0 || quiet_.state == WalkQuiet::State::Running; }
    // The crossing under way, -1 for none.
    int RunningCrossing() const { return running_; }

    // Each signal point the oscillogram draws.
    void Point(const OscSample& p);
    // The detector's state after each type-2 packet.
    void State(unsigned state, unsigned prevState, double now);
    // Time-outs; run with every packet, also while the oscillogram is paused.
    void Tick(double now);
    // A setting was sent (Apply, a profile): what was walked so far was
    // walked with the settings before it.
    void SettingsChanged();

    // --- Results ----------------------------------------------------------
    const std::vector<WalkCrossing>& Crossings() const { return crossings_; }
    const WalkQuiet& Quiet() const { return quiet_; }
    std::vector<WalkMark> Marks() const;
    // Missed, then Marginal, then NotWalked (incomplete), then Detected.
    WalkVerdict Overall() const;
    QString VerdictLine(const QLocale& locale = QLocale()) const;
    QString QuietLine(const QLocale& locale = QLocale()) const;
    static QString VerdictText(WalkVerdict v);
    // The table as CSV (RFC 4180, CRLF, a dot as decimal separator).
    QByteArray Csv() const;

    // After every change of what the table shows.
    std::function<void()> Changed;

private:
    struct Watch {
        double start = 0;         // days
        double alarmAt = -1;      // days; -1 before the alarm
        double alarmEndedAt = -1; // days; -1 while it lasts or before it
        double maxS = qQNaN(), maxX = qQNaN(), minS = qQNaN(), minX = qQNaN();
        // The levels of the last point before the alarm.
        OscSample last{};
        bool haveLast = false;
        // The indicators of the first point before the alarm that had any.
        bool flagged[4] = {false, false, false, false};
        bool anyFlag = false;
        double lastX = qQNaN();
    };
    void Finish(WalkVerdict verdict);
    void FinishQuiet();
    void Touch();
    // The margin of the peak against one level; NaN when it cannot fire.
    double MarginOf(WalkLevel level) const;
    void Settle(WalkCrossing& c, bool alarmed) const;

    WalkPlan plan_;
    std::vector<WalkCrossing> crossings_;
    WalkQuiet quiet_;
    int running_ = -1;
    Watch w_;
    double quietStart_ = 0;
};
