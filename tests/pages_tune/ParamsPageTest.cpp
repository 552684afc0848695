/*
 * Checks the parameters page: factors, filters, threshold mode and the two editable grids. Grid
 * edits reach the shared tables at once, while factors and filters wait for Apply. Apply also puts
 * cell texts into standard form, writes the settings to the ini file and sends out fresh threshold
 * lists. The fixture collects error messages and lists so that tests can count them. A separate
 * test makes the file replacement fail and checks that the file stays as it was while the changes
 * in memory still take effect.
 */
#include "ParamsPage.h"
#include "FakeShell.h"
#include "NumberText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ParamsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.Connect();
        // Collects messages instead of opening a box, so a test can check that none came.
        page.ErrorBox = [this](const QString& m) { errors << m; };
        QObject::connect(&page, &ParamsPage::ThresholdListsChanged, [this](const RangeLists& l) {
            lists = l;
            ++listLoads;
        });
        page.show();
    }

    // An edit in a grid, in table coordinates (headings included).
    void EditSense(int row, int col, const QString& text) {
        // The table keeps headings in row 0 and column 0, which the model leaves out: EditSense(2,
        // 6) edits model cell (1, 5), stored in SenseTable[2][6]. A failed ASSERT here ends only
        // this helper, not the test that called it.
        ASSERT_TRUE(
            page.senseModel->setData(page.senseModel->index(row - 1, col - 1), text, Qt::EditRole));
    }
    QString SenseCell(int row, int col) const { return shell.tables.SenseTable[row][col]; }
    QString Stored(const char* section, const QString& key) const {
        // The default text tells a key that was never written from one written as empty.
        return shell.ini.ReadString(section, key, "<missing>");
    }

    FakeShell shell;
    ParamsPage page{shell};
    QStringList errors;
    RangeLists lists;
    int listLoads = 0;
};

TEST_F(ParamsPageTest, ControlsStartWithTheirItems) {
    EXPECT_EQ(page.cbTenPercentFilter->count(), 25);
    EXPECT_EQ(page.cbTenPercentFilter->currentText(), "5");
    EXPECT_EQ(page.cbTenPercentFilter->itemText(24), "200");
    EXPECT_EQ(page.cbSelectFilter->count(), 25);
    EXPECT_EQ(page.cbSelectFilter->currentText(), "10");
    EXPECT_EQ(page.cbSelectFilter->itemText(21), "116");
    EXPECT_EQ(page.ThresholdsMode(), 0);
    EXPECT_EQ(page.rgThresholdsItems->button(3)->text(), "Signal only");
    // Texts are compared exactly, so the space at the end counts, as do the leading spaces of the
    // row heading below.
    EXPECT_EQ(page.rgThresholdsItems->button(0)->text(), "Signal level like indicator ");
    EXPECT_FALSE(page.cbKdc->isEnabled());
    EXPECT_FALSE(page.cbUrd->isEnabled());
    EXPECT_EQ(page.btnApplayParams->text(), "Apply <F5>");
    EXPECT_EQ(page.btnApplayParams->toolTip(), "Apply device settings");
    EXPECT_EQ(page.senseModel->rowCount(), 3);
    EXPECT_EQ(page.senseModel->columnCount(), 32);
    EXPECT_EQ(page.distModel->rowCount(), 1);
    EXPECT_EQ(page.distModel->columnCount(), 30);
    EXPECT_EQ(page.senseModel->headerData(0, Qt::Vertical, Qt::DisplayRole), "  PL");
    EXPECT_EQ(page.senseModel->headerData(31, Qt::Horizontal, Qt::DisplayRole), "38");
    EXPECT_EQ(page.distModel->headerData(29, Qt::Horizontal, Qt::DisplayRole), "300");
    EXPECT_EQ(page.senseModel->CornerText(), "Sens");
    EXPECT_EQ(page.distModel->CornerText(), "Zone");
}

