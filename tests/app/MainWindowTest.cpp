// The main window on a fake channel and a manual clock: start-up, the pages
// and keys at the main moments, the status panel, the port list, link loss
// and closing.
#include "AppTitle.h"
#include "CalibrationPage.h"
#include "Controls.h"
#include "DetectorDisplay.h"
#include "DetectorStream.h"
#include "FakeChannel.h"
#include "IniFile.h"
#include "Language.h"
#include "LanguageBox.h"
#include "NoteBar.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PageControl.h"
#include "ParamsPage.h"
#include "PortController.h"
#include "ProfileActions.h"
#include "ProfileDialog.h"
#include "QtPrinters.h"
#include "RangePage.h"
#include "RecordActions.h"
#include "SignalClose.h"
#include "StatusPanel.h"
#include "TfmMain.h"
#include "TfrmPassword.h"
#include "TickPlan.h"
#include "Version.h"
#include "WalkTestPanel.h"
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

using namespace app_test;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Records the keys that reach a control.
class KeyRecorder : public QObject {
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) keys.append(static_cast<QKeyEvent*>(e)->key());
        return false;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        oldCwd = QDir::currentPath();
        // The settings file and the log live in the working directory.
        QDir::setCurrent(dir.path());
    }
    void TearDown() override {
        w.reset();
        QDir::setCurrent(oldCwd);
    }

    void Make(const QString& startPort = {}) {
        TfmMainOptions o;
        o.channel = &chan;
        o.clock = &clock;
        o.listPorts = [this](const QString& remembered) {
            ++listCalls;
            QStringList l = ports;
            if (!remembered.isEmpty() && remembered.startsWith('/') && !l.contains(remembered))
                l.append(remembered);
            return l;
        };
        o.startPort = startPort;
        o.reportError = [this](const QString& m) { errors.append(m); };
        o.closeWaitStep = [this] {
            ++waitSteps;
            if (closeWaitStep) closeWaitStep();
        };
        o.accessCodesPath = dir.filePath("access-codes.ini");
        w = std::make_unique<TfmMain>(o);
    }
    void Show() {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Delivers the bytes through as many ticks as the reads need.
    void Feed(const Bytes& bytes) {
        chan.QueueRead(bytes);
        while (chan.PendingReads() > 0)
            w->TimerTimer();
    }
    // A complete cycle (recognition), then a type-1 packet (normal work).
    void Detect(const Fields& f) {
        Feed(Cycle(f));
        Feed(Packet(1, f));
    }

    QStringList Tabs() const {
        QStringList t;
        for (int i = 0; i < Child<PageControl>("pcMain")->TabBar()->count(); ++i)
            t.append(Child<PageControl>("pcMain")->TabBar()->tabText(i));
        return t;
    }
    template <class T> T* Child(const char* name) const { return FindControl<T>(*w, name); }
    StatusPanel* Panel() const { return Child<StatusPanel>("gbInfo"); }
    QString Note() const { return Child<NoteBar>("pNote")->Text(); }
    QColor NoteColor() const { return Child<NoteBar>("pNote")->TextColor(); }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, Qt::Key(key), mods);
    }

    QTemporaryDir dir;
    QString oldCwd;
    FakeChannel chan;
    ManualClock clock;
    QStringList ports{"ttyS0", "ttyUSB0"};
    int listCalls = 0;
    QStringList errors;
    int waitSteps = 0;
    std::function<void()> closeWaitStep;
    std::unique_ptr<TfmMain> w;
};

const QStringList kAboutOnly{"About Us <F1>"};
const QStringList kNormalTabs{"About Us <F1>", "Calibration <F2>", "Settings <F3>"};
const QStringList kDeveloperTabs{"About Us <F1>", "Calibration <F2>", "Settings <F3>",
                                 "Properties <F9>"};

TEST_F(MainWindowTest, StartUpWaitsOnTheAboutPageWithKeysInert) {
    Make();
    Show();
    EXPECT_EQ(w->windowTitle(), QString(DesignCaption) + " " + FileVersionText());
    EXPECT_EQ(w->AppTitle(), w->windowTitle());
    EXPECT_EQ(Tabs(), kAboutOnly);
    EXPECT_EQ(w->ActivePage(), PageId::About);
    EXPECT_EQ(Note(), "Waiting for detector ...");
    EXPECT_EQ(NoteColor(), kBlue);
    EXPECT_EQ(w->AccessMode(), AccessNormal);
    EXPECT_EQ(w->Cycle.DeviceState(), EDevNone);
    EXPECT_TRUE(w->Timer.isActive());
    EXPECT_GE(w->width(), 790);
    EXPECT_GE(w->minimumWidth(), 786);
    EXPECT_GE(w->minimumHeight(), 455);
    EXPECT_EQ(w->height(), w->minimumHeight());
    // Nothing remembered: the last port of the list is opened.
    EXPECT_EQ(chan.lastPort, "ttyUSB0");
    EXPECT_EQ(chan.lastBaud, 57600);
    EXPECT_EQ(Panel()->cbComPort->currentText(), "ttyUSB0");
    EXPECT_EQ(Panel()->lModel->text(), "---");

    EXPECT_FALSE(w->ActionsEnabled());
    // Each key alone, then everything an enabled action would have changed:
    // the page, the note, the oscillogram's mode, axes and autoscaling, the
    // walk-test counting, queued commands and the access dialog.
    const OscillogramModel& osc = Child<RangePage>("tsRange")->Oscillogram();
    const OscMode mode0 = osc.Mode;
    const int yMax0 = osc.OscYMax, seconds0 = osc.OscSeconds;
    const bool autoY0 = osc.AutoYScale;
    int dialogs = 0;
    QTimer dialogWatch;
    dialogWatch.callOnTimeout([&] {
        if (!Child<TfrmPassword>("frmPassword")->isVisible()) return;
        ++dialogs;
        Child<TfrmPassword>("frmPassword")->reject();
    });
    dialogWatch.start(20);
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{Qt::Key_F1, Qt::NoModifier},
                {Qt::Key_F2, Qt::NoModifier},
                {Qt::Key_F3, Qt::NoModifier},
                {Qt::Key_F5, Qt::NoModifier},
                {Qt::Key_F6, Qt::NoModifier},
                {Qt::Key_F7, Qt::NoModifier},
                {Qt::Key_F8, Qt::NoModifier},
                {Qt::Key_F9, Qt::NoModifier},
                {Qt::Key_F10, Qt::NoModifier},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Q, Qt::ControlModifier},
                {Qt::Key_W, Qt::ControlModifier},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_S, Qt::ControlModifier},
                {Qt::Key_E, Qt::ControlModifier},
                {Qt::Key_O, Qt::ControlModifier},
                {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier}};
    int asked = 0;
    w->profiles->ask.saveFile = [&](QWidget*, const QString&, const QString&) {
        ++asked;
        return QString();
    };
    w->profiles->ask.openFile = w->profiles->ask.saveFile;
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.mods).toString().toStdString());
        Key(k.key, k.mods);
        EXPECT_EQ(w->ActivePage(), PageId::About);
        EXPECT_EQ(Note(), "Waiting for detector ...");
        EXPECT_EQ(osc.Mode, mode0);
        EXPECT_EQ(osc.OscYMax, yMax0);
        EXPECT_EQ(osc.OscSeconds, seconds0);
        EXPECT_EQ(osc.AutoYScale, autoY0);
        EXPECT_FALSE(Child<RangePage>("tsRange")->chbSaveTrvRange->isChecked());
        EXPECT_FALSE(w->Cycle.AnyPending());
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(asked, 0);
        EXPECT_FALSE(w->records->Busy());
        EXPECT_EQ(Tabs(), kAboutOnly);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("records")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindowTest, SuspendedKeysPassToTheFocusedControl) {
    Make();
    Show();
    KeyRecorder rec;
    Panel()->cbComPort->installEventFilter(&rec);
    Panel()->cbComPort->setFocus();
    QTest::keyClick(Panel()->cbComPort, Qt::Key_F2);
    EXPECT_EQ(rec.keys, QList<int>{Qt::Key_F2});
    EXPECT_EQ(w->ActivePage(), PageId::About);

    Detect(Fields{});
    rec.keys.clear();
    Panel()->cbComPort->setFocus();
    QTest::keyClick(Panel()->cbComPort, Qt::Key_F2);
    EXPECT_TRUE(rec.keys.isEmpty()); // taken by the action
    EXPECT_EQ(w->ActivePage(), PageId::TuneUp);
}

TEST_F(MainWindowTest, LeftColumnHoldsBothGroupsAtTheSmallestSize) {
    Make();
    Show();
    Detect(Fields{});
    ASSERT_EQ(w->ActivePage(), PageId::Range);
    w->resize(w->minimumSize());
    QApplication::processEvents();
    ASSERT_TRUE(Child<QWidget>("gbOscillogram"));
    EXPECT_TRUE(Child<QWidget>("gbOscillogram")->isVisible());
    // The design's 149 pixels unless the font's captions need more (Wine's
    // default font does).
    EXPECT_EQ(Panel()->size(), QSize(std::max(149, Panel()->minimumWidth()), 272));
    EXPECT_GE(Child<QWidget>("gbOscillogram")->geometry().top(), Panel()->geometry().bottom());
    EXPECT_LE(Child<QWidget>("gbOscillogram")->geometry().bottom(),
              Child<QWidget>("pLeft")->height());
    // Leaving the page hides the controls again.
    Key(Qt::Key_F1);
    EXPECT_FALSE(Child<QWidget>("gbOscillogram")->isVisible());
}

