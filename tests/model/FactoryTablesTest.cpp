/*
 * Fills the sensitivity and zone tables from settings text, edits their cells as a view would,
 * applies and saves them, and compares cells, lists, factors and file contents with expected
 * values. A start-up read takes the file into a FactoryTables and returns list positions and
 * texts; an apply turns the cells back into saved values and returns new lists. Sensitivity code n
 * sits in column n + 1 of its table and distance code d in column d - 1 of the zone table, which
 * explains the indices used below. The last test kills a child process during an apply to check
 * that the file stays whole.
 */
#include "FactoryTables.h"

#include "IniFile.h"
#include "NumberText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestLocales.h"

#include <csignal>
#include <random>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The default of code n, (n + k) x 100 / 64, as "#.####" shows it: every such
// value has at most four decimals, so they are written out whole, trailing
// zeros and a trailing separator dropped, with the locale's separator.
QString FloatToTextDef(int n, int k, const QLocale& l) {
    // With k = 7 and n = 5 this is 1200 / 64 = "18.7500", trimmed to "18.75". Four decimals are
    // enough because 100 / 64 is 25 / 16, and a sixteenth has no more than four.
    QString t = QString::number((n + k) * 100.0 / 64, 'f', 4);
    // The loop stops at the period at the latest, so the zeros of a whole number survive:
    // "50.0000" becomes "50." and then "50".
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    // The separator is changed last, since the trimming above looks for a period.
    return t.replace(u'.', l.decimalPoint());
}

// The zone table's defaults: the proposed sensitivity code by distance code.
int SpecifiedZoneSens(int d) {
    return d <= 6 ? 15 : d <= 10 ? 10 : d <= 16 ? 7 : d <= 20 ? 6 : d <= 25 ? 5 : 3;
}

// The Properties apply as the page runs it, with the factors left as they are.
PropertiesOutcome Apply(IniFile& ini, FactoryTables& t, int select, int tenPercent, int excess) {
    // Text and position come from the same list entry, so they agree; a negative `select` stands
    // for no selection and gives no text. A failed write throws through this helper and its
    // outcome is lost, which is why the test of a refused apply calls ApplyProperties itself.
    PropertiesInput in;
    in.SelectText = select >= 0 ? SelectFilterItems()[select] : QString();
    in.SelectPosition = select;
    in.TenPercentPosition = tenPercent;
    in.ExcessPosition = excess;
    PropertiesOutcome out;
    ApplyProperties(ini, t, in, out);
    return out;
}

// Each test gets a new temporary folder with no settings file in it, so a test that needs one
// writes it first. The locale comes from the test parameter, and the tables and the IniFile must
// be given the same one for the number texts to match.
class FactoryTablesTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    QTemporaryDir dir;
    // Initialised from `dir`, so it has to stay declared after it.
    QString path = dir.filePath("BelanorTunerEU.ini");
    const QLocale& loc() const { return GetParam().locale; }
    // Expectations are written with a period and turned into the locale's form here; whole lines
    // such as "Kdc=14.33" work as well as bare numbers.
    QString N(const char* periodText) const { return Num(GetParam(), periodText); }

    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the file.
    void Put(const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toLatin1());
    }
    // The checks are EXPECT because a fatal assertion needs a void function. Equal counts of line
    // feeds and CR LF pairs mean that no line ends in a bare line feed; the text after the last
    // pair is empty and is dropped.
    QStringList Lines() const {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QString all = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(all.endsWith("\r\n"));
        EXPECT_EQ(all.count('\n'), all.count("\r\n"));
        QStringList lines = all.split("\r\n");
        lines.removeLast();
        return lines;
    }
};

