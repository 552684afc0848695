#pragma once
// The Settings page tsRange ("Settings <F3>"): the threshold editor gbRange
// along the top, the alarm counter gbTrv beside it, the oscillogram chRange
// below, and the oscillogram controls gbOscillogram that the window places in its
// left panel. The rules live in RangeEditor, OscillogramModel and
// AlarmCounter; this class owns the widgets and connects them to the Shell.
//
// Entry points, and when the window runs them (all on the window thread):
//   InitOscillogram()       window creation, after the settings file is read:
//                           Y 96/-96, RecalcMaxPointsPerPage, X 0 .. 1.01 MPP
//   tsRangeShow()           the page became the active page
//   tsRangeHide()           the page stopped being the active page
//   UpdateOscillogram()     ShowSignal after a type-1 packet while this page is
//                           active; the access dialog's AccessApplied
//   LoadThresholdLists(l)   start-up, the Properties page's
//                           ThresholdListsChanged, and OnDetectorFound with
//                           Tables().RangeListsFromTable(OfferedSensCodes(cs))
//   SetSelectFilterText(t)  the Properties page's SelectFilterChanged: the
//                           rate RecalcMaxPointsPerPage reads ("10" at start)
//   SetThresholdsMode(m)    the Properties page's ThresholdsModeChanged: how
//                           the oscillogram marks threshold excess
//   ShowIdentityControls()  ShowIdentity after a type-6 packet: cbNewLetter
//                           enabled for dev 0/1, cbNewAddress and lNewAddress
//                           visible for out = 1 or dev = 2
//   CountAlarm()            ShowState after a type-2 packet, on any page (it
//                           counts only while this page is active)
//   btnApplyRangeClick()    actApply (F5) while this page is active, whether
//                           or not the button is enabled
//   actSaveTrvExecute()     F6 on any page (acts only while this page is active)
//   actClearExecute()       F8 while this page is active (acts only while
//                           "Reset <F8>" is enabled)
//   actPlayChangeExecute()  F7, any page
//   actAutoYScaleExecute()  Ctrl+Z, any page
//   sbLeftAxisUpClick()     Ctrl+A    sbLeftAxisDownClick()    Ctrl+S
//   sbBottomAxisSlowClick() Ctrl+Q    sbBottomAxisFastClick()  Ctrl+W
//   btnRecordRange, btnSaveProfile, btnLoadProfile and their status labels
//                           below the oscillogram: the window wires them
//   Controls()              gbOscillogram, to be put into the left panel; the
//                           page shows it in tsRangeShow and hides it in
//                           tsRangeHide (deleted with the page if never placed)
// Esc does nothing on this page; Cancel is reached by its button only.
#include "AlarmCounter.h"
#include "FactoryTables.h"
#include "OscillogramModel.h"
#include "RangeEditor.h"
#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class OscillogramChart;
class OscillogramControls;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class Shell;
class WalkTestPanel;
struct RangeLists;
struct UiPalette;
class QBoxLayout;
class QGridLayout;
class QLayoutItem;

// A drop-down list that knows whether its list is open (the mismatch frame
// stays hidden meanwhile).
class DropList : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool DroppedDown() const { return dropped_; }
    void showPopup() override;
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dropped_ = false;
};

class RangePage : public QWidget {
    Q_OBJECT
public:
    explicit RangePage(Shell& shell, QWidget* parent = nullptr);
    ~RangePage() override;

    void InitOscillogram();
    void tsRangeShow();
    void tsRangeHide();
    void UpdateOscillogram();
    void LoadThresholdLists(const RangeLists& lists);
    void ShowIdentityControls();
    void CountAlarm();
    void SetSelectFilterText(const QString& text) { selectFilterText_ = text; }
    void SetThresholdsMode(int position) { thresholdsMode_ = position; }
    // The PL, LL and HL captions, the mismatch frame, the walk test's
    // results and the chart in another palette.
    void SetPalette(const UiPalette& palette);
    // On a narrow screen (twice the scale on a small one) the editor takes
    // two rows or more, each no wider than `room` (the page's width): the
    // speed, address and Apply/Cancel columns under the first four with the
    // alarm counter beside them, so the page is about half as wide and its
    // buttons stay in view. The record and profile buttons wrap likewise.
    void SetWrapped(bool wrapped, int room = 0);
    bool Wrapped() const { return wrapped_; }

