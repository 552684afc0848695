// The load dialog offscreen: its table shows exactly the settings that would
// change, and OK is offered only when something can be sent.
#include "ProfileDialog.h"
#include "CycleRig.h"
#include "ProfileSamples.h"

#include "ProfileConfirmation.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = ProfileField;

// Cell texts row by row, without the headers. A cell that has no item reads as an empty string, so
// a missing item shows up as a mismatch instead of a crash.
std::vector<std::vector<std::string>> Table(const QTableWidget& t) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < t.columnCount(); ++c)
            row.push_back(t.item(r, c) ? t.item(r, c)->text().toStdString() : "");
        rows.push_back(row);
    }
    return rows;
}

// The rig's detector reporting SecondUnit.
struct DialogRig {
    // The report is set before the rig is brought to work, and a full cycle follows, so the cycle
    // already holds this unit's values when a test builds its dialog from them.
    DialogRig() {
        rig.det.Report(SecondUnit(), 3, 6);
        rig.BringToWork();
        rig.FullCycle();
    }
    CycleRig rig;
};

} // namespace

TEST(ProfileDialog, TableShowsTheDifferingSettingsAndTheBoxAddsAddressAndLetter) {
    DialogRig d;
    ProfileDialog dialog(FirstProfile(), "profiles/north.json", d.rig.cycle);
    using Rows = std::vector<std::vector<std::string>>;
    // Columns are the setting, the detector's present value and the profile's value: sensbp would
    // go from 20 to 7.
    EXPECT_EQ(Table(*dialog.sgChanges), (Rows{{"HL threshold code (sensbp)", "20", "7"},
                                              {"Zone length code (dist)", "14", "9"}}));
    EXPECT_EQ(dialog.chbWithUnit->text().toStdString(), "also address and letter");
    EXPECT_FALSE(dialog.chbWithUnit->isChecked());
    // The dialog is never shown here, so isVisible() would be false for every widget; isHidden()
    // tells whether the label itself was hidden.
    EXPECT_FALSE(dialog.lKept->isHidden());
    EXPECT_NE(dialog.lKept->text().toStdString().find("Bus address (adr) stays 6 (profile: 5)"),
              std::string::npos)
        << dialog.lKept->text().toStdString();
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    EXPECT_TRUE(dialog.lWarnings->isHidden());
    EXPECT_NE(dialog.lSource->text().toStdString().find("Comment: North fence"), std::string::npos);

    dialog.chbWithUnit->setChecked(true);
    // Ticking the box is enough to rebuild the table, and the two unit rows come after the others.
    // The letter is displayed one above its stored code: 3 appears as "4" and 2 as "3".
    EXPECT_EQ(Table(*dialog.sgChanges),
              (Rows{{"HL threshold code (sensbp)", "20", "7"},
                    {"Zone length code (dist)", "14", "9"},
                    {"Bus address (adr)", "6", "5"},
                    {"Unit ID (letter)", "4", "3"}})); // as the panel shows it
    EXPECT_TRUE(dialog.lKept->isHidden());
    EXPECT_TRUE(dialog.WithUnit());
    // Four rows but three commands, because sensbp and letter travel in the same one; dist and adr
    // take one each.
    EXPECT_EQ(dialog.Diff().commands.Count(), 3);
}

TEST(ProfileDialog, AnotherModelShowsTheRefusalAndNoRows) {
    DialogRig d;
    DetectorProfile other = FirstProfile();
    other[F::dev] = 3;
    ProfileDialog dialog(other, "kvd50.json", d.rig.cycle);
    EXPECT_EQ(dialog.sgChanges->rowCount(), 0);
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_FALSE(dialog.chbWithUnit->isEnabled());
    EXPECT_FALSE(dialog.lWarnings->isHidden());
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the refusal.
    EXPECT_EQ(dialog.lWarnings->text().toStdString().rfind("This profile is for a \"KVD/50\"", 0),
              0u)
        << dialog.lWarnings->text().toStdString();
}

TEST(ProfileDialog, WarningsShowAndALostLinkWithdrawsOk) {
    DialogRig d;
    DetectorProfile p = FirstProfile();
    // A different firmware number only warns: OK stays enabled, and the number gets no row of its
    // own, so the table still has two.
    p[F::prog] = 4;
    ProfileDialog dialog(p, "old.json", d.rig.cycle);
    EXPECT_NE(dialog.lWarnings->text().toStdString().find("firmware 4"), std::string::npos);
    EXPECT_TRUE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.sgChanges->rowCount(), 2);

    d.rig.Tick({}, 4.5); // silent past the work limit
    ASSERT_EQ(d.rig.cycle.DeviceState(), EDevNone);
    // The link was lost after the dialog was built. Refresh() must drop the rows and replace the
    // earlier firmware warning, as the exact comparison below shows.
    dialog.Refresh();
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.sgChanges->rowCount(), 0);
    EXPECT_EQ(dialog.lWarnings->text().toStdString(), "No detector answers.");
}