TEST_P(FactoryTablesTest, WithoutSettingsFileTheTablesHoldTheirDefaults) {
    FactoryTables t(loc());
    const IniFile ini(path, loc());
    const StartupSettings s = ReadStartupSettings(ini, t);

    // A row is a caption and the codes 0 to 31, hence 33 cells.
    ASSERT_EQ(t.SenseTable.size(), 4);
    for (const QStringList& row : t.SenseTable)
        ASSERT_EQ(row.size(), 33);
    EXPECT_EQ(t.SenseTable[0].mid(0, 3), (QStringList{"Sens", "100", "98"}));
    EXPECT_EQ(t.SenseTable[0][32], "38");
    EXPECT_EQ(t.SenseTable[1].mid(0, 4),
              (QStringList{"  PL", N("10.9375"), N("12.5"), N("14.0625")}));
    EXPECT_EQ(t.SenseTable[1][32], N("59.375"));
    EXPECT_EQ(t.SenseTable[2][0], "  LL");
    EXPECT_EQ(t.SenseTable[2].mid(1), t.SenseTable[1].mid(1));
    EXPECT_EQ(t.SenseTable[3][0], "  HL");
    EXPECT_EQ(t.SenseTable[3][1], N("23.4375"));
    EXPECT_EQ(t.SenseTable[3][32], N("71.875"));

    // The zone table starts at distance code 2, as codes 0 and 1 both mean 0 m: column 1 is 10 m
    // and column 30 is code 31, 300 m.
    ASSERT_EQ(t.ZoneTable.size(), 2);
    EXPECT_EQ(t.ZoneTable[0].mid(0, 3), (QStringList{"Zone", "10", "20"}));
    EXPECT_EQ(t.ZoneTable[0][30], "300");
    // Codes 2 to 6 give the five 15s, and code 7 is the first with 10.
    EXPECT_EQ(t.ZoneTable[1].mid(0, 7), (QStringList{"Sens", "15", "15", "15", "15", "15", "10"}));
    EXPECT_EQ(t.ZoneTable[1][30], "3");

    EXPECT_EQ(s.Lists.PP.size(), 32);
    // The lists show whole numbers, halves going up: 10.9375 becomes 11, 12.5 becomes 13, 14.0625
    // becomes 14 and 15.625 becomes 16.
    EXPECT_EQ(s.Lists.PP.mid(0, 4), (QStringList{"11", "13", "14", "16"}));
    EXPECT_EQ(s.Lists.PP.last(), "59");
    EXPECT_EQ(s.Lists.MP, s.Lists.PP);
    EXPECT_EQ(s.Lists.BP.mid(0, 2), (QStringList{"23", "25"}));
    // One more than the 32 codes, for the closing "---" entry, which the threshold lists do not
    // have.
    EXPECT_EQ(s.Lists.Sens.size(), 33);
    EXPECT_EQ(s.Lists.Sens.first(), "100");
    EXPECT_EQ(s.Lists.Sens.last(), "---");

    EXPECT_EQ(t.Kdc, 14.33);
    EXPECT_EQ(t.Urd, 1.5);
    EXPECT_EQ(s.SelectPosition, 9);
    EXPECT_EQ(CountsPerSecOf(SelectFilterItems().value(s.SelectPosition)), 10);
    EXPECT_EQ(s.TenPercentPosition, 5);
    EXPECT_EQ(s.ExcessPosition, 0);
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(path));
}

