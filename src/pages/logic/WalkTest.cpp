/*
 * Runs a walk test: a list of crossings walked one at a time, and a quiet check that watches the
 * signal with nobody crossing. Point takes the drawn samples, State the detector's state changes
 * and Tick the passing time, and all three work on the crossing at running_ or on quiet_. A
 * crossing goes from Start through an alarm and its recovery, or a timeout, to Finish, where the
 * margin past the threshold decides the verdict. The plan behind the list is read from and written
 * to JSON, and the results go out as marks, text lines and CSV. crossings_ and plan_.crossings are
 * parallel lists and must change together.
 */
#include "WalkTest.h"
#include "Clock.h"
#include "SafeFile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// The error text in ReadWalkPlan names this limit as 64 KiB, so the two must change together.
constexpr qint64 kMaxPlanBytes = 64 * 1024;

double Seconds(double days) {
    return days * kSecondsPerDay;
}

// Slot in the `flagged` array. Point tests slots 1 to 3 for PL, LL and HL, so the enum values must
// stay in that range.
int Index(WalkLevel l) {
    return int(l);
}

// Trims the ends and turns each inner run of white space, line breaks included, into one space. A
// name of blanks alone becomes empty, which GoodName then refuses.
QString Clean(const QString& name) {
    return name.simplified();
}

bool GoodName(const QString& name) {
    return !name.isEmpty() && name.size() <= WalkPlan::kMaxNameLength;
}

// Shortest text that reads back as the same number; empty for NaN.
QByteArray Number(double v) {
    if (std::isnan(v)) return {};
    // Adding 0.0 turns a negative zero into a plain one, so "-0" is not written. The decimal
    // separator is a point in every locale.
    return QByteArray::number(v + 0.0, 'f', QLocale::FloatingPointShortest);
}

// These words are fixed for the CSV. The translated ones for the screen come from VerdictText.
const char* ResultWord(WalkVerdict v) {
    switch (v) {
    case WalkVerdict::NotWalked:
        return "not walked";
    case WalkVerdict::Walking:
        return "walking";
    case WalkVerdict::Detected:
        return "detected";
    case WalkVerdict::Marginal:
        return "marginal";
    case WalkVerdict::Missed:
        return "missed";
    }
    return "";
}

const char* QuietWord(WalkQuiet::State s) {
    switch (s) {
    case WalkQuiet::State::NotRun:
        return "not run";
    case WalkQuiet::State::Running:
        return "running";
    case WalkQuiet::State::Passed:
        return "passed";
    case WalkQuiet::State::Marginal:
        return "marginal";
    case WalkQuiet::State::Failed:
        return "failed";
    }
    return "";
}

// Indexes count from 0 and the text from 1, so {0, 2} reads "1, 3".
QString Numbers(const QList<int>& list) {
    QStringList s;
    for (int i : list)
        s << QString::number(i + 1);
    return s.join(QStringLiteral(", "));
}