TEST_F(ParamsPageTest, GridEditActsOnReadersAtOnce) {
    // Typed into the grid as an operator would.
    const QModelIndex cell = page.senseModel->index(1, 5); // LL of code 5
    page.sgSense->setFocus();
    page.sgSense->setCurrentIndex(cell); // opens the cell's editor
    auto* editor = page.sgSense->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "30.5");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor's text queued
    EXPECT_EQ(SenseCell(2, 6), "30.5");
    EXPECT_DOUBLE_EQ(shell.tables.TableMPThreshold(5), 30.5);

    ASSERT_TRUE(page.distModel->setData(page.distModel->index(0, 0), "x", Qt::EditRole));
    // Text that is not a number makes the reader fall back to the default. Column 0 of this grid
    // belongs to code 2, so model column and code differ by two.
    EXPECT_EQ(shell.tables.TableZoneSens(2), DefaultZoneSens(2));
    ASSERT_TRUE(page.distModel->setData(page.distModel->index(0, 0), "9", Qt::EditRole));
    EXPECT_EQ(shell.tables.TableZoneSens(2), 9);
}

TEST_F(ParamsPageTest, TypingReachesReadersBeforeTheEditorCloses) {
    // F5 applies without moving the focus, so the cell editor is still open.
    struct Case {
        const char* grid;
        QTableView* view;
        int row, col;               // of the model, headings excluded
        const char *typed, *edited; // edited: Home, then "1"
        std::function<double()> reader;
        double value;
        const char *section, *key, *saved;
    } cases[] = {
        {"sgSense LL 5", page.sgSense, 1, 5, "30.50", "130.50",
         [&] { return shell.tables.TableMPThreshold(5); }, 130.5, "MP", "MP5", "130.5"},
        {"sgDist 20 m", page.sgDist, 0, 1, "9", "19",
         [&] { return double(shell.tables.TableZoneSens(3)); }, 19, "Dist", "Dist3", "19"},
    };
    for (const Case& c : cases) {
        // Asks for the index anew each time, since a QModelIndex is not meant to be kept while the
        // model changes.
        const auto cell = [&] { return c.view->model()->index(c.row, c.col); };
        c.view->setFocus();
        c.view->setCurrentIndex(cell()); // opens the cell's editor
        auto* editor = c.view->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << c.grid;
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        // Typing at the front shows whether the echo moves the cursor. If it jumped to the end
        // after a key, later characters would land in the wrong place; 130.50 proves that the 1
        // went in first.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, "1"); // the cursor survives the echo of each keystroke
        EXPECT_EQ(editor->text().toStdString(), c.edited) << c.grid;
        EXPECT_EQ(cell().data().toString().toStdString(), c.edited) << c.grid;
        // The reader already gives the new value although Return was not pressed and the editor is
        // still open.
        EXPECT_DOUBLE_EQ(c.reader(), c.value) << c.grid;

        page.btnApplayParamsClick();
        EXPECT_EQ(Stored(c.section, c.key).toStdString(), c.saved) << c.grid;
        // Apply also rewrites the cell: 130.50 becomes 130.5, the same text as in the file.
        EXPECT_EQ(cell().data().toString().toStdString(), c.saved) << c.grid;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ParamsPageTest, ShowRewritesFactorBoxes) {
    shell.tables.Kdc = 14.5;
    page.cbNewKdc->setText("typed");
    page.tsParamsShow();
    EXPECT_EQ(page.cbKdc->text(), "14.5");
    EXPECT_EQ(page.cbNewKdc->text(), "14.5");
    EXPECT_EQ(page.cbUrd->text(), "1.5");
    EXPECT_EQ(page.cbNewUrd->text(), "1.5");
}

TEST_F(ParamsPageTest, FactorEntriesThatAreNotNumbersKeepTheFactor) {
    // Zero in either spelling counts as no entry, just like empty text, letters and a decimal
    // comma.
    for (const char* typed : {"0", "", "abc", "1,5", "0.0"}) {
        page.tsParamsShow();
        page.cbNewKdc->setText(typed);
        page.btnApplayParamsClick();
        EXPECT_DOUBLE_EQ(shell.tables.Kdc, DefaultKdc) << typed;
        EXPECT_EQ(page.cbKdc->text(), "14.33") << typed;
        // The rejected text stays in the entry box; only the box with the factor in use is
        // rewritten.
        EXPECT_EQ(page.cbNewKdc->text(), typed);
        EXPECT_EQ(Stored("Koef", "Kdc"), "14.33") << typed; // still written
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ParamsPageTest, NewFactorsTakeEffectIncludingNegativeUrd) {
    page.tsParamsShow();
    page.cbNewKdc->setText("15.25");
    page.cbNewUrd->setText("-2.5");
    page.btnApplayParamsClick();
    EXPECT_DOUBLE_EQ(shell.tables.Kdc, 15.25);
    EXPECT_DOUBLE_EQ(shell.tables.Urd, -2.5);
    EXPECT_EQ(page.cbKdc->text(), "15.25");
    EXPECT_EQ(page.cbUrd->text(), "-2.5");
    EXPECT_EQ(Stored("Koef", "Urd"), "-2.5");
    // At an ADC value of 0 the expected voltage is Urd itself, so this shows that the conversion
    // uses the new factor and keeps its sign.
    EXPECT_DOUBLE_EQ(shell.tables.PowerAdcToVolts(0), -2.5);
}

TEST_F(ParamsPageTest, ApplyCanonicalisesCellsAndSavesEverything) {
    // Three kinds of cell text: empty and non-numeric cells take their default on Apply, and a
    // number loses its trailing zero.
    EditSense(2, 6, "");      // LL of code 5 cleared
    EditSense(1, 1, "10.90"); // PL of code 0
    EditSense(3, 32, "x");    // HL of code 31
    ASSERT_TRUE(page.distModel->setData(page.distModel->index(0, 29), "", Qt::EditRole));
    // Set to an entry whose position and value differ: the file gets the position, 24, while the
    // shell gets the rate, 200.
    page.cbSelectFilter->setCurrentIndex(24); // "200"
    page.cbTenPercentFilter->setCurrentIndex(7);
    page.rgThresholdsItems->button(2)->click(); // "Indicator only"
    EXPECT_EQ(shell.countsPerSec, 10);          // choosing alone changes nothing

    page.btnApplayParamsClick();
    ASSERT_TRUE(errors.isEmpty());

    EXPECT_EQ(SenseCell(2, 6), "18.75");
    EXPECT_EQ(Stored("MP", "MP5"), "18.75");
    EXPECT_EQ(SenseCell(1, 1), "10.9");
    EXPECT_EQ(Stored("PP", "PP0"), "10.9");
    EXPECT_EQ(SenseCell(3, 32), "71.875");
    // The zone table puts its headings in row 0 and column 0 too, so model column 29 is table
    // column 30, saved under the key Dist31.
    EXPECT_EQ(shell.tables.ZoneTable[1][30], "3");
    EXPECT_EQ(Stored("Dist", "Dist31"), "3");
    EXPECT_EQ(Stored("Dist", "Dist2"), "15");
    EXPECT_EQ(page.senseModel->data(page.senseModel->index(1, 5), Qt::DisplayRole), "18.75");

    EXPECT_EQ(shell.countsPerSec, 200);
    EXPECT_EQ(Stored("Filter", "Select"), "24");
    EXPECT_EQ(Stored("Filter", "MaxTenPercent"), "7");
    EXPECT_EQ(Stored("Threshold", "Excess"), "2");

    EXPECT_EQ(listLoads, 1);
    // One entry for each of the 32 codes plus a closing "---"; the other lists have no such extra
    // entry.
    ASSERT_EQ(lists.Sens.size(), 33);
    EXPECT_EQ(lists.Sens.first(), "100");
    EXPECT_EQ(lists.Sens.last(), "---");
    ASSERT_EQ(lists.PP.size(), 32);
    // The lists hold whole numbers: the cell's 10.9 appears as 11, and 18.75 as 19.
    EXPECT_EQ(lists.PP[0], "11");
    EXPECT_EQ(lists.MP[5], "19");
    EXPECT_EQ(lists.BP.size(), 32);
}

TEST_F(ParamsPageTest, ApplySendsNothingToTheDetector) {
    page.cbNewKdc->setText("20");
    page.btnApplayParamsClick();
    EXPECT_FALSE(shell.poll.AnyPending());
    EXPECT_FALSE(shell.poll.SendPending);
    // One timer tick gives the poll cycle the chance to send, so a command queued by Apply would
    // show up among the channel's writes.
    shell.poll.TimerTimer();
    EXPECT_TRUE(shell.channel.writes.empty());
}

TEST_F(ParamsPageTest, NoThresholdItemIsSavedAsMinusOne) {
    page.SetThresholdsMode(-1);
    EXPECT_EQ(page.ThresholdsMode(), -1);
    page.btnApplayParamsClick();
    EXPECT_EQ(Stored("Threshold", "Excess"), "-1");
    // Having no item selected must not be final: the group still accepts a choice afterwards.
    page.SetThresholdsMode(3);
    EXPECT_EQ(page.ThresholdsMode(), 3);
}

TEST_F(ParamsPageTest, StartupSettingsFillControls) {
    shell.tables.Kdc = 12;
    StartupSettings s;
    s.SelectPosition = -1;
    s.TenPercentPosition = 3;
    s.ExcessPosition = 1;
    page.LoadStartupSettings(s);
    EXPECT_EQ(page.cbSelectFilter->currentIndex(), -1);
    EXPECT_EQ(page.SelectFilterText(), "");
    // With no item selected the text is empty, yet the rate is set to 200, the same as the last
    // item gives.
    EXPECT_EQ(shell.countsPerSec, 200);
    EXPECT_EQ(page.cbTenPercentFilter->currentText(), "3");
    EXPECT_EQ(page.ThresholdsMode(), 1);
    EXPECT_EQ(page.cbKdc->text(), "12");

    s.SelectPosition = 3;
    page.LoadStartupSettings(s);
    // Position 3 counts from zero, so it is the fourth item, a rate of 4 per second.
    EXPECT_EQ(shell.countsPerSec, 4);
}

// A refused apply: the error box with path and reason, the file as it was,
// and the page showing what the apply did in memory.
TEST(ParamsPageFailure, RefusedApplyShowsTheBoxAndLeavesTheFileWhole) {
    FakeShell shell;
    shell.Connect();
    const QByteArray old = "[Koef]\r\nKdc=14.33\r\n[PP]\r\nPP1=30\r\n";
    {
        // The inner block closes the file, and so flushes it, before the page works with the same
        // path.
        QFile f(shell.ini.Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ParamsPage page(shell); // its error box is the window's
    // A reference, not a copy, so it also shows messages added by the later Apply.
    const QStringList& errors = shell.errors;
    RangeLists lists;
    int listLoads = 0;
    QObject::connect(&page, &ParamsPage::ThresholdListsChanged, [&](const RangeLists& l) {
        lists = l;
        ++listLoads;
    });
    int replaces = 0;
    // The hook runs after the new contents were written to a temporary file and before that file
    // takes the place of the old one. Removing it there makes the replacement fail with ENOENT
    // while the old file is untouched.
    shell.ini.SetBeforeReplaceHook([&](const QString& temp) {
        ++replaces;
        QFile::remove(temp); // the replacement fails
    });
    page.cbNewKdc->setText("16");
    page.cbSelectFilter->setCurrentIndex(0);
    // Emptied directly in the table, so the default 12.5 found later can only come from Apply.
    shell.tables.SenseTable[2][2] = "";
    page.btnApplayParamsClick();

    ASSERT_EQ(errors.size(), 1);
    // One attempt for the whole Apply: all settings go out in a single replacement, with no retry.
    EXPECT_EQ(replaces, 1);
    const QString abs = QDir::cleanPath(QFileInfo(shell.ini.Path()).absoluteFilePath());
    // The message has the path as the ini object holds it, then on a new line the cleaned absolute
    // path with the system's reason.
    EXPECT_EQ(errors[0], "Unable to write to " + shell.ini.Path() + "\n" + abs + ": " +
                             QString::fromLocal8Bit(std::strerror(ENOENT)));
    QFile f(shell.ini.Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // Every step ran in memory and shows.
    EXPECT_DOUBLE_EQ(shell.tables.Kdc, 16);
    EXPECT_EQ(page.cbKdc->text(), "16");
    // Position 0 of the filter stands for 1 per second; the failed write did not hold the new rate
    // back.
    EXPECT_EQ(shell.countsPerSec, 1);
    EXPECT_EQ(shell.tables.SenseTable[2][2], "12.5");
    EXPECT_EQ(listLoads, 1);
    EXPECT_EQ(lists.Sens.size(), 33);
    EXPECT_EQ(lists.PP.size(), 32);
}

} // namespace