TEST_F(MainWindowTest, PagesAfterRecognition) {
    struct Case {
        unsigned access, state;
        QStringList tabs;
        PageId active;
    } cases[] = {
        {AccessNormal, 0, kNormalTabs, PageId::Range},
        {AccessNormal, 2, kNormalTabs, PageId::TuneUp},
        {AccessDeveloper, 0, kDeveloperTabs, PageId::Params},
        {AccessDeveloper, 2, kDeveloperTabs, PageId::TuneUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "access " << c.access << " state " << c.state);
        Make();
        w->SetAccessMode(c.access);
        Fields f;
        f.state = c.state;
        Feed(Cycle(f));
        EXPECT_EQ(w->Cycle.DeviceState(), EDevDetect);
        EXPECT_EQ(Tabs(), c.tabs);
        EXPECT_EQ(w->ActivePage(), c.active);
        EXPECT_TRUE(w->ActionsEnabled());
        w.reset();
    }
}

TEST_F(MainWindowTest, PagesAfterTheAccessDialog) {
    Make();
    Show();
    Detect(Fields{});
    ASSERT_EQ(w->ActivePage(), PageId::Range);

    ApplyAccessResult(*w, TfrmPassword::Yes);
    EXPECT_EQ(w->AccessMode(), AccessDeveloper);
    EXPECT_EQ(Tabs(), kDeveloperTabs);
    EXPECT_EQ(w->ActivePage(), PageId::Params);
    EXPECT_EQ(w->windowTitle(), w->AppTitle() + " : Developer access");
    // F9 opens the Properties page from another page.
    Key(Qt::Key_F3);
    ASSERT_EQ(w->ActivePage(), PageId::Range);
    Key(Qt::Key_F9);
    EXPECT_EQ(w->ActivePage(), PageId::Params);

    // Cancel on the Calibration page: the mode's page again.
    Key(Qt::Key_F2);
    ASSERT_EQ(w->ActivePage(), PageId::TuneUp);
    ApplyAccessResult(*w, TfrmPassword::Cancel);
    EXPECT_EQ(w->ActivePage(), PageId::Params);

    ApplyAccessResult(*w, TfrmPassword::Ok);
    EXPECT_EQ(w->AccessMode(), AccessNormal);
    EXPECT_EQ(Tabs(), kNormalTabs);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
    EXPECT_EQ(w->windowTitle(), w->AppTitle());
    // F9 in normal access does nothing.
    Key(Qt::Key_F9);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
}

