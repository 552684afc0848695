/*
 * Tests how a commissioning record is built and saved: its texts and codes, the folder name, the
 * PDF, PNG, CSV and JSON contents, and what is left on disk when a write is refused. The largest
 * test feeds simulated packets through the poll cycle on a manual clock, saves the resulting chart
 * through the writer's thread and reads the three files back. The others fill a Det by hand or
 * give the writer a few fixed bytes, calling it directly where the thread does not matter. Writes
 * that must hit a permission or size limit run in a child process, which leaves the test process's
 * own user and limits as they were.
 */
#include "ChildProcess.h"
#include "CommissionRecord.h"
#include "Detector.h"
#include "FakeChannel.h"
#include "FakeShell.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "RangePage.h"
#include "RecordReport.h"
#include "SimDetector.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A local time, so its offset from UTC depends on the machine. Tests that use it compare the date
// and time digits and leave the offset open.
const QDateTime kWhen(QDate(2026, 12, 22), QTime(14, 3, 11));

// Polls the condition while running this thread's event loop, and gives false once more than ms
// milliseconds have passed. The condition is tested before the clock, so one that already holds
// succeeds even with a limit of 0.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        // Events posted to this thread are delivered while its loop runs. A plain sleep here would
        // let the time run out with the writer's result still waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers compare
// against contents that are not empty.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Output of a poppler tool on a file; empty with a failure when it is missing.
QString Poppler(const QString& tool, const QString& pdf) {
    // ADD_FAILURE marks the test as failed but lets it go on. The ASSERT macros return without a
    // value and cannot be used in a function that returns a QString.
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
        ADD_FAILURE() << tool.toStdString()
                      << " is missing: install poppler-utils (./do installs it)";
        return {};
    }
    QProcess p;
    // pdftotext writes a text file beside the PDF unless the output is given as "-", which sends
    // it to standard output. pdfinfo prints there by itself.
    p.start(tool, tool == QLatin1String("pdftotext") ? QStringList{pdf, QStringLiteral("-")}
                                                     : QStringList{pdf});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Turns each run of spaces and line breaks into one space, so a text wrapped on the page still
