/*
 * Carries what the poll cycle reports to the panel, the note, the tabs and the pages. The Show
 * methods read the current values from shell_.Poll() when called, so they take no arguments. Most
 * rows pass two filters: PutRow formats a text only when its numbers change, and Put writes it
 * only when the label shows something else. OnDetectorFound and ResetDetectorDisplay mark the
 * start and end of a detector's presence, and between them they turn the action keys on and off.
 */
#include "DetectorDisplay.h"
#include "CalibrationPage.h"
#include "FactoryTables.h"
#include "NoteChoice.h"
#include "OscillogramControls.h"
#include "PageTable.h"
#include "PortController.h"
#include "RangePage.h"
#include "Shell.h"
#include "StatusPanel.h"
#include "StatusTexts.h"
#include <QCoreApplication>
#include <QLabel>

// The shell, panel, pages and port are held by reference and not owned, so they must outlive this
// object.
DetectorDisplay::DetectorDisplay(Shell& shell, StatusPanel& panel, const PageTable& pages,
                                 CalibrationPage& tuneUp, RangePage& range, PortController& port,
                                 std::function<void(bool)> setKeysEnabled,
                                 std::function<void(const QString&)> showError)
    : shell_(shell), panel_(panel), pages_(pages), tuneUp_(tuneUp), range_(range), port_(port),
      setKeysEnabled_(std::move(setKeysEnabled)), showError_(std::move(showError)) {}

// Compares with the label itself rather than with a remembered text, so a label changed by another
// method, such as BlankAver, is put right by the next call.
void DetectorDisplay::Put(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    ++panelWrites_;
}

// The key must hold every number the text depends on; one left out would leave an old text
// standing. Unused places stay 0. Put is called even when the key is unchanged: after a reset has
// blanked the label, the same numbers bring back the kept text without formatting it again.
template <class Make>
void DetectorDisplay::PutRow(QLabel* label, Row& row, std::array<double, 6> key, Make make) {
    if (row.Stale(key)) row.text = make();
    Put(label, row.text);
}

void DetectorDisplay::PutShown(QWidget* widget, bool shown) {
    // isHidden tells the widget's own setting, whereas isVisible would also be false while the
    // window is closed or another page covers it. Unequal values mean that it is already as
    // wanted.
    if (widget->isHidden() != shown) return;
    widget->setVisible(shown);
    ++panelWrites_;
}

// A page without an entry or without a signal function simply ignores the packet.
void DetectorDisplay::ShowSignal() {
    const PageEntry* page = pages_.Find(shell_.ActivePage());
    if (page && page->signal) page->signal();
}

void DetectorDisplay::ShowState() {
    const DetectorValues& v = shell_.Poll().Values;
    // A new palette for every type-2 packet would cost more than the rest of
    // the packet's handling; the name and colours depend on the state alone.
    if (int(v.state()) != shownState_) {
        panel_.ShowState(QCoreApplication::translate("StatusTexts", StateText(v.state())),
                         int(v.state()));
        shownState_ = int(v.state());
        ++panelWrites_;
    }
    if (shell_.ActivePage() == PageId::TuneUp) tuneUp_.AlarmReaction();
    // Every state report: the counter counts a new alarm only, the walk test
    // also follows an alarm's end.
    range_.CountAlarm();
    UpdateNote();
}

void DetectorDisplay::ShowSetupMethod() {
    const DetectorValues& v = shell_.Poll().Values;
    Put(panel_.lRegul, SetupMethodText(v));
    const FactoryTables& tables = shell_.Tables();
    // The table is read only where the method takes the zone's sensitivity.
    const double zoneSens = v.reg() >= 2 ? tables.TableZoneSens(int(v.dist())) : 0;
    // The zone's sensitivity is part of the key because it can change with the distance while reg
    // and senspp stay the same. Below reg 2 it is a constant 0, so a new distance does not cause
    // the text to be made again.
    PutRow(panel_.lSens, sens_, {double(v.reg()), double(v.senspp()), zoneSens},
           [&] { return SensText(v, tables); });
    PutRow(panel_.lDist, dist_, {double(v.dist())}, [&] { return DistText(v); });
}

void DetectorDisplay::ShowSpeedRange() {
    const DetectorValues& v = shell_.Poll().Values;
    PutRow(panel_.lSpeed, speed_, {double(v.vel_min()), double(v.vel_max())},
           [&] { return SpeedText(v); });
}

void DetectorDisplay::ShowAverage() {
    const DetectorValues& v = shell_.Poll().Values;
    const bool calibration = shell_.ActivePage() == PageId::TuneUp;
    // The state enters the key only as "is it 1", so a change between two other states does not
    // make the text again.
    PutRow(panel_.lAver, aver_,
           {double(calibration), double(v.state() == 1), double(v.ref()), double(v.aver()),
            double(v.amplif())},
           [&] { return AverText(v, calibration); });
}