// What the Properties page and the access dialog change reaches the Settings
// page: the filter's rate, the threshold display, the rebuilt lists, and one
// more point after the dialog closes.
TEST_F(MainWindowTest, PropertiesAndAccessDialogReachTheSettingsPage) {
    Make();
    Show();
    Fields f;
    Detect(f);
    auto* dialog = w->findChild<TfrmPassword*>();
    auto* params = w->findChild<ParamsPage*>("tsParams");
    auto* range = w->findChild<RangePage*>("tsRange");
    ASSERT_TRUE(dialog && params && range);
    const OscillogramModel& osc = range->Oscillogram();

    dialog->ApplyResult(*w, TfrmPassword::Yes);
    ASSERT_EQ(w->ActivePage(), PageId::Params);
    params->cbSelectFilter->setCurrentIndex(params->cbSelectFilter->findText("200"));
    params->rgThresholdsItems->button(1)->click(); // crossings shown apart from excess
    ASSERT_NE(range->cbRangePP->itemText(0), "77");
    w->Tables().SenseTable[1][1] = "77"; // PP of the first sensitivity code
    Key(Qt::Key_F5);
    EXPECT_EQ(range->cbRangePP->itemText(0), "77");

    Key(Qt::Key_F3);
    ASSERT_EQ(w->ActivePage(), PageId::Range);
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(osc.MaxPointsPerPage, int(osc.OscSeconds * OscillogramModel::MaxPointRate));

    // Far above PL with no indicator: a crossing in mode 1, an excess in mode 0.
    f.sig = 900;
    clock.AdvanceSeconds(1);
    Feed(Packet(1, f));
    EXPECT_FALSE(osc.Data(OscillogramModel::SerPPUp).empty());
    EXPECT_TRUE(osc.Data(OscillogramModel::SerPPMax).empty());

    const int points = osc.OscPointCount;
    clock.AdvanceSeconds(1);
    dialog->ApplyResult(*w, TfrmPassword::Cancel);
    EXPECT_EQ(osc.OscPointCount, points + 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindowTest, FunctionKeysWithADetector) {
    Make();
    Show();
    Detect(Fields{});
    EXPECT_TRUE(w->ActionsEnabled());

    Key(Qt::Key_F2);
    EXPECT_EQ(w->ActivePage(), PageId::TuneUp);
    EXPECT_EQ(Note(), "Adjust the detectors in horizontal and vertical axis. Then select "
                      "'Setup' mode.");
    Key(Qt::Key_F3);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
    // F1 leaves the mode note, also when About is already shown.
    for (int i = 0; i < 2; ++i) {
        Key(Qt::Key_F1);
        EXPECT_EQ(w->ActivePage(), PageId::About);
        EXPECT_EQ(Note(), "Select 'Calibration' or 'Settings' mode.");
    }
    // Esc does nothing.
    Key(Qt::Key_Escape);
    EXPECT_EQ(w->ActivePage(), PageId::About);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindowTest, KeysReachThePageOfTheMoment) {
    Make();
    Show();
    Detect(Fields{});
    ASSERT_EQ(w->ActivePage(), PageId::Range);
    const auto counting = [&] { return Child<RangePage>("tsRange")->chbSaveTrvRange->isChecked(); };
    const auto mode = [&] { return Child<RangePage>("tsRange")->Oscillogram().Mode; };
    const auto autoY = [&] { return Child<RangePage>("tsRange")->Oscillogram().AutoYScale; };

    // F6 toggles counting on the Settings page only.
    Key(Qt::Key_F6);
    EXPECT_TRUE(counting());
    Key(Qt::Key_F2);
    Key(Qt::Key_F6);
    EXPECT_TRUE(counting());
    Key(Qt::Key_F3);
    Key(Qt::Key_F6);
    EXPECT_FALSE(counting());

    // F7 steps the oscillogram mode on any page; Ctrl+Z toggles autoscaling.
    Key(Qt::Key_F1);
    const OscMode m0 = mode();
    Key(Qt::Key_F7);
    EXPECT_NE(mode(), m0);
    const bool y0 = autoY();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(autoY(), y0);

    // F8 on the Calibration page resets the maximum to the present level.
    Key(Qt::Key_F2);
    Fields f;
    f.state = 2;
    Feed(Packet(2, f));
    f.sig = 800;
    Feed(Packet(1, f));
    f.sig = 400;
    Feed(Packet(1, f));
    ASSERT_GT(Child<CalibrationPage>("tsTuneUp")->CalMax(),
              Child<CalibrationPage>("tsTuneUp")->CalSignal());
    Key(Qt::Key_F8);
    EXPECT_DOUBLE_EQ(Child<CalibrationPage>("tsTuneUp")->CalMax(),
                     Child<CalibrationPage>("tsTuneUp")->CalSignal());
    EXPECT_TRUE(errors.isEmpty());
}

// The page conditions of the action list: each key on a page where it acts
// and on one where it does not. The detector's speed changes after each page
// is shown, so an Apply on the Settings page has a command to queue although
// the page's own Apply button is disabled.
TEST_F(MainWindowTest, ActionKeysActOnTheirPagesOnly) {
    Make();
    Show();
    Fields f;
    Detect(f);
    const OscillogramModel& osc = Child<RangePage>("tsRange")->Oscillogram();
    const auto yMax = [&] { return osc.OscYMax; };
    const auto seconds = [&] { return osc.OscSeconds; };
    const auto rangeQueued = [&] { return int(w->Cycle.RangeCmd.pending); };
    int saveAsks = 0, openAsks = 0;
    w->profiles->ask.saveFile = [&](QWidget*, const QString&, const QString&) {
        ++saveAsks;
        return QString();
    };
    w->profiles->ask.openFile = [&](QWidget*, const QString&, const QString&) {
        ++openAsks;
        return QString();
    };
    const auto recording = [&] { return int(w->records->Busy()); };
    const auto saveAsked = [&] { return saveAsks; };
    const auto openAsked = [&] { return openAsks; };
    const auto settingsSaved = [&] {
        QFile ini(dir.filePath("BelanorTunerEU.ini"));
        return int(ini.open(QIODevice::ReadOnly) && ini.readAll().contains("[Koef]"));
    };
    const struct Case {
        const char* what;
        PageId page;
        int key;
        Qt::KeyboardModifiers mods;
        std::function<int()> probe;
        int change; // the sign of probe's change: +1 up, -1 down, 0 none
    } cases[] = {
        {"F5 on Settings", PageId::Range, Qt::Key_F5, Qt::NoModifier, rangeQueued, +1},
        {"F5 on About", PageId::About, Qt::Key_F5, Qt::NoModifier, rangeQueued, 0},
        {"F5 on Calibration", PageId::TuneUp, Qt::Key_F5, Qt::NoModifier, rangeQueued, 0},
        // Normal access: the Properties Apply button is disabled, F5 applies all the same.
        {"F5 on Properties", PageId::Params, Qt::Key_F5, Qt::NoModifier, settingsSaved, +1},
        {"Ctrl+A on About", PageId::About, Qt::Key_A, Qt::ControlModifier, yMax, +1},
        {"Ctrl+S on Calibration", PageId::TuneUp, Qt::Key_S, Qt::ControlModifier, yMax, -1},
        {"Ctrl+Q on Settings", PageId::Range, Qt::Key_Q, Qt::ControlModifier, seconds, +1},
        {"Ctrl+W on About", PageId::About, Qt::Key_W, Qt::ControlModifier, seconds, -1},
        {"Ctrl+E on About", PageId::About, Qt::Key_E, Qt::ControlModifier, recording, 0},
        {"Ctrl+E on Calibration", PageId::TuneUp, Qt::Key_E, Qt::ControlModifier, recording, 0},
        {"Ctrl+E on Settings", PageId::Range, Qt::Key_E, Qt::ControlModifier, recording, +1},
        {"Ctrl+Shift+S on Calibration", PageId::TuneUp, Qt::Key_S,
         Qt::ControlModifier | Qt::ShiftModifier, saveAsked, 0},
        {"Ctrl+Shift+S on Settings", PageId::Range, Qt::Key_S,
         Qt::ControlModifier | Qt::ShiftModifier, saveAsked, +1},
        {"Ctrl+O on About", PageId::About, Qt::Key_O, Qt::ControlModifier, openAsked, 0},
        {"Ctrl+O on Settings", PageId::Range, Qt::Key_O, Qt::ControlModifier, openAsked, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->ActivatePage(c.page);
        f.vel_min ^= 1;
        Feed(Packet(5, f));
        w->Cycle.RangeCmd.pending = w->Cycle.RangeCmd.awaiting = false;
        EXPECT_FALSE(Child<RangePage>("tsRange")->btnApplyRange->isEnabled());
        const int before = c.probe();
        Key(c.key, c.mods);
        const int after = c.probe();
        EXPECT_EQ((after > before) - (after < before), c.change) << before << " -> " << after;
        EXPECT_EQ(w->ActivePage(), c.page);
    }

    // F10: the access dialog, modally; closed without a code, the tab rule
    // still brings the mode's page.
    w->ActivatePage(PageId::TuneUp);
    bool shown = false;
    QTimer::singleShot(0, w.get(), [&] {
        shown = Child<TfrmPassword>("frmPassword")->isVisible();
        Child<TfrmPassword>("frmPassword")->reject();
    });
    Key(Qt::Key_F10);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->AccessMode(), AccessNormal);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
    EXPECT_TRUE(errors.isEmpty());
}

// A profile load under way ends, with its reason under the page's buttons,
// when the operator leaves the page or applies the editor's own settings, or
// when the link is lost.
TEST_F(MainWindowTest, ProfileWaitEndsOnLeavingThePageAnotherApplyOrALostLink) {
    const struct {
        const char* what;
        std::function<void()> act;
        const char* reason;
    } cases[] = {
        {"F2", [&] { Key(Qt::Key_F2); }, "the Settings page was left"},
        {"F5 with nothing edited", [&] { Key(Qt::Key_F5); }, "another Apply replaced the commands"},
        {"silence",
         [&] {
             clock.AdvanceSeconds(4.01);
             w->TimerTimer();
         },
         "the link to the detector was lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make();
        Show();
        Fields f;
        Detect(f);
        ASSERT_EQ(w->ActivePage(), PageId::Range);
        DetectorProfile p =
            ProfileFromValues(w->Cycle.Values, QDateTime::currentDateTime(), "test", "longer zone");
        p[ProfileField::dist] = 20;
        const QString path = dir.filePath("zone.json");
        ASSERT_EQ(WriteProfile(path, p).Message(), QString());
        w->profiles->ask.openFile = [&](QWidget*, const QString&, const QString&) { return path; };
        w->profiles->ask.confirm = [](ProfileDialog& d) { return d.btnOk->isEnabled(); };
        Key(Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(w->Cycle.RangeCmd.pending);
        EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lProfileStatus->text(),
                  "Waiting for the detector: 0 of 1 confirmed");
        c.act();
        EXPECT_FALSE(w->profiles->Tracker().Waiting());
        EXPECT_EQ(app_test::FindControl<RangePage>(*w, "tsRange")->lProfileStatus->text(),
                  QString("Profile load cancelled (%1): 0 of 1 confirmed").arg(c.reason));
        w.reset();
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainWindowTest, AlarmDuringCalibrationWithdrawsTheSettingsTabButF3StillOpensIt) {
    Make();
    Show();
    Fields f;
    f.state = 2;
    Detect(f);
    ASSERT_EQ(w->ActivePage(), PageId::TuneUp);
    f.state = 1;
    Feed(Packet(2, f));
    EXPECT_EQ(Tabs(), (QStringList{"About Us <F1>", "Calibration <F2>"}));
    EXPECT_EQ(Note(), "No signal! Return the detector to previous position.");
    EXPECT_EQ(Panel()->lState->text(), "Alarm");

    Key(Qt::Key_F3);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
    EXPECT_TRUE(Child<PageControl>("pcMain")->TabBar()->NoSelection());
}

TEST_F(MainWindowTest, LinkLostOnTheCalibrationPage) {
    Make();
    Show();
    Fields f;
    f.state = 2;
    Detect(f);
    ASSERT_EQ(w->Cycle.DeviceState(), EDevWork);
    ASSERT_EQ(w->ActivePage(), PageId::TuneUp);
    const int opens = chan.openCalls;

    clock.AdvanceSeconds(4.01);
    w->TimerTimer();
    EXPECT_EQ(w->Cycle.DeviceState(), EDevNone);
    EXPECT_EQ(w->ActivePage(), PageId::About);
    EXPECT_EQ(Tabs(), kAboutOnly);
    EXPECT_FALSE(w->ActionsEnabled());
    EXPECT_EQ(Note(), "Waiting for detector ...");
    for (QLabel* l :
         {Panel()->lModel, Panel()->lProg, Panel()->lOutType, Panel()->lLetter, Panel()->lDist,
          Panel()->lRegul, Panel()->lSens, Panel()->lSpeed, Panel()->lAver, Panel()->lPower})
        EXPECT_EQ(l->text(), "---") << l->objectName().toStdString();
    EXPECT_EQ(Panel()->lState->text(), "");
    // The Calibration page was left with no detector: nothing asked of it.
    EXPECT_FALSE(w->Cycle.StateCmd.pending);

    // Still silent: 1.2 s later the port list is refreshed and the port reopened.
    clock.AdvanceSeconds(1.21);
    w->TimerTimer();
    EXPECT_GT(chan.openCalls, opens);

    // Found again: the pages come back.
    f.state = 0;
    Detect(f);
    EXPECT_EQ(Tabs(), kNormalTabs);
    EXPECT_EQ(w->ActivePage(), PageId::Range);
}

// Labels by packet, per Part of the detector's words that the row shows.
TEST_F(MainWindowTest, StatusPanel) {
    // The locale's separator in place of a decimal point, which stands between
    // digits: the "..." of a speed range stays.
    const QString dp = QLocale::system().decimalPoint();
    const auto num = [&](QString s) {
        return s.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), "\\1" + dp + "\\2");
    };
    struct Case {
        const char* what;
        std::function<void(Fields&)> set;
        std::function<QLabel*(StatusPanel*)> label;
        QString text;
    };
    const auto model = [](StatusPanel* p) { return p->lModel; };
    const auto out = [](StatusPanel* p) { return p->lOutType; };
    const auto prog = [](StatusPanel* p) { return p->lProg; };
    const auto letter = [](StatusPanel* p) { return p->lLetter; };
    const auto address = [](StatusPanel* p) { return p->lAddress; };
    const auto regul = [](StatusPanel* p) { return p->lRegul; };
    const auto sens = [](StatusPanel* p) { return p->lSens; };
    const auto dist = [](StatusPanel* p) { return p->lDist; };
    const auto speed = [](StatusPanel* p) { return p->lSpeed; };
    const auto aver = [](StatusPanel* p) { return p->lAver; };
    const auto power = [](StatusPanel* p) { return p->lPower; };
    const auto state = [](StatusPanel* p) { return p->lState; };
    const Case cases[] = {
        {"KVD/M", [](Fields& f) { f.dev = 2, f.out = 0; }, model, "KVD/M"},
        {"KVD/M is OFDM", [](Fields& f) { f.dev = 2, f.out = 0; }, out, "OFDM"},
        {"KVD/M address", [](Fields& f) { f.dev = 2, f.adr = 7; }, address, "7"},
        {"KVD", [](Fields& f) { f.dev = 5; }, model, "KVD"},
        {"TRSD", [](Fields& f) { f.dev = 0, f.out = 2; }, model, "TRSD"},
        {"Radio", [](Fields& f) { f.dev = 0, f.out = 2; }, out, "Radio"},
        {"no bus", [](Fields& f) { f.dev = 0, f.out = 2, f.adr = 3; }, address, ""},
        {"OFDM bus", [](Fields& f) { f.dev = 4, f.out = 1, f.adr = 12; }, address, "12"},
        {"type3", [](Fields& f) { f.dev = 5, f.out = 3; }, out, "type3"},
        {"version", [](Fields& f) { f.cs = 0, f.prog = 7; }, prog, "0.7"},
        {"letter", [](Fields& f) { f.letter = 3; }, letter, "4"},
        {"Special 1", [](Fields& f) { f.reg = 1, f.ctrl_pp_mp = 0; }, regul, "Special 1"},
        {"Special 1 sens", [](Fields& f) { f.reg = 1, f.ctrl_pp_mp = 0; }, sens, "---"},
        {"Special 2", [](Fields& f) { f.reg = 1, f.ctrl_pp_mp = 1; }, regul, "Special 2"},
        {"Auto.3", [](Fields& f) { f.reg = 3; }, regul, "Auto.3"},
        {"Manual sens", [](Fields& f) { f.reg = 0, f.senspp = 25; }, sens, "50  %"},
        {"zone 300", [](Fields& f) { f.dist = 31; }, dist, "300  m"},
        {"zone code 1", [](Fields& f) { f.dist = 1; }, dist, "0  m"},
        {"Auto sens, code 0", [](Fields& f) { f.reg = 2, f.dist = 0; }, sens, "70  %"},
        {"Auto sens, code 1", [](Fields& f) { f.reg = 2, f.dist = 1; }, sens, "70  %"},
        {"Auto sens, 100 m", [](Fields& f) { f.reg = 2, f.dist = 11; }, sens, "86  %"},
        {"speed", [](Fields& f) { f.vel_min = 2, f.vel_max = 1; }, speed, num("0.3...6  m/s")},
        {"level", [](Fields& f) { f.aver = 1022, f.ref = 0, f.amplif = 3; }, aver,
         num("499.511  mV")},
        {"level in alarm", [](Fields& f) { f.state = 1; }, aver, "---"},
        {"power", [](Fields& f) { f.pwr = 1000; }, power, num("36.5  V")},
        {"Normal", [](Fields& f) { f.state = 0; }, state, "Normal"},
        {"Malfunction", [](Fields& f) { f.state = 3; }, state, "Malfunction"},
        {"state6", [](Fields& f) { f.state = 6; }, state, "state6"},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fields f;
        c.set(f);
        // Twice: some rows read words of later packet types (out for the address).
        Feed(Cycle(f));
        Feed(Cycle(f));
        EXPECT_EQ(c.label(Panel())->text(), c.text);
    }
}

TEST_F(MainWindowTest, StatusPanelVisibilityAndColours) {
    Make();
    Show();
    Fields f;
    f.dev = 2;
    Feed(Cycle(f));
    EXPECT_TRUE(Panel()->lAddressLabel->isVisible());
    EXPECT_TRUE(Panel()->lAddress->isVisible());
    f.dev = 0;
    f.out = 2;
    Feed(Cycle(f)); // another unit: the display resets, then it is recognised
    Feed(Cycle(f));
    EXPECT_FALSE(Panel()->lAddressLabel->isVisible());
    EXPECT_FALSE(Panel()->lAddress->isVisible());

    struct {
        unsigned state;
        QColor back, font;
    } colours[] = {{0, QColor(0, 128, 0), Qt::white},
                   {1, QColor(255, 0, 0), Qt::white},
                   {2, QColor(0, 255, 0), Qt::black},
                   {3, QColor(255, 255, 0), Qt::black},
                   {5, Panel()->palette().color(QPalette::Window),
                    Panel()->palette().color(QPalette::WindowText)}};
    for (const auto& c : colours) {
        f.state = c.state;
        Feed(Packet(2, f));
        const QPalette pal = Panel()->lState->palette();
        EXPECT_EQ(pal.color(QPalette::Window), c.back) << c.state;
        EXPECT_EQ(pal.color(QPalette::WindowText), c.font) << c.state;
    }
}

// Ctrl+D switches the whole window to the outdoor palette and back, with or
// without a detector; the choice is kept in a section of its own and taken
// up at the next start.
TEST_F(MainWindowTest, OutdoorPaletteKeyIsRememberedAndColoursEveryPart) {
    const QByteArray before = "[Site]\r\nFence=north\r\n"; // another program's
    {
        QFile ini("BelanorTunerEU.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(before);
    }
    const QPalette system = QApplication::palette();
    const auto iniText = [] {
        QFile ini("BelanorTunerEU.ini");
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    };
    const auto rgb = [](uint32_t v) { return QColor::fromRgb(0xFF000000u | v); };
    Make();
    Show();
    RangePage* range = Child<RangePage>("tsRange");
    OscillogramChart* chart = range->chRange;
    ASSERT_EQ(w->Palette(), PaletteKind::Indoor);
    Key(Qt::Key_D, Qt::ControlModifier); // no detector yet: the keys are suspended, this one not
    ASSERT_EQ(w->Palette(), PaletteKind::Outdoor);
    EXPECT_EQ(iniText(), before + "[Display]\r\nPalette=outdoor\r\n");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Qt::white);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), Qt::black);
    EXPECT_EQ(NoteColor(), rgb(0x0000A0)); // MsgWaiting, blue
    Fields f;
    f.state = 1;
    Detect(f);
    EXPECT_EQ(Panel()->lState->palette().color(QPalette::Window), rgb(0xA00000));
    EXPECT_EQ(range->lRangePP->palette().color(QPalette::WindowText), rgb(0x006000));
    EXPECT_EQ(chart->Graph(0)->pen().width(), 4);
    EXPECT_EQ(chart->Graph(0)->pen().color(), Qt::black);
    EXPECT_EQ(chart->RowPen().color(), chart->xAxis->grid()->pen().color()); // both grids
    EXPECT_EQ(chart->RowPen().color(), rgb(0x606060));
    // The Calibration page's bar, the mismatch frame and a missed crossing.
    CalibrationPage* tuneUp = Child<CalibrationPage>("tsTuneUp");
    EXPECT_EQ(tuneUp->serTuneUp->brush().color(), rgb(0x008000));
    EXPECT_EQ(tuneUp->serMax->brush().color(), Qt::black);
    EXPECT_TRUE(range->shWrongThresholds->styleSheet().contains("rgb(176, 0, 0)"))
        << range->shWrongThresholds->styleSheet().toStdString();
    const auto result = [&] { return range->walkPanel->sgWalk->item(0, WalkTestPanel::ColResult); };
    range->walkPanel->StartCrossing();
    clock.AdvanceSeconds(range->walkPanel->Model().Plan().timeoutSeconds + 1);
    range->walkPanel->Tick();
    ASSERT_EQ(range->walkPanel->Model().Crossings()[0].verdict, WalkVerdict::Missed);
    EXPECT_EQ(result()->background().color(), rgb(0xA00000));
    EXPECT_EQ(result()->foreground().color(), Qt::white);
    // A result already shown follows a switch.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(result()->background().color(), QColor(255, 0, 0));
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(result()->background().color(), rgb(0xA00000));

    // The next start takes it up.
    w.reset();
    EXPECT_EQ(QApplication::palette(), system);
    Make();
    Show();
    EXPECT_EQ(w->Palette(), PaletteKind::Outdoor);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), Qt::white);
    Detect(f);
    EXPECT_EQ(Panel()->lState->palette().color(QPalette::Window), rgb(0xA00000));

    // Back indoors: the system's colours and the design's again.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w->Palette(), PaletteKind::Indoor);
    // Recognition has remembered the port meanwhile; the other sections stay.
    EXPECT_TRUE(iniText().startsWith(before + "[Display]\r\nPalette=indoor\r\n"))
        << iniText().toStdString();
    EXPECT_EQ(QApplication::palette(), system);
    EXPECT_EQ(Panel()->lState->palette().color(QPalette::Window), kRed);
    range = Child<RangePage>("tsRange");
    EXPECT_EQ(range->lRangePP->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(range->chRange->Graph(0)->pen().width(), 2);
    EXPECT_EQ(Child<CalibrationPage>("tsTuneUp")->serTuneUp->brush().color(), QColor(0, 255, 0));
    EXPECT_TRUE(range->shWrongThresholds->styleSheet().contains("rgb(255, 0, 0)"));
    f.state = 0;
    Feed(Packet(2, f));
    EXPECT_EQ(Panel()->lState->palette().color(QPalette::Window), QColor(0, 128, 0));
}