// matches, and "18.75 %  (code 5)" with two spaces equals the form with one.
QString OneSpace(QString s) {
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Hidden entries are listed too, so a leftover temporary folder whose name starts with a dot would
// also show up in the comparisons.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The writer gets functions that make the contents, not the contents themselves. The table's bytes
// are captured by value because the function can run after this call has returned. The CSV stands
// last, which the failure tests rely on when they replace files.back() or make it too large.
std::vector<RecordFile> SmallFiles(const QByteArray& csv) {
    return {{QLatin1String(RecordPdfName), [] { return QByteArray("%PDF-"); }},
            {QLatin1String(RecordPngName), [] { return QByteArray("\x89PNG"); }},
            {QLatin1String(RecordCsvName), [csv] { return csv; }}};
}

// The Settings page on the simulator's detector model: one telemetry cycle
// of the 8 packets per tick, 117 cycles a second on the manual clock, through
// the real poll cycle, as the window wires it.
class WalkRig : public LinkHooks {
public:
    static constexpr double kCycle = 1.0 / 117;

    // The page is built before the hooks are set because every hook uses it. Starting on About
    // means that a later switch to Range proves OnDetectorFound ran.
    WalkRig() {
        page = std::make_unique<RangePage>(shell);
        shell.active = PageId::About;
        page->resize(1000, 640);
        page->show();
        page->InitOscillogram();
        shell.Poll().SetHooks(this);
    }
    // Takes the hooks off while the page still exists: the members go in reverse order after this
    // body, the page before the shell that would call into it.
    ~WalkRig() override { shell.Poll().SetHooks(nullptr); }

    // Rounds to whole cycles: Run(1) makes 117 of them, and Run(0.1) makes 12, from 11.7.
    void Run(double seconds) {
        for (long n = std::lround(seconds / kCycle); n > 0; --n) {
            // Eight packets of 4 bytes each; packet k starts at byte 4 * k.
            FakeChannel::Bytes bytes(32);
            static const unsigned types[8] = {1, 2, 3, 4, 5, 6, 7, 0};
            for (int k = 0; k < 8; ++k)
                det.MakePacket(types[k], t, &bytes[size_t(4 * k)]);
            // The bytes must be queued before the timer call that reads them. The detector's time
            // and the poll's clock move by the same step, so signal and chart time stay together.
            channel.QueueRead(bytes);
            t += kCycle;
            clock.AdvanceSeconds(kCycle);
            shell.Poll().TimerTimer();
        }
    }

    // Adds to the chart only on the Range page, so nothing is drawn until the detector has been
    // recognised.
    void ShowSignal() override {
        if (shell.active == PageId::Range) page->UpdateOscillogram();
    }
    // Alarms are counted whichever page is active, unlike the chart's points.
    void ShowState() override {
        page->CountAlarm();
        shell.UpdateNote();
    }
    void ShowIdentity() override { page->ShowIdentityControls(); }
    // The threshold lists for the reported cs code are loaded before the page is shown, and the
    // active page is switched first so that ShowSignal starts to draw.
    void OnDetectorFound() override {
        page->LoadThresholdLists(
            shell.Tables().RangeListsFromTable(OfferedSensCodes(shell.Poll().Values.cs())));
        shell.active = PageId::Range;
        page->tsRangeShow();
    }

    // The order of these members matters: the shell is built on the clock and the channel, and the
    // page on the shell, so each is made before and destroyed after what depends on it.
    ManualClock clock;
    FakeChannel channel{true};
    FakeShell shell{clock, channel};
    std::unique_ptr<RangePage> page;
    sim::Detector det{3};
    // The detector's time in seconds. Run advances it, and StartWalk takes its starting time on
    // the same scale.
    double t = 0;
};

// The order of the four groups is part of the check: one test compares these fields with its
// expected rows by position.
QList<RecordField> AllFields(const RecordInputs& in) {
    return in.identity + in.settings + in.readings + in.walkTest;
}

// A scripted walk test, saved through the writer's thread: the table holds
// the page's oscillogram point for point, the page and the picture show it.
TEST(CommissionRecord, WalkTestOnTheSimulatorIsSavedWhole) {
    // With a decimal comma a number in points.csv would fall into two cells, so the check for 7
    // cells a row would fail along with the texts expected with a dot.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // decimal comma
    WalkRig rig;
    // The codes are set before the first cycle and come back later in other forms: dev 7 as
    // KVD/300, adr 4 as the end of the folder name, senspp 5 as 18.75 %.
    for (const auto& [name, value] : std::vector<std::pair<const char*, unsigned>>{{"dev", 7},
                                                                                   {"out", 1},
                                                                                   {"adr", 4},
                                                                                   {"letter", 2},
                                                                                   {"prog", 3},
                                                                                   {"dist", 12},
                                                                                   {"reg", 0},
                                                                                   {"senspp", 5},
                                                                                   {"sensmp", 6},
                                                                                   {"sensbp", 7},
                                                                                   {"vel_min", 1},
                                                                                   {"vel_max", 2},
                                                                                   {"aver", 512},
                                                                                   {"pwr", 700}})
        ASSERT_TRUE(rig.det.Set(name, value)) << name;
    // One second of telemetry, in which the detector has to be recognised and the page switched to
    // Range.
    rig.Run(1);
    ASSERT_EQ(rig.shell.active, PageId::Range) << "the detector was not recognised";
    rig.page->actSaveTrvExecute(); // F6: count the walk test's alarms
    rig.det.StartWalk(rig.t + 2, 16, 45);
    rig.Run(30); // the walk and more than a 16-s window after it: it has scrolled
    rig.det.Set("state", 1);
    rig.Run(0.1); // alarm packets after the last point: bars no point follows yet

    const OscillogramModel& osc = rig.page->Oscillogram();
    const std::deque<OscPoint>& sig = osc.Data(OscillogramModel::SerSignal);
    // Both edges of the window carry a point, hence one more than MaxPointsPerPage. The saved
    // times confirm it, running from 0.0000 to 16.0000.
    ASSERT_EQ(int(sig.size()), osc.MaxPointsPerPage + 1) << "the window is not full";
    // Several alarm entries can share one x. The table has one alarm row for each distinct
    // position, so the set gives the number to expect there.
    std::set<double> barPositions;
    for (const OscPoint& b : osc.Data(OscillogramModel::SerAlarm))
        barPositions.insert(b.x);
    // The state forced at the end accounts for one position, so a second one must come from the
    // walk itself.
    ASSERT_GE(barPositions.size(), 2u) << "the walk raised no alarm";
    ASSERT_GT(rig.page->Counter().Count(), 0);
    size_t plMarks = 0;
    // Sums the marks of all series from SerPP to SerPPMax, which must stay numbered without other
    // series between them. Each mark is expected as one filled pl_pct cell.
    for (int s = OscillogramModel::SerPP; s <= OscillogramModel::SerPPMax; ++s)
        plMarks += osc.Data(s).size();

    const RecordInputs in =
        RecordInputsOf(rig.shell.Poll().Values, rig.shell.Tables(), rig.page->Counter().Count(),
                       rig.page->Counter().Checked, QStringLiteral("/dev/pts/7"), kWhen);
    QTemporaryDir dir;
    const QString records = dir.filePath(QLatin1String(RecordsFolder));
    RecordWriter writer;
    std::vector<FileResult> results;
    // Connected before the save starts, so the result cannot arrive unnoticed.
    QObject::connect(&writer, &RecordWriter::Finished,
                     [&](const FileResult& r) { results.push_back(r); });
    // A true result means that the save was accepted, not that it is finished. The outcome comes
    // through Finished, which the next line waits for.
    ASSERT_TRUE(RecordReport::Save(writer, records, in, *rig.page->chRange, osc));
    ASSERT_TRUE(WaitFor([&] { return !results.empty(); }, 60000));
    ASSERT_TRUE(results[0].Ok()) << results[0].Message().toStdString();
    // The colons of the time and the slash of KVD/300 become dashes, since neither would do in a
    // folder name on every platform.
    const QString folder =
        QDir(records).filePath(QStringLiteral("2026-12-22_14-03-11_KVD-300_adr4"));
    EXPECT_EQ(results[0].path, folder);
    EXPECT_EQ(Entries(records), QStringList{QFileInfo(folder).fileName()}) << "a temporary left";
    QStringList files = Entries(folder);
    files.sort();
    EXPECT_EQ(files, (QStringList{"oscillogram.png", "points.csv", "record.pdf"}));

    // points.csv
    const QByteArray csv = ReadAll(QDir(folder).filePath(QLatin1String(RecordCsvName)));
    ASSERT_TRUE(csv.endsWith("\r\n"));
    // Splitting at the line feed leaves the carriage return on each line, where it is checked and
    // cut off below, and an empty piece after the last line, which is dropped.
    QList<QByteArray> lines = csv.split('\n');
    lines.removeLast();
    ASSERT_EQ(lines.takeFirst(), "seconds,signal_pct,pl_pct,ll_pct,hl_pct,alarm,walk\r");
    std::vector<QList<QByteArray>> rows;
    size_t signalRows = 0, alarmRows = 0, plCells = 0;
    for (QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        line.chop(1);
        // Splitting at bare commas is enough because the cells here are numbers or empty and need
        // no quotes.
        rows.push_back(line.split(','));
        ASSERT_EQ(rows.back().size(), 7) << line.constData();
        // An empty cell means that the column has no value at that time, so filled cells can be
        // counted against the points of the series. The comparison adds 0 or 1.
        signalRows += !rows.back()[1].isEmpty();
        alarmRows += rows.back()[5] == "1";
        plCells += !rows.back()[2].isEmpty();
    }
    EXPECT_EQ(signalRows, sig.size());
    EXPECT_EQ(alarmRows, barPositions.size());
    EXPECT_EQ(plCells, plMarks);
    EXPECT_EQ(rows.size(), sig.size() + 1); // the bars after the last point: one row
    EXPECT_EQ(rows.front()[0], "0.0000");
    EXPECT_EQ(rows.front()[1].toDouble(), sig.front().y); // exact: shortest round trip
    // The last row holds just the alarm bars, so the last signal point is in the row before it.
    EXPECT_EQ(rows[rows.size() - 2][1].toDouble(), sig.back().y);
    EXPECT_EQ(rows[rows.size() - 2][0], "16.0000");
    EXPECT_TRUE(rows.back()[1].isEmpty());
    EXPECT_EQ(rows.back()[5], "1");
    EXPECT_EQ(rows.front()[2].toDouble(), 18.75);   // PL of code 5
    EXPECT_EQ(rows.front()[4].toDouble(), -34.375); // HL of code 7, drawn below zero

    // record.pdf
    const QString pdf = QDir(folder).filePath(QLatin1String(RecordPdfName));
    const QString info = Poppler(QStringLiteral("pdfinfo"), pdf);
    // The line break in the pattern keeps a count such as 10 or 12 from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString text = OneSpace(Poppler(QStringLiteral("pdftotext"), pdf));
    QStringList expected = {QStringLiteral("Commissioning record"),
                            in.program,
                            QStringLiteral("2026-12-22 14:03:11"),
                            QStringLiteral("/dev/pts/7"),
                            QStringLiteral("Site:"),
                            QStringLiteral("Installer:"),
                            QStringLiteral("Signature:"),
                            QStringLiteral("16 s")};
    // Every label and value gathered for the record must be found in the page's text, so a field
    // added to the inputs but not to the page fails here.
    for (const RecordField& f : AllFields(in))
        expected << f.label << f.value;
    expected << QStringLiteral("KVD/300") << QStringLiteral("0.2...8 m/s")
             << QStringLiteral("18.75 % (code 5)");
    // A tick label of the plot itself: the chart went in as vectors and text.
    expected << rig.page->chRange->yAxis->tickVectorLabels().value(1);
    for (const QString& e : expected)
        EXPECT_TRUE(text.contains(OneSpace(e))) << "missing: " << e.toStdString();

    // oscillogram.png: the chart at twice its size, as the plot exports it.
    const QImage png(QDir(folder).filePath(QLatin1String(RecordPngName)));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), rig.page->chRange->size() * 2);
    // The chart is drawn again for the comparison, which works because no cycle has run since the
    // save. Both images are brought to the same format without transparency, so equal colours give
    // equal pixel values.
    const QImage own =
        rig.page->chRange->toPixmap(0, 0, 2.0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(own.size(), png.size());
    const QImage ours = png.convertToFormat(QImage::Format_RGB32);
    long differ = 0, ink = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            differ += ours.pixel(x, y) != own.pixel(x, y);
            // Counts dark pixels. Without this, two blank images would agree perfectly and pass
            // the comparison.
            ink += qGray(ours.pixel(x, y)) < 128;
        }
    EXPECT_GT(ink, 2000) << "no trace drawn";
    EXPECT_LT(double(differ) / (own.width() * own.height()), 0.01);
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST(CommissionRecord, TextsInEnglishWithADotWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Det d;
    d.dev = 7;
    // This output type is a relay, so the record must say that there is no bus address instead of
    // showing the code.
    d.out = 0;
    // Unit IDs count from 1 and the code from 0, so 2 is shown as 3.
    d.letter = 2;
    d.prog = 3;
    d.cs = 1;
    d.dist = 12;
    d.senspp = 5;
    d.sensmp = 6;
    d.sensbp = 7;
    d.vel_min = 1;
    d.vel_max = 2;
    d.pwr = 700;
    d.aver = 512;
    const FactoryTables tables(QLocale(QLocale::German, QLocale::Germany));
    const RecordInputs in =
        RecordInputsOf(d.Values(), tables, 3, true, QStringLiteral("/dev/ttyUSB0"), kWhen);
    const std::vector<std::pair<QString, QString>> rows = {
        {"Model", "KVD/300"},
        {"Firmware version", "1.3"},
        {"Output type", "Relay"},
        {"Unit ID (frequency letter)", "3"},
        {"Bus address", "none (not on a bus)"},
        {"Zone length", "110  m"},
        {"Setup method", "Manual"},
        {"Sensitivity", "90  %"},
        {"PL threshold", "18.75 %  (code 5)"},
        {"LL threshold", "20.3125 %  (code 6)"},
        {"HL threshold", "34.375 %  (code 7)"},
        {"Speed range", "0.2...8  m/s"},
        {"State", "Normal"},
        {"Supply voltage", "26.0  V"},
        {"Signal level", "1.094  mV"},
        {"Alarms counted", "3"},
        {"Alarm counting", "on"},
    };
    const QList<RecordField> fields = AllFields(in);
    // Stops the test when the numbers differ, as the loop below would index past the end of a
    // shorter list.
    ASSERT_EQ(size_t(fields.size()), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(fields[int(i)].label, rows[i].first);
        EXPECT_EQ(fields[int(i)].value, rows[i].second) << rows[i].first.toStdString();
    }
    EXPECT_TRUE(in.program.startsWith(QStringLiteral("BelanorTunerEU ")));
    EXPECT_TRUE(RecordTimeText(kWhen).startsWith(QStringLiteral("2026-12-22 14:03:11 (UTC")));
    QLocale::setDefault(QLocale::c());
}