// Unreadable factors and cells fall back to their defaults, numbers written as 0x3 or $1F are read
// as hexadecimal, and positions outside their lists are brought to a defined value.
TEST_P(FactoryTablesTest, StartupReadsOddValuesSafely) {
    Put("[Koef]\r\nKdc=abc\r\nUrd=\r\n[Filter]\r\nSelect=99\r\nMaxTenPercent=0x3\r\n"
        "[PP]\r\nPP5=12.5\r\nPP6=12,5\r\nPP7= 30 \r\nPP08=99\r\n[Dist]\r\nDist2=x\r\nDist3=$1F\r\n"
        "Dist02=1\r\n[Threshold]\r\nExcess=7\r\n");
    FactoryTables t(loc());
    const StartupSettings s = ReadStartupSettings(IniFile(path, loc()), t);
    EXPECT_EQ(t.Kdc, 14.33);
    EXPECT_EQ(t.Urd, 1.5);
    EXPECT_EQ(s.SelectPosition, -1);
    // value() gives a default-constructed string for position -1, and the count for that is 200.
    EXPECT_EQ(CountsPerSecOf(SelectFilterItems().value(s.SelectPosition)), 200);
    EXPECT_EQ(s.TenPercentPosition, 3);
    EXPECT_EQ(s.ExcessPosition, 3);

    // PP5=12.5 reads as a number only with a period locale; with a comma it falls back to (5 + 7)
    // x 100 / 64 = 18.75. PP6=12,5 is the reverse, with the default 1300 / 64 = 20.3125.
    const bool comma = GetParam().sep == ",";
    // Only the locale's own separator converts; keys carry no leading zeros.
    EXPECT_EQ(t.SenseTable[1][6], comma ? "18,75" : "12.5");
    EXPECT_EQ(t.SenseTable[1][7], comma ? "12,5" : "20.3125");
    // The list follows the value in use, not the text in the file: 18.75 rounds to 19 and 12.5 to
    // 13.
    EXPECT_EQ(s.Lists.PP[5], comma ? "19" : "13");
    EXPECT_EQ(t.SenseTable[1][8], "30");
    // PP08=99 is not taken for code 8, which keeps 1500 / 64.
    EXPECT_EQ(t.SenseTable[1][9], N("23.4375"));
    // Dist2=x falls back to 15, and Dist02=1 is not read in its place.
    EXPECT_EQ(t.ZoneTable[1][1], "15");
    EXPECT_EQ(t.ZoneTable[1][2], "31");
}

TEST_P(FactoryTablesTest, ExcessAndSelectPositionsAreHeldWithinTheirLists) {
    // Pairs of file value and resulting position. Excess is clamped to -1..3, so 7 becomes 3 and
    // -5 becomes -1.
    const int excess[][2] = {{-5, -1}, {-1, -1}, {0, 0}, {3, 3}, {4, 3}, {7, 3}};
    for (const auto& e : excess) {
        Put("[Threshold]\r\nExcess=" + QString::number(e[0]) + "\r\n");
        FactoryTables t(loc());
        EXPECT_EQ(ReadStartupSettings(IniFile(path, loc()), t).ExcessPosition, e[1]) << e[0];
    }
    // File value, position, counts per second. Select is not clamped to the nearest end: 25 lies
    // just past the last item and becomes -1, no selection. The count is then 200, the same as for
    // the last item, so only the position tells the two apart.
    const int select[][3] = {{0, 0, 1},     {3, 3, 4},     {20, 20, 100}, {21, 21, 116},
                             {24, 24, 200}, {25, -1, 200}, {-1, -1, 200}};
    for (const auto& c : select) {
        Put("[Filter]\r\nSelect=" + QString::number(c[0]) + "\r\n");
        FactoryTables t(loc());
        const int pos = ReadStartupSettings(IniFile(path, loc()), t).SelectPosition;
        EXPECT_EQ(pos, c[1]) << c[0];
        EXPECT_EQ(CountsPerSecOf(SelectFilterItems().value(pos)), c[2]) << c[0];
    }
}