// The palette and the language are kept through the settings file's checked
// write. A file that refuses them says so, in the error box for Ctrl+D and
// beside the language list for a language; the palette still changes for
// this run.
TEST_F(MainWindowTest, ChoicesTheSettingsFileRefusesAreReported) {
    Make();
    Show();
    auto* language = Child<LanguageBox>("pLanguage");
    const auto choose = [language](const char* code) {
        const int index = language->cbLanguage->findData(QString::fromLatin1(code));
        ASSERT_GE(index, 0) << code;
        emit language->cbLanguage->activated(index);
    };
    choose("de");
    {
        IniFile ini(dir.filePath("BelanorTunerEU.ini"));
        EXPECT_EQ(SavedLanguage(ini), "de");
    }
    EXPECT_FALSE(language->lLanguageNote->text().isEmpty());
    EXPECT_FALSE(language->lLanguageNote->text().contains("not saved"));

    ASSERT_TRUE(QFile::remove(dir.filePath("BelanorTunerEU.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("BelanorTunerEU.ini")); // refused even for root
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w->Palette(), PaletteKind::Outdoor);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Unable to write to ./BelanorTunerEU.ini\n"))
        << errors[0].toStdString();

    choose("pl");
    EXPECT_TRUE(language->lLanguageNote->text().startsWith(
        "The choice was not saved: Unable to write to ./BelanorTunerEU.ini\n"))
        << language->lLanguageNote->text().toStdString();
    EXPECT_EQ(errors.size(), 1);
}

// Controls a person reaches by Tab or by a click, other than the parts Qt
// builds inside a control (a list's popup, a spin box's edit, a table's
// headers, a tab bar's arrows, a scroll area's bars), which it names itself.
QList<QWidget*> ReachableControls(QWidget& root) {
    QList<QWidget*> out;
    for (QWidget* c : root.findChildren<QWidget*>()) {
        bool part = false;
        for (QWidget* p = c->parentWidget(); p && p != &root && !part; p = p->parentWidget())
            part = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                   qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractItemView*>(p) ||
                   (qobject_cast<QScrollBar*>(c) && qobject_cast<QAbstractScrollArea*>(p));
        if (part || c->isWindow()) continue;
        const bool clickable = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                               qobject_cast<QAbstractSlider*>(c) || qobject_cast<QTabBar*>(c) ||
                               qobject_cast<QAbstractItemView*>(c);
        if (clickable || c->focusPolicy() != Qt::NoFocus) out.append(c);
    }
    return out;
}

// What a screen reader says a control is. A button or check box with a text
// is named by it, unless the text carries a key hint ("Apply <F5>", read out
// as "less than F5 greater than"); every other control needs a name of its
// own (Qt would fall back on the enclosing group's title, which names nothing).
QStringList Unnamed(QWidget& root) {
    QStringList missing;
    for (QWidget* c : ReachableControls(root)) {
        const auto* b = qobject_cast<QAbstractButton*>(c);
        const bool named = !c->accessibleName().trimmed().isEmpty() ||
                           (b && !b->text().trimmed().isEmpty() && !b->text().contains('<'));
        if (!named)
            missing.append(QString::fromLatin1(c->metaObject()->className()) + ' ' +
                           (c->objectName().isEmpty() ? QStringLiteral("(no object name) in ") +
                                                            c->parentWidget()->objectName()
                                                      : c->objectName()));
    }
    return missing;
}

TEST_F(MainWindowTest, EveryReachableControlHasAnAccessibleName) {
    Make();
    Show();
    Detect(Fields{});
    // Every page, shown or not, the access dialog among them.
    // The walk reaches every page's controls, the hidden ones too.
    QStringList reached;
    for (const QWidget* c : ReachableControls(*w))
        reached.append(c->objectName());
    for (const char* name :
         {"cbComPort", "cbDistRange", "btnApplyRange", "ePassword", "cbSelectFilter", "sbOscPause"})
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
    EXPECT_EQ(Unnamed(*w), QStringList());
    // The profile's load dialog, built on demand.
    ProfileDialog profile(
        ProfileFromValues(w->Cycle.Values, QDateTime::currentDateTime(), "1.0", "north fence"),
        "north.json", w->Cycle, w.get());
    EXPECT_EQ(Unnamed(profile), QStringList());
}

// Every state packet repeats the note: one the installer clicked into (the
// cursor moved, the text scrolled) shows its start again.
TEST_F(MainWindowTest, RepeatedNoteShowsItsStartAgain) {
    Make();
    Show();
    Fields f;
    Detect(f);
    Feed(Cycle(f));
    QLineEdit* memo = Child<NoteBar>("pNote")->Memo();
    ASSERT_GT(memo->text().size(), 1);
    const QString note = memo->text();
    memo->setCursorPosition(int(note.size()));
    Feed(Packet(2, f));
    EXPECT_EQ(memo->text(), note);
    EXPECT_EQ(memo->cursorPosition(), 0);
}

// The cycle repeats every value several times a second: a row of the panel
// is written when what it shows changes, and then only that row; after a
// link loss the rows show the next detector even where its values are the
// same as the last one's.
TEST_F(MainWindowTest, PanelRowsAreWrittenOnlyWhenWhatTheyShowChanges) {
    Make();
    Show();
    Fields f;
    Detect(f);
    Feed(Cycle(f));
    const DetectorDisplay& display = w->Display();
    const auto writes = [&] { return display.PanelWrites(); };
    int before = writes();
    for (int i = 0; i < 3; ++i)
        Feed(Cycle(f));
    EXPECT_EQ(writes(), before) << "identical cycles";

    const struct Case {
        const char* what;
        std::function<void(Fields&)> change;
        const char* label;
        QString text; // empty: any other text
        int rows;     // rows that show the change
    } cases[] = {
        {"state", [](Fields& g) { g.state = 3; }, "lState", "Malfunction", 1},
        {"power", [](Fields& g) { g.pwr = 600; }, "lPower", "", 1},
        {"speed", [](Fields& g) { g.vel_max = 2; }, "lSpeed", "", 1},
        // In the automatic method the sensitivity follows the zone.
        {"zone", [](Fields& g) { g.dist = 31; }, "lDist", "300  m", 2},
        {"signal level", [](Fields& g) { g.aver = 400; }, "lAver", "", 1},
        {"reference", [](Fields& g) { g.ref = 1; }, "lAver", "", 1},
        {"gain", [](Fields& g) { g.amplif = 1; }, "lAver", "", 1},
        {"lowest speed", [](Fields& g) { g.vel_min = 2; }, "lSpeed", "", 1},
        {"manual method", [](Fields& g) { g.reg = 0; }, "lSens", "", 2},
        {"its sensitivity", [](Fields& g) { g.senspp = 20; }, "lSens", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* label = Child<QLabel>(c.label);
        const QString old = label->text();
        c.change(f);
        before = writes();
        Feed(Cycle(f));
        EXPECT_EQ(writes(), before + c.rows);
        EXPECT_NE(label->text(), old);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(label->text(), c.text);
        }
        before = writes();
        Feed(Cycle(f));
        EXPECT_EQ(writes(), before);
    }

    // Another firmware or letter is another unit: the panel empties as for a
    // lost link, and the next complete cycle shows the new unit.
    const struct Unit {
        std::function<void(Fields&)> change;
        const char* label;
        QString text;
    } units[] = {{[](Fields& g) { g.prog = 4; }, "lProg", "1.4"},
                 {[](Fields& g) { g.letter = 2; }, "lLetter", "3"}};
    for (const Unit& u : units) {
        SCOPED_TRACE(u.label);
        u.change(f);
        Feed(Cycle(f));
        EXPECT_EQ(Panel()->lState->text(), "");
        Feed(Cycle(f));
        EXPECT_EQ(Panel()->lState->text(), "Malfunction");
        EXPECT_EQ(Child<QLabel>(u.label)->text(), u.text);
    }

    // Lost, then the same detector again in the same state.
    f.state = 0;
    Feed(Cycle(f));
    clock.AdvanceSeconds(4.01);
    w->TimerTimer();
    ASSERT_EQ(Panel()->lState->text(), "");
    Detect(f);
    EXPECT_EQ(Panel()->lState->text(), "Normal");
    EXPECT_EQ(Panel()->lState->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_NE(Panel()->lPower->text(), "---");
}

TEST_F(MainWindowTest, SignalLevelBlankOnTheCalibrationPage) {
    Make();
    Show();
    Fields f;
    Detect(f);
    Feed(Packet(5, f));
    EXPECT_NE(Panel()->lAver->text(), "---");
    Key(Qt::Key_F2);
    EXPECT_EQ(Panel()->lAver->text(), "---");
    Feed(Packet(5, f));
    EXPECT_EQ(Panel()->lAver->text(), "---");
    Key(Qt::Key_F3);
    Feed(Packet(5, f));
    EXPECT_NE(Panel()->lAver->text(), "---");
}

TEST_F(MainWindowTest, UpdateNoteByActivePage) {
    Make();
    Show();
    Fields f;
    Detect(f);
    // Warnings reach the Properties page, guidance does not.
    w->SetAccessMode(AccessDeveloper);
    w->UpdatePageTabs();
    ASSERT_EQ(w->ActivePage(), PageId::Params);
    w->ShowNote(MsgClear);
    f.dis = 0;
    f.state = 1;
    Feed(Packet(5, f));
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), "");
    f.dis = 1;
    Feed(Packet(5, f));
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), "Warning: Too low signal level!");
    EXPECT_EQ(NoteColor(), kRed);
    // The warning stays until a rule yields another message.
    f.dis = 0;
    f.state = 3;
    Feed(Packet(5, f));
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), "Warning: Too low signal level!");
    // About: the mode note, also over a warning; alarm shows there.
    f.state = 0;
    f.dis = 2;
    Key(Qt::Key_F1);
    Feed(Packet(5, f));
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), "Select 'Calibration' or 'Settings' mode.");
    f.state = 1;
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), "Warning: Signal level exceeds acceptable value!");
    f.dis = 0;
    Feed(Packet(5, f));
    Feed(Packet(2, f));
    EXPECT_EQ(Note(), QString::fromUtf8("\u0410ttention! Alarm!"));
    EXPECT_EQ(NoteColor(), kBlue);
}

