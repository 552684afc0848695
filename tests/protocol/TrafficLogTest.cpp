#include "LogText.h"
#include "SmallDisk.h"
#include "TempLog.h"
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr double kDay = 46000.0;
double At(int h, int m, int s, int ms) {
    return kDay + (((h * 60 + m) * 60 + s) * 1000.0 + ms) / 86400000.0;
}

TEST(LogTextTest, CandidateLines) {
    struct Case {
        uint8_t b[4];
        const char* text;
    } cases[] = {
        {{0x00, 0x36, 0xBC, 0xF2}, "Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1"},
        {{0x00, 0x4A, 0x00, 0x4A}, "Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2"},
        {{0x00, 0x6C, 0x2A, 0x96},
         "Inp:[00 6C 2A 96] chsum:Ok code:3 sensmp:10 senspp:12 ctrl_pp_mp:1"},
        {{0x00, 0x87, 0x49, 0xD0}, "Inp:[00 87 49 D0] chsum:Ok code:4 dist:9 reg:2 sensbp:7"},
        {{0x00, 0xBE, 0x09, 0xC7},
         "Inp:[00 BE 09 C7] chsum:Ok code:5 vel_min:1 vel_max:2 amplif:2 ref:1 dis:3"},
        {{0x00, 0xD5, 0x8B, 0x60},
         "Inp:[00 D5 8B 60] chsum:Ok code:6 dev:3 prog:1 letter:2 adr:5 cs:1"},
        {{0x00, 0xE5, 0x23, 0x08}, "Inp:[00 E5 23 08] chsum:Ok code:7 pwr:291 out:1"},
        // Damaged and type 0: no fields, the line ends in one blank.
        {{0x00, 0x36, 0xBC, 0x00}, "Inp:[00 36 BC 00] chsum:!!!Err!!! code:1 "},
        {{0x00, 0x0A, 0xFF, 0x09}, "Inp:[00 0A FF 09] chsum:Ok code:0 "},
        // The log compares the sum only; the decoder also rejects a 0 check byte.
        {{0x00, 0x80, 0x80, 0x00}, "Inp:[00 80 80 00] chsum:Ok code:4 dist:0 reg:0 sensbp:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CandidateText(c.b).toStdString(), c.text);
}

TEST(LogTextTest, SendLines) {
    CommandSlot state, sens, range;
    state.SetState(5, 12, 1, 1);
    sens.SetSens(10, 7, 2);
    range.SetRange(1, 2, 9, 2);
    const uint8_t twice[4] = {0x15, 0xAC, 0x15, 0xAC};
    struct Case {
        const uint8_t* placed;
        int placedCount, sent;
        const CommandSlot& slot;
        const char* text;
    } cases[] = {
        {twice, 4, 4, state,
         "Out:[15 AC 15 AC] send:4 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:1  "},
        {state.frame, 3, 3, state,
         "Out:[15 AC C1] send:3 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:1  "},
        {sens.frame, 3, 3, sens,
         "Out:[2A C7 F1] send:3 bytes code:1 sensmp:10 sensbp:7 letter:2  "},
        {range.frame, 3, 0, range,
         "Out:[49 C9 92] send:0 bytes code:2 vel_min:1 vel_max:2 dist:9 reg:2  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendText(c.placed, c.placedCount, c.sent, c.slot).toStdString(), c.text);

    // More placed bytes than a line holds: cut at its fixed storage, whole
    // bytes as far as it reaches.
    uint8_t many[64];
    for (int i = 0; i < 64; ++i)
        many[i] = uint8_t(i);
    const std::string cut = SendText(many, 64, 64, state).toStdString();
    EXPECT_EQ(cut.size(), size_t(kCandidateTextMax));
    EXPECT_EQ(cut.substr(0, 17), "Out:[00 01 02 03 ");
    EXPECT_EQ(cut.substr(cut.size() - 6), " 32 33");
}

TEST(LogTextTest, HungLines) {
    EXPECT_EQ(HungText(true).toStdString(),
              "Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|if(dblPeriod>1./24/60/60*12 "
              "&& eDeviceState == EDevDetect) {");
    EXPECT_EQ(HungText(false).toStdString(),
              "Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|if(dblPeriod>1./24/60/60*4 "
              "&& eDeviceState == EDevWork) {");
    EXPECT_EQ(
        HungTimesText(At(9, 41, 7, 12), At(9, 41, 3, 0), SecondsToDays(4.012), SecondsToDays(4))
            .toStdString(),
        "Now()=41:07.012 PacketTime=41:03.000 period=00:04.012 const=00:04.000");
}

TEST(LogTextTest, TimeFormats) {
    struct Case {
        double days;
        const char* stamp;
        const char* shortForm;
    } cases[] = {
        {At(14, 3, 27, 45), "14:03:27.045", "03:27.045"},
        {kDay, "00:00:00.000", "00:00.000"},
        {SecondsToDays(12), "00:00:12.000", "00:12.000"},
        {SecondsToDays(3.9999996), "00:00:04.000", "00:04.000"}, // rounded, not cut
        {SecondsToDays(4.0124), "00:00:04.012", "00:04.012"},
        {At(23, 59, 59, 999), "23:59:59.999", "59:59.999"},
        {At(23, 59, 59, 999) + SecondsToDays(0.0006), "00:00:00.000", "00:00.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrafficLog::TimeStamp(c.days).toStdString(), c.stamp);
        EXPECT_EQ(TrafficLog::ShortTime(c.days).toStdString(), c.shortForm);
    }
}

TEST(TrafficLogTest, StartLineCarriesDateNameAndVersion) {
    // 5 March 2024, 18:00: day 45356 of the date-time count.
    const double days = 45356.75;
    EXPECT_EQ(
        TrafficLog::StartLine(days, "BelanorTunerEU", "1.34.0.0", QLocale("en_US")).toStdString(),
        "3/5/24 BelanorTunerEU v1.34.0.0");
    EXPECT_EQ(TrafficLog::StartLine(days, "BelanorTunerEU", "0.0", QLocale("de_DE")).toStdString(),
              "05.03.24 BelanorTunerEU v0.0");
}

TEST(TrafficLogTest, AbsentFileStaysAbsent) {
    TempLog tl(false);
    tl.log.Start("start");
    EXPECT_FALSE(tl.log.LogEnabled);
    EXPECT_TRUE(tl.log.WriteLog("Recv: 4")) << "a log that is off reports success";
    EXPECT_FALSE(QFileInfo::exists(tl.log.path()));
}

TEST(TrafficLogTest, ExistingFileIsEmptiedAndWrittenWithLfLines) {
    TempLog tl(false, At(14, 3, 27, 45));
    {
        QFile f(tl.log.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old run\r\nold line\n");
    }
    tl.log.Start("05.03.24 BelanorTunerEU v1.34.0.0");
    EXPECT_TRUE(tl.log.LogEnabled);
    tl.clock.AdvanceSeconds(1.5);
    EXPECT_TRUE(tl.log.WriteLog("Recv: 4"));
    EXPECT_EQ(tl.Contents().toStdString(), "14:03:27.045  05.03.24 BelanorTunerEU v1.34.0.0\n"
                                           "14:03:28.545  Recv: 4\n");
}

TEST(TrafficLogTest, NeverCreatesTheFileAfterStart) {
    TempLog tl;
    ASSERT_TRUE(tl.log.WriteLog("first"));
    // Removed while open: lines go to the old file, no new one appears.
    QFile::remove(tl.log.path());
    tl.log.WriteLog("second");
    EXPECT_FALSE(QFileInfo::exists(tl.log.path()));

    // Gone before the first line: the line is lost and reported so; once the
    // file is back, the next line opens it.
    TrafficLog late(tl.clock, tl.dir.filePath("late.log"));
    late.LogEnabled = true;
    EXPECT_FALSE(late.WriteLog("lost"));
    EXPECT_FALSE(QFileInfo::exists(late.path()));
    {
        QFile f(late.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept\n");
    }
    EXPECT_TRUE(late.WriteLog("found"));
    QFile f(late.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "kept\n12:00:00.000  found\n");
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The date part of the texts that name when a log stopped.
std::string DateOf(double days) {
    return QDate(1899, 12, 30).addDays(qint64(days)).toString(Qt::ISODate).toStdString();
}

// The lines of a log file, each checked to be whole: stamp, two blanks, text.
std::vector<std::string> WholeLines(const QByteArray& contents) {
    EXPECT_TRUE(contents.endsWith('\n')) << "the file ends in a torn line";
    static const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  \\S"));
    std::vector<std::string> out;
    const QList<QByteArray> lines = contents.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(whole.match(QString::fromLatin1(lines[i])).hasMatch())
            << lines[i].toStdString();
        out.push_back(lines[i].toStdString());
    }
    return out;
}

constexpr const char* kSizeStop = "12:00:00.000  Log stopped: it reached its size limit of 4 KiB. "
                                  "It starts again with the next start of the program.";

TEST(TrafficLogTest, StopsWithOneLastLineAtItsSizeLimit) {
    QTemporaryDir dir;
    ManualClock clock(46000.5);
    TrafficLogLimits limits;
    limits.maxBytes = 4096;
    limits.freeBytes = [](const QString&) { return qint64(-1); }; // not known: no stop
    TrafficLog log(clock, dir.filePath("test.log"), limits);
    {
        QFile f(log.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    log.Start("start");
    int written = 0;
    while (log.WriteLog("Inp:[00 4A 00 4A] chsum:Ok code:2 aver:512 state:2") && written < 1000)
        ++written;
    EXPECT_FALSE(log.LogEnabled);
    EXPECT_TRUE(log.WriteLog("after the stop")) << "the log is off now";

    QFile f(log.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contents = f.readAll();
    const std::vector<std::string> lines = WholeLines(contents);
    ASSERT_EQ(lines.size(), size_t(written) + 2);
    EXPECT_EQ(lines.front(), "12:00:00.000  start");
    EXPECT_EQ(lines.back(), kSizeStop);
    // Within the limit, and not stopped long before it.
    EXPECT_LE(contents.size(), 4096);
    EXPECT_GT(contents.size(), 4096 - 256 - 80);

    // The next start logs again, into the emptied file.
    log.Start("again");
    EXPECT_TRUE(log.LogEnabled);
    EXPECT_TRUE(log.WriteLog("Recv: 4"));
    QFile g(log.path());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll().toStdString(), "12:00:00.000  again\n12:00:00.000  Recv: 4\n");
}

TEST(TrafficLogTest, StopsWhenItsDiskRunsLowAskingOncePerChunk) {
    QTemporaryDir dir;
    ManualClock clock(46000.5);
    qint64 free = 1 << 30;
    int asked = 0;
    TrafficLogLimits limits;
    limits.minFreeBytes = 100000;
    limits.freeCheckBytes = 1000;
    limits.freeBytes = [&](const QString& path) {
        EXPECT_EQ(path, dir.filePath("test.log"));
        ++asked;
        return free;
    };
    TrafficLog log(clock, dir.filePath("test.log"), limits);
    {
        QFile f(log.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    log.Start("start");
    EXPECT_EQ(asked, 1) << "asked after the first line";
    const QString text = QStringLiteral("Recv: 100"); // 24 bytes a line
    for (int i = 0; i < 416; ++i)                     // 9 984 bytes
        ASSERT_TRUE(log.WriteLog(text));
    EXPECT_EQ(asked, 10) << "once per 1000 bytes written, not per line";

    free = 99999;
    int more = 0;
    while (log.LogEnabled && more < 100) {
        log.WriteLog(text);
        ++more;
    }
    EXPECT_FALSE(log.LogEnabled);
    EXPECT_LE(more, 1000 / 24 + 1) << "noticed within one chunk";
    const std::vector<std::string> lines = WholeLines([&] {
        QFile f(log.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    ASSERT_EQ(lines.size(), size_t(1 + 416 + more + 1));
    EXPECT_EQ(lines.back(), "12:00:00.000  Log stopped: less than 97 KiB free on its disk (97 KiB "
                            "left). It starts again with the next start of the program.");
}

#ifdef Q_OS_UNIX // a tmpfs mount
// A real, nearly full disk: a 64-KiB tmpfs, the system asked for its free
// space, the limits scaled down to it.
TEST(TrafficLogTest, OnASmallRealDiskTheLogStopsWholeWithItsLastLine) {
    SmallDisk disk;
    if (!disk.Valid()) GTEST_SKIP() << disk.Why();

    ManualClock clock(46000.5);
    TrafficLogLimits limits;
    limits.minFreeBytes = 16 * 1024;
    limits.freeCheckBytes = 1024;
    TrafficLog log(clock, disk.FilePath("BelanorTunerEU.log"), limits);
    {
        QFile f(log.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    log.Start("05.03.24 BelanorTunerEU v1.34.0.0");
    int written = 0;
    while (log.LogEnabled && written < 100000) {
        ASSERT_TRUE(log.WriteLog("Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1"))
            << "line " << written << " was not written whole";
        ++written;
    }
    EXPECT_FALSE(log.LogEnabled);

    QFile f(log.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contents = f.readAll();
    const std::vector<std::string> lines = WholeLines(contents);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "12:00:00.000  05.03.24 BelanorTunerEU v1.34.0.0");
    EXPECT_EQ(
        lines.back().rfind("12:00:00.000  Log stopped: less than 16 KiB free on its disk (", 0), 0u)
        << lines.back();
    // It wrote until the disk was nearly full, then left the margin free.
    EXPECT_GT(contents.size(), 32 * 1024);
    const qint64 freeLeft = QStorageInfo(disk.Path()).bytesAvailable();
    EXPECT_GE(freeLeft, 16 * 1024 - 1024 - 4096)
        << "at most one chunk and one page past the margin";
}
#endif

// Another program fills a real 64-KiB disk between two free-space checks:
// the log stops whole where the disk refuses, writes nothing when space comes
// back, and the next start says that it stopped.
TEST(TrafficLogTest, WhenAnotherProgramFillsARealDiskTheNextStartSaysTheLogStopped) {
    SmallDisk disk;
    if (!disk.Valid()) GTEST_SKIP() << disk.Why();

    ManualClock clock(46000.5);
    TrafficLogLimits limits;
    limits.minFreeBytes = 0; // only the disk's refusal stops it
    const QString path = disk.FilePath("BelanorTunerEU.log");
    TrafficLog log(clock, path, limits);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    log.Start("start");
    const QString line = QStringLiteral("Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1");
    for (int i = 0; i < 100; ++i) // 7 KiB
        ASSERT_TRUE(log.WriteLog(line));
    disk.Fill(); // to the last byte
    int more = 0;
    while (log.LogEnabled && more < 1000 && log.WriteLog(line))
        ++more;
    EXPECT_FALSE(log.LogEnabled);
    ASSERT_TRUE(QFile::remove(disk.FilePath("fill")));
    clock.AdvanceSeconds(15);
    EXPECT_TRUE(log.WriteLog(line));
    const std::vector<std::string> lines = WholeLines(ReadAll(path));
    EXPECT_GE(lines.size(), size_t(1 + 100 + more));

    TrafficLog next(clock, path, limits);
    next.Start("again");
    const std::vector<std::string> after = WholeLines(ReadAll(path));
    if (lines.back().find("Log stopped: a line could not be written whole (") !=
        std::string::npos) {
        EXPECT_EQ(after.size(), 1u) << "the stop line fitted";
    } else {
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0].rfind("12:00:15.000  Previous log stopped on ", 0), 0u) << after[0];
    }
    EXPECT_EQ(after.back(), "12:00:15.000  again");
}

// A real limit on the size of the files this process writes (RLIMIT_FSIZE),
// with SIGXFSZ ignored: a write that would pass it takes what fits and then
// fails with EFBIG. Both given back at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = saved_;
        lim.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool set() const { return set_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool set_ = false;
};

// The file reaches the limit in the middle of a line: that line's piece is cut
// off, the stop line does not fit, and the next start's first line says why.
TEST(TrafficLogTest, AtARealFileSizeLimitTheLogEndsWholeAndTheNextStartSaysWhy) {
    QTemporaryDir dir;
    ManualClock clock(46000.5);
    const QString path = dir.filePath("BelanorTunerEU.log");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString line = QStringLiteral("Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1");
    constexpr rlim_t kLimit = 3000; // not a whole number of 72-byte lines
    int written = 0;
    bool lastOk = true;
    TrafficLog log(clock, path);
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.set());
        log.Start("start");
        clock.AdvanceSeconds(15);
        while (written < 1000 && (lastOk = log.WriteLog(line)))
            ++written;
        clock.AdvanceSeconds(15); // the limit is gone: nothing more is written
        EXPECT_TRUE(log.WriteLog("Recv: 4"));
    }
    EXPECT_FALSE(lastOk);
    EXPECT_FALSE(log.LogEnabled);
    const QByteArray contents = ReadAll(path);
    const std::vector<std::string> lines = WholeLines(contents);
    EXPECT_EQ(lines.size(), size_t(written) + 1)
        << "the start line and every line reported written";
    EXPECT_LE(contents.size(), qint64(kLimit));
    EXPECT_GT(contents.size(), qint64(kLimit) - 72) << "stopped at the line that did not fit";

    TrafficLog next(clock, path);
    next.Start("again");
    const std::vector<std::string> after = WholeLines(ReadAll(path));
    ASSERT_EQ(after.size(), 2u);
    // EFBIG in the system's words ("File too large"), in the locale's language.
    EXPECT_EQ(after[0], "12:00:30.000  Previous log stopped on " + DateOf(46000.5) +
                            " at 12:00:15.000: a line could not be written whole (" +
                            QString::fromLocal8Bit(std::strerror(EFBIG)).toStdString() +
                            "). The line saying so could not be written then.");
    EXPECT_EQ(after[1], "12:00:30.000  again");
    EXPECT_FALSE(QFileInfo::exists(next.StopMarkerPath())) << "said once";
}

constexpr qint64 kWhole = std::numeric_limits<qint64>::max();

// A disk that refuses: the log's write seam takes `take` bytes of the one
// line, `stopTake` of the line after it (the stop line) and `markerTake` of
// the marker's text, whole otherwise; what it takes reaches the file.
struct Refusal {
    const char* what;
    qint64 take, stopTake, markerTake;
    bool stopLineWritten;
    const char* nextFirstLine; // after the stamp; empty: the start line comes first
};

TEST(TrafficLogTest, AFailedOrShortWriteStopsTheLogWholeAndTheReasonIsKept) {
    const std::string stopText = "Log stopped: a line could not be written whole (No space left "
                                 "on device). It starts again with the next start of the program.";
    const std::string when = "Previous log stopped on " + DateOf(46000.5) + " at 12:00:01.000";
    const std::string kept = when + ": a line could not be written whole (No space left on "
                                    "device). The line saying so could not be written then.";
    const Refusal cases[] = {
        {"refused, stop line fits", -1, kWhole, kWhole, true, ""},
        {"torn, stop line fits", 10, kWhole, kWhole, true, ""},
        {"torn, stop line refused", 10, -1, kWhole, false, kept.c_str()},
        {"torn, stop line torn too", 10, 30, kWhole, false, kept.c_str()},
        {"refused, nor the marker's text", -1, -1, -1, false, "Previous log stopped on "},
        {"refused, marker's text torn", -1, -1, 20, false, "Previous log stopped on "},
    };
    const QString line = QStringLiteral("Inp:[00 36 BC F2] chsum:Ok code:1 sig:700 pp:1 mp:0 bp:1");
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ManualClock clock(46000.5);
        const QString path = dir.filePath("BelanorTunerEU.log");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        constexpr int kFailing = 4; // the start line, three lines, then the refusal
        int call = 0;
        auto seam = [&](QFile& f, const char* data, qint64 size, QString& why) -> qint64 {
            qint64 take = kWhole;
            if (f.fileName().endsWith(QLatin1String(".stopped")))
                take = c.markerTake;
            else if (call == kFailing)
                take = c.take;
            else if (call == kFailing + 1)
                take = c.stopTake;
            if (!f.fileName().endsWith(QLatin1String(".stopped"))) ++call;
            if (take >= size) return f.write(data, size);
            if (take > 0) f.write(data, take);
            why = QStringLiteral("No space left on device");
            return take > 0 ? take : -1;
        };
        TrafficLog log(clock, path, {}, seam);
        log.Start("start");
        clock.AdvanceSeconds(1);
        for (int i = 1; i < kFailing; ++i)
            ASSERT_TRUE(log.WriteLog(line));
        EXPECT_FALSE(log.WriteLog(line));
        EXPECT_FALSE(log.LogEnabled);
        clock.AdvanceSeconds(15); // space back: nothing more is written
        EXPECT_TRUE(log.WriteLog(line));
        EXPECT_EQ(call, kFailing + 2) << "no write after the stop";

        const std::vector<std::string> lines = WholeLines(ReadAll(path));
        ASSERT_EQ(lines.size(), size_t(kFailing) + (c.stopLineWritten ? 1 : 0));
        EXPECT_EQ(lines.back(), c.stopLineWritten ? "12:00:01.000  " + stopText
                                                  : "12:00:01.000  " + line.toStdString());
        EXPECT_EQ(QFileInfo::exists(log.StopMarkerPath()), !c.stopLineWritten);

        TrafficLog next(clock, path);
        next.Start("again");
        const std::vector<std::string> after = WholeLines(ReadAll(path));
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back(), "12:00:16.000  again");
        if (*c.nextFirstLine) {
            ASSERT_EQ(after.size(), 2u);
            EXPECT_EQ(after[0].rfind("12:00:16.000  " + std::string(c.nextFirstLine), 0), 0u)
                << after[0];
        } else {
            EXPECT_EQ(after.size(), 1u);
        }
        EXPECT_FALSE(QFileInfo::exists(log.StopMarkerPath()));
    }
}

// The marker's path holds something the log did not make: it is neither read
// (a FIFO would block the start) nor written through, and the log works on.
TEST(TrafficLogTest, AMarkerPathHoldingSomethingElseIsLeftAlone) {
    QTemporaryDir dir;
    ManualClock clock(46000.5);
    const QString path = dir.filePath("BelanorTunerEU.log");
    const QString other = dir.filePath("other.txt");
    {
        QFile f(path), g(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("not the log's\n");
    }
    auto refuseAll = [](QFile&, const char*, qint64, QString& why) -> qint64 {
        why = QStringLiteral("Input/output error");
        return -1;
    };
    const QString marker = path + QStringLiteral(".stopped");
    const QByteArray markerName = QFile::encodeName(marker);
    struct Case {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(markerName.constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkdir(marker); }},
        {"a link to another file", [&] { return QFile::link(other, marker); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        TrafficLog log(clock, path, {}, refuseAll);
        log.Start("start"); // not blocked by the FIFO
        EXPECT_FALSE(log.LogEnabled) << "stopped at its first line";
        TrafficLog next(clock, path);
        next.Start("again");
        EXPECT_EQ(ReadAll(path).toStdString(), "12:00:00.000  again\n");
        EXPECT_EQ(ReadAll(other).toStdString(), "not the log's\n");
        const QFileInfo info(marker);
        EXPECT_TRUE(info.isSymLink() || info.isDir() || (info.exists() && !info.isFile()));
        if (info.isDir())
            QDir(marker).removeRecursively();
        else
            QFile::remove(marker);
    }
}

// Into a sink, which cannot take a piece of a line back: the stop line still
// starts a line of its own.
TEST(TrafficLogTest, AStopLineNeverGoesOnTheEndOfATornLine) {
    ManualClock clock(46000.5);
    std::string text;
    int calls = 0;
    TrafficLog log(clock, QStringLiteral("unused.log"));
    log.StartInto(
        [&](const QByteArray& line) -> qint64 {
            const qint64 take = ++calls == 2 ? 8 : line.size();
            text.append(line.constData(), size_t(take));
            return take;
        },
        "start");
    EXPECT_FALSE(log.WriteLog("Recv: 100"));
    EXPECT_FALSE(log.LogEnabled);
    EXPECT_EQ(text, "12:00:00.000  start\n"
                    "12:00:00\n"
                    "12:00:00.000  Log stopped: a line could not be written whole (8 of 24 bytes "
                    "taken). It starts again with the next start of the program.\n");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("unused.log.stopped")));
}

} // namespace
