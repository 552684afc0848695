#include "LogText.h"
#include "TempLog.h"
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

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
    const QDate date(2024, 3, 5);
    const double days = double(QDate(1899, 12, 30).daysTo(date)) + 0.75;
    EXPECT_EQ(TrafficLog::StartLine(days, "BelanorTunerEU", "1.34.0.0"),
              QLocale::system().toString(date, QLocale::ShortFormat) + " BelanorTunerEU v1.34.0.0");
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

} // namespace