TEST_F(MainWindowTest, RecognitionAsksAuto3DetectorsForAuto) {
    Make();
    Fields f;
    f.reg = 3;
    Feed(Cycle(f));
    EXPECT_TRUE(w->Cycle.RangeCmd.pending);
    EXPECT_EQ(w->Cycle.RangeCmd.reg(), 2u);
}

TEST_F(MainWindowTest, PortListAndRememberedPort) {
    // The remembered port is selected when the system lists it.
    {
        QFile ini(dir.filePath("BelanorTunerEU.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Connection]\r\nComPort=/dev/ttyUSB1\r\n");
    }
    ports = {"ttyS0", "ttyUSB1", "ttyUSB2"};
    Make();
    EXPECT_EQ(Panel()->cbComPort->currentText(), "ttyUSB1");
    EXPECT_EQ(chan.lastPort, "ttyUSB1");

    // Opening the list refreshes it and reopens the port: a port gone, one new.
    ports = {"ttyS0", "ttyUSB1", "ttyACM0"};
    const int opens = chan.openCalls;
    Panel()->cbComPort->showPopup();
    Panel()->cbComPort->hidePopup();
    QStringList items;
    for (int i = 0; i < Panel()->cbComPort->count(); ++i)
        items.append(Panel()->cbComPort->itemText(i));
    EXPECT_EQ(items, ports);
    EXPECT_EQ(chan.openCalls, opens + 1);
    EXPECT_EQ(Panel()->cbComPort->currentText(), "ttyUSB1");
}

TEST(PortComboBoxTest, OpenListShowsWhatTheSystemKnowsInFull) {
    PortComboBox box;
    box.resize(141, 21);
    box.addItems({"ttyUSB0", "ttyUSB1", "ttyS0"});
    box.setItemData(0, "FT232R USB UART, A1B2, 0403:6001", PortComboBox::SummaryRole);
    box.setItemData(1, "FT232R USB UART, C3D4, 0403:6001", PortComboBox::SummaryRole);
    EXPECT_EQ(box.PopupText(0),
              QString::fromUtf8("ttyUSB0  \u2013  FT232R USB UART, A1B2, 0403:6001"));
    EXPECT_EQ(box.PopupText(2), "ttyS0");

    // The delegate draws that text, and the open list is wide enough for it.
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    const QModelIndex index = box.model()->index(1, 0);
    const QSize hint = box.view()->itemDelegate()->sizeHint(option, index);
    const QFontMetrics fm(box.view()->font());
    EXPECT_GE(hint.width(), fm.horizontalAdvance(box.PopupText(1)));
    box.show();
    box.showPopup();
    EXPECT_GE(box.view()->width(), fm.horizontalAdvance(box.PopupText(1)));
    box.hidePopup();
}

// A click into the field selects the port's name whole, so that what is
// typed next replaces it; a second click places the cursor as usual.
TEST(PortComboBoxTest, AClickIntoTheFieldSelectsItsNameForRetyping) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* box = new PortComboBox(&window);
    box->setGeometry(0, 30, 141, 21);
    box->addItems({"ttyUSB0", "ttyUSB1"});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QLineEdit* field = box->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(field->selectedText(), "ttyUSB0");
    QTest::keyClicks(field, "tcp://site:4001");
    EXPECT_EQ(field->text(), "tcp://site:4001");

    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(field->selectedText(), "");
}