TEST_P(FactoryTablesTest, ReadersUseTheCellsAtEachCallAndFallBackPerCode) {
    FactoryTables t(loc());
    // The same number with the separator of the other locale, which must count as unreadable.
    const QString other = GetParam().sep == "," ? "20.5" : "20,5";
    const struct {
        QString cell;
        double expected;
    } cases[] = {
        {N("20.5"), 20.5}, {" 21 ", 21}, {"", 18.75}, {"x", 18.75}, {other, 18.75}, {"1e1", 10},
    };
    for (const auto& c : cases) {
        // Column 6 is code 5. The three rows get the same text, so that each reader is tried on
        // each case.
        t.SenseTable[1][6] = c.cell;
        t.SenseTable[2][6] = c.cell;
        t.SenseTable[3][6] = c.cell;
        EXPECT_EQ(t.TablePPThreshold(5), c.expected) << c.cell.toStdString();
        EXPECT_EQ(t.TableMPThreshold(5), c.expected) << c.cell.toStdString();
        // 18.75 in the case table marks a fallback. The third row's own default for code 5 is (5 +
        // 15) x 100 / 64 = 31.25; no readable case equals 18.75, so the mark is unambiguous.
        EXPECT_EQ(t.TableBPThreshold(5), c.expected == 18.75 ? 31.25 : c.expected);
        EXPECT_EQ(t.SenseTable[1][6], c.cell); // a failed read leaves the text alone
    }
    // Only the code with the bad cell falls back; its neighbour still has 1100 / 64.
    EXPECT_EQ(t.TablePPThreshold(4), 17.1875);

    // Zone cells take whole numbers, hexadecimal included and with spaces around them; "7.5" is
    // refused rather than cut, and would look the same here, since the default of code 11 is 7
    // too.
    const struct {
        QString cell;
        int expected;
    } zone[] = {{"9", 9}, {"0x1f", 31}, {"x", 7}, {"", 7}, {"7.5", 7}, {" 2 ", 2}};
    for (const auto& z : zone) {
        t.ZoneTable[1][10] = z.cell; // distance code 11
        EXPECT_EQ(t.TableZoneSens(11), z.expected) << z.cell.toStdString();
    }
    // Codes without a column of their own never read a cell.
    t.ZoneTable[1][0] = "1";
    // By the column rule, code 1 would land on the caption cell and code 0 before the row. With 1
    // in both cells, a reader that looked there would answer 1 and not 15.
    t.ZoneTable[1][1] = "1";
    EXPECT_EQ(t.TableZoneSens(0), 15);
    EXPECT_EQ(t.TableZoneSens(1), 15);
    EXPECT_EQ(t.TableZoneSens(2), 1);
    // Codes past the last column, like negative ones, get the default of the range they extend: 3
    // above, 15 below.
    EXPECT_EQ(t.TableZoneSens(32), 3);
    EXPECT_EQ(t.TableZoneSens(-1), 15);
}

// The readers have to check that row and column exist before they take a cell. Here one row keeps
// only its caption, and the last row of each table is gone.
TEST_P(FactoryTablesTest, ReadersSurviveAGridThatAViewHasShrunk) {
    FactoryTables t(loc());
    t.SenseTable[1] = QStringList{"  PL"};
    t.SenseTable.removeLast();
    t.ZoneTable.removeLast();
    EXPECT_EQ(t.TablePPThreshold(5), 18.75);
    EXPECT_EQ(t.TableBPThreshold(5), 31.25);
    EXPECT_EQ(t.TableZoneSens(11), 7);
    RangeLists lists;
    // No file exists at `path`, so the cells that come back hold the defaults.
    t.LoadFrom(IniFile(path, loc()).Contents(), lists); // the filling grows the grids back
    EXPECT_EQ(t.SenseTable[3][6], N("31.25"));
    EXPECT_EQ(t.ZoneTable[1][10], "7");
}

