#include "LogText.h"
#include "TempLog.h"
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <sys/mount.h>
#endif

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
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    struct Unmount {
        const QByteArray& at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    ManualClock clock(46000.5);
    TrafficLogLimits limits;
    limits.minFreeBytes = 16 * 1024;
    limits.freeCheckBytes = 1024;
    TrafficLog log(clock, dir.filePath("BelanorTunerEU.log"), limits);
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
    const qint64 freeLeft = QStorageInfo(dir.path()).bytesAvailable();
    EXPECT_GE(freeLeft, 16 * 1024 - 1024 - 4096)
        << "at most one chunk and one page past the margin";
}
#endif

} // namespace
