#include "ScriptRun.h"
#include "AppPaths.h"
#include "CommissionRecord.h"
#include "CycleTimer.h"
#include "DetectorProfile.h"
#include "FactoryTables.h"
#include "IniFile.h"
#include "NetLine.h"
#include "PollCycle.h"
#include "ProfileConfirmation.h"
#include "SerialChannel.h"
#include "StatusTexts.h"
#include "TrafficLog.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QByteArray JsonString(const QString& s) {
    QByteArray out = "\"";
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            out += "\\u00";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

// {"dev":5,"prog":1,...}: the telemetry codes of `fields`, in that order.
template <typename Keys> QByteArray CodesObject(const DetectorValues& v, const Keys& fields) {
    QByteArray out = "{";
    for (const TelemetryField f : fields) {
        if (out.size() > 1) out += ',';
        out += '"';
        out += DefOf(f).key;
        out += "\":";
        out += QByteArray::number(v.get(f));
    }
    return out + '}';
}

class ScriptRun : public LinkHooks {
public:
    ScriptRun(const CommandLine& cl, SerialChannel& channel, const Clock& clock,
              ScriptStreams streams, std::function<bool()> signalled)
        : cl_(cl), channel_(channel), clock_(clock), io_(streams), signalled_(std::move(signalled)),
          log_(clock, QString()), cycle_(channel, clock, log_), ticker_(cycle_, clock) {
        cycle_.AddHooks(this);
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, [this] { OnDeadline(); });
        ticker_.ended = [this] { return done_; };
        // Each line is written and flushed whole anyway; unbuffered, a write
        // a signal cut short leaves nothing for the exit to wait on.
        std::setvbuf(io_.out, nullptr, _IONBF, 0);
    }
    ~ScriptRun() override {
        ticker_.Stop();
        cycle_.RemoveHooks(this);
        cycle_.ClosePort();
    }

    int Run() {
        if (cl_.script == ScriptMode::Apply && !ReadTheProfile()) return exit_;
        // The factory tables give the record's percentages and voltages.
        ReadStartupSettings(IniFile(QString::fromLatin1(IniPath)), tables_);
        if (!cycle_.OpenPort(cl_.port, kDetectorBaud))
            return Fail(ScriptExit::PortNotOpened,
                        QStringLiteral("port not opened: %1: %2").arg(cl_.port, Reason()));
        Step("port", QStringLiteral("opened %1").arg(cl_.port));
        Step("detector", QStringLiteral("waiting up to %1 s").arg(cl_.waitSeconds));
        phase_ = Phase::Recognising;
        StartDeadline();
        ticker_.Start();
        if (!done_) loop_.exec();
        if (!progressLost_.isEmpty()) {
            std::fprintf(io_.err,
                         "error: the progress could not be written (%s); the run went on to its "
                         "end\n",
                         progressLost_.toUtf8().constData());
            std::fflush(io_.err);
            // Only --apply's progress is its output; the others' is on stderr.
            if (exit_ == ScriptExit::Ok && cl_.script == ScriptMode::Apply)
                exit_ = ScriptExit::Failed;
        }
        return exit_;
    }

    // A signal: the run ends where it is, the port released. Streaming
    // telemetry is ended this way as a rule.
    void Interrupt() {
        if (done_ || interrupted_) return;
        interrupted_ = true; // what it says may itself be cut short
        if (cl_.script == ScriptMode::Telemetry) {
            Step("telemetry", QStringLiteral("ended by a signal"));
            return Finish(ScriptExit::Ok);
        }
        Fail(ScriptExit::Interrupted,
             phase_ == Phase::Confirming
                 ? QStringLiteral("ended by a signal while the profile awaited its confirmation: "
                                  "the detector may have taken part of it; run again")
                 : QStringLiteral("ended by a signal; nothing was sent"));
    }

    // --- LinkHooks ---
    void ShowPowerAndOutput() override {
        if (cycle_.CycleSum < kCompleteCycleSum || cycle_.DeviceState() == EDevNone) return;
        // The first complete cycle in normal work, after the one that
        // recognised the unit: its type-6 and type-7 packets have shown the
        // identity again (a false packet among the first bytes of a port
        // would have made another unit of it, dropped at once), and every
        // packet type has arrived.
        if (phase_ == Phase::Recognising && cycle_.DeviceState() == EDevWork && AllFieldsArrived())
            OnWorking();
        if (cl_.script == ScriptMode::Telemetry && phase_ == Phase::Working && AllFieldsArrived())
            PrintCycle();
    }
    void ResetDetectorDisplay() override {
        std::copy(std::begin(cycle_.Decoded), std::end(cycle_.Decoded), decodedAtClear_);
        // While a profile waits, its tracker ends the wait as lost.
        if (phase_ != Phase::Working) return;
        Step("detector", QStringLiteral("lost; waiting for it again"));
        phase_ = Phase::Recognising;
    }
    void ReopenPort() override {
        // As the window does while no detector answers: the same port, every
        // 1.2 s; a new detector there is recognised from scratch.
        cycle_.DropDetector();
        // A device server's port that failed to connect keeps its reason
        // while it connects again.
        const bool opened = cycle_.OpenPort(cl_.port, kDetectorBaud);
        const QString why = opened ? channel_.LastErrorText() : Reason();
        if (why != reopenReason_)
            Step("port", why.isEmpty()
                             ? QStringLiteral("reopened %1").arg(cl_.port)
                             : QStringLiteral("cannot reopen %1, trying again every 1.2 s: %2")
                                   .arg(cl_.port, why));
        reopenReason_ = why;
    }
    void ShowException(const QString& message) override {
        Fail(ScriptExit::Failed,
             message.isEmpty() ? QStringLiteral("an unexpected fault") : message);
    }

