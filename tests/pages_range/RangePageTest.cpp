#include "RangePage.h"
#include "Detector.h"
#include "FakeChannel.h"
#include "FakeShell.h"
#include "OscillogramChart.h"
#include "OscillogramControls.h"
#include "PollCyclePeer.h"
#include "TickPlan.h"
#include "WalkTestPanel.h"
#include <QAbstractItemView>
#include <QBackingStore>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The chart as the window paints it, without its child label.
QImage ChartPicture(QWidget* chart) {
    QImage img(chart->size(), QImage::Format_RGB32);
    chart->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// What a shown window holds, in its device pixels: its backing store's image.
QImage Held(QWidget* window) {
    QPaintDevice* device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return QImage();
    QImage held = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    held.setDevicePixelRatio(1);
    return held;
}

class PageTest : public ::testing::Test {
protected:
    ManualClock clock;
    FakeChannel channel;
    FakeShell shell{clock, channel};
    std::unique_ptr<RangePage> page;

    void SetUp() override {
        shell.active = PageId::Range;
        page = std::make_unique<RangePage>(shell);
        page->InitOscillogram();
    }
    void TearDown() override { page.reset(); }
    PollCycle& Poll() { return shell.Poll(); }
    // Recognition as the window does it, then the page shown.
    void Detect(const Det& d) {
        Poll().Values = d.Values();
        PollCyclePeer::SetState(Poll(), EDevWork);
        page->LoadThresholdLists(shell.Tables().RangeListsFromTable(OfferedSensCodes(d.cs)));
        page->ShowIdentityControls();
    }
    void DetectAndShow(const Det& d) {
        Detect(d);
        shell.active = PageId::Range;
        page->tsRangeShow();
    }
    // Every packet a point, from the start as the window sets it, then the
    // detector recognised and the page shown.
    void StreamEveryPacketAndShow(const Det& d) {
        page->SetSelectFilterText("200");
        page->InitOscillogram();
        DetectAndShow(d);
    }
    // An operator's choice in a list (the program's own selections emit no `activated`).
    static void Choose(QComboBox* cb, int i) {
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    // The detector confirmed everything queued so far.
    void Confirm() {
        for (CommandSlot* s : {&Poll().StateCmd, &Poll().SensCmd, &Poll().RangeCmd})
            s->pending = s->awaiting = false;
        Poll().SendPending = false;
    }
    void Point() {
        clock.AdvanceSeconds(1);
        page->UpdateOscillogram();
    }
    bool FrameShown() const { return !page->shWrongThresholds->isHidden(); }
};

TEST_F(PageTest, ProgramSelectionsRunNoChoiceHandlers) {
    Det d;
    d.reg = 0;
    d.senspp = d.sensmp = d.sensbp = 4;
    DetectAndShow(d);
    EXPECT_FALSE(page->btnApplyRange->isEnabled());
    EXPECT_FALSE(page->btnCancelRange->isEnabled());
    EXPECT_EQ(page->cbRangePP->currentIndex(), 4);

    // A refill and a reload set selections without enabling anything.
    page->LoadThresholdLists(shell.Tables().RangeListsFromTable(32));
    page->btnCancelRangeClick();
    EXPECT_FALSE(page->btnApplyRange->isEnabled());

    Choose(page->cbNewMaxSpeed, 2);
    EXPECT_TRUE(page->btnApplyRange->isEnabled());
    EXPECT_TRUE(page->btnCancelRange->isEnabled());
    page->btnCancelRange->click(); // discards the speed edit too
    EXPECT_FALSE(page->btnApplyRange->isEnabled());
    EXPECT_EQ(page->cbNewMaxSpeed->currentIndex(), 0);
    Confirm();
    page->btnApplyRangeClick();
    EXPECT_FALSE(Poll().RangeCmd.pending);
}

TEST_F(PageTest, ListsFollowTheDetector) {
    struct Row {
        unsigned cs, dev;
        int methods, sensItems, codes, zones;
        QString lastZone;
    };
    const Row rows[] = {
        {1, 0, 4, 33, 32, 30, "300"}, {0, 3, 3, 20, 19, 5, "50"}, {1, 6, 4, 33, 32, 20, "200"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dev);
        Det d;
        d.cs = r.cs;
        d.dev = r.dev;
        DetectAndShow(d);
        EXPECT_EQ(page->cbRegulRange->count(), r.methods);
        EXPECT_EQ(page->cbRegulRange->itemText(r.methods - 1),
                  r.methods == 4 ? "Special 2-HL" : "Special 1-PL,LL,HL");
        EXPECT_EQ(page->cbRangeSens->count(), r.sensItems);
        EXPECT_EQ(page->cbRangeSens->itemText(r.sensItems - 1), "---");
        EXPECT_EQ(page->cbRangeSens->itemText(1), "98");
        EXPECT_EQ(page->cbRangePP->count(), r.codes);
        EXPECT_EQ(page->cbRangePP->itemText(1), "13"); // 12.5 rounds away from zero
        EXPECT_EQ(page->cbRangeBP->itemText(9), "38"); // 37.5
        EXPECT_EQ(page->cbDistRange->count(), r.zones);
        EXPECT_EQ(page->cbDistRange->itemText(0), "10");
        EXPECT_EQ(page->cbDistRange->itemText(r.zones - 1), r.lastZone);
    }
}

TEST_F(PageTest, MethodStatesReachTheWidgets) {
    Det d;
    d.reg = 0;
    DetectAndShow(d);
    EXPECT_TRUE(page->cbRangePP->isHidden());
    EXPECT_TRUE(page->lRangePP->isHidden());
    EXPECT_TRUE(page->lRangeBP->isHidden());
    EXPECT_FALSE(page->cbRangeSens->isHidden());
    EXPECT_TRUE(page->cbRangeSens->isEnabled());
    EXPECT_FALSE(page->cbDistRange->isEnabled());

    Choose(page->cbRegulRange, RangeEditor::MethodSpecial2);
    EXPECT_TRUE(page->cbRangeSens->isHidden());
    EXPECT_TRUE(page->lRangeSens->isHidden());
    EXPECT_TRUE(page->cbRangePP->isHidden());
    EXPECT_FALSE(page->cbRangeBP->isHidden());
    EXPECT_FALSE(page->lRangeBP->isHidden());
    EXPECT_TRUE(page->cbRangeBP->isEnabled());
    EXPECT_TRUE(page->btnApplyRange->isEnabled());

    Choose(page->cbRegulRange, RangeEditor::MethodAuto);
    EXPECT_TRUE(page->cbDistRange->isEnabled());
    EXPECT_FALSE(page->cbRangePP->isHidden());
    EXPECT_FALSE(page->cbRangePP->isEnabled());
}

TEST_F(PageTest, ApplyQueuesWhatDiffers) {
    Det d;
    d.reg = 0;
    d.dist = 12;
    d.senspp = d.sensmp = d.sensbp = 4;
    DetectAndShow(d);
    Confirm();

    Choose(page->cbRangeSens, 7);
    EXPECT_EQ(page->cbRangePP->currentIndex(), 7);
    EXPECT_EQ(page->cbRangeMP->currentIndex(), 7);
    EXPECT_EQ(page->cbRangeBP->currentIndex(), 7);
    page->btnApplyRange->click();

    EXPECT_FALSE(Poll().RangeCmd.pending);
    ASSERT_TRUE(Poll().StateCmd.pending && Poll().StateCmd.awaiting);
    EXPECT_EQ(Poll().StateCmd.senspp(), 7u);
    EXPECT_EQ(Poll().StateCmd.state(), 0u);
    EXPECT_EQ(Poll().StateCmd.adr(), 1u);
    ASSERT_TRUE(Poll().SensCmd.pending);
    EXPECT_EQ(Poll().SensCmd.sensmp(), 7u);
    EXPECT_EQ(Poll().SensCmd.sensbp(), 7u);
    EXPECT_FALSE(page->btnApplyRange->isEnabled());
    EXPECT_EQ(page->cbRangePP->currentIndex(), 7); // Apply does not reload

    // The detector takes them.
    Confirm();
    d.senspp = d.sensmp = d.sensbp = 7;
    Poll().Values = d.Values();
    Choose(page->cbRegulRange, RangeEditor::MethodAuto); // zone table: 110 m -> code 7
    page->btnApplyRange->click();
    ASSERT_TRUE(Poll().RangeCmd.pending);
    EXPECT_EQ(Poll().RangeCmd.reg(), 2u);
    EXPECT_EQ(Poll().RangeCmd.dist(), 12u);
    EXPECT_FALSE(Poll().StateCmd.pending);
    EXPECT_FALSE(Poll().SensCmd.pending);
}

// Apply sets the automatic Y range from the codes the detector still reports;
// once it confirms the new ones, the range follows them, so the marks at the
// new thresholds lie on the chart.
TEST_F(PageTest, AutoYRangeFollowsTheConfirmedThresholds) {
    Det d;
    d.reg = 2;
    d.dist = 31; // 300 m: zone-table code 3
    d.senspp = d.sensmp = d.sensbp = 3;
    DetectAndShow(d);
    Confirm();
    Choose(page->cbDistRange, 0); // 10 m: code 15
    page->btnApplyRange->click();
    ASSERT_TRUE(Poll().StateCmd.pending && Poll().SensCmd.pending);

    Point(); // still the old codes
    Confirm();
    d.dist = 2;
    d.senspp = d.sensmp = d.sensbp = 15;
    Poll().Values = d.Values();
    Point();
    Point();

    const OscillogramModel& osc = page->Oscillogram();
    // With the default tables: PL 34.375, HL 46.875 at code 15.
    EXPECT_EQ(osc.OscYMax, 38);
    EXPECT_EQ(osc.OscYMin, -52);
    int marks = 0;
    for (int s = OscillogramModel::SerPP; s <= OscillogramModel::SerBPMin; ++s)
        for (const OscPoint& p : osc.Data(s)) {
            ++marks;
            EXPECT_GE(p.y, osc.OscYMin) << "series " << s << " at " << p.x;
            EXPECT_LE(p.y, osc.OscYMax) << "series " << s << " at " << p.x;
        }
    EXPECT_EQ(marks, 3 * 3);

    // Off, the range stays where the operator left it.
    page->actAutoYScaleExecute();
    page->sbLeftAxisDownClick();
    d.senspp = d.sensmp = d.sensbp = 3;
    Poll().Values = d.Values();
    Point();
    EXPECT_EQ(osc.OscYMax, 19);
    EXPECT_EQ(osc.OscYMin, -26);
}

// Apply runs the automatic Y range at once: choosing Special 2 puts the top
// of the range at a quarter of HL, before anything is confirmed.
TEST_F(PageTest, ApplyOfSpecial2SetsTheYRangeAtOnce) {
    Det d;
    d.reg = 0;
    d.senspp = d.sensmp = d.sensbp = 10; // default tables: PL 26.5625, HL 39.0625
    DetectAndShow(d);
    Confirm();
    const OscillogramModel& osc = page->Oscillogram();
    ASSERT_EQ(osc.OscYMax, 30); // trunc(26.5625 * 1.1 + 1)
    Choose(page->cbRegulRange, RangeEditor::MethodSpecial2);
    Choose(page->cbRangeBP, 12);
    page->btnApplyRange->click();
    ASSERT_TRUE(Poll().RangeCmd.pending);
    EXPECT_EQ(osc.OscYMax, 10);  // trunc(39.0625 * 0.25 + 1), from the reported HL code
    EXPECT_EQ(osc.OscYMin, -43); // trunc(-39.0625 * 1.1 - 1)
}

TEST_F(PageTest, F5AppliesWhetherOrNotTheButtonIsEnabled) {
    Det d;
    d.reg = 2;
    d.dist = 31; // the lists show code 3
    d.senspp = d.sensmp = d.sensbp = 10;
    DetectAndShow(d);
    Confirm();
    ASSERT_FALSE(page->btnApplyRange->isEnabled());
    page->btnApplyRangeClick();
    EXPECT_TRUE(Poll().StateCmd.pending);
    EXPECT_EQ(Poll().StateCmd.senspp(), 3u);
    EXPECT_TRUE(Poll().SensCmd.pending);
}

TEST_F(PageTest, ShowingThePageRepairsABadBusAddress) {
    for (unsigned adr : {0u, 13u, 15u}) {
        SCOPED_TRACE(adr);
        Confirm();
        Det d;
        d.dev = 2;
        d.adr = adr;
        DetectAndShow(d);
        EXPECT_FALSE(page->cbNewAddress->isHidden());
        EXPECT_EQ(page->cbNewAddress->currentText(), "2");
        ASSERT_TRUE(Poll().StateCmd.pending);
        EXPECT_EQ(Poll().StateCmd.adr(), 2u);
        EXPECT_EQ(Poll().StateCmd.state(), 0u);
        EXPECT_FALSE(page->btnApplyRange->isEnabled());
    }
}

TEST_F(PageTest, ShowingThePageAsksForNormalWork) {
    Det d;
    d.adr = 5;
    d.senspp = 3;
    DetectAndShow(d);
    ASSERT_TRUE(Poll().StateCmd.pending);
    EXPECT_EQ(Poll().StateCmd.state(), 0u);
    EXPECT_EQ(Poll().StateCmd.adr(), 5u);
    EXPECT_EQ(Poll().StateCmd.senspp(), 3u);
    EXPECT_DOUBLE_EQ(shell.OscPointTime(), clock.Now()); // restarted, then not yet due
}

TEST_F(PageTest, IdentityDrivesLetterAndAddressControls) {
    struct Row {
        unsigned dev, out;
        bool address, letter;
    };
    const Row rows[] = {
        {2, 0, true, false}, {0, 2, false, true}, {1, 1, true, true}, {5, 0, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dev << " " << r.out);
        Det d;
        d.dev = r.dev;
        d.out = r.out;
        Detect(d);
        EXPECT_EQ(!page->cbNewAddress->isHidden(), r.address);
        EXPECT_EQ(!page->lNewAddress->isHidden(), r.address);
        EXPECT_EQ(page->cbNewLetter->isEnabled(), r.letter);
        EXPECT_EQ(page->lNewLetter->isEnabled(), r.letter);
        EXPECT_TRUE(page->cbNewLetter->isHidden());
    }
}

TEST_F(PageTest, MismatchFrameFollowsTheDetectorAndTheOperator) {
    Det d;
    d.reg = 1;
    d.senspp = 3;
    d.sensmp = 4;
    d.sensbp = 5;
    DetectAndShow(d);
    Point();
    EXPECT_FALSE(FrameShown()); // the state request still awaits confirmation
    Confirm();
    Point();
    EXPECT_FALSE(FrameShown()); // lists equal the report

    // The detector works with other thresholds; telemetry never reloads the lists.
    d.sensbp = 9;
    Poll().Values = d.Values();
    Point();
    EXPECT_TRUE(FrameShown());

    page->cbRangeBP->showPopup();
    Point();
    EXPECT_FALSE(FrameShown());
    page->cbRangeBP->hidePopup();
    Point();
    EXPECT_TRUE(FrameShown());
    // A popup closed as a window goes past hidePopup.
    page->cbRangePP->showPopup();
    Point();
    EXPECT_FALSE(FrameShown());
    page->cbRangePP->view()->window()->close();
    Point();
    EXPECT_TRUE(FrameShown());

    Poll().SensCmd.awaiting = true;
    Point();
    EXPECT_FALSE(FrameShown());
    Poll().SensCmd.awaiting = false;
    Poll().RangeCmd.awaiting = true; // does not explain a threshold difference
    Point();
    EXPECT_TRUE(FrameShown());

    Choose(page->cbNewMinSpeed, 1); // an edit in progress
    Point();
    EXPECT_FALSE(FrameShown());
    page->btnCancelRange->click(); // reload: the lists equal the report again
    Point();
    EXPECT_FALSE(FrameShown());
}

TEST_F(PageTest, MismatchFrameIsNotEvaluatedDuringAnAlarmOrPause) {
    Det d;
    d.reg = 1;
    d.senspp = 3;
    DetectAndShow(d);
    Confirm();
    d.senspp = 8;
    d.state = 1;
    Poll().Values = d.Values();
    Point();
    EXPECT_FALSE(FrameShown());
    d.state = 0;
    Poll().Values = d.Values();
    page->actPlayChangeExecute();
    page->actPlayChangeExecute(); // Pause
    Point();
    EXPECT_FALSE(FrameShown());
    page->actPlayChangeExecute(); // Show
    Point();
    EXPECT_TRUE(FrameShown());
}

TEST_F(PageTest, AlarmCounterKeysAndPages) {
    Det d;
    DetectAndShow(d);
    EXPECT_FALSE(page->gbTrv->isHidden());
    EXPECT_EQ(page->lTrvNumberRange->text(), "0");
    EXPECT_FALSE(page->lTrvNumberRange->isEnabled());
    EXPECT_FALSE(page->btnClearTrvRange->isEnabled());

    auto alarm = [&](unsigned prev, unsigned state) {
        d.prev_state = prev;
        d.state = state;
        Poll().Values = d.Values();
        page->CountAlarm();
    };
    alarm(0, 1);
    EXPECT_EQ(page->lTrvNumberRange->text(), "0"); // counting is off

    page->actClearExecute(); // F8 with the button disabled
    for (PageId other : {PageId::TuneUp, PageId::About}) {
        shell.active = other;
        page->actSaveTrvExecute(); // F6 elsewhere does nothing
        EXPECT_FALSE(page->chbSaveTrvRange->isChecked());
    }
    shell.active = PageId::Range;
    page->actSaveTrvExecute();
    EXPECT_TRUE(page->chbSaveTrvRange->isChecked());
    EXPECT_TRUE(page->lTrvNumberRange->isEnabled());
    EXPECT_TRUE(page->btnClearTrvRange->isEnabled());

    for (unsigned s : {0u, 1u, 1u, 0u, 1u, 0u, 2u, 1u})
        alarm(d.state, s);
    EXPECT_EQ(page->lTrvNumberRange->text(), "3");

    // A visit to another page: its alarms do not count, the count stays.
    page->tsRangeHide();
    shell.active = PageId::TuneUp;
    EXPECT_TRUE(page->gbTrv->isHidden());
    alarm(0, 0);
    alarm(0, 1);
    shell.active = PageId::Range;
    page->tsRangeShow();
    alarm(1, 1);
    alarm(1, 0);
    EXPECT_EQ(page->lTrvNumberRange->text(), "3");

    page->actClearExecute();
    EXPECT_EQ(page->lTrvNumberRange->text(), "0");
    EXPECT_TRUE(page->chbSaveTrvRange->isChecked());
    alarm(0, 1);
    EXPECT_EQ(page->lTrvNumberRange->text(), "1");

    page->chbSaveTrvRange->click(); // the operator unchecks
    EXPECT_EQ(page->lTrvNumberRange->text(), "0");
    EXPECT_FALSE(page->lTrvNumberRange->isEnabled());
}

TEST_F(PageTest, OscillogramControlsFollowTheModel) {
    Det d;
    DetectAndShow(d);
    OscillogramControls* c = page->Controls();
    EXPECT_FALSE(c->isHidden());
    EXPECT_TRUE(c->sbOscPlay->isChecked());
    EXPECT_TRUE(c->chbAutoYScale->isChecked());

    page->actPlayChangeExecute();
    EXPECT_TRUE(c->sbOscAlarm->isChecked());
    page->actPlayChangeExecute();
    EXPECT_TRUE(c->sbOscPause->isChecked());
    c->sbOscPlay->click();
    EXPECT_EQ(page->Oscillogram().Mode, OscMode::Show);

    // Show until alarm presses Pause on the first alarm point.
    c->sbOscAlarm->click();
    d.state = 1;
    Poll().Values = d.Values();
    Point();
    EXPECT_TRUE(c->sbOscPause->isChecked());

    page->actAutoYScaleExecute();
    EXPECT_FALSE(c->chbAutoYScale->isChecked());
    c->chbAutoYScale->click(); // the operator checks it again: the range is recomputed
    EXPECT_EQ(page->Oscillogram().OscYMax, 13);

    for (int i = 0; i < 10 && c->sbLeftAxisUp->isEnabled(); ++i)
        c->sbLeftAxisUp->click();
    EXPECT_EQ(page->Oscillogram().OscYMax, 400); // 26, 52, 104, 208, 400
    EXPECT_FALSE(c->sbLeftAxisUp->isEnabled());
    for (int i = 0; i < 3; ++i)
        page->sbBottomAxisSlowClick();
    EXPECT_EQ(page->Oscillogram().OscSeconds, 128);
    EXPECT_FALSE(c->sbBottomAxisSlow->isEnabled());
    page->tsRangeHide();
    EXPECT_TRUE(c->isHidden());
}

TEST_F(PageTest, FramesAreCoalescedAndDrawnLater) {
    Det d;
    DetectAndShow(d);
    page->chRange->DrawFrame();
    const int before = page->chRange->FramesDrawn();
    for (int i = 0; i < 200; ++i) {
        d.sig = 400 + unsigned(i);
        Poll().Values = d.Values();
        Point();
    }
    // No frame inside the packets: the chart still shows the old state.
    EXPECT_EQ(page->chRange->FramesDrawn(), before);
    EXPECT_TRUE(page->chRange->FramePending());
    QElapsedTimer t;
    t.start();
    while (page->chRange->FramePending() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(page->chRange->FramesDrawn(), before + 1);
    QCPGraph* trace = page->chRange->Graph(OscillogramModel::SerSignal);
    ASSERT_GT(trace->dataCount(), 0);
    EXPECT_EQ(trace->data()->at(trace->dataCount() - 1)->key,
              page->Oscillogram().OscPointCount - 1);
}

// A chart draws about 25 frames a second for as long as the program runs:
// what it keeps per frame must not grow with them. Frame times are kept only
// while a benchmark asks for them, and dropped when it stops.
TEST_F(PageTest, FramesLeaveNothingBehindUnlessTimed) {
    Det d;
    StreamEveryPacketAndShow(d);
    OscillogramChart* ch = page->chRange;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            d.sig = 400 + unsigned(i % 50);
            Poll().Values = d.Values();
            Point();
            ch->DrawFrame();
        }
        ch->repaint(); // paints the last one
    };
    frames(500);
    EXPECT_TRUE(ch->FrameTimes().empty());
    ch->TimeFrames(true);
    frames(20);
    EXPECT_GE(ch->FrameTimes().size(), 19u);
    EXPECT_LE(ch->FrameTimes().size(), 20u);
    ch->TimeFrames(false);
    EXPECT_TRUE(ch->FrameTimes().empty());
    frames(20);
    EXPECT_TRUE(ch->FrameTimes().empty());
}

// Frames follow the picture, not the clock: the trace alone costs one frame
// per pixel column it reaches (per two on a chart twice as wide), also once
// the window follows it; the 117 alarm points of a second one frame (their
// one bar); a mark that grows or shrinks
// and an axis change one each, at once. The timer is played by hand: a frame
// is drawn whenever one is due.
TEST_F(PageTest, FramesAreDueWhenThePictureChanges) {
    for (int width : {OscillogramChart::DesignWidth, 2 * OscillogramChart::DesignWidth}) {
        for (int slower : {0, 3}) { // 16 s and 128 s
            SCOPED_TRACE(testing::Message() << width << " px, " << (16 << slower) << " s");
            SetUp();
            Det d;
            StreamEveryPacketAndShow(d);
            OscillogramChart* ch = page->chRange;
            ch->resize(width, OscillogramChart::DesignHeight);
            for (int i = 0; i < slower; ++i)
                page->sbBottomAxisSlowClick();
            ch->DrawFrame();
            const OscillogramModel& m = page->Oscillogram();
            const double unit = (m.XMax - m.XMin) / ch->axisRect()->width();
            int frames = 0;
            auto step = [&](unsigned sig, unsigned state) {
                d.sig = sig;
                d.state = state;
                Poll().Values = d.Values();
                clock.AdvanceSeconds(1 / 117.0);
                page->UpdateOscillogram();
            };
            auto stream = [&](int points, unsigned state) {
                for (int i = 0; i < points; ++i) {
                    step(505 + unsigned(i * 7 % 15), state); // noise well inside the marks
                    if (ch->FrameDue()) {
                        ++frames;
                        ch->DrawFrame();
                    }
                }
            };
            // Two windows: filling, then following the trace.
            const int points = 2 * m.MaxPointsPerPage;
            const int x0 = m.OscPointCount;
            stream(points, 0);
            const double columns = std::floor((x0 + points - 1) / unit) - std::floor(x0 / unit);
            // A chart twice as wide moves by two columns a frame.
            const int perFrame = width / OscillogramChart::DesignWidth;
            EXPECT_NEAR(frames, columns / perFrame, 2) << points << " points";
            EXPECT_FALSE(ch->FrameDue());
            // The drawn window is the model's, placed on whole columns.
            EXPECT_NEAR(ch->xAxis->range().lower, m.XMin, (perFrame + 1) * unit);
            EXPECT_NEAR(ch->xAxis->range().size(), m.XMax - m.XMin, 1e-3); // on a binary grid

            frames = 0;
            stream(117, 1);
            EXPECT_EQ(frames, 1) << "a second of alarm";
            EXPECT_EQ(m.Data(OscillogramModel::SerAlarm).size(), 1u) << "one bar";

            // Within one column: the plain PL mark becomes an excess mark and back.
            stream(1, 0);
            ASSERT_FALSE(ch->FrameDue());
            if (unit > 3) { // a column holds several points
                // To a point that is not its column's first and has two more
                // of its column after it (the column alone asks no frame).
                auto inner = [&] {
                    const int c = m.OscPointCount;
                    return std::floor((c - 1) / unit) == std::floor((c + 2) / unit);
                };
                for (int i = 0; i < 100 && !inner(); ++i)
                    stream(1, 0);
                ASSERT_TRUE(inner());
                // The detector reports PL exceeded for one point: the value
                // stays inside the axes.
                const auto view = m.ViewRevision;
                d.pp = 1;
                step(512, 0);
                d.pp = 0;
                ASSERT_EQ(m.ViewRevision, view);
                EXPECT_TRUE(ch->FrameDue()) << "mark grew";
                ch->DrawFrame();
                step(512, 0);
                EXPECT_TRUE(ch->FrameDue()) << "mark shrank";
                ch->DrawFrame();
                step(512, 0);
                // The newest column grows: drawn with the next one, or later.
                EXPECT_FALSE(ch->FrameDue());
                EXPECT_TRUE(ch->FramePending());
            }
            ch->DrawFrame();
            page->sbLeftAxisUpClick();
            EXPECT_TRUE(ch->FrameDue()) << "Y range";
            ch->DrawFrame();
            ASSERT_FALSE(ch->FrameDue());
            QResizeEvent resized(QSize(width - 50, OscillogramChart::DesignHeight), ch->size());
            QCoreApplication::sendEvent(ch, &resized);
            EXPECT_TRUE(ch->FrameDue()) << "resized";
            TearDown();
        }
    }
    SetUp();
}

// Frames keep a pace by what they bring: one that only moves the trace comes
// ScrollIntervalMs after the last frame, one with a mark's new size, a new bar
// or an axis FrameIntervalMs after it, and replaces a later one on its way;
// long after the last frame one comes at once. The chart's clock is played
// by hand; no timer fires.
TEST_F(PageTest, FramesKeepThePaceOfWhatTheyBring) {
    Det d;
    StreamEveryPacketAndShow(d);
    OscillogramChart* ch = page->chRange;
    qint64 ms = 1000;
    ch->FrameClock = [&ms] { return ms; };
    auto point = [&](unsigned pp, unsigned state = 0) {
        d.sig = 505;
        d.pp = pp;
        d.state = state;
        Poll().Values = d.Values();
        clock.AdvanceSeconds(1 / 117.0);
        page->UpdateOscillogram();
    };
    // When a frame asked for at `now`, `after` the last one, comes.
    auto at = [&](qint64 last, qint64 after) {
        return ms + TickPlan::TimerFor(int(std::max<qint64>(0, last + after - ms))).ms;
    };
    point(0);
    ch->DrawFrame();
    qint64 last = ms;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool reads;
    } steps[] = {
        {"the trace", [&] { point(0); }, false},
        {"a mark grows", [&] { point(1); }, true},
        {"an alarm's bar", [&] { point(0, 1); }, true},
        {"the Y axis", [&] { page->sbLeftAxisUpClick(); }, true},
        {"the time window", [&] { page->sbBottomAxisSlowClick(); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The trace moves on to a new column: a frame at the scroll's pace.
        ms += 5;
        for (int i = 0; i < 50 && ch->NextFrameAt() < 0; ++i)
            point(0);
        ASSERT_FALSE(ch->FrameReads());
        EXPECT_EQ(ch->NextFrameAt(), at(last, OscillogramChart::ScrollIntervalMs));
        ms += 10;
        s.change();
        EXPECT_EQ(ch->FrameReads(), s.reads);
        EXPECT_EQ(ch->NextFrameAt(), s.reads
                                         ? at(last, OscillogramChart::FrameIntervalMs)
                                         : at(last - 15, OscillogramChart::ScrollIntervalMs + 15));
        ms += 40;
        ch->DrawFrame();
        EXPECT_EQ(ch->NextFrameAt(), -1);
        point(0); // the mark back to its plain size
        ch->DrawFrame();
        last = ms;
    }
    // A second after the last frame the trace's next column is drawn at once.
    ms += 1000;
    for (int i = 0; i < 50 && ch->NextFrameAt() < 0; ++i)
        point(0);
    EXPECT_EQ(ch->NextFrameAt(), ms);
}

// A frame is drawn with the layout it shows: the X grid placed for the frame's
// own X range, the columns counted on the axis rect's width also in the frame
// where the Y labels widen or narrow, so the plot's own layout pass run again
// changes nothing; and what the window paints is what the plot draws of
// itself (its picture for export). The chart alone, without the period label.
TEST_F(PageTest, FramesAreLaidOutForWhatTheyShow) {
    Det d;
    StreamEveryPacketAndShow(d);
    OscillogramChart* ch = page->chRange;
    const OscillogramModel& m = page->Oscillogram();
    // A window font like the program's (condensed where the design's face is
    // missing): the plot's labels keep their own on the window too.
    QFont condensed;
    condensed.setPixelSize(11);
    condensed.setStretch(QFont::Condensed);
    ch->window()->setFont(condensed);
    auto picture = [ch] { return ChartPicture(ch); };
    // Draws a frame; true when a second layout leaves it as it was.
    auto laidOut = [&](bool comparePictures) {
        ch->DrawFrame();
        const QRect rect = ch->axisRect()->rect();
        const QVector<double> ticks = ch->xAxis->tickVector();
        const QImage drawn = comparePictures ? picture() : QImage();
        const double columns = ch->xAxis->range().lower * rect.width() / ch->xAxis->range().size();
        ch->replot(); // the plot's own pass: layout, then drawing
        return rect == ch->axisRect()->rect() && ticks == ch->xAxis->tickVector() &&
               std::abs(columns - std::round(columns)) < 1e-6 &&
               (!comparePictures ||
                (drawn == picture() &&
                 drawn == ch->toPixmap().toImage().convertToFormat(QImage::Format_RGB32)));
    };
    picture(); // the page's layout sizes the chart when it is first drawn
    // A window and a half: the X grid moves with the trace once it follows.
    int frames = 0, stale = 0;
    for (int i = 0; i < m.MaxPointsPerPage * 3 / 2; ++i) {
        d.sig = 505 + unsigned(i * 7 % 15);
        Poll().Values = d.Values();
        clock.AdvanceSeconds(1 / 117.0);
        page->UpdateOscillogram();
        if (ch->FrameDue()) {
            ++frames;
            stale += laidOut(false) ? 0 : 1;
        }
    }
    EXPECT_GT(frames, 300);
    EXPECT_EQ(stale, 0) << "frames laid out for another X range";
    const int narrow = ch->axisRect()->width();
    while (m.LeftAxisUpEnabled) // to 400: 3-digit labels
        page->sbLeftAxisUpClick();
    EXPECT_TRUE(laidOut(true)) << "Y labels widened";
    ASSERT_LT(ch->axisRect()->width(), narrow);
    while (m.LeftAxisDownEnabled)
        page->sbLeftAxisDownClick();
    EXPECT_TRUE(laidOut(true)) << "Y labels narrowed";
    ASSERT_EQ(ch->axisRect()->width(), narrow);
}

// lPeriod keeps its laid-out text between frames: it still paints what a
// plain label with its text, font and size does, after each change of them.
TEST_F(PageTest, PeriodLabelPaintsItsCurrentText) {
    Det d;
    DetectAndShow(d);
    OscillogramChart* ch = page->chRange;
    QLabel* shown = ch->lPeriod;
    QLabel plain(ch);
    plain.hide();
    plain.setAlignment(shown->alignment());
    plain.setAttribute(Qt::WA_TranslucentBackground);
    auto painted = [](QLabel* l) {
        QImage img(l->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        l->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        return img;
    };
    auto same = [&] {
        ch->DrawFrame();
        plain.setText(shown->text());
        plain.setFont(shown->font());
        plain.resize(shown->size());
        return painted(shown) == painted(&plain);
    };
    EXPECT_TRUE(same()) << shown->text().toStdString();
    EXPECT_EQ(shown->text(), QStringLiteral("16 s"));
    page->sbBottomAxisSlowClick();
    EXPECT_TRUE(same()) << shown->text().toStdString();
    EXPECT_EQ(shown->text(), QStringLiteral("32 s")) << "the label follows the period";
    QFont bigger = shown->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    shown->setFont(bigger);
    EXPECT_TRUE(same()) << "font";
    shown->resize(shown->width() + 30, shown->height() + 6);
    EXPECT_TRUE(same()) << "size";
    QImage blank(shown->size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_NE(painted(shown), blank) << "nothing painted";
}

// Each mark is a solid block of (2 HorizSize + 1) x (2 VertSize + 1) pixels
// around its point as the axes map it, rounded; the pixels just above and
// below are not the block's colour. The walk brings excess marks of every
// size.
TEST_F(PageTest, MarksAreBlocksWhereTheAxesPutThem) {
    Det d;
    StreamEveryPacketAndShow(d);
    OscillogramChart* ch = page->chRange;
    const OscillogramModel& m = page->Oscillogram();
    ChartPicture(ch); // the page's layout sizes the chart when it is first drawn
    for (int i = 0; i < 600; ++i) {
        const bool walk = i > 200 && i < 400;
        d.sig = 512 + unsigned(int((walk ? 150 : 5) * std::sin(i * 0.3)));
        d.pp = walk && i % 5 == 0;
        d.mp = walk && i % 7 == 0;
        d.bp = walk && i % 11 == 0;
        Poll().Values = d.Values();
        clock.AdvanceSeconds(1 / 117.0);
        page->UpdateOscillogram();
    }
    ch->DrawFrame();
    const QImage img = ChartPicture(ch);
    // Every series' blocks as the axes place them.
    std::vector<std::pair<int, QRect>> expected;
    for (int s = OscillogramModel::SerPP; s <= OscillogramModel::SerBPMin; ++s) {
        QCPGraph* g = ch->Graph(s);
        const int w = 2 * m.HorizSize + 1, h = 2 * OscillogramModel::VertSize(s) + 1;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            const double x = g->keyAxis()->coordToPixel(it->key);
            const double y = g->valueAxis()->coordToPixel(it->value);
            expected.push_back({s, QRect(qRound(x - w * 0.5), qRound(y - h * 0.5), w, h)});
        }
    }
    // Those clear of the frame, the Y ticks (drawn over the plot) and other
    // series' blocks (the rows above and below included) are solid, and
    // bounded above and below.
    const QRect inside = ch->axisRect()->rect().adjusted(ch->yAxis->tickLengthIn() + 2, 2, -2, -2);
    int blocks = 0;
    for (const auto& [s, b] : expected) {
        const QRect around = b.adjusted(0, -1, 0, 1);
        if (!inside.contains(around)) continue;
        bool clear = true;
        for (const auto& [t, o] : expected)
            clear = clear && (t == s || !o.intersects(around));
        if (!clear) continue;
        SCOPED_TRACE(testing::Message()
                     << "series " << s << ", block at " << b.x() << "," << b.y());
        const QRgb colour = img.pixel(b.center());
        bool solid = colour != qRgb(255, 255, 255);
        for (int py = b.top(); py <= b.bottom(); ++py)
            for (int px = b.left(); px <= b.right(); ++px)
                solid = solid && img.pixel(px, py) == colour;
        EXPECT_TRUE(solid);
        EXPECT_NE(img.pixel(b.center().x(), b.top() - 1), colour);
        EXPECT_NE(img.pixel(b.center().x(), b.bottom() + 1), colour);
        ++blocks;
    }
    EXPECT_GT(blocks, 50);
}

TEST_F(PageTest, ChartDrawsAboutOnePointPerPixelColumn) {
    page->SetSelectFilterText("200");
    Det d;
    d.reg = 1;
    DetectAndShow(d);
    for (int i = 0; i < 3; ++i)
        page->sbBottomAxisSlowClick();
    ASSERT_EQ(page->Oscillogram().MaxPointsPerPage, 14960);
    for (int i = 0; i < 15500; ++i) {
        d.sig = 512 + unsigned((i * 37) % 200) - 100; // crosses PL and LL now and then
        Poll().Values = d.Values();
        clock.AdvanceSeconds(0.01);
        page->UpdateOscillogram();
    }
    page->chRange->DrawFrame();
    const int columns = page->chRange->axisRect()->width();
    const OscillogramModel& m = page->Oscillogram();
    ASSERT_EQ(m.Data(OscillogramModel::SerSignal).size(), 14961u);
    QCPGraph* trace = page->chRange->Graph(OscillogramModel::SerSignal);
    EXPECT_LE(trace->dataCount(), 4 * (columns + 1));
    EXPECT_GT(trace->dataCount(), columns);
    // Extremes of the trace survive.
    double lo = 1e9, hi = -1e9;
    for (const OscPoint& p : m.Data(OscillogramModel::SerSignal)) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    double drawnLo = 1e9, drawnHi = -1e9;
    for (auto it = trace->data()->constBegin(); it != trace->data()->constEnd(); ++it) {
        drawnLo = std::min(drawnLo, it->value);
        drawnHi = std::max(drawnHi, it->value);
    }
    EXPECT_EQ(drawnLo, lo);
    EXPECT_EQ(drawnHi, hi);
    for (int s = OscillogramModel::SerPP; s <= OscillogramModel::SerBPMin; ++s) {
        const int drawn = page->chRange->Graph(s)->dataCount();
        EXPECT_LE(drawn, 2 * (columns + 1)) << "series " << s;
        if (!m.Data(s).empty()) {
            EXPECT_GT(drawn, 0) << "series " << s;
        }
    }
}

// The window keeps what it painted. Frames that only add points (a walk's
// marks, an alarm's bars) scroll it and paint again a narrow part of the
// chart; after a window and a half of them what the window shows is what a
// full paint of the chart draws, pixel for pixel.
TEST_F(PageTest, ChartScrollsAndPaintsOnlyWhatChanged) {
    for (int slower : {0, 3}) { // 16 s and 128 s
        SCOPED_TRACE(testing::Message() << (16 << slower) << " s");
        SetUp();
        Det d;
        StreamEveryPacketAndShow(d);
        OscillogramChart* ch = page->chRange;
        const OscillogramModel& m = page->Oscillogram();
        for (int i = 0; i < slower; ++i)
            page->sbBottomAxisSlowClick();
        page->resize(900, 700);
        page->show();
        for (int i = 0; i < 100 && !(page->windowHandle() && page->windowHandle()->isExposed());
             ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(page->windowHandle()->isExposed());
        // The area of every paint of the chart.
        struct Painted : QObject {
            qint64 area = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                        area += qint64(r.width()) * r.height();
                return false;
            }
        } painted;
        ch->installEventFilter(&painted);
        ch->DrawFrame();
        QCoreApplication::processEvents();
        const qint64 whole = qint64(ch->width()) * ch->height();
        const int full = ch->FullFrames();
        int frames = 0, wide = 0;
        const int points = m.MaxPointsPerPage * 3 / 2;
        for (int i = 0; i < points; ++i) {
            // Noise, and a walk now and then: marks of every size, an alarm.
            const int phase = i % 700;
            const bool walk = phase > 400 && phase < 600;
            d.sig = 512 + unsigned(int((walk ? 40 : 5) * std::sin(i * 0.3)));
            d.pp = walk && i % 5 == 0;
            d.mp = walk && i % 7 == 0;
            d.bp = walk && i % 11 == 0;
            d.state = phase >= 600 && phase < 610 ? 1 : 0;
            Poll().Values = d.Values();
            clock.AdvanceSeconds(1 / 117.0);
            page->UpdateOscillogram();
            if (!ch->FrameDue()) continue;
            ch->DrawFrame();
            painted.area = 0;
            QCoreApplication::processEvents();
            ++frames;
            wide += painted.area > whole / 4;
            EXPECT_GT(painted.area, 0) << "frame " << frames;
        }
        ch->DrawFrame();
        QCoreApplication::processEvents();
        ch->removeEventFilter(&painted);
        EXPECT_GT(frames, 300);
        // The window's edge steps back a column once, when it starts to follow the trace.
        EXPECT_LE(ch->FullFrames(), full + 1) << "the axes stayed, yet the chart was painted whole";
        EXPECT_LE(wide, ch->FullFrames() - full) << "a frame that adds points paints a narrow part";

        const qreal ratio = ch->devicePixelRatioF();
        const QImage shown = Held(page.get());
        const QRect at(ch->mapTo(page.get(), QPoint()) * ratio, ch->size() * ratio);
        const QImage scrolled = shown.copy(at).convertToFormat(QImage::Format_RGB32);
        const QImage replot = ch->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(scrolled.size(), replot.size());
        int differ = 0;
        for (int y = 0; y < replot.height(); ++y)
            for (int x = 0; x < replot.width(); ++x)
                if (scrolled.pixel(x, y) != replot.pixel(x, y) && differ++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(differ, 0) << "pixels where the scrolled picture is not a full paint's";
        TearDown();
    }
    SetUp();
}

// The point clock runs on steady time: a step of the wall clock an hour either
// way neither stops the trace nor floods it with catch-up points.
TEST_F(PageTest, OscillogramPointRateIgnoresWallClockSteps) {
    Det d;
    DetectAndShow(d);
    const auto& trace = page->Oscillogram().Data(OscillogramModel::SerSignal);
    auto run = [&](double wallStep) {
        const size_t before = trace.size();
        clock.StepWallSeconds(wallStep);
        for (int i = 0; i < 300; ++i) { // 3 s
            clock.AdvanceSeconds(0.01);
            page->UpdateOscillogram();
        }
        return trace.size() - before;
    };
    const size_t plain = run(0);
    ASSERT_GT(plain, 10u);
    ASSERT_LT(plain, 200u) << "the point rate, not one point per call";
    EXPECT_NEAR(double(run(-3600)), double(plain), 1.0);
    EXPECT_NEAR(double(run(3600)), double(plain), 1.0);
}

} // namespace

// The walk-test panel follows the page: an Apply that sends something marks
// the crossing under way as walked with the old settings, an Apply that
// sends nothing does not, and leaving the page drops the crossing.
TEST_F(PageTest, WalkTestFollowsApplyAndThePage) {
    Det d;
    d.reg = 0;
    d.senspp = d.sensmp = d.sensbp = 4;
    DetectAndShow(d);
    Confirm();
    WalkTestPanel* panel = page->walkPanel;
    panel->StartCrossing();
    ASSERT_TRUE(panel->isVisibleTo(page.get()));
    ASSERT_EQ(panel->Model().RunningCrossing(), 0);
    page->btnApplyRangeClick(); // nothing differs
    EXPECT_FALSE(panel->Model().Crossings()[0].oldSettings);
    Choose(page->cbRangeSens, 7);
    page->btnApplyRange->click();
    EXPECT_TRUE(panel->Model().Crossings()[0].oldSettings);
    page->tsRangeHide();
    EXPECT_FALSE(panel->Model().Running());
    EXPECT_EQ(panel->Model().Crossings()[0].verdict, WalkVerdict::NotWalked);
}
