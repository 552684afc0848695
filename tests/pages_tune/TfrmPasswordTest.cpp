/*
 * Drives the access-code dialog through actEnterPasswordExecute and checks what it leaves behind
 * in a fake shell: access mode, window caption and the number of page tab updates. The fixture
 * writes its own codes file and replaces the wrong-password box with a counter. Because the dialog
 * call blocks, a test queues its key strokes and clicks on a timer first, and the dialog's event
 * loop then runs them. Results are checked once the call has returned. The last two tests build
 * their own dialogs and run exec() directly, to cover the default codes file and the real message
 * box.
 */
#include "TfrmPassword.h"
#include "AccessCodes.h"
#include "FakeShell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The codes of these tests' own installation file.
const char* const kNormal = "3";
// Three characters long: the masking test expects exactly "***", and the wrong-code test uses near
// misses of this value.
const char* const kDeveloper = "271";
// Closes the dialog with Retry and leaves the access mode as it was.
const char* const kClose = "8";

class TfrmPasswordTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the dialog already exists when the codes file is
    // written. The tests therefore rely on the codes being read later than in its constructor.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(codesPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[AccessCodes]\nNormal=" + AccessCodes::MakeEntry(kNormal, "s1") +
                "\nDeveloper=" + AccessCodes::MakeEntry(kDeveloper, "s2") +
                "\nClose=" + AccessCodes::MakeEntry(kClose, "s3") + "\n");
        f.close();
        shell.Connect();
        // A counter in place of the message box keeps a wrong code from opening a second modal
        // window that nothing would close.
        dialog.WrongPasswordBox = [this] { ++wrongBoxes; };
        QObject::connect(&dialog, &TfrmPassword::AccessApplied, [this] { ++accessApplied; });
    }

    // Runs F10 with `operate` acting on the open dialog; a watchdog closes a
    // dialog that the operation left open.
    void F10(const std::function<void()>& operate) {
        // Must be queued before the blocking call below; a zero timer fires as soon as the
        // dialog's event loop runs.
        QTimer::singleShot(0, &dialog, [this, operate] {
            EXPECT_TRUE(dialog.isVisible());
            operate();
        });
        // This timer may outlive its F10 call. The visibility test makes it do nothing on a closed
        // dialog, and having the dialog as context drops it when the dialog is destroyed.
        QTimer::singleShot(5000, &dialog, [this] {
            if (dialog.isVisible()) {
                ADD_FAILURE() << "dialog left open";
                dialog.done(-1);
            }
        });
        actEnterPasswordExecute(shell, dialog);
    }
    void Type(const QString& text) { QTest::keyClicks(dialog.ePassword, text); }
    void Enter() { QTest::keyClick(dialog.ePassword, Qt::Key_Return); }
    // Adds to whatever is already in the box, so a test that retries after a wrong code has to
    // clear it first.
    void Enter(const QString& code) {
        Type(code);
        Enter();
    }

    // Declaration order matters: codesPath needs dir, and dialog needs both shell and codesPath.
    // Destruction runs in reverse, so the dialog goes before the shell window it was given.
    QTemporaryDir dir;
    QString codesPath = dir.filePath(AccessCodes::FileName);
    FakeShell shell;
    TfrmPassword dialog{&shell.window, codesPath};
    int wrongBoxes = 0;
    int accessApplied = 0;
    const QString developerCaption = shell.title + " : Developer access";
};

