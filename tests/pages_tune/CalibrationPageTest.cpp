#include "CalibrationPage.h"
#include "FakeShell.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

// With ref 1 and amplif 0 one count is 2500 / 1023 / 2287.5 mV.
constexpr unsigned k0_04 = 37;  // 0.0395 mV
constexpr unsigned k0_20 = 187; // 0.1998 mV
constexpr unsigned k0_30 = 281; // 0.3002 mV
constexpr unsigned k0_33 = 309; // 0.3301 mV
constexpr unsigned k0_35 = 328; // 0.3504 mV
constexpr unsigned k0_90 = 842; // 0.8995 mV
constexpr unsigned k1_00 = 937; // 1.0010 mV

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

class CalibrationPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.Connect();
        shell.Gain(1, 0);
        shell.State(0);
        shell.State(2); // in Calibration, previous report Normal
        page.show();
    }

    // ShowSignal on this page after a type-1 packet.
    void Reading(unsigned sig) {
        shell.Signal(sig);
        page.OnSignal();
    }
    void StateReport(unsigned state) {
        shell.State(state);
        page.AlarmReaction();
    }

    QString SignalText() const { return page.lSignal->text(); }
    QString MaxText() const { return page.lTuneUpMax->text(); }
    double Bar() const { return page.serTuneUp->data()->begin()->value; }
    double Marker() const { return page.serMax->data()->begin()->key; }
    QColor BarColour() const { return page.serTuneUp->brush().color(); }
    double AxisMax() const { return page.chTuneUp->xAxis->range().upper; }
    double AxisStep() const {
        return qSharedPointerDynamicCast<QCPAxisTickerFixed>(page.chTuneUp->xAxis->ticker())
            ->tickStep();
    }

    FakeShell shell;
    CalibrationPage page{shell};
};