private:
    enum class Phase { Starting, Recognising, Working, Confirming, Done };

    // A cycle counts as complete by the sum of its packets' types, which a
    // type received twice can make up for one never received: a profile is
    // compared, and codes printed, only once every packet type has arrived
    // since the values were last cleared.
    bool AllFieldsArrived() const {
        for (int t = 1; t <= 7; ++t)
            if (cycle_.Decoded[t] == decodedAtClear_[t]) return false;
        return true;
    }

    QString Reason() const {
        const QString r = channel_.LastErrorText();
        return r.isEmpty() ? QStringLiteral("no reason given") : r;
    }

    // Progress goes to stdout for --apply; the other modes keep stdout for
    // their JSON. Progress only informs: one that cannot be written (a pipe's
    // reader gone) does not end the run, which would leave a profile
    // half-sent; the run goes on to its own end and then says so.
    void Step(const char* step, const QString& text) {
        std::FILE* f = cl_.script == ScriptMode::Apply ? io_.out : io_.err;
        const QString lost = Emit(f, QByteArray(step) + ": " + text.toUtf8() + '\n');
        if (progressLost_.isEmpty()) progressLost_ = lost;
    }

    // What the run is for (a JSON line): output that no longer reaches its
    // reader ends the run, since signals such as SIGPIPE no longer do.
    void Data(const QByteArray& line) {
        const QString lost = Emit(io_.out, line);
        if (!lost.isEmpty())
            Fail(ScriptExit::Failed,
                 QStringLiteral("the output could not be written: %1").arg(lost));
    }

    // One whole line, flushed: a reader never sees half of one. The system's
    // reason when it could not be written, else empty.
    QString Emit(std::FILE* f, const QByteArray& line) {
        if (signalled_ && signalled_()) {
            Interrupt();
            if (f == io_.out) return QString();
        }
        if (std::fwrite(line.constData(), 1, size_t(line.size()), f) == size_t(line.size()) &&
            std::fflush(f) == 0)
            return QString();
        const int e = errno;
        std::clearerr(f);
        // A signal ended a write that waited for its reader: the run ends as
        // the signal says, not as an output fault.
        if (e == EINTR) {
            Interrupt();
            return QString();
        }
        const QString why = QString::fromLocal8Bit(std::strerror(e));
        return why.isEmpty() ? QStringLiteral("error %1").arg(e) : why;
    }

    int Fail(int code, const QString& text) {
        if (!done_) {
            std::fprintf(io_.err, "error: %s\n", text.toUtf8().constData());
            std::fflush(io_.err);
        }
        Finish(code);
        return code;
    }

    void Finish(int code) {
        if (done_) return;
        done_ = true;
        exit_ = code;
        phase_ = Phase::Done;
        deadline_.stop();
        ticker_.Stop();
        loop_.quit();
    }

    void StartDeadline() { deadline_.start(int(cl_.waitSeconds * 1000.0)); }

    void OnDeadline() {
        // Still no port to listen on: a device server that never connected,
        // or a port lost that did not open again.
        if (phase_ == Phase::Recognising && !channel_.LastErrorText().isEmpty())
            Fail(ScriptExit::PortNotOpened, QStringLiteral("port not opened within %1 s: %2: %3")
                                                .arg(cl_.waitSeconds)
                                                .arg(cl_.port, channel_.LastErrorText()));
        else if (phase_ == Phase::Recognising)
            Fail(ScriptExit::NoDetector, QStringLiteral("no detector recognised at %1 within %2 s")
                                             .arg(cl_.port)
                                             .arg(cl_.waitSeconds));
        else if (phase_ == Phase::Confirming)
            Fail(ScriptExit::NotConfirmed, QStringLiteral("not confirmed within %1 s: %2")
                                               .arg(cl_.waitSeconds)
                                               .arg(load_ ? load_->Tracker().Text() : QString()));
    }

    bool ReadTheProfile() {
        const ProfileReadResult r = ReadProfile(cl_.profile);
        if (!r.ok) {
            Fail(ScriptExit::BadProfile, r.Message() + QStringLiteral(" Nothing was sent."));
            return false;
        }
        profile_ = r.profile;
        Step("profile", QStringLiteral("read %1").arg(cl_.profile));
        return true;
    }

    QString IdentityLine() const {
        const DetectorValues& v = cycle_.Values;
        const IdentityTexts id = IdentityOf(v);
        return QStringLiteral("%1, firmware %2, unit ID %3, %4, output %5")
            .arg(id.model, id.prog, id.letter,
                 id.onBus ? QStringLiteral("bus address ") + id.address
                          : QStringLiteral("on no bus"),
                 OutputTypeText(v));
    }

    void OnWorking() {
        const bool again = recognisedOnce_;
        recognisedOnce_ = true;
        phase_ = Phase::Working;
        deadline_.stop();
        Step("detector", QStringLiteral("%1 %2").arg(again ? QStringLiteral("recognised again:")
                                                           : QStringLiteral("recognised:"),
                                                     IdentityLine()));
        switch (cl_.script) {
        case ScriptMode::Identity:
            PrintIdentity();
            return Finish(ScriptExit::Ok);
        case ScriptMode::Apply:
            if (!again) SendProfile();
            return;
        default:
            return;
        }
    }

    static QString ChangeText(const std::vector<ProfileChange>& changes) {
        QStringList parts;
        for (const ProfileChange& c : changes)
            parts << QStringLiteral("%1 %2 -> %3")
                         .arg(QLatin1String(InfoOf(c.field).name))
                         .arg(c.current)
                         .arg(c.profile);
        return parts.join(QStringLiteral(", "));
    }

    void SendProfile() {
        const ProfileDiff d = DiffProfile(profile_, cycle_.Values, cl_.copyUnitFields);
        if (d.refused)
            return void(
                Fail(ScriptExit::BadProfile, d.refusal + QStringLiteral(" Nothing was sent.")));
        for (const QString& w : d.warnings)
            Step("profile", QStringLiteral("warning: ") + w);
        if (!d.kept.empty())
            Step("profile", QStringLiteral("kept this unit's own %1").arg(ChangeText(d.kept)));
        if (d.commands.Count() == 0) {
            Step("profile", QStringLiteral("the detector already has the profile's settings; "
                                           "nothing to send"));
            resultText_ = QStringLiteral("nothing to send: the detector already had the settings");
            return Confirmed();
        }
        Step("profile", QStringLiteral("changing %1").arg(ChangeText(d.changes)));
        load_ = std::make_unique<ProfileLoad>(cycle_);
        if (IsNetPortName(cl_.port))
            load_->Tracker().SetCycleLimit(ProfileConfirmation::kNetCycleLimit);
        load_->onChange = [this](const ProfileConfirmation& t) { OnTracker(t); };
        QString why;
        phase_ = Phase::Confirming;
        StartDeadline();
        if (!load_->Start(profile_, cl_.copyUnitFields, &why)) Fail(ScriptExit::NotConfirmed, why);
    }

    void OnTracker(const ProfileConfirmation& t) {
        if (done_) return;
        Step("confirm", t.Text());
        using S = ProfileConfirmation::Status;
        if (t.status() == S::Confirmed) {
            resultText_ = t.Text();
            Confirmed();
        } else if (t.status() == S::NotConfirmed || t.status() == S::Cancelled) {
            Fail(ScriptExit::NotConfirmed, t.Text());
        }
    }

    void Confirmed() {
        if (!cl_.recordDir.isEmpty() && !WriteRecord()) return;
        Finish(ScriptExit::Ok);
    }

    bool WriteRecord() {
        RecordInputs in = RecordInputsOf(cycle_.Values, tables_, 0, false, cl_.port,
                                         QDateTime::currentDateTime());
        in.programming = {
            {QStringLiteral("Profile"), QFileInfo(cl_.profile).absoluteFilePath()},
            {QStringLiteral("Address and letter"), cl_.copyUnitFields
                                                       ? QStringLiteral("copied from the profile")
                                                       : QStringLiteral("kept the unit's own")},
            {QStringLiteral("Result"), resultText_},
        };
        const QByteArray json = RecordJson(in);
        const QByteArray csv = RecordFieldsCsv(in);
        const FileResult r =
            RecordWriter::Write(cl_.recordDir, RecordFolderName(in),
                                {{QLatin1String(RecordJsonName), [json] { return json; }},
                                 {QLatin1String(RecordFieldsCsvName), [csv] { return csv; }}});
        if (!r.Ok()) {
            Fail(ScriptExit::RecordNotWritten,
                 r.Message().replace(QLatin1Char('\n'), QStringLiteral(": ")));
            return false;
        }
        Step("record", QStringLiteral("written %1").arg(QDir::toNativeSeparators(r.path)));
        return true;
    }

    void PrintIdentity() {
        const DetectorValues& v = cycle_.Values;
        const IdentityTexts id = IdentityOf(v);
        using F = TelemetryField;
        static const F identity[] = {F::dev, F::prog, F::cs, F::letter, F::adr, F::out};
        static const F settings[] = {F::senspp,  F::ctrl_pp_mp, F::sensmp, F::sensbp,
                                     F::vel_min, F::vel_max,    F::dist,   F::reg};
        static const F readings[] = {F::state, F::pwr, F::aver, F::dis};
        QByteArray line =
            "{\"port\":" + JsonString(cl_.port) + ",\"model\":" + JsonString(id.model) +
            ",\"firmware\":" + JsonString(id.prog) + ",\"identity\":" + CodesObject(v, identity) +
            ",\"settings\":" + CodesObject(v, settings) +
            ",\"readings\":" + CodesObject(v, readings) + "}\n";
        Data(line);
    }

    void PrintCycle() {
        ++cycles_;
        const double t = DaysToSeconds(clock_.Now() - start_);
        QByteArray line =
            "{\"time\":" + JsonString(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)) +
            ",\"t\":" + QByteArray::number(t, 'f', 3) + ",\"cycle\":" + QByteArray::number(cycles_);
        for (const TelemetryFieldDef& d : kTelemetryFields) {
            line += ",\"";
            line += d.key;
            line += "\":";
            line += QByteArray::number(cycle_.Values.get(d.field));
        }
        line += "}\n";
        Data(line);
        if (!done_ && cl_.cycles > 0 && cycles_ >= cl_.cycles) Finish(ScriptExit::Ok);
    }

    const CommandLine& cl_;
    SerialChannel& channel_;
    const Clock& clock_;
    ScriptStreams io_;
    std::function<bool()> signalled_;
    TrafficLog log_; // never started: the command line keeps no traffic log
    PollCycle cycle_;
    CycleTimer ticker_;
    FactoryTables tables_;
    QTimer deadline_;
    QEventLoop loop_;
    DetectorProfile profile_;
    std::unique_ptr<ProfileLoad> load_;
    Phase phase_ = Phase::Starting;
    bool recognisedOnce_ = false;
    bool done_ = false;
    bool interrupted_ = false;
    uint64_t decodedAtClear_[8] = {};
    int exit_ = ScriptExit::Ok;
    int cycles_ = 0;
    double start_ = clock_.Now();
    QString reopenReason_;
    QString progressLost_; // why a progress line could not be written
    QString resultText_;
};

} // namespace

int RunScript(const CommandLine& cl, SerialChannel& channel, const Clock& clock,
              ScriptStreams streams, ScriptControl* control) {
    ScriptRun run(cl, channel, clock, streams, control ? control->signalled : nullptr);
    if (control) control->interrupt = [&run] { run.Interrupt(); };
    const int status = run.Run();
    if (control) control->interrupt = nullptr;
    return status;
}