// Leaves the key in aver_ alone; the next ShowAverage restores the text even if its numbers are
// the same.
void DetectorDisplay::BlankAver() {
    Put(panel_.lAver, QLatin1String(NoValue));
}

void DetectorDisplay::ShowIdentity() {
    const DetectorValues& v = shell_.Poll().Values;
    const std::array<double, 6> key{double(v.dev()),    double(v.cs()),  double(v.prog()),
                                    double(v.letter()), double(v.out()), double(v.adr())};
    // Only the key of identity_ is used; the texts made from it are kept together in
    // shownIdentity_, as one set of numbers fills several labels.
    if (identity_.Stale(key)) shownIdentity_ = IdentityOf(v);
    const IdentityTexts& t = shownIdentity_;
    Put(panel_.lModel, t.model);
    Put(panel_.lProg, t.prog);
    Put(panel_.lLetter, t.letter);
    PutShown(panel_.lAddressLabel, t.onBus);
    PutShown(panel_.lAddress, t.onBus);
    Put(panel_.lAddress, t.address);
    range_.ShowIdentityControls();
}

void DetectorDisplay::ShowPowerAndOutput() {
    const DetectorValues& v = shell_.Poll().Values;
    Put(panel_.lOutType, OutputTypeText(v));
    const FactoryTables& tables = shell_.Tables();
    // Keyed by the volts: the factors come from the tables, which may change.
    PutRow(panel_.lPower, power_, {tables.PowerAdcToVolts(int(v.pwr()))},
           [&] { return PowerText(v, tables); });
}

// A page that is not in the table counts as Other. When ChooseNote has nothing to say, the note
// already shown stays.
void DetectorDisplay::UpdateNote() {
    const PageEntry* shown = pages_.Find(shell_.ActivePage());
    const NotePage page = shown ? shown->note : NotePage::Other;
    const DetectorValues& v = shell_.Poll().Values;
    if (const auto m = ChooseNote(page, v.state(), v.dis(), v.reg())) shell_.ShowNote(*m);
}

// An open Calibration page stays open through a lost connection; from other pages the display goes
// to About.
void DetectorDisplay::ResetDetectorDisplay() {
    // The poll cycle has already zeroed Values and dropped StateCmd.
    if (shell_.ActivePage() != PageId::TuneUp) shell_.ActivatePage(PageId::About);
    const QString none = QLatin1String(NoValue);
    for (QLabel* l : {panel_.lModel, panel_.lProg, panel_.lOutType, panel_.lLetter})
        Put(l, none);
    Put(panel_.lAddress, QString());
    // ShowState compares with shownState_, not with the panel, so it must go back to -1 here;
    // otherwise a detector returning in the same state would leave the state blank.
    if (shownState_ != -1) {
        panel_.ShowState(QString(), -1);
        shownState_ = -1;
        ++panelWrites_;
    }
    for (QLabel* l :
         {panel_.lDist, panel_.lAver, panel_.lSens, panel_.lRegul, panel_.lSpeed, panel_.lPower})
        Put(l, none);
    shell_.ShowNote(MsgWaiting);
    shell_.UpdatePageTabs();
    setKeysEnabled_(false);
}

void DetectorDisplay::OnDetectorFound() {
    PollCycle& cycle = shell_.Poll();
    const DetectorValues& v = cycle.Values;
    range_.LoadThresholdLists(shell_.Tables().RangeListsFromTable(OfferedSensCodes(v.cs())));
    if (v.reg() == 3) cycle.RequestRegulation(2);
    shell_.UpdatePageTabs();
    if (v.state() == 2)
        shell_.ActivatePage(PageId::TuneUp);
    else
        UpdateNote();
    setKeysEnabled_(true);
    MoveFocusPastPortList();
}

void DetectorDisplay::MoveFocusPastPortList() {
    // The control after the port list in tab order that can take the focus.
    // A port being typed keeps the focus: leaving the field would open it.
    if (!panel_.cbComPort->Unedited()) return;
    QWidget* list = panel_.cbComPort;
    QWidget* window = list->window();
    QWidget* w = list->nextInFocusChain();
    // The focus chain is a ring, so coming back to the list means that nothing else can take the
    // focus, and it stays where it was. isVisibleTo also accepts controls of a window that is not
    // shown yet, but not those on a hidden page.
    while (w && w != list) {
        // The list's own field is the list.
        if (!list->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window) && w->window() == window) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

void DetectorDisplay::StoreDetectedPort() {
    port_.StoreDetectedPort();
}

void DetectorDisplay::ReopenPort() {
    port_.ReopenPort();
}

void DetectorDisplay::ShowException(const QString& message) {
    showError_(message);
}