// A start-up read sets every cell and list item, whatever the tables held
// before: over tables another file filled and a view edited, shrank and
// widened, it leaves what it leaves in fresh tables (a view's extra cells
// stay).
TEST_P(FactoryTablesTest, StartupReadOverUsedTablesSetsEveryCellAgain) {
    const QByteArray first = "[PP]\r\nPP0=40\r\nPP31=1\r\n[MP]\r\nMP5=2\r\n[BP]\r\nBP9=3\r\n"
                             "[Dist]\r\nDist2=9\r\nDist31=1\r\n";
    const QByteArray second = "[PP]\r\nPP31=7\r\nPP3=12.5\r\n[Dist]\r\nDist5=4\r\n";
    // An empty document must bring back the defaults over the values of `first`; `second` does the
    // same while setting a few cells of its own.
    for (const QByteArray& later : {QByteArray(), second}) {
        FactoryTables used(loc());
        RangeLists lists;
        used.LoadFrom(IniDocument(first, loc()), lists);
        // Damage of each kind: a changed heading, a row cut to two cells, a cell too many and a
        // changed zone value.
        used.SenseTable[0][3] = "edited";
        used.SenseTable[2] = QStringList{"  LL", "1"};
        used.SenseTable[3].append("extra");
        used.ZoneTable[1][1] = "edited";
        used.LoadFrom(IniDocument(later, loc()), lists);

        FactoryTables fresh(loc());
        RangeLists freshLists;
        fresh.LoadFrom(IniDocument(later, loc()), freshLists);
        // takeLast checks the extra cell and also removes it, without which the tables could not
        // compare equal.
        EXPECT_EQ(used.SenseTable[3].takeLast(), "extra");
        EXPECT_EQ(used.SenseTable, fresh.SenseTable) << later.toStdString();
        EXPECT_EQ(used.ZoneTable, fresh.ZoneTable) << later.toStdString();
        EXPECT_EQ(lists.Sens, freshLists.Sens);
        EXPECT_EQ(lists.PP, freshLists.PP);
        EXPECT_EQ(lists.MP, freshLists.MP);
        EXPECT_EQ(lists.BP, freshLists.BP);
    }
    // Not vacuous: the second file's values are in the cells.
    FactoryTables t(loc());
    RangeLists lists;
    t.LoadFrom(IniDocument(second, loc()), lists);
    EXPECT_EQ(t.SenseTable[1][32], "7");
    EXPECT_EQ(lists.PP[31], "7");
    // Distance code 5 is column 4.
    EXPECT_EQ(t.ZoneTable[1][4], "4");
    EXPECT_EQ(lists.PP.size(), 32);
    EXPECT_EQ(lists.Sens.size(), 33);
}

// 14.33 x 2.5 + 1.5 = 37.325 with the defaults, and 10 x 2.5 - 1 = 24 once the public factors are
// changed; the conversion reads them at each call.
TEST_P(FactoryTablesTest, PowerFollowsTheFactorsInUse) {
    FactoryTables t(loc());
    EXPECT_DOUBLE_EQ(t.PowerAdcToVolts(1023), 37.325);
    t.Kdc = 10;
    t.Urd = -1;
    EXPECT_DOUBLE_EQ(t.PowerAdcToVolts(1023), 24.0);
    IniFile ini(path, loc());
    Apply(ini, t, 9, 5, 0);
    // These tables start with the default factors, so 24 V can only come from what the apply
    // saved.
    FactoryTables next(loc());
    ReadStartupSettings(ini, next);
    EXPECT_DOUBLE_EQ(next.PowerAdcToVolts(1023), 24.0);
}

// The file after one identified detector on COM3 and then one Properties apply.
TEST_P(FactoryTablesTest, FileAfterOneDetectorAndOneApply) {
    IniFile ini(path, loc());
    FactoryTables t(loc());
    StartupSettings s = ReadStartupSettings(ini, t);
    // The port is written before the apply, which puts [Connection] at the top of the file; new
    // sections go to the end.
    ini.WriteInteger(IniKeys::Connection, IniKeys::ComPort, 3);
    Apply(ini, t, s.SelectPosition, s.TenPercentPosition, s.ExcessPosition);

    const QStringList lines = Lines();
    // Headings included: connection 2, factors 3, filter 3, three threshold sections of 1 + 32,
    // distances 1 + 30 and excess 2, together 140 lines.
    ASSERT_EQ(lines.size(), 2 + 3 + 3 + 3 * 33 + 31 + 2);
    const QStringList head{"[Connection]", "ComPort=3",      "[Koef]",     N("Kdc=14.33"),
                           N("Urd=1.5"),   "[Filter]",       "Select=9",   "MaxTenPercent=5",
                           "[PP]",         N("PP0=10.9375"), N("PP1=12.5")};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // Eight lines come before [PP], at indices 0 to 7. `i` then walks through the rest and ends on
    // [Threshold].
    int i = 8;
    for (const char* section : {"PP", "MP", "BP"}) {
        EXPECT_EQ(lines[i++], QStringLiteral("[%1]").arg(section));
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(lines[i++], QStringLiteral("%1%2=%3").arg(section).arg(n).arg(
                                      section[0] == 'B' ? FloatToTextDef(n, 15, loc())
                                                        : FloatToTextDef(n, 7, loc())));
    }
    EXPECT_EQ(lines[i++], "[Dist]");
    for (int d = 2; d <= 31; ++d)
        EXPECT_EQ(lines[i++], QStringLiteral("Dist%1=%2").arg(d).arg(SpecifiedZoneSens(d)));
    EXPECT_EQ(lines.mid(i), (QStringList{"[Threshold]", "Excess=0"}));
    // `i` is now 138, so the thirty distance lines are 108 to 137.
    EXPECT_EQ(lines[i - 30], "Dist2=15");
    EXPECT_EQ(lines[i - 1], "Dist31=3");
}