TEST(ProfileDialog, SameSettingsOffersNothingToSend) {
    DialogRig d;
    // A profile made from the detector's own values differs in nothing, so there is no row and no
    // command to send.
    ProfileDialog dialog(ProfileFromValues(d.rig.cycle.Values, {}, "", ""), "same.json",
                         d.rig.cycle);
    EXPECT_EQ(dialog.sgChanges->rowCount(), 0);
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    EXPECT_EQ(dialog.lWarnings->text().toStdString(),
              "The detector already has the profile's settings.");
}

TEST(ProfileDialog, SuggestedNameHasNoFolderSeparator) {
    DetectorValues v = FirstUnit();
    // This model name contains a slash, which in a file name would point into a folder; the
    // suggestion turns it into a hyphen. The time 9:26 is padded to "0926".
    SetField(v, F::dev, 3); // "KVD/50"
    EXPECT_EQ(SuggestedProfileName(v, QDateTime(QDate(2025, 3, 14), QTime(9, 26))).toStdString(),
              "KVD-50_adr5_2025-03-14_0926.json");
}

// A name typed without the extension is saved with it, so the load dialog,
// which lists profiles only, offers the file; a file of that name already
// there is replaced only when the operator says so.
TEST(ProfileDialog, SavedUnderATypedNameTheLoadDialogOffersIt) {
    DialogRig d;
    QTemporaryDir dir;
    const QString ini = dir.filePath("BelanorTunerEU.ini");
    int replaceAsked = 0;
    bool replaceAnswer = false;
    ProfileAsk ask;
    // Stands in for the file dialog: keeps the proposed folder but returns a name without an
    // extension.
    ask.saveFile = [](QWidget*, const QString&, const QString& proposed) {
        return QFileInfo(proposed).dir().filePath("unitA");
    };
    ask.comment = [](QWidget*, const QString&, QString* comment) {
        *comment = "first";
        return true;
    };
    // Captures by reference, so changing replaceAnswer later changes the reply without installing
    // a new callback.
    ask.replace = [&](QWidget*, const QString&, const QString&) {
        ++replaceAsked;
        return replaceAnswer;
    };
    // No step of this test should raise a message, so one that appears fails the test with its
    // text.
    ask.message = [](QWidget*, bool, const QString&, const QString& text) {
        ADD_FAILURE() << text.toStdString();
    };
    const QString written = SaveProfileAction(nullptr, d.rig.cycle, ini, ask);
    const QString folder = ProfilesFolder(ini);
    EXPECT_EQ(written.toStdString(), QDir(folder).filePath("unitA.json").toStdString());
    EXPECT_EQ(replaceAsked, 0);

    // The load dialog's start folder, listed with its pattern, holds it.
    QString offered;
    ask.openFile = [&](QWidget*, const QString&, const QString& start) {
        const QStringList listed = QDir(start).entryList({ProfileNamePattern()}, QDir::Files);
        EXPECT_EQ(listed.join(',').toStdString(), "unitA.json");
        return listed.isEmpty() ? QString() : QDir(start).filePath(listed.first());
    };
    ask.confirm = [&](ProfileDialog& dialog) {
        offered = dialog.lSource->text().section('\n', 0, 0);
        // Declining here ends the load before anything is queued; the test needs only the path on
        // the first line of the source label.
        return false;
    };
    ProfileConfirmation tracker;
    EXPECT_FALSE(LoadProfileAction(nullptr, d.rig.cycle, tracker, ini, ask));
    EXPECT_EQ(offered.toStdString(), QDir::toNativeSeparators(written).toStdString());

    // "unitA" again: unitA.json is there, so the operator is asked.
    ask.comment = [](QWidget*, const QString&, QString* comment) {
        *comment = "second";
        return true;
    };
    // The refusal is reported as an empty path, and the file must still hold the comment "first".
    EXPECT_TRUE(SaveProfileAction(nullptr, d.rig.cycle, ini, ask).isEmpty());
    EXPECT_EQ(replaceAsked, 1);
    EXPECT_EQ(ReadProfile(written).profile.comment.toStdString(), "first");
    replaceAnswer = true;
    EXPECT_EQ(SaveProfileAction(nullptr, d.rig.cycle, ini, ask).toStdString(),
              written.toStdString());
    EXPECT_EQ(replaceAsked, 2);
    EXPECT_EQ(ReadProfile(written).profile.comment.toStdString(), "second");
    // Still a single file after three saves: no bare "unitA" and no leftover from replacing.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(',').toStdString(), "unitA.json");
}
