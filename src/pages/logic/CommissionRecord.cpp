/*
 * Gathers what is known about a detector into a RecordInputs, turns it into JSON and CSV, and
 * writes a set of files as one record folder. RecordInputsOf fills the device part and AddWalkTest
 * adds the walk test to the same object. RecordPointsOf flattens the chart's series into rows for
 * PointsCsv. RecordWriter runs on its own thread: it makes the files in a temporary folder and
 * renames that folder into place at the end. Busy state and the result are handled back on the
 * writer object's thread.
 */
#include "CommissionRecord.h"
#include "AppPaths.h"
#include "DetectorValues.h"
#include "FactoryTables.h"
#include "Guard.h"
#include "NumberText.h"
#include "OscillogramModel.h"
#include "SafeFile.h"
#include "StatusTexts.h"
#include "Version.h"
#include "WalkTest.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <exception>
#include <mutex>

namespace {

// Shows the percentage next to the raw code it was looked up from, in the C locale, so the text
// does not vary with the computer's settings.
QString Threshold(double percent, unsigned code) {
    return QCoreApplication::translate("RecordReport", "%1 %  (code %2)")
        .arg(FormatCell(percent, QLocale::c()), QString::number(code));
}

QString UtcOffset(const QDateTime& when) {
    const int minutes = when.offsetFromUtc() / 60;
    // The sign is split off first, since division and remainder of a negative number would both
    // carry it. An offset of -12600 seconds is -210 minutes and gives "UTC-03:30".
    const int a = minutes < 0 ? -minutes : minutes;
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

// Only letters, digits, '.', '-' and '_' survive in a folder name part.
QString FileNamePart(const QString& s) {
    // Works on UTF-16 units, so a character outside the basic plane becomes two dashes. An empty
    // part becomes "-", which keeps the underscores of the folder name from meeting.
    QString out;
    for (const QChar c : s) {
        const bool keep = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
        out += keep ? c : QLatin1Char('-');
    }
    return out.isEmpty() ? QStringLiteral("-") : out;
}

// Walks one group of mark series (plain, crossing, excess) in x order.
class MarkCursor {
public:
    // The three series of a group must have consecutive numbers starting at plainSeries. Pointers
    // are kept, so the model has to outlive the cursor.
    MarkCursor(const OscillogramModel& osc, int plainSeries) {
        for (int k = 0; k < 3; ++k)
            series_[k] = &osc.Data(plainSeries + k);
    }
    // The level of the group's mark at x (NaN for none); x only grows.
    double At(double x) {
        double level = qQNaN();
        for (int k = 0; k < 3; ++k) {
            const std::deque<OscPoint>& s = *series_[k];
            // Positions move forward and never return, so a full pass over the chart costs one
            // walk through each series. Each series must be sorted by x, and calls must not go
            // back; asking for the same x again gives the same answer.
            while (pos_[k] < s.size() && s[pos_[k]].x < x)
                ++pos_[k];
            // Exact comparison, so a mark counts only at precisely the asked x. If several series
            // have a mark there, the last one in the order wins.
            if (pos_[k] < s.size() && s[pos_[k]].x == x) level = s[pos_[k]].y;
        }
        return level;
    }

private:
    const std::deque<OscPoint>* series_[3];
    size_t pos_[3] = {0, 0, 0};
};

// The shortest text that reads back as the same double; adding 0.0 turns a
// negated zero threshold into "0".
void AppendNumber(QByteArray& out, double v) {
    // A missing value leaves the CSV field empty instead of writing "nan".
    if (std::isnan(v)) return;
    out += QByteArray::number(v + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Puts one common opening before the reason, while path and reason stay in the result as given.
FileResult Failed(const QString& path, const QString& reason) {
    FileResult r = FileResult::Failed(path, reason);
    r.message =
        QCoreApplication::translate("RecordReport", "The record was not saved: %1").arg(reason);
    return r;
}

} // namespace

// Uses the C locale for the figures it formats, so records from different computers can be
// compared. The programming list and the walk-test table are not filled here.
RecordInputs RecordInputsOf(const DetectorValues& v, const FactoryTables& tables, int alarmCount,
                            bool counting, const QString& port, const QDateTime& when) {
    const QLocale c = QLocale::c();
    const IdentityTexts id = IdentityOf(v);
    RecordInputs in;
    in.when = when;
    in.program = QLatin1String(BaseName) + QLatin1Char(' ') + FileVersionText();
    in.port = port;
    in.model = id.model;
    // A unit on a bus is tagged by its address, another by its letter: address 5 gives "adr5",
    // letter B gives "id" followed by B.
    in.unitTag = id.onBus ? QStringLiteral("adr") + id.address : QStringLiteral("id") + id.letter;

    in.identity = {
        {QCoreApplication::translate("RecordReport", "Model"), id.model},
        {QCoreApplication::translate("RecordReport", "Firmware version"), id.prog},
        {QCoreApplication::translate("RecordReport", "Output type"), OutputTypeText(v)},
        {QCoreApplication::translate("RecordReport", "Unit ID (frequency letter)"), id.letter},
        {QCoreApplication::translate("RecordReport", "Bus address"),
         id.onBus ? id.address
                  : QCoreApplication::translate("RecordReport", "none (not on a bus)")},
    };
    in.settings = {
        {QCoreApplication::translate("RecordReport", "Zone length"), DistText(v)},
        {QCoreApplication::translate("RecordReport", "Setup method"), SetupMethodText(v)},
        {QCoreApplication::translate("RecordReport", "Sensitivity"), SensText(v, tables)},
        {QCoreApplication::translate("RecordReport", "PL threshold"),
         Threshold(tables.TablePPThreshold(int(v.senspp())), v.senspp())},
        {QCoreApplication::translate("RecordReport", "LL threshold"),
         Threshold(tables.TableMPThreshold(int(v.sensmp())), v.sensmp())},
        {QCoreApplication::translate("RecordReport", "HL threshold"),
         Threshold(tables.TableBPThreshold(int(v.sensbp())), v.sensbp())},
        {QCoreApplication::translate("RecordReport", "Speed range"), SpeedText(v, c)},
    };
    in.readings = {
        {QCoreApplication::translate("RecordReport", "State"),
         QCoreApplication::translate("StatusTexts", StateText(v.state()))},
        {QCoreApplication::translate("RecordReport", "Supply voltage"), PowerText(v, tables, c)},
        {QCoreApplication::translate("RecordReport", "Signal level"), AverText(v, false, c)},
    };
    // The raw codes go in beside the readable texts, so a value can still be traced when its
    // wording or table changes.
    for (const TelemetryFieldDef& d : kTelemetryFields)
        in.codes.append({QLatin1String(d.key), v.get(d.field)});
    in.walkTest = {
        {QCoreApplication::translate("RecordReport", "Alarms counted"),
         QString::number(alarmCount)},
        {QCoreApplication::translate("RecordReport", "Alarm counting"),
         counting ? QCoreApplication::translate("RecordReport", "on")
                  : QCoreApplication::translate("RecordReport", "off")},
    };
    return in;
}

QString RecordFolderName(const RecordInputs& in) {
    // The date comes first, from year down to second, so sorting by name sorts by time.
    // RemoveStaleRecordTemporaries recognises records by this beginning; the two must be changed
    // together.
    return in.when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QLatin1Char('_') +
           FileNamePart(in.model) + QLatin1Char('_') + FileNamePart(in.unitTag);
}

QString RecordTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" (") +
           UtcOffset(when) + QLatin1Char(')');
}

namespace {
// Points into a RecordInputs and owns nothing, so it must not outlive that object.
struct RecordSection {
    const char* name;
    const QList<RecordField>* fields;
};

// One list serves both JSON and fields CSV, so a section added here appears in both. The names are
// written to the files as keys and are not translated.
std::vector<RecordSection> Sections(const RecordInputs& in) {
    return {{"identity", &in.identity},
            {"settings", &in.settings},
            {"readings", &in.readings},
            {"programming", &in.programming}};
}
} // namespace

QByteArray RecordJson(const RecordInputs& in) {
    QJsonObject o;
    o.insert(QStringLiteral("format"), QStringLiteral("BelanorTunerEU record"));
    o.insert(QStringLiteral("program"), in.program);
    // With its offset from UTC, so the moment reads the same anywhere.
    o.insert(QStringLiteral("time"),
             in.when.toOffsetFromUtc(in.when.offsetFromUtc()).toString(Qt::ISODate));
    o.insert(QStringLiteral("port"), in.port);
    for (const RecordSection& s : Sections(in)) {
        QJsonArray list;
        for (const RecordField& f : *s.fields)
            list.append(QJsonObject{{QStringLiteral("label"), f.label},
                                    {QStringLiteral("value"), f.value}});
        o.insert(QLatin1String(s.name), list);
    }
    QJsonObject codes;
    // Codes are stored as JSON numbers under their telemetry key; the object keeps one value per
    // key, so keys must differ.
    for (const auto& c : in.codes)
        codes.insert(c.first, int(c.second));
    o.insert(QStringLiteral("codes"), codes);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QByteArray RecordFieldsCsv(const RecordInputs& in) {
    QByteArray out = "section,label,value\r\n";
    const auto row = [&](const QString& a, const QString& b, const QString& c) {
        // Every field passes through CsvField, so labels and values must not be joined into the
        // row directly.
        out += CsvField(a) + ',' + CsvField(b) + ',' + CsvField(c) + "\r\n";
    };
    row(QStringLiteral("record"), QStringLiteral("Program"), in.program);
    row(QStringLiteral("record"), QStringLiteral("Time"), RecordTimeText(in.when));
    row(QStringLiteral("record"), QStringLiteral("Port"), in.port);
    for (const RecordSection& s : Sections(in))
        for (const RecordField& f : *s.fields)
            row(QLatin1String(s.name), f.label, f.value);
    for (const auto& c : in.codes)
        row(QStringLiteral("code"), c.first, QString::number(c.second));
    return out;
}

// Merges the signal and the alarm bars by x into one list of rows, and looks up the three
// threshold marks for each x. Signal points at 1, 2, 3 with two bars at 2 give three rows, the
// middle one with alarm set. A bar between two signal points gets its own row with a NaN signal.
std::vector<RecordPoint> RecordPointsOf(const OscillogramModel& osc) {
    const std::deque<OscPoint>& sig = osc.Data(OscillogramModel::SerSignal);
    const std::deque<OscPoint>& bars = osc.Data(OscillogramModel::SerAlarm);
    MarkCursor pl(osc, OscillogramModel::SerPP);
    MarkCursor ll(osc, OscillogramModel::SerMP);
    MarkCursor hl(osc, OscillogramModel::SerBP);
    // With 60 seconds over 600 points, one step of x is 0.1 s, and a point 25 steps after XMin
    // lies at 2.5 s. A page size of zero gives 0 for every row instead of a division by zero.
    const double secondsPerPoint =
        osc.MaxPointsPerPage > 0 ? double(osc.OscSeconds) / osc.MaxPointsPerPage : 0.0;

    std::vector<RecordPoint> out;
    out.reserve(sig.size() + 8);
    size_t i = 0, j = 0;
    while (i < sig.size() || j < bars.size()) {
        // Takes the smaller x of the two heads. On a tie either would do, as both lists are then
        // advanced past that x below.
        const bool fromSignal = j >= bars.size() || (i < sig.size() && sig[i].x <= bars[j].x);
        const double x = fromSignal ? sig[i].x : bars[j].x;
        RecordPoint p{};
        p.signal = qQNaN();
        if (i < sig.size() && sig[i].x == x) p.signal = sig[i++].y;
        p.alarm = false;
        // Several alarm packets in a row stack their bars at one position.
        while (j < bars.size() && bars[j].x == x) {
            p.alarm = true;
            ++j;
        }
        p.pl = pl.At(x);
        p.ll = ll.At(x);
        p.hl = hl.At(x);
        // The test comes after i, j and the cursors have moved on; skipping earlier would leave
        // the loop stuck at the same x.
        if (x < osc.XMin || x > osc.XMax) continue; // scrolled out, not yet trimmed
        p.x = x;
        p.seconds = (x - osc.XMin) * secondsPerPoint;
        out.push_back(p);
    }
    return out;
}

QByteArray PointsCsv(const std::vector<RecordPoint>& points, const std::vector<WalkMark>& marks) {
    QByteArray out;
    out.reserve(int(points.size()) * 48 + 64);
    out += "seconds,signal_pct,pl_pct,ll_pct,hl_pct,alarm,walk\r\n";
    for (const RecordPoint& p : points) {
        out += QByteArray::number(p.seconds, 'f', 4);
        // The order must match the column titles above.
        for (double v : {p.signal, p.pl, p.ll, p.hl}) {
            out += ',';
            AppendNumber(out, v);
        }
        out += p.alarm ? ",1," : ",0,";
        // An alarm row without a signal shares its X with the next point:
        // the mark goes on the point.
        if (!std::isnan(p.signal)) {
            QByteArray walk;
            for (const WalkMark& m : marks)
                if (m.x == p.x) {
                    // Marks at one x are joined by a space: the end of the first crossing and the
                    // start of the second read "end 1 start 2". Stored indexes count from 0, and a
                    // negative one means the quiet check.
                    if (!walk.isEmpty()) walk += ' ';
                    walk += m.start ? "start " : "end ";
                    walk +=
                        m.crossing < 0 ? QByteArray("quiet") : QByteArray::number(m.crossing + 1);
                }
            out += walk;
        }
        out += "\r\n";
    }
    return out;
}

// Call it once, after RecordInputsOf: the header and verdict are replaced, but rows and notes are
// appended, so a second call would list them twice.
void AddWalkTest(RecordInputs& in, const WalkTest& walk) {
    const QLocale c = QLocale::c();
    auto num = [&](double v, int decimals) {
        return std::isnan(v) ? QStringLiteral("---") : c.toString(v, 'f', decimals);
    };
    in.walkVerdict = walk.VerdictLine(c);
    in.walkTest.append({QCoreApplication::translate("RecordReport", "Walk-test verdict"),
                        WalkTest::VerdictText(walk.Overall())});
    // Seven titles, in the same order as the cells of each row below.
    in.walkHeader = {QCoreApplication::translate("RecordReport", "#"),
                     QCoreApplication::translate("RecordReport", "Crossing"),
                     QCoreApplication::translate("RecordReport", "Result"),
                     QCoreApplication::translate("RecordReport", "To alarm, s"),
                     QCoreApplication::translate("RecordReport", "Peak, %"),
                     QCoreApplication::translate("RecordReport", "Threshold, %"),
                     QCoreApplication::translate("RecordReport", "Margin, points")};
    const auto& all = walk.Crossings();
    for (size_t i = 0; i < all.size(); ++i) {
        const WalkCrossing& x = all[i];
        QString result = WalkTest::VerdictText(x.verdict);
        // The star refers to the note further down, which is added when a crossing or the quiet
        // check has old settings.
        if (x.oldSettings) result += QStringLiteral(" *");
        in.walkRows.append(
            {QString::number(i + 1), x.name, result, num(x.secondsToAlarm, 1), num(x.peak, 1),
             x.threshold == WalkLevel::None
                 ? QStringLiteral("---")
                 : WalkLevelName(x.threshold) + QLatin1Char(' ') + num(x.thresholdLevel, 1),
             num(x.margin, 1)});
    }
    in.walkNotes << walk.QuietLine(c);
    // The figures are written only for a check that has ended; the general quiet line above is
    // there in either case.
    if (walk.Quiet().state != WalkQuiet::State::NotRun &&
        walk.Quiet().state != WalkQuiet::State::Running)
        in.walkNotes << QCoreApplication::translate(
                            "RecordReport",
                            "Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at "
                            "%4 points (signal %5 %).")
                            .arg(num(walk.Quiet().seconds, 0))
                            .arg(walk.Quiet().alarms)
                            .arg(WalkLevelName(walk.Quiet().threshold), num(walk.Quiet().margin, 1),
                                 num(walk.Quiet().peak, 1));
    bool old = walk.Quiet().oldSettings;
    for (const WalkCrossing& x : all)
        old |= x.oldSettings;
    if (old)
        in.walkNotes << QCoreApplication::translate(
            "RecordReport", "* walked with earlier settings than those in force "
                            "(a setting was applied or a profile loaded after it).");
    in.walkNotes << QCoreApplication::translate("RecordReport",
                                                "Margin limit %1 points; time-out %2 s.")
                        .arg(num(walk.Plan().marginLimit, 1), num(walk.Plan().timeoutSeconds, 0));
}

RecordWriter::RecordWriter(QObject* parent) : QObject(parent) {
    // Registers the type so that Finished can also carry it over a queued connection.
    qRegisterMetaType<FileResult>();
}

RecordWriter::~RecordWriter() {
    // Waits for a write still under way, because its thread uses this object. The queued
    // completion is then dropped with the object, so Finished is not emitted.
    if (thread_.joinable()) thread_.join();
}

bool RecordWriter::Start(const QString& recordsDir, const QString& folderName,
                         std::vector<RecordFile> files) {
    // A second request is refused, not queued. busy_ is read and written on the object's own
    // thread, which is therefore the thread to call Start from.
    if (busy_) return false;
    // Assigning to a std::thread that is still joinable ends the program.
    if (thread_.joinable()) thread_.join();
    busy_ = true;
    thread_ = std::thread([this, recordsDir, folderName, files = std::move(files)] {
        const FileResult r = Write(recordsDir, folderName, files);
        // Queued: runs on this object's thread after the writer has let go.
        QMetaObject::invokeMethod(
            this,
            [this, r] {
                // Joined and marked free before the signal, so a slot connected to Finished may
                // call Start again at once.
                if (thread_.joinable()) thread_.join();
                busy_ = false;
                emit Finished(r);
            },
            Qt::QueuedConnection);
    });
    return true;
}

FileResult RecordWriter::Write(const QString& recordsDir, const QString& folderName,
                               const std::vector<RecordFile>& files) {
    // Two writers of this process never pick the same free name at once.
    static std::mutex naming;
    // Held for the whole write, not just the naming, so concurrent calls run one after another.
    const std::lock_guard<std::mutex> lock(naming);

    const FileResult folder = MakeFolders(recordsDir);
    if (!folder.Ok())
        return Failed(recordsDir, QCoreApplication::translate("RecordReport",
                                                              "cannot create the folder %1.\n%2")
                                      .arg(Native(recordsDir), folder.Where()));
    const QDir root(recordsDir);
    // Made inside recordsDir, next to the final place, so that placing it needs no move to another
    // file system.
    TempFolder tmp(recordsDir, folderName);
    if (!tmp.Made().Ok())
        return Failed(recordsDir,
                      QCoreApplication::translate("RecordReport", "cannot write in %1: %2.")
                          .arg(Native(recordsDir), ShownReason(tmp.Made().reason)));

    for (const RecordFile& f : files) {
        QByteArray bytes;
        try {
            // Contents are made here, on the calling thread, which for Start is the worker. What
            // make uses must therefore be usable there and still exist.
            bytes = f.make();
        } catch (const std::exception&) {
            return Failed(recordsDir,
                          QCoreApplication::translate("RecordReport", "%1 could not be made: %2.")
                              .arg(f.name, CurrentExceptionText()));
        }
        // Each file synced and read back, so the rename never publishes a
        // record whose contents are not all on the disk.
        const FileResult written = WriteNewFile(tmp.FilePath(f.name), bytes);
        if (!written.Ok())
            return Failed(recordsDir,
                          QCoreApplication::translate("RecordReport", "cannot write %1: %2.")
                              .arg(Native(written.path), ShownReason(written.reason)));
    }

    const QString base = root.filePath(folderName);
    // Tries the plain name, then adds "_2", "_3" and so on up to "_999". A name already in use
    // moves on to the next; another error would be the same for each name, so it ends the attempt.
    for (int n = 1; n < 1000; ++n) {
        const QString target = n == 1 ? base : base + QLatin1Char('_') + QString::number(n);
        const FileResult placed = tmp.PlaceAs(target);
        if (placed.Ok()) {
            return FileResult::Done(target);
        }
        if (placed.error == EEXIST || placed.error == ENOTEMPTY) continue;
        return Failed(recordsDir,
                      QCoreApplication::translate("RecordReport", "cannot rename %1 to %2: %3.")
                          .arg(Native(tmp.Path()), Native(target), ShownReason(placed.reason)));
    }
    return Failed(
        recordsDir,
        QCoreApplication::translate("RecordReport", "too many records named %1.").arg(folderName));
}

int RemoveStaleRecordTemporaries(const QString& recordsDir, const QDateTime& now) {
    StaleTemporaries which;
    which.kind = StaleTemporaries::Kind::Folder;
    // A record's folder name: its date and time first.
    static const QRegularExpression recordName(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_"));
    // Needs no capture because recordName is static, so the function stays valid however long it
    // is kept. The same pattern object serves later calls.
    which.ours = [](const QString& target) { return recordName.match(target).hasMatch(); };
    // Names the files a record folder may hold; a new kind of record file has to be added here as
    // well.
    which.folderFiles = {QLatin1String(RecordPdfName),  QLatin1String(RecordPngName),
                         QLatin1String(RecordCsvName),  QLatin1String(RecordWalkCsvName),
                         QLatin1String(RecordJsonName), QLatin1String(RecordFieldsCsvName)};
    return RemoveStaleTemporaries(recordsDir, which, now);
}