TEST_P(FactoryTablesTest, FirstApplyInAnEmptyFolderWritesEverySectionInOrder) {
    IniFile ini(path, loc());
    FactoryTables t(loc());
    Apply(ini, t, 9, 5, 2);
    // Written after the apply this time, so [Connection] comes last.
    ini.WriteInteger(IniKeys::Connection, IniKeys::ComPort, 4);
    QStringList sections;
    for (const QString& l : Lines())
        if (l.startsWith('[')) sections << l;
    EXPECT_EQ(sections, (QStringList{"[Koef]", "[Filter]", "[PP]", "[MP]", "[BP]", "[Dist]",
                                     "[Threshold]", "[Connection]"}));
    // Section and key are found whatever their case; -9 would show that the lookup missed.
    EXPECT_EQ(ini.ReadInteger("threshold", "EXCESS", -9), 2);
}

// Each cell is read, with its default where the text is unreadable, then saved, and the cell is
// rewritten from that value. A cell left as typed would show something other than what is in use.
TEST_P(FactoryTablesTest, ApplyLeavesEveryCellWithTheCanonicalTextOfItsSavedValue) {
    IniFile ini(path, loc());
    FactoryTables t(loc());
    t.SenseTable[1][1] = N("10.90");
    t.SenseTable[2][6] = "";            // LL of code 5
    t.SenseTable[3][2] = N("30.44449"); // HL of code 1
    t.ZoneTable[1][10] = "x";           // distance code 11
    t.ZoneTable[1][11] = " 4 ";         // distance code 12
    const RangeLists lists = Apply(ini, t, 9, 5, 0).Lists;

    EXPECT_EQ(t.SenseTable[1][1], N("10.9"));
    EXPECT_EQ(ini.ReadString("PP", "PP0", ""), N("10.9"));
    EXPECT_EQ(t.SenseTable[2][6], N("18.75"));
    EXPECT_EQ(ini.ReadString("MP", "MP5", ""), N("18.75"));
    // The cell shows four decimals, while the file keeps the value as entered; the list entry
    // rounds it further, to 30.
    EXPECT_EQ(t.SenseTable[3][2], N("30.4445"));
    EXPECT_EQ(ini.ReadString("BP", "BP1", ""), N("30.44449"));
    EXPECT_EQ(t.ZoneTable[1][10], "7");
    EXPECT_EQ(ini.ReadInteger("Dist", "Dist11", -1), 7);
    EXPECT_EQ(t.ZoneTable[1][11], "4");

    EXPECT_EQ(lists.PP.size(), 32);
    EXPECT_EQ(lists.PP[0], "11");
    EXPECT_EQ(lists.BP[1], "30");
    EXPECT_EQ(lists.Sens.size(), 33);
    EXPECT_EQ(lists.Sens.last(), "---");
}