TEST_F(CalibrationPageTest, ChartHasOneBarOnAnAxisInMillivolts) {
    QCustomPlot* ch = page.chTuneUp;
    EXPECT_EQ(ch->plottableCount(), 2);
    EXPECT_EQ(ch->plottable(0), page.serTuneUp);
    EXPECT_EQ(ch->plottable(1), page.serMax);
    EXPECT_EQ(ch->xAxis->label(), "mV");
    EXPECT_TRUE(ch->xAxis->visible());
    EXPECT_FALSE(ch->xAxis->grid()->visible());
    EXPECT_FALSE(ch->yAxis->visible());
    EXPECT_FALSE(ch->xAxis2->visible());
    EXPECT_FALSE(ch->yAxis2->visible());
    EXPECT_FALSE(ch->legend->visible());
    EXPECT_EQ(ch->xAxis->numberFormat(), "f");
    EXPECT_EQ(ch->xAxis->numberPrecision(), 3);
    EXPECT_DOUBLE_EQ(ch->yAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(ch->yAxis->range().upper, 1);
    // The bar lies along the bottom axis, the marker stands across it.
    EXPECT_EQ(page.serTuneUp->valueAxis(), ch->xAxis);
    EXPECT_EQ(page.serMax->keyAxis(), ch->xAxis);
    EXPECT_EQ(page.serMax->brush().color(), QColor(0, 0, 0));
    EXPECT_EQ(page.serMax->widthType(), QCPBars::wtAxisRectRatio);
    EXPECT_DOUBLE_EQ(page.serMax->width(), 0.01);
}

TEST_F(CalibrationPageTest, ShowStartsNewMeasurementFromStoredSignal) {
    shell.manualClock.Set(46001.25);
    shell.Signal(k0_04);
    shell.State(0); // the detector has not entered Calibration yet
    page.tsTuneUpShow();

    EXPECT_DOUBLE_EQ(shell.oscPointTime, 46001.25);
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    EXPECT_EQ(shell.poll.StateCmd.state(), 1u);
    ASSERT_FALSE(shell.notes.empty());
    EXPECT_EQ(shell.notes.front(), MsgAdjust);
    EXPECT_EQ(shell.averBlanked, 1);
    EXPECT_EQ(SignalText(), "0.040");
    EXPECT_EQ(MaxText(), "0.040");
    EXPECT_DOUBLE_EQ(AxisMax(), 0.1);
    EXPECT_NEAR(AxisStep(), 0.02, 1e-12);
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_EQ(shell.updateNotes, 1);
}

TEST_F(CalibrationPageTest, ShowClearsEarlierMaximum) {
    page.tsTuneUpShow();
    Reading(k0_90);
    shell.Signal(k0_20);
    page.tsTuneUpShow();
    EXPECT_EQ(MaxText(), "0.200");
    EXPECT_DOUBLE_EQ(AxisMax(), 0.5);
}

TEST_F(CalibrationPageTest, ReadingsFollowMaximumAndColour) {
    shell.Signal(0);
    page.tsTuneUpShow();
    struct Step {
        unsigned sig;
        const char *signal, *max;
        double axis;
        QColor colour;
    } steps[] = {
        {k0_30, "0.300", "0.300", 0.5, kLime}, {k0_35, "0.350", "0.350", 0.5, kLime},
        {k0_20, "0.200", "0.350", 0.5, kRed},  // 0.20 / 0.35 < 0.9
        {k0_33, "0.330", "0.350", 0.5, kLime}, // 0.943 of the maximum
        {k0_35, "0.350", "0.350", 0.5, kLime}, // equal: rewritten, lime
    };
    for (const Step& s : steps) {
        Reading(s.sig);
        EXPECT_EQ(SignalText(), s.signal) << s.sig;
        EXPECT_EQ(MaxText(), s.max) << s.sig;
        EXPECT_DOUBLE_EQ(AxisMax(), s.axis) << s.sig;
        EXPECT_EQ(BarColour(), s.colour) << s.sig;
        EXPECT_DOUBLE_EQ(Bar(), page.CalSignal());
        EXPECT_DOUBLE_EQ(Marker(), page.CalMax());
    }
}

TEST_F(CalibrationPageTest, EqualReadingRewritesMaximumLabel) {
    page.tsTuneUpShow();
    Reading(k0_35);
    page.lTuneUpMax->setText("stale");
    Reading(k0_35);
    EXPECT_EQ(MaxText(), "0.350");
}

TEST_F(CalibrationPageTest, AxisJumpsOnNewMaximumOnly) {
    page.tsTuneUpShow();
    Reading(k0_90);
    EXPECT_DOUBLE_EQ(AxisMax(), 1);
    Reading(k1_00);
    EXPECT_DOUBLE_EQ(AxisMax(), 5);
    EXPECT_DOUBLE_EQ(AxisStep(), 1);
    Reading(k0_04); // a fall leaves the axis as it is
    EXPECT_DOUBLE_EQ(AxisMax(), 5);
    EXPECT_EQ(BarColour(), kRed);
}

TEST_F(CalibrationPageTest, ResetAfterFallTakesPresentLevel) {
    page.tsTuneUpShow();
    Reading(k1_00);
    Reading(k0_30);
    ASSERT_EQ(MaxText(), "1.001");
    page.btnTuneUpClear->click();
    EXPECT_EQ(MaxText(), "0.300");
    EXPECT_EQ(SignalText(), "0.300");
    EXPECT_DOUBLE_EQ(AxisMax(), 0.5);
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_DOUBLE_EQ(Marker(), page.CalSignal());
}

TEST_F(CalibrationPageTest, ZeroLevelAtZeroMaximumDoesNotFail) {
    shell.Signal(0);
    page.tsTuneUpShow();
    EXPECT_EQ(SignalText(), "0.000");
    EXPECT_EQ(MaxText(), "0.000");
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_DOUBLE_EQ(AxisMax(), 0.1);
    const int notes = shell.updateNotes;
    page.btnTuneUpClearClick();
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_EQ(shell.updateNotes, notes + 1);
}

TEST_F(CalibrationPageTest, ReadingsOnlyInCalibrationAndWork) {
    page.tsTuneUpShow();
    Reading(k0_20);
    struct Case {
        EDeviceState link;
        unsigned state;
    } cases[] = {{EDevWork, 0}, {EDevWork, 1}, {EDevWork, 3}, {EDevDetect, 2}};
    for (const Case& c : cases) {
        shell.poll.eDeviceState = c.link;
        shell.State(c.state);
        shell.manualClock.AdvanceSeconds(1);
        Reading(k0_35);
        EXPECT_EQ(SignalText(), "0.200") << c.link << '/' << c.state;
        EXPECT_DOUBLE_EQ(shell.oscPointTime, shell.manualClock.Now()); // the clock still follows
    }
}

TEST_F(CalibrationPageTest, AlarmBlanksReadingsAndWithdrawsSettingsTab) {
    page.tsTuneUpShow();
    Reading(k0_35);
    StateReport(1); // Calibration -> Alarm
    EXPECT_EQ(SignalText(), "---");
    EXPECT_EQ(MaxText(), "---");
    EXPECT_DOUBLE_EQ(Bar(), -1);
    EXPECT_DOUBLE_EQ(Marker(), -1);
    EXPECT_FALSE(shell.tabs[PageId::Range]);

    Reading(k0_30); // no refresh while the detector reports Alarm
    EXPECT_EQ(SignalText(), "---");
    StateReport(1); // Alarm -> Alarm: nothing new
    EXPECT_FALSE(shell.tabs[PageId::Range]);

    StateReport(2); // back in Calibration
    EXPECT_TRUE(shell.tabs[PageId::Range]);
    EXPECT_EQ(SignalText(), "---"); // until the next reading
    Reading(k0_20);
    EXPECT_EQ(SignalText(), "0.200");
    EXPECT_EQ(MaxText(), "0.200"); // a fresh maximum
    EXPECT_EQ(BarColour(), kLime);
}

TEST_F(CalibrationPageTest, BlankMarkerStaysOutOfViewOnEveryAxis) {
    shell.Gain(0, 3); // 500 mV at full scale
    struct Case {
        unsigned sig;
        double axis;
    } cases[] = {{8, 5}, {200, 100}, {920, 500}, {1023, 1000}};
    for (const Case& c : cases) {
        page.tsTuneUpShow();
        Reading(c.sig);
        ASSERT_DOUBLE_EQ(AxisMax(), c.axis);
        StateReport(1);
        page.chTuneUp->replot(); // lays out the plot, which the marker's width depends on
        bool found = false;
        const QCPRange marker = page.serMax->getKeyRange(found);
        const bool shows = page.serMax->visible() && found && marker.upper > 0;
        EXPECT_FALSE(shows) << "axis " << c.axis << ": marker up to " << marker.upper;
        EXPECT_DOUBLE_EQ(Marker(), -1);
        StateReport(2);
        Reading(c.sig); // back: the marker returns with the reading
        EXPECT_TRUE(page.serMax->visible()) << c.axis;
    }
}

TEST_F(CalibrationPageTest, SettingsTabStaysWithdrawnWithoutDetector) {
    page.tsTuneUpShow();
    StateReport(1);
    shell.poll.eDeviceState = EDevNone;
    StateReport(2);
    EXPECT_FALSE(shell.tabs[PageId::Range]);
}

TEST_F(CalibrationPageTest, OtherStateChangesLeaveTabsAndReadings) {
    page.tsTuneUpShow();
    Reading(k0_30);
    for (unsigned s : {0u, 3u, 2u, 0u, 1u, 0u}) {
        StateReport(s);
        EXPECT_TRUE(shell.tabs[PageId::Range]) << s;
        EXPECT_EQ(SignalText(), "0.300") << s;
    }
}

TEST_F(CalibrationPageTest, ResetWhileBlankShowsStoredSignal) {
    page.tsTuneUpShow();
    Reading(k0_35);
    shell.Signal(k0_30); // stored, but not shown: the detector reports Alarm
    StateReport(1);
    page.btnTuneUpClearClick();
    EXPECT_EQ(SignalText(), "0.300");
    EXPECT_EQ(MaxText(), "0.300");
    EXPECT_DOUBLE_EQ(page.CalMax(), page.CalSignal());
    EXPECT_EQ(BarColour(), kLime);
}

TEST_F(CalibrationPageTest, LeavingAsksForNormalWorkOnlyFromCalibration) {
    // In Calibration, confirmed: leaving queues state 0.
    page.tsTuneUpShow();
    shell.poll.StateCmd = CommandSlot{}; // the detector confirmed the request
    page.tsTuneUpHide();
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    EXPECT_EQ(shell.poll.StateCmd.state(), 0u);

    // In Normal: nothing.
    shell.poll.StateCmd = CommandSlot{};
    shell.poll.SendPending = false;
    shell.State(0);
    page.tsTuneUpHide();
    EXPECT_FALSE(shell.poll.StateCmd.pending);
    EXPECT_FALSE(shell.poll.SendPending);

    // No detector, even with a stale Calibration report: nothing.
    shell.State(2);
    shell.poll.eDeviceState = EDevNone;
    page.tsTuneUpHide();
    EXPECT_FALSE(shell.poll.StateCmd.pending);
}

TEST_F(CalibrationPageTest, LeavingBeforeConfirmationKeepsRequestForCalibration) {
    shell.State(0);
    page.tsTuneUpShow();
    ASSERT_TRUE(shell.poll.StateCmd.awaiting);
    page.tsTuneUpHide();
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    EXPECT_TRUE(shell.poll.StateCmd.awaiting);
    EXPECT_EQ(shell.poll.StateCmd.state(), 1u);
}

TEST_F(CalibrationPageTest, NumbersUseLocaleSeparator) {
    FakeShell comma(QLocale(QLocale::German, QLocale::Germany));
    comma.Connect();
    comma.Gain(1, 0);
    comma.Signal(k0_35);
    CalibrationPage p(comma);
    p.tsTuneUpShow();
    EXPECT_EQ(p.lSignal->text(), "0,350");
    EXPECT_EQ(p.lTuneUpMax->text(), "0,350");
}

} // namespace