TEST_F(MainWindowTest, PickingAnotherPortResetsTheLink) {
    Make();
    Show();
    Detect(Fields{});
    ASSERT_EQ(Tabs(), kNormalTabs);
    QFile ini(dir.filePath("BelanorTunerEU.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray stored = ini.readAll();
    ini.close();
    EXPECT_TRUE(stored.contains("ComPort=/dev/ttyUSB0")) << stored.constData();

    PortComboBox* cb = Panel()->cbComPort;
    cb->setCurrentIndex(0);
    emit cb->activated(0); // the operator's choice
    EXPECT_EQ(w->Cycle.DeviceState(), EDevNone);
    EXPECT_EQ(Tabs(), kAboutOnly);
    EXPECT_EQ(Panel()->lModel->text(), "---");
    EXPECT_EQ(chan.lastPort, "ttyS0");
    EXPECT_EQ(w->Port().ComPortNumber(), "ttyS0");
    // Remembered only once a detector answers on it.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), stored);
    ini.close();
    Detect(Fields{});
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("ComPort=/dev/ttyS0"));
}

// A settings file that cannot be written: the first detection shows the box,
// the detections after it only log, and the rest of each detection runs.
TEST_F(MainWindowTest, UnwritableSettingsFileShowsOneBoxThenLogLines) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("BelanorTunerEU.ini")); // refused even for root
    {
        QFile log(dir.filePath("BelanorTunerEU.log"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    }
    Make();
    Show();
    for (int detection = 0; detection < 3; ++detection) {
        Detect(Fields{});
        EXPECT_EQ(w->Cycle.DeviceState(), EDevWork) << detection;
        EXPECT_EQ(Tabs(), kNormalTabs) << detection;
        clock.AdvanceSeconds(4.01); // lost, as while a box stood open
        w->TimerTimer();
        ASSERT_EQ(w->Cycle.DeviceState(), EDevNone);
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Unable to write to ./BelanorTunerEU.ini\n"));
    EXPECT_TRUE(errors[0].endsWith(": " + QString::fromLocal8Bit(std::strerror(EISDIR))));
    QFile log(dir.filePath("BelanorTunerEU.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("[Connection] ComPort=/dev/ttyUSB0 not written: Unable to write "
                                  "to ./BelanorTunerEU.ini; "),
              2);
}
#ifdef Q_OS_UNIX // a live writer's flock, file times set by utimensat

// Leftovers of writers that died: at start the program removes its own
// temporary files and folders beside the settings file, in records/ and in
// profiles/ once they are ten minutes old and no live writer holds them;
// everything else stays.
TEST_F(MainWindowTest, StartRemovesOnlyItsOwnStaleTemporaries) {
    const struct {
        const char* path; // a trailing "/" makes a folder, with a record's files
        int ageSeconds;
        bool held; // flock held, as by a live writer
        bool removed;
    } cases[] = {
        {".BelanorTunerEU.ini.Ab3dE9", 3600, false, true},
        {".BelanorTunerEU.ini.Fr3sh1", 60, false, false},
        {".BelanorTunerEU.ini.Hld123", 3600, true, false},
        {".BelanorTunerEU.ini.abc", 3600, false, false},     // not the program's pattern
        {".BelanorTunerEU.ini.Ab3dE9x", 3600, false, false}, // not the program's pattern
        {".other.ini.Ab3dE9", 3600, false, false},
        {"records/.2026-12-22_14-03-11_KVD-300_adr1-Qx7Yz2/", 3600, false, true},
        {"records/.2026-12-22_14-03-11_KVD-300_adr1-Fr3sh1/", 60, false, false},
        {"records/.2026-12-22_14-03-11_KVD-300_adr1-Hld123/", 3600, true, false},
        {"records/.notes-Ab3dE9/", 3600, false, false},
        {"profiles/.north.json.Ab3dE9", 3600, false, true},
        {"profiles/.north.json.Fr3sh1", 60, false, false},
        {"profiles/.north.txt.Ab3dE9", 3600, false, false},
    };
    ASSERT_TRUE(QDir(dir.path()).mkpath("records"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("profiles"));
    std::vector<int> held;
    const auto age = [](const QString& path, int seconds) {
        const timespec when[2] = {{std::time(nullptr) - seconds, 0},
                                  {std::time(nullptr) - seconds, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), when, 0) == 0;
    };
    for (const auto& c : cases) {
        QString path = dir.filePath(QLatin1String(c.path));
        const bool folder = path.endsWith('/');
        if (folder) {
            path.chop(1);
            ASSERT_TRUE(QDir().mkdir(path));
            for (const char* name : {"record.pdf", "points.csv"}) {
                QFile f(path + "/" + name);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("x");
            }
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[Connection]\r\n");
        }
        if (c.held) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            held.push_back(fd);
        }
        ASSERT_TRUE(age(path, c.ageSeconds)) << c.path;
    }
    // A record folder holding something the program never writes there stays.
    const QString foreign = dir.filePath("records/.2026-12-22_14-03-11_KVD-300_adr1-Frgn01");
    ASSERT_TRUE(QDir().mkpath(foreign + "/photos"));
    ASSERT_TRUE(age(foreign, 3600));

    Make();
    for (const auto& c : cases) {
        QString path = dir.filePath(QLatin1String(c.path));
        if (path.endsWith('/')) path.chop(1);
        EXPECT_EQ(QFileInfo::exists(path), !c.removed) << c.path;
    }
    EXPECT_TRUE(QFileInfo::exists(foreign + "/photos"));
    for (int fd : held)
        ::close(fd);
    EXPECT_TRUE(errors.isEmpty());
}
#endif

TEST_F(MainWindowTest, PortThatCannotOpen) {
    chan.failOpen = true;
    chan.failText = QStringLiteral("ttyUSB0 is in use by another program.");
    Make();
    EXPECT_EQ(Note(), "Cannot open selected COM port !!!");
    // The channel's own reason, where the operator looks for it.
    EXPECT_EQ(Panel()->cbComPort->toolTip(), chan.failText);
    EXPECT_FALSE(w->Port().PortOpened());
    EXPECT_TRUE(w->Timer.isActive());
    // No port at all: nothing selected, the open still attempted and failing.
    ports.clear();
    chan.failOpen = false;
    w->Port().cbComPortDropDown();
    EXPECT_EQ(Panel()->cbComPort->count(), 0);
    EXPECT_EQ(w->Port().OpenedPort(), "");
    EXPECT_EQ(Panel()->cbComPort->toolTip(), QString());
}

TEST_F(MainWindowTest, RememberedPortThatComesBackIsTakenUpAgain) {
    // Both refreshes of the list: the operator opening it, and the poll
    // cycle's reopen of a silent link (after the 4-s limit, then every 1.2 s;
    // more than one reopen while the port is away).
    struct Refresh {
        const char* what;
        std::function<void()> run;
    } refreshes[] = {
        {"list opened", [&] { w->Port().cbComPortDropDown(); }},
        {"poll cycle reopens",
         [&] {
             for (double s : {4.01, 1.21, 1.21}) {
                 clock.AdvanceSeconds(s);
                 w->TimerTimer();
             }
         }},
    };
    for (const Refresh& r : refreshes) {
        SCOPED_TRACE(r.what);
        ports = {"ttyS0", "ttyUSB0"};
        Make();
        w->Port().cbComPortChange(); // nothing remembered yet: the last item is taken
        ASSERT_EQ(w->Port().OpenedPort(), "ttyUSB0");
        Detect(Fields{});
        EXPECT_EQ(w->Port().ComPortNumber(), "ttyUSB0");
        // The adapter is unplugged: another port is opened meanwhile ...
        ports = {"ttyS0"};
        r.run();
        EXPECT_EQ(w->Port().OpenedPort(), "ttyS0");
        EXPECT_EQ(w->Port().ComPortNumber(), "ttyUSB0");
        // ... and when it is back, the refresh opens it again.
        ports = {"ttyS0", "ttyUSB0"};
        r.run();
        EXPECT_EQ(w->Port().OpenedPort(), "ttyUSB0");
        EXPECT_EQ(chan.lastPort, "ttyUSB0");
        w.reset();
    }
}

// A device server's port typed into the port list: Enter or leaving the
// field opens it as a pick would; once a detector answers, it is kept in the
// settings file and offered beside the serial ports, also after another port
// was used and in the next run.
TEST_F(MainWindowTest, TypedNetworkPortIsOpenedRememberedAndOfferedAgain) {
    const QString a = QStringLiteral("tcp://10.0.0.7:4001");
    const QString b = QStringLiteral("rfc2217://[fd00::7]:4002");
    // The serial ports as the platform names them, and as the settings file
    // keeps the first.
#ifdef Q_OS_WIN
    const QString s0 = "COM1", s1 = "COM3";
    const QByteArray stored0 = "ComPort=1";
#else
    const QString s0 = "ttyS0", s1 = "ttyUSB0";
    const QByteArray stored0 = "ComPort=/dev/ttyS0";
#endif
    ports = {s0, s1};
    Make();
    Show();
    PortComboBox* cb = Panel()->cbComPort;
    const auto items = [&] {
        QStringList l;
        for (int i = 0; i < Panel()->cbComPort->count(); ++i)
            l << Panel()->cbComPort->itemText(i);
        return l;
    };
    const auto type = [&](const QString& text, bool enter) {
        cb->setFocus();
        cb->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        if (enter)
            Key(Qt::Key_Return);
        else
            Child<QWidget>("cbDistRange")->setFocus(); // leaving the field
    };

    type(a, true);
    EXPECT_EQ(chan.lastPort, a);
    EXPECT_EQ(w->Port().ComPortNumber(), a);
    EXPECT_EQ(cb->currentText(), a);
    EXPECT_EQ(items(), (QStringList{s0, s1, a}));
    Detect(Fields{});
    EXPECT_EQ(w->Cycle.DeviceState(), EDevWork);
    // A profile loaded there waits for the telemetry's later arrival.
    DetectorProfile p =
        ProfileFromValues(w->Cycle.Values, QDateTime::currentDateTime(), "test", "longer zone");
    p[ProfileField::dist] = 20;
    const QString profile = dir.filePath("zone.json");
    ASSERT_EQ(WriteProfile(profile, p).Message(), QString());
    w->profiles->ask.openFile = [&](QWidget*, const QString&, const QString&) { return profile; };
    w->profiles->ask.confirm = [](ProfileDialog& d) { return d.btnOk->isEnabled(); };
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(w->profiles->Tracker().Waiting());
    EXPECT_EQ(w->profiles->Tracker().CycleLimit(), ProfileConfirmation::kNetCycleLimit);

    type(b, false);
    EXPECT_EQ(w->Cycle.DeviceState(), EDevNone); // the detector on `a` let go
    EXPECT_EQ(chan.lastPort, b);
    Detect(Fields{});

    // Back to a serial port: both network ports stay in the list.
    cb->setCurrentIndex(0);
    emit cb->activated(0);
    EXPECT_EQ(chan.lastPort, s0);
    Detect(Fields{});
    EXPECT_EQ(items(), (QStringList{s0, s1, b, a}));
    QFile ini(dir.filePath("BelanorTunerEU.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray stored = ini.readAll();
    EXPECT_TRUE(stored.contains(stored0)) << stored.constData();
    EXPECT_TRUE(stored.contains(("NetPorts=" + b + " " + a).toUtf8())) << stored.constData();

    // The next run offers them again, and opens the one remembered.
    w.reset();
    ports = {s0};
    Make();
    EXPECT_EQ(items(), (QStringList{s0, b, a}));
    EXPECT_EQ(chan.lastPort, s0);
}

// What the field refuses opens nothing: the reason is the list's tooltip; after
// Enter the text stays to be put right, leaving the field puts the port back.
TEST_F(MainWindowTest, TypedTextThatIsNoPortOpensNothing) {
    struct Case {
        const char* typed;
        const char* reason;
    };
    const Case cases[] = {
        {"tcp://10.0.0.7", "the TCP port is missing"},
        {"tcp://:4001", "the host is missing"},
        {"rfc2217://host:70000", "70000"},
        {"tcp://[fd00::7:4001", "no closing ]"},
        {"ttyUSB9", "no port of the list"},
    };
    Make();
    Show();
    PortComboBox* cb = Panel()->cbComPort;
    for (const bool enter : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (enter ? " + Enter" : " + leaving"));
            const int opens = chan.openCalls;
            cb->setFocus();
            cb->lineEdit()->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            if (enter)
                Key(Qt::Key_Return);
            else
                Child<QWidget>("cbDistRange")->setFocus();
            EXPECT_EQ(chan.openCalls, opens);
            EXPECT_EQ(w->Port().ComPortNumber(), "ttyUSB0");
            EXPECT_TRUE(cb->toolTip().contains(QLatin1String(c.reason)))
                << cb->toolTip().toStdString();
            EXPECT_EQ(cb->lineEdit()->text(), enter ? QString::fromLatin1(c.typed) : "ttyUSB0");
            EXPECT_EQ(cb->count(), 2);
            // A refresh of the list (the reopen while no detector answers)
            // leaves a text being put right alone.
            ports = {"ttyS0", "ttyUSB0", "ttyACM0"};
            if (enter) cb->lineEdit()->setCursorPosition(3);
            w->Port().cbComPortDropDown();
            ports = {"ttyS0", "ttyUSB0"};
            w->Port().cbComPortDropDown();
            EXPECT_EQ(cb->lineEdit()->text(), enter ? QString::fromLatin1(c.typed) : "ttyUSB0");
            if (enter) {
                // The cursor where it was, and the reason still to be read.
                EXPECT_EQ(cb->lineEdit()->cursorPosition(), 3);
                EXPECT_TRUE(cb->toolTip().contains(QLatin1String(c.reason)))
                    << cb->toolTip().toStdString();
            }
            // Esc puts the selected port back.
            cb->setFocus();
            Key(Qt::Key_Escape);
            EXPECT_EQ(cb->lineEdit()->text(), "ttyUSB0");
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

// A port half typed is no pick: a detector answering meanwhile on the open
// port leaves the field's focus alone, and another window taking the focus
// (to copy the rest of an address from) neither opens nor drops the text.
TEST_F(MainWindowTest, AHalfTypedPortIsLeftAloneUntilTheOperatorIsDone) {
    Make();
    Show();
    PortComboBox* cb = Panel()->cbComPort;
    cb->setFocus();
    cb->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tcp://10.0.0.7:40"));
    const int opens = chan.openCalls;
    Detect(Fields{});
    EXPECT_EQ(w->Cycle.DeviceState(), EDevWork);
    EXPECT_TRUE(cb->lineEdit()->hasFocus());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(chan.openCalls, opens);
    EXPECT_EQ(w->Cycle.DeviceState(), EDevWork);
    EXPECT_EQ(cb->lineEdit()->text(), "tcp://10.0.0.7:40");
    other.hide();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(cb->lineEdit()->text(), "tcp://10.0.0.7:40");

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01"));
    Key(Qt::Key_Return);
    EXPECT_EQ(chan.lastPort, "tcp://10.0.0.7:4001");
}

// The serial ports by keys as in a list that takes no text: arrows, Home and
// End pick and open; an item's name typed (case ignored) is that item.
TEST_F(MainWindowTest, PortListKeysPickSerialPorts) {
    ports = {"ttyS0", "ttyUSB0", "ttyUSB1"};
    Make();
    Show();
    PortComboBox* cb = Panel()->cbComPort;
    cb->setFocus();
    struct Step {
        int key;
        const char* opened;
    };
    for (const Step st : {Step{Qt::Key_Home, "ttyS0"}, Step{Qt::Key_Down, "ttyUSB0"},
                          Step{Qt::Key_End, "ttyUSB1"}, Step{Qt::Key_Up, "ttyUSB0"}}) {
        SCOPED_TRACE(st.opened);
        Key(st.key);
        EXPECT_EQ(chan.lastPort, st.opened);
        EXPECT_EQ(w->Port().ComPortNumber(), st.opened);
        EXPECT_EQ(cb->lineEdit()->text(), st.opened);
    }
    const int opens = chan.openCalls;
    Key(Qt::Key_End);
    Key(Qt::Key_End); // already there: nothing reopened
    EXPECT_EQ(chan.openCalls, opens + 1);
    cb->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "TTYS0");
    Key(Qt::Key_Return);
    EXPECT_EQ(chan.lastPort, "ttyS0");
    EXPECT_EQ(cb->currentText(), "ttyS0");
    EXPECT_EQ(cb->count(), 3);

    // A detector recognised takes the focus past the list and its field, so
    // the arrows that follow work on the page, not on the port.
    Detect(Fields{});
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus == cb || cb->isAncestorOf(focus)) << focus->objectName().toStdString();
    const int opened = chan.openCalls;
    Key(Qt::Key_Down);
    EXPECT_EQ(chan.openCalls, opened);
    EXPECT_EQ(chan.lastPort, "ttyS0");
}

// A connection the server drops (or an adapter pulled out) says why in the
// list's tooltip at the next tick, before the detector is given up.
TEST_F(MainWindowTest, DroppedPortSaysWhyInTheTooltip) {
    Make();
    Detect(Fields{});
    ASSERT_EQ(Panel()->cbComPort->toolTip(), QString());
    chan.failText = QStringLiteral("The device server closed the connection.");
    chan.ClosePort();
    w->TimerTimer();
    EXPECT_EQ(Panel()->cbComPort->toolTip(), chan.failText);
    EXPECT_EQ(w->Cycle.DeviceState(), EDevWork);
}

TEST_F(MainWindowTest, CommandLinePortIsOpenedAndRememberedOnRecognition) {
    const QString path = dir.filePath("sim-port");
    Make(path);
    EXPECT_EQ(chan.lastPort, path);
    EXPECT_EQ(Panel()->cbComPort->currentText(), path);
    EXPECT_FALSE(QFile::exists(dir.filePath("BelanorTunerEU.ini")));
    Detect(Fields{});
    QFile ini(dir.filePath("BelanorTunerEU.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains(("ComPort=" + path).toUtf8()));
}

// The timer sleeps as the work needs: 15 ms while a detector streams, at once
// while a backlog waits, longer while nothing arrives, never past a limit.
TEST_F(MainWindowTest, TickSleepsAsTheWorkNeeds) {
    Make();
    Show();
    Fields f;
    Detect(f);
    // 15 ms; on Windows the shortest wait that leaves the system's timer alone.
    EXPECT_EQ(w->Timer.interval(), TickPlan::TimerFor(TickPlan::kStreamingMs).ms);
    Bytes backlog;
    for (int i = 0; i < 5; ++i) {
        const Bytes c = Cycle(f);
        backlog.insert(backlog.end(), c.begin(), c.end());
    }
    chan.QueueRead(backlog);
    w->TimerTimer();
    EXPECT_EQ(w->Timer.interval(), 0) << "100 bytes read, more waiting";
    while (chan.PendingReads() > 0)
        w->TimerTimer();
    clock.AdvanceSeconds(0.05);
    w->TimerTimer();
    EXPECT_EQ(w->Timer.interval(), 100) << "nothing arrived";
    clock.AdvanceSeconds(3.93);
    w->TimerTimer();
    EXPECT_EQ(w->Timer.interval(), 21) << "a millisecond past the 4-s limit";
    EXPECT_EQ(w->Timer.timerType(), Qt::CoarseTimer);
    chan.QueueRead(backlog);
    w->TimerTimer();
    EXPECT_EQ(w->Timer.timerType(), TickPlan::TimerFor(TickPlan::kCatchUpMs).type)
        << "a backlog is read at once";
    EXPECT_TRUE(w->Timer.isActive());
}

// Closing while the detector reports Calibration: state 0 is queued and the
// window waits for it to be sent, but never longer than 10 s.
TEST_F(MainWindowTest, CloseInCalibrationSendsStateZero) {
    Make();
    Show();
    Fields f;
    f.state = 2;
    Detect(f);
    ASSERT_EQ(w->ActivePage(), PageId::TuneUp);
    clock.AdvanceSeconds(1);
    Feed(Cycle(f)); // the page's own request goes out once the unit is seen again
    const size_t before = chan.writes.size();
    const double start = clock.Now();
    closeWaitStep = [&] {
        // The detector keeps talking; ticks run inside the wait, the clock at
        // the pace of the real one, as the ticks' timer is.
        clock.AdvanceSeconds(0.002);
        chan.QueueRead(Packet(2, f));
        QThread::msleep(2);
    };
    w->close();
    EXPECT_TRUE(w->Closed());
    EXPECT_FALSE(w->Cycle.SendPending);
    EXPECT_LT((clock.Now() - start) * 86400, 10.0);
    ASSERT_GT(chan.writes.size(), before);
    CommandSlot sent;
    std::copy_n(chan.writes.back().begin(), 3, sent.frame);
    EXPECT_EQ(sent.code(), 0u);
    EXPECT_EQ(sent.state(), 0u);
    EXPECT_FALSE(chan.IsOpen());
}

// The close wait in Calibration, on the manual clock with the ticks running:
// it lasts until the state-0 frame has been written whole (a write the port
// refuses is no frame sent), and at most 10 s. A detector that falls silent is
// lost 4 s after its last packet; its command goes with the link, so the wait
// ends then, as nothing can be sent any more.
TEST_F(MainWindowTest, CloseInCalibrationGivesUpAfterTenSeconds) {
    const struct Case {
        const char* name;
        bool talking; // the detector goes on streaming, still in Calibration
        int refused;  // writes the port refuses first; -1: all
        double minWait, maxWait;
        size_t minAttempts, maxAttempts; // writes tried during the wait
        double wallStep = 0;             // the wall clock steps by this much 1 s into the wait
    } cases[] = {
        {"port refuses every write: gives up after 10 s", true, -1, 10.0, 10.011, 10, 1000},
        {"the same with the wall clock set back an hour", true, -1, 10.0, 10.011, 10, 1000, -3600},
        {"the same with the wall clock put forward an hour", true, -1, 10.0, 10.011, 10, 1000,
         3600},
        {"port refuses the first two writes: ends with the third", true, 2, 0.05, 1.0, 3, 3},
        {"detector silent: ends when it is lost", false, 0, 4.0, 4.011, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Fields f;
        f.state = 2;
        Detect(f);
        const size_t before = chan.writes.size();
        chan.refuseWrites = c.refused < 0 ? 1 << 30 : c.refused;
        const double start = clock.Now();
        unsigned next = 0;
        closeWaitStep = [&] {
            clock.AdvanceSeconds(0.01);
            if (next == 100) clock.StepWallSeconds(c.wallStep);
            if (c.talking) chan.QueueRead(Packet(1 + next++ % 7, f));
            w->TimerTimer();
        };
        w->close();
        EXPECT_TRUE(w->Closed());
        const double waited = (clock.Now() - start) * 86400;
        EXPECT_GT(waited, c.minWait);
        EXPECT_LE(waited, c.maxWait);
        const size_t attempts = chan.writes.size() - before;
        EXPECT_GE(attempts, c.minAttempts);
        EXPECT_LE(attempts, c.maxAttempts);
        if (attempts > 0) {
            CommandSlot sent;
            std::copy_n(chan.writes.back().begin(), 3, sent.frame);
            EXPECT_EQ(sent.code(), 0u);
            EXPECT_EQ(sent.state(), 0u);
        }
        EXPECT_FALSE(chan.IsOpen());
        w.reset();
        chan.ClearReads();
        chan.refuseWrites = 0;
        closeWaitStep = nullptr;
    }
}

TEST_F(MainWindowTest, CloseInAnyOtherStateIsImmediate) {
    for (unsigned state : {0u, 1u, 3u}) {
        SCOPED_TRACE(state);
        Make();
        Fields f;
        f.state = state;
        Detect(f);
        clock.AdvanceSeconds(1);
        const size_t before = chan.writes.size();
        waitSteps = 0;
        w->close();
        EXPECT_TRUE(w->Closed());
        EXPECT_EQ(waitSteps, 0);
        EXPECT_EQ(chan.writes.size(), before);
        EXPECT_FALSE(chan.IsOpen());
        w.reset();
        chan.ClearReads();
    }
}
#ifdef Q_OS_UNIX // the signals of a Unix shutdown and terminal

// A signal closes the window as its close does, over a dialog too: the
// state-0 frame goes out within the close wait (here the port refuses the
// first three tries, so the wait spans several steps), and a second signal
// during the wait neither skips nor shortens it.
TEST_F(MainWindowTest, ASignalClosesTheWindowAsItsCloseDoes) {
    const struct Case {
        const char* name;
        int signal;
        bool dialog; // a message box open over the window
        bool again;  // the signal once more during the wait
    } cases[] = {
        {"SIGTERM", SIGTERM, false, false},
        {"SIGHUP over a message box", SIGHUP, true, false},
        {"SIGINT, and again during the wait", SIGINT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Fields f;
        f.state = 2;
        Detect(f);
        // The system's own handling first, as at a program's start (a test run
        // as a background job ignores SIGINT, which is then kept).
        const auto inherited = ::signal(c.signal, SIG_DFL);
        SignalClose closer(w.get());
        ASSERT_TRUE(closer.Installed());
        const size_t before = chan.writes.size();
        chan.refuseWrites = 3;
        unsigned next = 0;
        closeWaitStep = [&] {
            clock.AdvanceSeconds(0.01);
            chan.QueueRead(Packet(1 + next++ % 7, f));
            if (c.again && next == 2) ::raise(c.signal);
            w->TimerTimer();
        };
        bool boxTimedOut = false;
        if (c.dialog) {
            QMessageBox box(QMessageBox::Warning, "Test", "A box over the window", QMessageBox::Ok,
                            w.get());
            QTimer::singleShot(0, &box, [&] { ::raise(c.signal); });
            QTimer::singleShot(5000, &box, [&] {
                boxTimedOut = true;
                box.done(0);
            });
            box.exec();
        } else {
            ::raise(c.signal);
        }
        QDeadlineTimer deadline(5000);
        while (!w->Closed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(boxTimedOut) << "the box stayed open";
        EXPECT_TRUE(w->Closed());
        EXPECT_EQ(chan.writes.size() - before, 4u);
        if (chan.writes.size() > before) {
            CommandSlot sent;
            std::copy_n(chan.writes.back().begin(), 3, sent.frame);
            EXPECT_EQ(sent.code(), 0u);
            EXPECT_EQ(sent.state(), 0u);
        }
        EXPECT_FALSE(chan.IsOpen());
        QCoreApplication::processEvents();
        EXPECT_EQ(closer.Taken(), c.again ? 2 : 1);
        w.reset();
        chan.ClearReads();
        chan.refuseWrites = 0;
        closeWaitStep = nullptr;
        ::signal(c.signal, inherited);
    }
}

// A signal ignored from the start stays ignored: nohup's SIGHUP leaves the
// window open when the terminal closes.
TEST_F(MainWindowTest, ASignalIgnoredFromTheStartStaysIgnored) {
    const auto inherited = ::signal(SIGHUP, SIG_IGN);
    Make();
    {
        SignalClose closer(w.get());
        ::raise(SIGHUP);
        QCoreApplication::processEvents();
        EXPECT_EQ(closer.Taken(), 0);
        EXPECT_FALSE(w->Closed());
    }
    EXPECT_EQ(::signal(SIGHUP, inherited), SIG_IGN) << "given back as it was";
}
#endif

TEST_F(MainWindowTest, TrafficLogOnlyWhenItsFileExists) {
    const QString log = dir.filePath("BelanorTunerEU.log");
    Make();
    Detect(Fields{});
    w.reset();
    EXPECT_FALSE(QFile::exists(log));

    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content\n");
    }
    Make();
    Detect(Fields{});
    w.reset();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString first = QString::fromLocal8Bit(f.readLine()).trimmed();
    const QString rest = QString::fromLocal8Bit(f.readAll());
    EXPECT_FALSE(first.contains("old content"));
    EXPECT_FALSE(rest.contains("old content"));
    const QString date = QLocale::system().toString(
        QDate(1899, 12, 30).addDays(qint64(ManualClock().Now())), QLocale::ShortFormat);
    EXPECT_TRUE(first.endsWith(date + " BelanorTunerEU v" + FileVersionText()))
        << first.toStdString();
    EXPECT_TRUE(rest.contains("Recv: ")) << rest.toStdString();
}

} // namespace