// On a bus the name ends with the address as it is; otherwise it ends with the letter code plus
// one, as in letter 2 giving id3 while address 9 is ignored. The second row has output type 0 and
// still uses its address because of its model.
TEST(CommissionRecord, FolderNamedByTimeModelAndUnit) {
    struct Row {
        unsigned dev, out, adr, letter;
        const char* name;
    };
    const Row rows[] = {
        {7, 1, 1, 0, "2026-12-22_14-03-11_KVD-300_adr1"}, // on a bus: its address
        {2, 0, 5, 0, "2026-12-22_14-03-11_KVD-M_adr5"},   // the KVD/M is always on a bus
        {0, 0, 9, 2, "2026-12-22_14-03-11_TRSD_id3"},     // otherwise its unit ID
        {1, 2, 1, 3, "2026-12-22_14-03-11_Belanor-PC_id4"},
    };
    for (const Row& r : rows) {
        Det d;
        d.dev = r.dev;
        d.out = r.out;
        d.adr = r.adr;
        d.letter = r.letter;
        const RecordInputs in =
            RecordInputsOf(d.Values(), FactoryTables(QLocale::c()), 0, false, {}, kWhen);
        EXPECT_EQ(RecordFolderName(in), r.name);
    }
}

// The record without pictures (the command line's): every text and code,
// the CSV quoted where a value needs it, the time with its offset from UTC.
TEST(CommissionRecord, TextsAsJsonAndCsv) {
    Det d;
    d.dev = 7;
    d.adr = 4;
    // The fixed offset of 3600 seconds makes the whole time text predictable on every machine. The
    // inputs are not const because the time is replaced further down.
    RecordInputs in =
        RecordInputsOf(d.Values(), FactoryTables(QLocale::c()), 0, false, "tcp://10.0.0.7:4001",
                       QDateTime(QDate(2026, 12, 22), QTime(14, 3, 11), QTimeZone(3600)));
    // The comma makes quotes necessary around the cell, and the quotes inside it must then be
    // doubled.
    in.programming = {{"Profile", "north, \"80 m\".json"}, {"Result", "Profile loaded"}};
    const QByteArray csv = RecordFieldsCsv(in);
    EXPECT_TRUE(csv.startsWith("section,label,value\r\nrecord,Program,BelanorTunerEU "));
    EXPECT_TRUE(csv.contains("\r\nrecord,Time,2026-12-22 14:03:11 (UTC+01:00)\r\n"));
    EXPECT_TRUE(csv.contains("\r\nprogramming,Profile,\"north, \"\"80 m\"\".json\"\r\n"));
    // The codes follow one another in a fixed order, with cs right after adr.
    EXPECT_TRUE(csv.contains("\r\ncode,adr,4\r\ncode,cs,"));
    EXPECT_TRUE(csv.endsWith("\r\n"));
    EXPECT_FALSE(csv.contains("Alarms counted")); // no walk test without a window
    // Matching the preceding line break counts rows that begin with "code" and not the word inside
    // a value. There must be one for each telemetry field.
    EXPECT_EQ(csv.count("\r\ncode,"), kTelemetryFieldCount);

    // Parsed before the time is changed below, so this object keeps the +01:00 time for the checks
    // that follow.
    const QJsonObject o = QJsonDocument::fromJson(RecordJson(in)).object();
    EXPECT_EQ(o.value("time").toString(), "2026-12-22T14:03:11+01:00");
    // A local time, as the program takes it, also carries its offset (or Z).
    in.when = QDateTime(QDate(2026, 12, 22), QTime(14, 3, 11));
    const QString local = QJsonDocument::fromJson(RecordJson(in)).object().value("time").toString();
    // Qt's ISO text of a plain local time carries no offset, so the record has to add one;
    // otherwise a reader in another zone would take it for a different moment.
    EXPECT_TRUE(QRegularExpression("(Z|[+-]\\d\\d:\\d\\d)$").match(local).hasMatch())
        << local.toStdString();
    // The offset must also be the right one: read back, the text has to name the same second.
    EXPECT_EQ(QDateTime::fromString(local, Qt::ISODate).toSecsSinceEpoch(),
              in.when.toSecsSinceEpoch());
    EXPECT_EQ(o.value("port").toString(), "tcp://10.0.0.7:4001");
    EXPECT_EQ(o.value("codes").toObject().value("dev").toInt(), 7);
    EXPECT_EQ(o.value("codes").toObject().size(), kTelemetryFieldCount);
    for (const char* section : {"identity", "settings", "readings"}) {
        const QJsonArray list = o.value(section).toArray();
        EXPECT_FALSE(list.isEmpty()) << section;
        for (const QJsonValue& f : list)
            EXPECT_FALSE(f.toObject().value("value").toString().isEmpty()) << section;
    }
    EXPECT_EQ(o.value("programming").toArray().at(0).toObject().value("value").toString(),
              "north, \"80 m\".json");
}