    // gbRange
    void btnApplyRangeClick();
    void btnCancelRangeClick();
    void cbRegulRangeChange();
    void cbDistRangeChange();
    void cbRangeSensChange();

    // gbTrv
    void chbSaveTrvRangeClick();
    void btnClearTrvRangeClick();
    void actSaveTrvExecute();
    void actClearExecute();

    // Oscillogram
    void chbAutoYScaleClick();
    void actAutoYScaleExecute();
    void actPlayChangeExecute();
    void sbLeftAxisUpClick();
    void sbLeftAxisDownClick();
    void sbBottomAxisSlowClick();
    void sbBottomAxisFastClick();
    void RecalcMaxPointsPerPage();

    OscillogramControls* Controls() const { return controls_; }
    // The status labels of the record and profile buttons, each its text whole.
    void SetRecordStatus(const QString& text);
    void SetProfileStatus(const QString& text);
    const OscillogramModel& Oscillogram() const { return osc_; }
    const AlarmCounter& Counter() const { return counter_; }

    // gbRange
    QGroupBox* gbRange = nullptr;
    QComboBox* cbDistRange = nullptr;
    QComboBox* cbRegulRange = nullptr;
    QComboBox* cbRangeSens = nullptr;
    DropList* cbRangePP = nullptr;
    DropList* cbRangeMP = nullptr;
    DropList* cbRangeBP = nullptr;
    QComboBox* cbNewMinSpeed = nullptr;
    QComboBox* cbNewMaxSpeed = nullptr;
    QComboBox* cbNewAddress = nullptr;
    QComboBox* cbNewLetter = nullptr;
    QLabel* lRangeSens = nullptr;
    QLabel* lRangePP = nullptr;
    QLabel* lRangeMP = nullptr;
    QLabel* lRangeBP = nullptr;
    QLabel* lNewAddress = nullptr;
    QLabel* lNewLetter = nullptr;
    QPushButton* btnApplyRange = nullptr;
    QPushButton* btnCancelRange = nullptr;
    QFrame* shWrongThresholds = nullptr;
    // gbTrv
    QGroupBox* gbTrv = nullptr;
    QLabel* lTrvNumberRange = nullptr;
    QCheckBox* chbSaveTrvRange = nullptr;
    QPushButton* btnClearTrvRange = nullptr;
    // the oscillogram
    OscillogramChart* chRange = nullptr;
    // below it: the commissioning record and the profiles
    QPushButton* btnRecordRange = nullptr;
    QPushButton* btnSaveProfile = nullptr;
    QPushButton* btnLoadProfile = nullptr;
    QLabel* lRecordStatus = nullptr;
    QLabel* lProfileStatus = nullptr;
    // between the editor and the chart, hidden until F12
    WalkTestPanel* walkPanel = nullptr;

signals:
    // btnApplyRangeClick is about to queue the editor's commands.
    void ApplyClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The items of cbRegulRange, by method.
    static const QStringList& MethodTexts();
    class Env;
    void FitLists();
    void PlaceThresholdFrame();
    void PaintThresholdFrame(const UiPalette& palette);
    void BuildEditor();
    void BuildCounter();
    QLayout* BuildFileRow();
    void PlaceFileRow();
    void Wrap();
    void Unwrap();
    int EditorRoom() const;
    void PlaceTrvCount();
    void ConnectControls();
    void RenderEditor();
    void RenderCounter();
    void RenderControls();
    void CheckThresholdFrame();
    void Choose(EditorList& list, int index);

    Shell& shell_;
    std::unique_ptr<Env> env_;
    RangeEditor editor_;
    OscillogramModel osc_;
    AlarmCounter counter_;
    QPointer<OscillogramControls> controls_;
    QWidget* thresholdsBox_ = nullptr;
    QString selectFilterText_ = QStringLiteral("10");
    int thresholdsMode_ = DefaultExcessPosition;
    QWidget* sensBox_ = nullptr;
    QGridLayout* editorGrid_ = nullptr;
    // While wrapped: the editor's rows, and where each cell stood unwrapped.
    struct Cell {
        QLayoutItem* item = nullptr;
        int row = 0, column = 0, rows = 1;
    };
    std::vector<QGridLayout*> lines_;
    std::vector<Cell> wrappedCells_;
    int room_ = 0;
    QGridLayout* fileGrid_ = nullptr; // the record and profile buttons
    QBoxLayout* top_ = nullptr;
    bool wrapped_ = false;
};