// A failed replacement must leave the disk as it was, yet the tables and the outcome already carry
// the new values. A caller that catches the exception can therefore still use `out`.
TEST_P(FactoryTablesTest, RefusedApplyLeavesTheOldFileWholeAndItsStepsInMemory) {
    // A line the program never writes and a key another program added.
    const QByteArray old = "; site 7\r\n[PP]\r\nPP1=" + N("30").toLatin1() +
                           "\r\nNote=keep\r\n[Connection]\r\nComPort=3\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    IniFile ini(path, loc());
    FactoryTables t(loc());
    ReadStartupSettings(ini, t);
    t.SenseTable[1][2] = N("12.50");
    t.SenseTable[2][3] = "";
    int replaces = 0;
    // The hook runs when the temporary file is written but has not yet taken the place of the real
    // one. Removing it there makes the replacement fail without any change to folder permissions.
    ini.SetBeforeReplaceHook([&](const QString& temp) {
        ++replaces;
        QFile::remove(temp); // the replacement fails
    });
    PropertiesInput in;
    in.NewKdc = N("16.5");
    in.SelectText = "4";
    in.SelectPosition = 3;
    PropertiesOutcome out;
    EXPECT_THROW(ApplyProperties(ini, t, in, out), IniWriteError);

    EXPECT_EQ(replaces, 1); // the whole apply is one replacement of the file
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // The IniFile must drop the refused values too, or later reads would differ from the disk.
    EXPECT_EQ(ini.ReadString("PP", "PP1", ""), N("30")); // what the file holds
    EXPECT_FALSE(ini.KeyExists("Koef", "Kdc"));
    // Every step ran in memory.
    EXPECT_EQ(t.Kdc, 16.5);
    EXPECT_TRUE(out.KdcChanged);
    EXPECT_FALSE(out.UrdChanged);
    EXPECT_EQ(out.CountsPerSec, 4);
    EXPECT_EQ(t.SenseTable[1][2], N("12.5"));
    // The emptied cell of code 2 got its default, (2 + 7) x 100 / 64.
    EXPECT_EQ(t.SenseTable[2][3], N("14.0625"));
    EXPECT_EQ(out.Lists.Sens.size(), 33);
    EXPECT_EQ(out.Lists.BP.size(), 32);

    // Once the file may be written again, the next apply writes everything and
    // keeps what it does not write.
    ini.SetBeforeReplaceHook({});
    // The same objects are used again: the failure must not leave the IniFile unable to write.
    ApplyProperties(ini, t, in, out);
    // A new IniFile each time, so the values come from the disk and not from memory.
    EXPECT_EQ(IniFile(path, loc()).ReadString("Koef", "Kdc", ""), N("16.5"));
    EXPECT_EQ(IniFile(path, loc()).ReadString("PP", "Note", ""), "keep");
    // The cell edited before the refused apply wins over the 30 in the file.
    EXPECT_EQ(IniFile(path, loc()).ReadString("PP", "PP1", ""), N("12.5"));
}

// The lists are cut to the number of codes offered, 19 or 32. The last sensitivity is then 100 - 2
// x 18 = 64 or 100 - 2 x 31 = 38, followed by "---".
TEST_P(FactoryTablesTest, DetectorListsComeFromTheCellsForTheOfferedCodes) {
    FactoryTables t(loc());
    t.SenseTable[1][1] = N("30.4");
    // Zero is a readable value and gives an empty entry; "bad" is not readable and gives the
    // default 23.4375, shown as 23.
    t.SenseTable[2][1] = "0";
    t.SenseTable[3][1] = "bad";
    const struct {
        unsigned cs;
        int codes;
        const char* lastSens;
    } cases[] = {{0, 19, "64"}, {1, 32, "38"}};
    for (const auto& c : cases) {
        ASSERT_EQ(OfferedSensCodes(c.cs), c.codes);
        const RangeLists l = t.RangeListsFromTable(OfferedSensCodes(c.cs));
        EXPECT_EQ(l.PP.size(), c.codes);
        EXPECT_EQ(l.MP.size(), c.codes);
        EXPECT_EQ(l.BP.size(), c.codes);
        ASSERT_EQ(l.Sens.size(), c.codes + 1);
        EXPECT_EQ(l.Sens[c.codes - 1], c.lastSens);
        EXPECT_EQ(l.Sens.last(), "---");
        EXPECT_EQ(l.PP[0], "30");
        EXPECT_EQ(l.MP[0], ""); // rounds to nothing
        EXPECT_EQ(l.BP[0], "23");
        EXPECT_EQ(l.PP[1], "13");
    }
}

