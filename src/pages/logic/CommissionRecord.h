#pragma once
#include "SafeFile.h"
// The commissioning record without its pictures: what it says about the
// detector, the walk test's points as a table, the folder it goes into, and
// the writer that puts a record's files into place whole or not at all.
// QtCore only; the PDF and PNG come from RecordReport as byte producers.
//
// A record is a folder records/<yyyy-MM-dd_HH-mm-ss>_<model>_<unit>/ holding
// record.pdf, oscillogram.png and points.csv. It is written into a hidden
// temporary folder beside it (TempFolder, SafeFile.h), each file checked,
// synced and read back, and renamed into place, so a crash, a full disk or a
// refused write leaves either the whole record or nothing.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <thread>
#include <vector>

class FactoryTables;
class OscillogramModel;
class WalkTest;
struct DetectorValues;
struct WalkMark;

// The folder name records are kept in, beside the settings file.
inline constexpr char RecordsFolder[] = "records";
inline constexpr char RecordPdfName[] = "record.pdf";
inline constexpr char RecordPngName[] = "oscillogram.png";
inline constexpr char RecordCsvName[] = "points.csv";
inline constexpr char RecordWalkCsvName[] = "walk-test.csv";
// A record made without a display (the command line): the same texts as the
// PDF's, as JSON and as CSV, with the telemetry codes beside them.
inline constexpr char RecordJsonName[] = "record.json";
inline constexpr char RecordFieldsCsvName[] = "record.csv";

struct RecordField {
    QString label;
    QString value;
};

// Everything the record says besides the oscillogram, as English texts with a
// dot as decimal separator. A plain struct: RecordInputsOf fills it from the
// window's state, a test can fill it by hand.
struct RecordInputs {
    QDateTime when;  // local time of the save
    QString program; // name and version
    QString port;
    QString model;   // for the folder name
    QString unitTag; // for the folder name: "adr<address>" on a bus, else "id<unit ID>"
    QList<RecordField> identity;
    QList<RecordField> settings;
    QList<RecordField> readings;
    QList<RecordField> walkTest;
    // What the command line did: the profile applied and its confirmation.
    QList<RecordField> programming;
    // Every telemetry field's code as the detector reports it, by its key.
    QList<QPair<QString, unsigned>> codes;
    // The guided walk test: its one-line verdict, its table and notes.
    QString walkVerdict;
    QStringList walkHeader;
    QList<QStringList> walkRows;
    QStringList walkNotes;
};

// The walk test's verdict, table (each crossing with its numbers and
// verdict, then the quiet check) and notes into the record.
void AddWalkTest(RecordInputs& in, const WalkTest& walk);

// From the detector's latest words, the factory tables (threshold percentages,
// supply factors) and the alarm counter's state.
RecordInputs RecordInputsOf(const DetectorValues& v, const FactoryTables& tables, int alarmCount,
                            bool counting, const QString& port, const QDateTime& when);

// "2026-12-22_14-03-11_KVD-300_adr1": characters a file name cannot hold
// everywhere (the model's "/") become "-".
QString RecordFolderName(const RecordInputs& in);

// "2026-12-22 14:03:11 (UTC+01:00)": the record's date and time as printed.
QString RecordTimeText(const QDateTime& when);

// The record's texts as one JSON object: "format", "program", "time" (ISO
// 8601 with the offset), "port", then "identity", "settings", "readings" and
// "programming" as lists of {"label", "value"}, and "codes" by key.
QByteArray RecordJson(const RecordInputs& in);
// The same as CSV rows section,label,value (RFC 4180, CRLF), the codes as
// section "code".
QByteArray RecordFieldsCsv(const RecordInputs& in);

// One point of the window as the chart shows it. NaN stands for "none": a
// level whose mark the chart does not draw (marks off, or PL/LL in Special 2),
// or the signal of an alarm that no point followed yet.
struct RecordPoint {
    double x;          // the chart's X
    double seconds;    // from the window's left edge
    double signal;     // %
    double pl, ll, hl; // mark levels in %, as drawn (LL and HL below zero)
    bool alarm;        // an alarm bar stands at this point
};

// The points between the window's edges, in order: every signal point with
// the marks and alarm bars of its position, and an alarm bar that no signal
// point followed yet as a row of its own.
std::vector<RecordPoint> RecordPointsOf(const OscillogramModel& osc);

// RFC 4180: a header row, CRLF line ends, a dot as decimal separator whatever
// the locale, an empty field for NaN. The last column marks the points where
// a walk-test crossing ("start 2", "end 2") or the quiet check ("start quiet")
// began or ended.
QByteArray PointsCsv(const std::vector<RecordPoint>& points,
                     const std::vector<WalkMark>& marks = {});

// One file of a record; `make` runs on the writer's thread, so it must own
// what it uses.
struct RecordFile {
    QString name;
    std::function<QByteArray()> make;
};

// Writes records off the window thread, one at a time.
class RecordWriter : public QObject {
    Q_OBJECT
public:
    explicit RecordWriter(QObject* parent = nullptr);
    // Waits for a record under way, so it is never cut off half written.
    ~RecordWriter() override;

    // Starts writing `files` into recordsDir/folderName (a suffix "_2", "_3" ...
    // when that exists). Finished follows on this object's thread. False, and
    // nothing started, while the previous record is still being written.
    bool Start(const QString& recordsDir, const QString& folderName, std::vector<RecordFile> files);
    bool Busy() const { return busy_; }

    // The whole write, on the calling thread: records/ is created if missing,
    // the files go into a temporary folder there that is renamed into place
    // or removed. The result's path is the record's folder when it worked.
    static FileResult Write(const QString& recordsDir, const QString& folderName,
                            const std::vector<RecordFile>& files);

signals:
    void Finished(const FileResult& result);

private:
    std::thread thread_;
    bool busy_ = false;
};

// Removes from records/ the temporary folders of records whose writer died
// (see RemoveStaleTemporaries); returns how many.
int RemoveStaleRecordTemporaries(const QString& recordsDir, const QDateTime& now);