// `why` is the rest of the sentence after the path, such as "is not a regular file". Both texts go
// into one arg() call, so a "%2" inside the path is not taken for a placeholder.
QString PlanFail(const QString& path, const QString& why) {
    return QCoreApplication::translate(
               "WalkTest",
               "The walk-test plan %1 %2; the default plan is used until you change it.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

// Quotes are doubled before the outer pair is added, or that pair would be doubled too: a "b"
// becomes "a ""b""". Text without a comma, quote or line break passes unchanged.
QByteArray CsvField(const QString& text) {
    QByteArray b = text.toUtf8();
    if (b.contains(',') || b.contains('"') || b.contains('\n') || b.contains('\r')) {
        b.replace("\"", "\"\"");
        b = '"' + b + '"';
    }
    return b;
}

QString WalkLevelName(WalkLevel level) {
    switch (level) {
    case WalkLevel::PL:
        return QStringLiteral("PL");
    case WalkLevel::LL:
        return QStringLiteral("LL");
    case WalkLevel::HL:
        return QStringLiteral("HL");
    case WalkLevel::None:
        break;
    }
    return {};
}

// --- Plan ------------------------------------------------------------------

WalkPlan WalkPlan::Default() {
    // Sets only the names, in the current language; the time and margin limits keep the values
    // WalkPlan starts with.
    WalkPlan p;
    p.crossings = {QCoreApplication::translate("WalkTest", "Middle, upright"),
                   QCoreApplication::translate("WalkTest", "Middle, crawling"),
                   QCoreApplication::translate("WalkTest", "Near the transmitter, upright"),
                   QCoreApplication::translate("WalkTest", "Near the transmitter, crawling"),
                   QCoreApplication::translate("WalkTest", "Near the receiver, upright"),
                   QCoreApplication::translate("WalkTest", "Near the receiver, crawling")};
    return p;
}

QString WalkPlanPath(const QString& settingsPath) {
    return QFileInfo(settingsPath).absoluteDir().filePath(QLatin1String(WalkPlanFileName));
}

QByteArray WalkPlanToJson(const WalkPlan& plan) {
    QJsonObject o;
    o.insert(QStringLiteral("crossings"), QJsonArray::fromStringList(plan.crossings));
    o.insert(QStringLiteral("timeout_s"), plan.timeoutSeconds);
    o.insert(QStringLiteral("margin_limit_points"), plan.marginLimit);
    o.insert(QStringLiteral("quiet_s"), plan.quietSeconds);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// All or nothing: values are gathered in `p` and reach the result only at the end, so one bad
// entry gives the default plan with an error and not a mixture of both.
WalkPlanRead ParseWalkPlan(const QByteArray& bytes, const QString& path) {
    WalkPlanRead r;
    r.plan = WalkPlan::Default();
    auto fail = [&](const QString& why) {
        r.error = PlanFail(path, why);
        r.plan = WalkPlan::Default();
        return r;
    };
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QCoreApplication::translate("WalkTest", "is not a JSON object"));
    const QJsonObject o = doc.object();
    const QJsonValue list = o.value(QStringLiteral("crossings"));
    if (!list.isArray())
        return fail(QCoreApplication::translate("WalkTest", "has no list \"crossings\""));
    WalkPlan p;
    for (const QJsonValue v : list.toArray()) {
        // A value that is not text gives an empty string here, and the test below refuses it. An
        // empty list and repeated names are accepted.
        const QString name = Clean(v.toString());
        if (!v.isString() || !GoodName(name))
            return fail(QCoreApplication::translate(
                            "WalkTest", "has a crossing name that is empty, not text or longer "
                                        "than %1 characters")
                            .arg(WalkPlan::kMaxNameLength));
        p.crossings << name;
    }
    if (p.crossings.size() > WalkPlan::kMaxCrossings)
        return fail(QCoreApplication::translate("WalkTest", "has more than %1 crossings")
                        .arg(WalkPlan::kMaxCrossings));
    // Each row ties a key to its field in `p` and to its limits, which are themselves allowed
    // values.
    struct Num {
        const char* key;
        double* to;
        double min, max;
    } nums[] = {{"timeout_s", &p.timeoutSeconds, WalkPlan::kMinTimeout, WalkPlan::kMaxTimeout},
                {"margin_limit_points", &p.marginLimit, 0, WalkPlan::kMaxMarginLimit},
                {"quiet_s", &p.quietSeconds, WalkPlan::kMinQuiet, WalkPlan::kMaxQuiet}};
    for (const Num& n : nums) {
        const QJsonValue v = o.value(QLatin1String(n.key));
        // A key that is absent keeps the default, while one of the wrong type, such as "30" in
        // quotes, fails the whole plan.
        if (v.isUndefined()) continue; // the default
        if (!v.isDouble() || !(v.toDouble() >= n.min && v.toDouble() <= n.max))
            return fail(QCoreApplication::translate("WalkTest", "has \"%1\" outside %2 ... %3")
                            .arg(QLatin1String(n.key))
                            .arg(n.min)
                            .arg(n.max));
        *n.to = v.toDouble();
    }
    r.ok = true;
    r.plan = p;
    return r;
}

WalkPlanRead ReadWalkPlan(const QString& path) {
    const FileRead f = ReadBoundedFile(path, kMaxPlanBytes);
    using S = FileRead::Status;
    WalkPlanRead r;
    r.plan = WalkPlan::Default();
    switch (f.status) {
    case S::Read:
        return ParseWalkPlan(f.bytes, path);
    case S::Missing:
        // A plan file that does not exist is not an error: the default plan is returned with
        // `missing` set and no message.
        r.missing = true;
        return r;
    case S::TooLarge:
        r.error = PlanFail(path, QCoreApplication::translate("WalkTest", "is larger than 64 KiB"));
        return r;
    case S::Folder:
    case S::NotRegular:
        r.error = PlanFail(path, QCoreApplication::translate("WalkTest", "is not a regular file"));
        return r;
    case S::CannotOpen:
    case S::CannotRead:
        break;
    }
    r.error = PlanFail(
        path,
        QCoreApplication::translate("WalkTest", "cannot be read (%1)").arg(ShownReason(f.reason)));
    return r;
}

// On failure only the message is rewritten, built from what ReplaceFile reported; the rest of its
// result goes to the caller unchanged.
FileResult WriteWalkPlan(const QString& path, const WalkPlan& plan) {
    WriteOptions options;
    options.inPlaceFallback = true;
    FileResult r = ReplaceFile(path, WalkPlanToJson(plan), options);
    if (!r.Ok())
        r.message = QCoreApplication::translate("WalkTest", "The walk-test plan was not saved: %1")
                        .arg(r.Where());
    return r;
}

// --- The test --------------------------------------------------------------

WalkTest::WalkTest() {
    SetPlan(WalkPlan::Default());
}

// The callback may be unset, as it is while the constructor runs.
void WalkTest::Touch() {
    if (Changed) Changed();
}

void WalkTest::SetPlan(const WalkPlan& plan) {
    // Comes first, because running_ is an index into the list about to be replaced.
    Stop();
    std::vector<WalkCrossing> old;
    old.swap(crossings_);
    plan_ = plan;
    // Results follow their names into the new list. With old A, A, B and new A, C, A, the two As
    // keep their results in order, C starts empty and the result of B is dropped.
    for (const QString& name : plan.crossings) {
        WalkCrossing c;
        c.name = name;
        for (WalkCrossing& o : old)
            if (o.name == name) { // each earlier result once
                c = o;
                // Blanking the name marks this result as taken, so a second crossing of the same
                // name gets the next one.
                o.name.clear();
                break;
            }
        crossings_.push_back(c);
    }
    Touch();
}

// Changes the name alone, so the result stays and a walk in progress goes on.
bool WalkTest::Rename(int index, const QString& name) {
    const QString n = Clean(name);
    if (index < 0 || index >= int(crossings_.size()) || !GoodName(n)) return false;
    crossings_[size_t(index)].name = n;
    plan_.crossings[index] = n;
    Touch();
    return true;
}

bool WalkTest::Add(const QString& name) {
    const QString n = Clean(name);
    if (!GoodName(n) || int(crossings_.size()) >= WalkPlan::kMaxCrossings) return false;
    WalkCrossing c;
    c.name = n;
    crossings_.push_back(c);
    plan_.crossings << n;
    Touch();
    return true;
}

bool WalkTest::Remove(int index) {
    if (index < 0 || index >= int(crossings_.size())) return false;
    // Stop sets running_ to -1, so the shift below applies only when another crossing is being
    // walked.
    if (index == running_) Stop();
    crossings_.erase(crossings_.begin() + index);
    plan_.crossings.removeAt(index);
    // Keeps the index on the same crossing: with 3 running, removing 1 makes it 2.
    if (running_ > index) --running_;
    Touch();
    return true;
}

// A running walk is measured against the new value from the next Tick on.
void WalkTest::SetTimeout(double seconds) {
    plan_.timeoutSeconds = std::clamp(seconds, WalkPlan::kMinTimeout, WalkPlan::kMaxTimeout);
    Touch();
}

// Only verdicts that rest on a margin are judged again. With a margin of 4, raising the limit from
// 3 to 5 turns Detected into Marginal, while Missed and a failed quiet check stay.
void WalkTest::SetMarginLimit(double points) {
    plan_.marginLimit = std::clamp(points, 0.0, WalkPlan::kMaxMarginLimit);
    // The verdicts already given follow the new limit.
    for (WalkCrossing& c : crossings_)
        if (c.verdict == WalkVerdict::Detected || c.verdict == WalkVerdict::Marginal)
            c.verdict = !std::isnan(c.margin) && c.margin >= plan_.marginLimit
                            ? WalkVerdict::Detected
                            : WalkVerdict::Marginal;
    if (quiet_.state == WalkQuiet::State::Passed || quiet_.state == WalkQuiet::State::Marginal)
        quiet_.state = !std::isnan(quiet_.margin) && quiet_.margin >= plan_.marginLimit
                           ? WalkQuiet::State::Passed
                           : WalkQuiet::State::Marginal;
    Touch();
}

void WalkTest::SetQuietSeconds(double seconds) {
    plan_.quietSeconds = std::clamp(seconds, WalkPlan::kMinQuiet, WalkPlan::kMaxQuiet);
    Touch();
}

// Refused while anything is running. The crossing's earlier result is discarded here, and Stop
// does not bring it back.
bool WalkTest::Start(int index, double now, double nextX) {
    if (Running() || index < 0 || index >= int(crossings_.size())) return false;
    WalkCrossing& c = crossings_[size_t(index)];
    WalkCrossing fresh;
    fresh.name = c.name;
    fresh.verdict = WalkVerdict::Walking;
    // Both ends begin at the next point's X, so the crossing has a valid place even if no point
    // arrives.
    fresh.startX = fresh.endX = nextX;
    c = fresh;
    running_ = index;
    w_ = Watch();
    w_.start = now;
    Touch();
    return true;
}

// Searches after `from` and wraps round, testing `from` itself last: with 4 crossings and `from` 2
// the order is 3, 0, 1, 2. A negative `from` begins at 0, and an empty list gives -1.
int WalkTest::NextToWalk(int from) const {
    const int n = int(crossings_.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((from < 0 ? -1 : from) + k) % n;
        if (crossings_[size_t(i)].verdict == WalkVerdict::NotWalked) return i;
    }
    return -1;
}

bool WalkTest::StartQuiet(double now, double nextX) {
    if (Running()) return false;
    quiet_ = WalkQuiet();
    quiet_.state = WalkQuiet::State::Running;
    quiet_.startX = quiet_.endX = nextX;
    quietStart_ = now;
    Touch();
    return true;
}

// Abandons whatever is running without a verdict. A crossing keeps only its name, and the quiet
// check goes back to its initial state.
void WalkTest::Stop() {
    if (running_ >= 0) {
        WalkCrossing fresh;
        fresh.name = crossings_[size_t(running_)].name;
        crossings_[size_t(running_)] = fresh;
        running_ = -1;
        Touch();
    }
    if (quiet_.state == WalkQuiet::State::Running) {
        quiet_ = WalkQuiet();
        Touch();
    }
}

// Expects the samples in trace order. While the quiet check runs it takes every point, and none
// reaches a crossing.
void WalkTest::Point(const OscSample& p) {
    if (quiet_.state == WalkQuiet::State::Running) {
        quiet_.endX = p.x;
        // A recovering point shows 0 % and an alarm point shows a bar, so neither tells how near
        // the signal came. They still move the end mark.
        if (!p.recovering && !p.alarm) {
            const struct {
                WalkLevel level;
                bool used;
                double below, drawn;
            } levels[] = {{WalkLevel::PL, p.plll, p.pl - p.signal, p.pl},
                          {WalkLevel::LL, p.plll, p.ll + p.signal, -p.ll},
                          {WalkLevel::HL, true, p.hl + p.signal, -p.hl}};
            // `below` is the room left before a threshold: PL 20 with signal 12 leaves 8, LL 15
            // with signal -10 leaves 5. The least room of the whole check is kept along with its
            // point, and it goes negative once a threshold is passed.
            for (const auto& l : levels)
                if (l.used && (std::isnan(quiet_.margin) || l.below < quiet_.margin)) {
                    quiet_.margin = l.below;
                    quiet_.threshold = l.level;
                    quiet_.thresholdLevel = l.drawn;
                    quiet_.peak = p.signal;
                    quiet_.peakX = p.x;
                }
        }
        Touch();
        return;
    }
    if (running_ < 0) return;
    WalkCrossing& c = crossings_[size_t(running_)];
    // Set before the recovering test, so the end mark also follows points that give no signal.
    c.endX = w_.lastX = p.x;
    if (p.recovering) return;
    // The peak: the trace up to the alarm, and the signal the detector
    // reports while the alarm lasts (where the chart draws its bar).
    const bool peakTime = w_.alarmAt < 0 ? !p.alarm : w_.alarmEndedAt < 0;
    // An alarm time below 0 means it has not happened yet. Once the alarm has ended the peaks are
    // frozen, so what follows it cannot change the margin.
    if (peakTime) {
        if (std::isnan(w_.maxS) || p.signal > w_.maxS) {
            w_.maxS = p.signal;
            w_.maxX = p.x;
        }
        if (std::isnan(w_.minS) || p.signal < w_.minS) {
            w_.minS = p.signal;
            w_.minX = p.x;
        }
        // MarginOf takes its thresholds from this sample, so the whole walk is measured against
        // the latest ones seen during peak time.
        w_.last = p;
        w_.haveLast = true;
        // The first point with any indicator fixes the set, and later indicators are ignored. PL
        // and LL count only while `plll` says they raise alarms.
        if (!w_.anyFlag && w_.alarmAt < 0) {
            w_.flagged[Index(WalkLevel::PL)] = p.plll && p.pp;
            w_.flagged[Index(WalkLevel::LL)] = p.plll && p.mp;
            w_.flagged[Index(WalkLevel::HL)] = p.bp;
            w_.anyFlag = w_.flagged[1] || w_.flagged[2] || w_.flagged[3];
        }
        Settle(c, w_.alarmAt >= 0); // the live numbers as the table fills
        Touch();
    } else if (w_.alarmEndedAt >= 0 && !p.alarm) {
        // Detected here only means that there was an alarm; Finish may still turn it into
        // Marginal.
        Finish(WalkVerdict::Detected); // the trace is back
    }
}

// Only the change into state 1 counts as an alarm, so repeated reports of the same alarm are
// counted once.
void WalkTest::State(unsigned state, unsigned prevState, double now) {
    const bool newAlarm = state == 1 && prevState != 1;
    if (quiet_.state == WalkQuiet::State::Running && newAlarm) {
        ++quiet_.alarms;
        Touch();
    }
    if (running_ < 0) return;
    if (w_.alarmAt < 0) {
        // A walk begun during an alarm ignores that alarm and waits for the next one.
        if (!newAlarm) return;
        w_.alarmAt = now;
        WalkCrossing& c = crossings_[size_t(running_)];
        c.secondsToAlarm = Seconds(now - w_.start);
        Settle(c, true);
        Touch();
    } else if (state != 1) {
        // Only the first end is recorded, so further reports without an alarm do not put off the
        // recovery limit in Tick.
        if (w_.alarmEndedAt < 0) w_.alarmEndedAt = now;
    } else {
        // Peak time opens again, and signals during the renewed alarm can still raise the margin.
        w_.alarmEndedAt = -1; // in alarm again before the trace came back
    }
}

// Ends what no point or state change would end, so it must be called regularly even when no
// packets arrive.
void WalkTest::Tick(double now) {
    if (quiet_.state == WalkQuiet::State::Running) {
        quiet_.seconds = Seconds(now - quietStart_);
        if (quiet_.seconds >= plan_.quietSeconds) FinishQuiet();
    }
    if (running_ < 0) return;
    const double limit = plan_.timeoutSeconds;
    if (w_.alarmAt < 0) {
        // Without an alarm the limit runs from Start. Once there is one it runs afresh from the
        // alarm: with a limit of 60 s, an alarm at 20 s that never ends finishes the walk at 80 s.
        if (Seconds(now - w_.start) >= limit) Finish(WalkVerdict::Missed);
    } else if (w_.alarmEndedAt >= 0) {
        // Normally the returning trace finishes the walk in Point; this covers a trace that stays
        // away.
        if (Seconds(now - w_.alarmEndedAt) >= kRecoverySeconds) Finish(WalkVerdict::Detected);
    } else if (Seconds(now - w_.alarmAt) >= limit) {
        Finish(WalkVerdict::Detected); // an alarm that does not end
    }
}

// Points by which the peak passed the threshold, negative if it fell short: a maximum of 48
// against PL 40 gives 8, a minimum of -30 against LL 35 gives -5. NaN means that no peak was seen
// or that the level raises no alarm.
double WalkTest::MarginOf(WalkLevel level) const {
    if (!w_.haveLast) return qQNaN();
    const OscSample& l = w_.last;
    switch (level) {
    case WalkLevel::PL:
        return l.plll ? w_.maxS - l.pl : qQNaN();
    case WalkLevel::LL:
        return l.plll ? -w_.minS - l.ll : qQNaN();
    case WalkLevel::HL:
        return -w_.minS - l.hl;
    case WalkLevel::None:
        break;
    }
    return qQNaN();
}

void WalkTest::Settle(WalkCrossing& c, bool alarmed) const {
    // The threshold that fired is one whose indicator the trace showed first
    // (of several, the one passed by most: the alarm stands on it alone);
    // without an indicator on the drawn points, or without an alarm, the one
    // the peak came nearest to.
    WalkLevel best = WalkLevel::None;
    double margin = qQNaN();
    for (WalkLevel l : {WalkLevel::PL, WalkLevel::LL, WalkLevel::HL}) {
        // The indicators narrow the choice only after an alarm. Otherwise all three levels
        // compete.
        if (alarmed && w_.anyFlag && !w_.flagged[Index(l)]) continue;
        const double m = MarginOf(l);
        // The largest margin wins, which also serves a walk without an alarm: of -5 and -12, -5 is
        // the nearer miss.
        if (!std::isnan(m) && (std::isnan(margin) || m > margin)) {
            margin = m;
            best = l;
        }
    }
    c.threshold = best;
    c.margin = margin;
    // No level has a margin, so the peak fields are cleared too and no numbers from an earlier
    // call remain.
    if (best == WalkLevel::None) {
        c.peak = c.peakX = c.thresholdLevel = qQNaN();
        return;
    }
    const OscSample& l = w_.last;
    // PL lies above zero and is reached by the maximum; LL and HL lie below and share the minimum.
    c.peak = best == WalkLevel::PL ? w_.maxS : w_.minS;
    c.peakX = best == WalkLevel::PL ? w_.maxX : w_.minX;
    // LL and HL are stored as positive numbers and drawn below zero, hence the sign.
    c.thresholdLevel = best == WalkLevel::PL ? l.pl : best == WalkLevel::LL ? -l.ll : -l.hl;
}

// Needs a running crossing. The caller says only whether there was an alarm, and the margin picks
// between Detected and Marginal: with a limit of 3, 2.5 is Marginal and 3 is Detected.
void WalkTest::Finish(WalkVerdict verdict) {
    WalkCrossing& c = crossings_[size_t(running_)];
    const bool alarmed = verdict != WalkVerdict::Missed;
    Settle(c, alarmed);
    if (!alarmed)
        c.verdict = WalkVerdict::Missed;
    else // without a drawn point the margin is unknown: no proof of one
        c.verdict = !std::isnan(c.margin) && c.margin >= plan_.marginLimit ? WalkVerdict::Detected
                                                                           : WalkVerdict::Marginal;
    if (!std::isnan(w_.lastX)) c.endX = w_.lastX;
    // Cleared before Touch, so a listener already sees the crossing as finished.
    running_ = -1;
    Touch();
}

// An alarm fails the check whatever the margin. Without one, a margin that is too small or was
// never measured gives Marginal.
void WalkTest::FinishQuiet() {
    if (quiet_.alarms > 0)
        quiet_.state = WalkQuiet::State::Failed;
    else if (!std::isnan(quiet_.margin) && quiet_.margin >= plan_.marginLimit)
        quiet_.state = WalkQuiet::State::Passed;
    else
        quiet_.state = WalkQuiet::State::Marginal;
    Touch();
}

// Flags each result once, a running one included, and reports a change only if some flag was newly
// set. The flag goes when a new run replaces the record.
void WalkTest::SettingsChanged() {
    bool any = false;
    for (WalkCrossing& c : crossings_)
        if (c.verdict != WalkVerdict::NotWalked && !c.oldSettings) any = c.oldSettings = true;
    if (quiet_.state != WalkQuiet::State::NotRun && !quiet_.oldSettings)
        any = quiet_.oldSettings = true;
    if (any) Touch();
}

// Each entry holds an X, whether it is a start, and the crossing's index, with -1 for the quiet
// check. Whatever is still running has a start but no end.
std::vector<WalkMark> WalkTest::Marks() const {
    std::vector<WalkMark> out;
    for (size_t i = 0; i < crossings_.size(); ++i) {
        const WalkCrossing& c = crossings_[i];
        if (c.verdict == WalkVerdict::NotWalked) continue;
        out.push_back({c.startX, true, int(i)});
        if (c.verdict != WalkVerdict::Walking) out.push_back({c.endX, false, int(i)});
    }
    if (quiet_.state != WalkQuiet::State::NotRun) {
        out.push_back({quiet_.startX, true, -1});
        if (quiet_.state != WalkQuiet::State::Running) out.push_back({quiet_.endX, false, -1});
    }
    return out;
}

// The worst finding wins: Missed, then Marginal, then incomplete. One marginal crossing among
// unwalked ones therefore gives Marginal already. An empty list counts as not walked, and the
// quiet check has no part in this.
WalkVerdict WalkTest::Overall() const {
    bool marginal = false, incomplete = false;
    for (const WalkCrossing& c : crossings_) {
        if (c.verdict == WalkVerdict::Missed) return WalkVerdict::Missed;
        marginal |= c.verdict == WalkVerdict::Marginal;
        incomplete |= c.verdict == WalkVerdict::NotWalked || c.verdict == WalkVerdict::Walking;
    }
    if (marginal) return WalkVerdict::Marginal;
    if (incomplete || crossings_.empty()) return WalkVerdict::NotWalked;
    return WalkVerdict::Detected;
}

QString WalkTest::VerdictText(WalkVerdict v) {
    switch (v) {
    case WalkVerdict::NotWalked:
        return tr("Not walked");
    case WalkVerdict::Walking:
        return tr("Walking...");
    case WalkVerdict::Detected:
        return tr("Detected");
    case WalkVerdict::Marginal:
        return tr("Marginal");
    case WalkVerdict::Missed:
        return tr("Missed");
    }
    return {};
}

// One sentence for the overall verdict, then notes on results from earlier settings, then the
// quiet check.
QString WalkTest::VerdictLine(const QLocale& loc) const {
    QList<int> missed, marginal, old;
    int walked = 0;
    for (size_t i = 0; i < crossings_.size(); ++i) {
        const WalkCrossing& c = crossings_[i];
        if (c.verdict == WalkVerdict::Missed) missed << int(i);
        if (c.verdict == WalkVerdict::Marginal) marginal << int(i);
        // A crossing still being walked is not counted, so the "Incomplete" text gives finished
        // ones only.
        if (c.verdict != WalkVerdict::NotWalked && c.verdict != WalkVerdict::Walking) ++walked;
        if (c.oldSettings) old << int(i);
    }
    QString line;
    switch (Overall()) {
    case WalkVerdict::Missed:
        line = tr("Missed: no alarm at crossing %1.").arg(Numbers(missed));
        break;
    case WalkVerdict::Marginal:
        line = tr("Marginal: crossing %1 detected with less than %2 points of margin.")
                   .arg(Numbers(marginal), loc.toString(plan_.marginLimit, 'g', 4));
        break;
    case WalkVerdict::Detected:
        line = tr("All detected with margin (at least %1 points).")
                   .arg(loc.toString(plan_.marginLimit, 'g', 4));
        break;
    // Only NotWalked gets here, since Overall reports a crossing in progress as that.
    default:
        line = tr("Incomplete: %1 of %2 crossings walked.").arg(walked).arg(crossings_.size());
        break;
    }
    if (!old.isEmpty())
        line += QLatin1Char(' ') +
                tr("Crossing %1 was walked with earlier settings.").arg(Numbers(old));
    if (quiet_.oldSettings)
        line += QLatin1Char(' ') + tr("The quiet check was made with earlier settings.");
    return line + QLatin1Char(' ') + QuietLine(loc);
}

// The margin reads "---" as long as no usable point has arrived.
QString WalkTest::QuietLine(const QLocale& loc) const {
    const QString margin =
        std::isnan(quiet_.margin) ? QStringLiteral("---") : loc.toString(quiet_.margin, 'f', 1);
    switch (quiet_.state) {
    case WalkQuiet::State::NotRun:
        return tr("Quiet check not made.");
    case WalkQuiet::State::Running:
        // Both times are cut to whole seconds, so 9.8 s shows as 9.
        return tr("Quiet check: %1 of %2 s, alarms: %3.")
            .arg(int(quiet_.seconds))
            .arg(int(plan_.quietSeconds))
            .arg(quiet_.alarms);
    case WalkQuiet::State::Passed:
        return tr("Quiet check passed: no alarm, %1 points below %2.")
            .arg(margin, WalkLevelName(quiet_.threshold));
    case WalkQuiet::State::Marginal:
        return tr("Quiet check marginal: no alarm, but only %1 points below %2.")
            .arg(margin, WalkLevelName(quiet_.threshold));
    case WalkQuiet::State::Failed:
        return tr("Quiet check failed: %1 false alarm(s).").arg(quiet_.alarms);
    }
    return {};
}

// One row per crossing and a last one for the quiet check, under the same columns. Words and
// numbers do not depend on the language or locale; only the crossing names do.
QByteArray WalkTest::Csv() const {
    QByteArray out = "crossing,name,result,seconds,alarms,peak_pct,threshold,threshold_pct,"
                     "margin_pts,earlier_settings\r\n";
    // Every row passes through here, so the order of the fields must match the header above.
    // Unknown numbers and a missing threshold leave their fields empty.
    auto row = [&](const QByteArray& number, const QString& name, const char* result,
                   double seconds, int alarms, double peak, WalkLevel level, double drawn,
                   double margin, bool old) {
        out += number + ',' + CsvField(name) + ',' + result + ',' + Number(seconds) + ',' +
               QByteArray::number(alarms) + ',' + Number(peak) + ',' +
               WalkLevelName(level).toLatin1() + ',' + Number(drawn) + ',' + Number(margin) + ',' +
               (old ? "1" : "0") + "\r\n";
    };
    for (size_t i = 0; i < crossings_.size(); ++i) {
        const WalkCrossing& c = crossings_[i];
        // A marginal crossing did raise its alarm, so it counts 1 as well.
        const bool alarm = c.verdict == WalkVerdict::Detected || c.verdict == WalkVerdict::Marginal;
        row(QByteArray::number(int(i) + 1), c.name, ResultWord(c.verdict), c.secondsToAlarm,
            alarm ? 1 : 0, c.peak, c.threshold, c.thresholdLevel, c.margin, c.oldSettings);
    }
    // For a check never made, NaN leaves the seconds empty, where 0 would look like a measured
    // time.
    row("quiet", QStringLiteral("Quiet check"), QuietWord(quiet_.state),
        quiet_.state == WalkQuiet::State::NotRun ? qQNaN() : quiet_.seconds, quiet_.alarms,
        quiet_.peak, quiet_.threshold, quiet_.thresholdLevel, quiet_.margin, quiet_.oldSettings);
    return out;
}