TEST_F(TfrmPasswordTest, DialogLooksAsDesigned) {
    EXPECT_EQ(dialog.windowTitle(), "Enter password");
    EXPECT_EQ(dialog.size(), QSize(328, 119));
    EXPECT_EQ(dialog.lPrompt->text(), "Enter password to access additional settings");
    EXPECT_EQ(dialog.btnOk->text(), "Check");
    EXPECT_TRUE(dialog.btnOk->isDefault());
    EXPECT_EQ(dialog.bntCancel->text(), "Cancel");
    EXPECT_EQ(dialog.ePassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(TfrmPasswordTest, TypedTextIsShownMasked) {
    F10([&] {
        Type(kDeveloper);
        EXPECT_EQ(dialog.ePassword->displayText(), "***");
        EXPECT_EQ(dialog.ePassword->text(), kDeveloper);
        dialog.bntCancel->click();
    });
}

TEST_F(TfrmPasswordTest, DeveloperCodeGivesDeveloperAccessOnce) {
    // The second round enters the code while developer access is already on: the caption must stay
    // the same, yet tabs and signal count again, 1 and then 2.
    for (int round = 0; round < 2; ++round) {
        F10([&] { Enter(kDeveloper); });
        EXPECT_EQ(dialog.result(), TfrmPassword::Yes);
        EXPECT_EQ(shell.mode, AccessDeveloper);
        EXPECT_EQ(shell.caption, developerCaption) << round; // never doubled
        EXPECT_EQ(shell.pageTabUpdates, round + 1);
        EXPECT_EQ(accessApplied, round + 1);
    }
    EXPECT_EQ(wrongBoxes, 0);
}

TEST_F(TfrmPasswordTest, NormalCodeInDeveloperAccessRestoresNormalAccess) {
    F10([&] { Enter(kDeveloper); });
    ASSERT_EQ(shell.mode, AccessDeveloper);
    F10([&] {
        Type(kNormal);
        dialog.btnOk->click();
    });
    EXPECT_EQ(dialog.result(), TfrmPassword::Ok);
    EXPECT_EQ(shell.mode, AccessNormal);
    EXPECT_EQ(shell.caption, shell.title);
    EXPECT_EQ(shell.pageTabUpdates, 2);
}

TEST_F(TfrmPasswordTest, CloseWithoutChangeStillUpdatesTabsAndOscillogram) {
    struct Case {
        const char* what;
        std::function<void()> close;
        int result;
    } cases[] = {
        {"Cancel", [&] { dialog.bntCancel->click(); }, TfrmPassword::Cancel},
        {"Esc in the box", [&] { QTest::keyClick(dialog.ePassword, Qt::Key_Escape); },
         TfrmPassword::Cancel},
        {"Esc on a button",
         [&] {
             // With the focus on a button, Esc reaches the dialog without passing through the edit
             // box.
             dialog.btnOk->setFocus();
             QTest::keyClick(dialog.btnOk, Qt::Key_Escape);
         },
         TfrmPassword::Cancel},
        {"third code", [&] { Enter(kClose); }, TfrmPassword::Retry},
    };
    int n = 0;
    for (const Case& c : cases) {
        shell.SetAccessMode(AccessNormal);
        // A marker that is neither the plain title nor the developer caption, so any rewrite of
        // the caption shows up, even one that restores the normal title.
        shell.caption = "unchanged";
        F10(c.close);
        ++n;
        EXPECT_EQ(dialog.result(), c.result) << c.what;
        EXPECT_EQ(shell.mode, AccessNormal) << c.what;
        EXPECT_EQ(shell.caption, "unchanged") << c.what;
        // The counters are not reset between cases, so the total after the third case must be 3.
        EXPECT_EQ(shell.pageTabUpdates, n) << c.what;
        EXPECT_EQ(accessApplied, n) << c.what;
    }
}

TEST_F(TfrmPasswordTest, WrongCodeKeepsDialogOpenWithText) {
    // Codes must match exactly: a space before or after, an extra digit, a missing digit and empty
    // input are all refused.
    for (const char* wrong : {"271 ", " 271", "2710", "27", "", "3 "}) {
        wrongBoxes = 0;
        F10([&] {
            Enter(wrong);
            EXPECT_EQ(wrongBoxes, 1) << '"' << wrong << '"';
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.ePassword->text(), wrong);
            // Without this the retry would be appended, for example "2710" followed by "271".
            dialog.ePassword->clear();
            Enter(kDeveloper); // retried at once
        });
        EXPECT_EQ(shell.mode, AccessDeveloper);
        // Back to normal, so that the next round's developer check proves a new change.
        shell.SetAccessMode(AccessNormal);
    }
}

TEST_F(TfrmPasswordTest, ReopenedDialogIsEmptyAndFocused) {
    F10([&] {
        Enter("999");
        dialog.bntCancel->click();
    });
    F10([&] {
        EXPECT_EQ(dialog.ePassword->text(), "");
        EXPECT_TRUE(dialog.ePassword->hasFocus());
        dialog.bntCancel->click();
    });
}

TEST_F(TfrmPasswordTest, WithoutInstallationFileEveryCodeIsWrong) {
    ASSERT_TRUE(QFile::remove(codesPath));
    F10([&] {
        for (const char* code : {kNormal, kDeveloper, kClose}) {
            Enter(code);
            dialog.ePassword->clear();
        }
        // One box per code also shows that the dialog stayed open throughout; an accepted code
        // would have closed it.
        EXPECT_EQ(wrongBoxes, 3);
        dialog.bntCancel->click();
    });
    EXPECT_EQ(shell.mode, AccessNormal);
    EXPECT_EQ(shell.caption, shell.title);
}

// Without a path the dialog takes the codes of the file shipped beside the
// program (the build copies it beside the test program) and accepts the codes
// the README gives for it; a codes file in the working folder counts for
// nothing.
TEST_F(TfrmPasswordTest, DefaultCodesFileIsBesideTheProgram) {
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path())); // holds this fixture's own codes file
    TfrmPassword beside(&shell.window);
    beside.WrongPasswordBox = [this] { ++wrongBoxes; };
    const struct {
        const char* code;
        int result;
    } cases[] = {{"5", TfrmPassword::Ok},
                 {"418", TfrmPassword::Yes},
                 {"0", TfrmPassword::Retry},
                 {kDeveloper, TfrmPassword::Cancel}}; // wrong here: closed by Esc
    for (const auto& c : cases) {
        wrongBoxes = 0;
        QTimer::singleShot(0, &beside, [&] {
            QTest::keyClicks(beside.ePassword, c.code);
            QTest::keyClick(beside.ePassword, Qt::Key_Return);
            // A refused code leaves the dialog open, and Esc then ends exec() with Cancel.
            // Accepted codes have closed it by now.
            if (beside.isVisible()) QTest::keyClick(beside.ePassword, Qt::Key_Escape);
        });
        EXPECT_EQ(beside.exec(), c.result) << c.code;
        EXPECT_EQ(wrongBoxes, c.result == TfrmPassword::Cancel ? 1 : 0) << c.code;
    }
    QDir::setCurrent(oldCwd);
}

TEST_F(TfrmPasswordTest, WrongCodeBoxTextAndButtons) {
    TfrmPassword real(&shell.window, codesPath); // with its own message box
    QString text, title;
    // Starts as a value the test does not expect, so the icon check fails if no box was found.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    QTimer::singleShot(0, &real, [&] {
        QTest::keyClicks(real.ePassword, "nope");
        // The box is modal on top of the dialog: inspect it once it is up.
        QTimer::singleShot(0, &real, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                text = box->text();
                title = box->windowTitle();
                icon = box->icon();
                buttons = int(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            }
            real.bntCancel->click();
        });
        // Blocks in the message box's own event loop, which is where the inner timer fires; that
        // timer must therefore be queued before this click.
        real.btnOk->click();
    });
    real.exec();
    EXPECT_EQ(text, "Wrong password!!!");
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

} // namespace