#ifdef Q_OS_UNIX // fork and kill
// kill -9 at random moments of a Properties apply, in a child process: the
// file is always the old one or the new one, byte for byte.
TEST(PropertiesApplyKill, KilledAnywhereTheFileIsOldOrNewWhole) {
    const QLocale loc = CommaLocale().locale;
    QTemporaryDir dir;
    const QString path = dir.filePath("BelanorTunerEU.ini");
    const QString refPath = dir.filePath("reference.ini");
    // The marker text equals neither the old nor the new content, so a vanished file fails the
    // comparison below.
    const auto read = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    const auto put = [](const QString& p, const QByteArray& bytes) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    // The old file: an earlier apply with other values, a remembered port and
    // a line of the user's.
    QByteArray old;
    {
        IniFile ini(refPath, loc);
        ini.WriteInteger(IniKeys::Connection, IniKeys::ComPort, 3);
        FactoryTables t(loc);
        // Values unlike the defaults, so a file built from fresh tables could not pass for either
        // version.
        for (int c = 1; c < FactoryTables::SenseCols; ++c)
            t.SenseTable[1][c] = QString::number(c);
        Apply(ini, t, 4, 2, 1);
        old = "; tuned on site\r\n" + read(refPath);
    }
    PropertiesInput in;
    in.NewKdc = "15,5";
    in.SelectText = "200";
    in.SelectPosition = 24;
    // The reference run and the children share this sequence, so a child that finishes must write
    // the same bytes as the reference.
    const auto apply = [&](const QString& p) {
        IniFile ini(p, loc);
        FactoryTables t(loc);
        ReadStartupSettings(ini, t);
        PropertiesOutcome out;
        ApplyProperties(ini, t, in, out);
    };
    ASSERT_TRUE(put(refPath, old));
    QElapsedTimer clock;
    // One full run sets the time scale for the kills, and its result is the only new content
    // accepted.
    clock.start();
    apply(refPath);
    const qint64 applyNs = clock.nsecsElapsed();
    const QByteArray fresh = read(refPath);
    // With equal files the test could not tell old from new.
    ASSERT_NE(fresh, old);
    QFile::remove(refPath);

    std::mt19937 random(12345);
    // Delays reach half as long again as the measured run, so kills can fall before, during and
    // after the writing. The fixed seed repeats the sequence of random numbers, though the delays
    // still scale with the measured time.
    std::uniform_int_distribution<qint64> delayNs(0, applyNs * 3 / 2);
    int olds = 0, news = 0;
    for (int run = 0; run < 100; ++run) {
        ASSERT_TRUE(put(path, old));
        // The child sends a byte just before it starts the apply, so the delay does not include
        // the time that fork takes.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            // _exit skips destructors; a normal exit from this scope would let the child's copy of
            // `dir` delete the folder that the parent still uses.
            if (::write(ready[1], &go, 1) != 1) ::_exit(2);
            apply(path);
            ::_exit(0);
        }
        ::close(ready[1]);
        char go = 0;
        // The parent has closed its own writing end, so a child that dies early gives end of file
        // here instead of a wait without end.
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        const timespec pause{0, long(delayNs(random))};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or a late write could still change it.
        // If it had already finished, the kill changes nothing.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const QByteArray now = read(path);
        ASSERT_TRUE(now == old || now == fresh) << "run " << run << ": a torn or mixed file";
        // The tallies are only printed, not checked, since the split depends on the machine's
        // timing.
        ++(now == old ? olds : news);
        // A killed writer may leave its temporary file; it does no harm.
        for (const QString& name :
             QDir(dir.path()).entryList({".*.ini.*"}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
    }
    std::printf("old %d, new %d of 100 (an apply takes %lld us)\n", olds, news, applyNs / 1000);
}
#endif

// Runs each TEST_P above with a comma and with a period locale; the kill test is a plain TEST and
// runs once, with the comma.
INSTANTIATE_TEST_SUITE_P(Locales, FactoryTablesTest,
                         ::testing::Values(CommaLocale(), PeriodLocale()), LocaleName);

} // namespace