// The second write finds the name taken and adds "_2", leaving the first record's contents alone.
// Both calls run directly on this thread, one after the other.
TEST(CommissionRecord, TwoRecordsInOneSecondGetTwoFolders) {
    QTemporaryDir dir;
    const QString records = dir.filePath(QLatin1String(RecordsFolder));
    const QString name = QStringLiteral("2026-12-22_14-03-11_KVD-300_adr1");
    const FileResult first = RecordWriter::Write(records, name, SmallFiles("first\r\n"));
    const FileResult second = RecordWriter::Write(records, name, SmallFiles("second\r\n"));
    ASSERT_TRUE(first.Ok()) << first.Message().toStdString();
    ASSERT_TRUE(second.Ok()) << second.Message().toStdString();
    EXPECT_EQ(first.path, QDir(records).filePath(name));
    EXPECT_EQ(second.path, QDir(records).filePath(name + "_2"));
    EXPECT_EQ(Entries(records), (QStringList{name, name + "_2"}));
    EXPECT_EQ(ReadAll(QDir(first.path).filePath("points.csv")), "first\r\n");
    EXPECT_EQ(ReadAll(QDir(second.path).filePath("points.csv")), "second\r\n");
    EXPECT_EQ(Entries(second.path).size(), 3);
    // Readable by others, unlike the private temporary folder it was.
    EXPECT_TRUE(QFileInfo(second.path).permissions() & QFileDevice::ReadOther);
}

#ifdef Q_OS_UNIX // fork, setuid and a file size limit (setrlimit)
// The error text of a write in a child process, "ok" when it wrote.
QString InChild(const ChildLimits& limits, const std::function<FileResult()>& write) {
    // The child's memory is gone when it ends, so the result is reduced there to a text that the
    // helper can bring back.
    return ::InChild(limits, [&] {
        const FileResult r = write();
        return r.Ok() ? QStringLiteral("ok") : r.Message();
    });
}

TEST(CommissionRecord, RefusedWritesLeaveNoPartialFolder) {
    const QString name = QStringLiteral("2026-12-22_14-03-11_KVD-300_adr1");
    {
        SCOPED_TRACE("read-only records/");
        QTemporaryDir dir;
        // QTemporaryDir makes a folder that its owner alone may enter. Others are let through so
        // that the child reaches records/ and is refused there, not one level above.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
        const QString records = dir.filePath(QLatin1String(RecordsFolder));
        ASSERT_TRUE(QDir().mkdir(records));
        ASSERT_TRUE(QFile::setPermissions(records, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                       QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
        // Root is not held back by permission bits, so the write is tried as an ordinary user even
        // when the tests run as root.
        ChildLimits nobody;
        nobody.asNobody = true;
        const QString error =
            InChild(nobody, [&] { return RecordWriter::Write(records, name, SmallFiles("x")); });
        EXPECT_TRUE(error.startsWith(QStringLiteral("The record was not saved: cannot write in ")))
            << error.toStdString();
        // The system's reason, in the user's language as the settings file's box gives it.
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
            << error.toStdString();
        EXPECT_TRUE(Entries(records).isEmpty());
        // Gives the owner write permission back before the temporary folder removes itself.
        QFile::setPermissions(records, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    }
    {
        SCOPED_TRACE("disk full in the middle of a file");
        QTemporaryDir dir;
        const QString records = dir.filePath(QLatin1String(RecordsFolder));
        ASSERT_TRUE(QDir().mkdir(records));
        // An earlier record, placed here to show that clearing up after a failure removes nothing
        // but the failed record.
        ASSERT_TRUE(QDir(records).mkdir(QStringLiteral("2026-01-01_00-00-00_TRSD_id1")));
        ChildLimits limits;
        // The PDF and PNG contents are 5 and 4 bytes and fit, while the CSV has 100000, so the
        // failure comes in the last file and is reported with its name.
        limits.fileSizeLimit = 16384; // the write fails past it
        const QString error = InChild(limits, [&] {
            return RecordWriter::Write(records, name, SmallFiles(QByteArray(100000, 'x')));
        });
        EXPECT_TRUE(error.startsWith(QStringLiteral("The record was not saved: cannot write ")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(RecordCsvName))) << error.toStdString();
        // The earlier record is untouched, and nothing of this one is left.
        EXPECT_EQ(Entries(records), QStringList{"2026-01-01_00-00-00_TRSD_id1"});
    }
    {
        SCOPED_TRACE("a file that cannot be made");
        QTemporaryDir dir;
        const QString records = dir.filePath(QLatin1String(RecordsFolder));
        std::vector<RecordFile> files = SmallFiles("x");
        // The return type is written out because a lambda that just throws would otherwise return
        // void. The writer has to turn the exception into a failed result that names the file; no
        // child is needed, as no limit is involved.
        files.back().make = []() -> QByteArray { throw std::bad_alloc(); };
        const FileResult r = RecordWriter::Write(records, name, files);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.Message().startsWith(QStringLiteral("The record was not saved: points.csv")))
            << r.Message().toStdString();
        EXPECT_TRUE(Entries(records).isEmpty());
    }
}

// records/ that cannot be made: the box says why, after what failed.
TEST(CommissionRecord, RecordsFolderThatCannotBeMadeSaysWhy) {
    const QString name = QStringLiteral("2026-12-22_14-03-11_KVD-300_adr1");
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    const QString blocked = dir.filePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    // Changing the owner works for root and fails for an ordinary user, so both sides agree either
    // way. Even when the folder goes to the child's user, its owner bits lack write permission and
    // creating a folder in it is refused.
    ASSERT_EQ(::chown(QFile::encodeName(locked).constData(), kNobody, kNobody) == 0,
              ::geteuid() == 0);
    // The wanted folder and the refused one differ in the second case: the message names
    // blocked/records first, then blocked, the file that is in the way.
    const struct {
        const char* what;
        QString records;
        QString failed; // the folder the system refused
        // For a file at the very place of records/, the expected reason is ENOTDIR, although mkdir
        // itself reports EEXIST there.
        int err;
    } cases[] = {
        {"a file stands where records/ goes", blocked, blocked, ENOTDIR},
        {"a file stands where a folder above it goes", blocked + "/records", blocked, ENOTDIR},
        {"read-only folder above it", locked + "/records", locked + "/records", EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChildLimits nobody;
        nobody.asNobody = true;
        const QString error =
            InChild(nobody, [&] { return RecordWriter::Write(c.records, name, SmallFiles("x")); });
        const QString native = QDir::toNativeSeparators(c.records);
        // The whole message is compared: the folder that was wanted on the first line, then the
        // path that was refused and the system's reason.
        EXPECT_EQ(error.toStdString(),
                  ("The record was not saved: cannot create the folder " + native + ".\n" +
                   QDir::toNativeSeparators(c.failed) + ": " + std::strerror(c.err))
                      .toStdString());
    }
    EXPECT_TRUE(Entries(locked).isEmpty());
    // The file in the way must survive; the writer may not replace it with a folder.
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}
#endif

// The writer's thread: one record at a time, the result back on the window
// thread, a failure as the error box's text.
TEST(CommissionRecord, WriterWorksOffTheCallingThreadOneRecordAtATime) {
    QTemporaryDir dir;
    const QString records = dir.filePath(QLatin1String(RecordsFolder));
    RecordWriter writer;
    std::vector<std::pair<FileResult, bool>> results; // result, on the calling thread
    // Connected without a receiver object, the lambda runs in whichever thread emits the signal,
    // so the comparison shows where Finished is emitted.
    QObject::connect(&writer, &RecordWriter::Finished, [&](const FileResult& r) {
        results.emplace_back(r, QThread::currentThread() == writer.thread());
    });
    // Holds the first record in the middle of its work, so the busy state can be checked without
    // depending on timing.
    std::promise<void> release;
    // A shared future can be copied, which the lambda needs to be stored in a std::function; a
    // plain future can only be moved.
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> maker;
    std::vector<RecordFile> files = SmallFiles("x");
    // May run once only, since setting the promise a second time throws.
    files[0].make = [released, &maker] {
        maker.set_value(std::this_thread::get_id());
        released.wait();
        return QByteArray("%PDF-");
    };
    ASSERT_TRUE(writer.Start(records, QStringLiteral("a"), files));
    // Waits until the first file is being made, so the checks below surely fall inside a running
    // record.
    EXPECT_NE(maker.get_future().get(), std::this_thread::get_id());
    EXPECT_TRUE(writer.Busy());
    // The second record is refused, not queued: later there is a folder for "a" and none for "b".
    EXPECT_FALSE(writer.Start(records, QStringLiteral("b"), SmallFiles("y")));
    // Must come before the wait, or the record would stay held until the time runs out.
    release.set_value();
    ASSERT_TRUE(WaitFor([&] { return !results.empty(); }, 10000));
    EXPECT_TRUE(results[0].first.Ok());
    EXPECT_TRUE(results[0].second);
    // The writer is free again once its result has been seen, so the next Start is accepted.
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(Entries(records), QStringList{"a"});

    // records/ cannot be a folder: a file stands in its place.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Start accepts a folder that cannot be made; the failure comes through Finished like any
    // other result.
    ASSERT_TRUE(writer.Start(blocker.fileName(), QStringLiteral("c"), SmallFiles("z")));
    // Exactly two results also show that the refused record sent none.
    ASSERT_TRUE(WaitFor([&] { return results.size() == 2; }, 10000));
    EXPECT_FALSE(results[1].first.Ok());
    EXPECT_TRUE(results[1].first.Message().startsWith(
        QStringLiteral("The record was not saved: cannot create the folder ")))
        << results[1].first.Message().toStdString();
}

} // namespace
