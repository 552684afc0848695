/*
 * Drives the calibration page through a fake shell and checks its labels, bar, maximum marker,
 * axis and state requests. A test stores a signal or a state report in the shell, then calls the
 * page's handler, so storing and showing can be tested apart. Showing the page starts a
 * measurement from the stored signal; later readings raise the maximum, and the axis grows with
 * it. Reports of alarm and recovery blank the readings and switch the settings tab. A paint device
 * that records text checks the axis labels as they are really drawn.
 */
#include "CalibrationPage.h"
#include "FakeShell.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <vector>

namespace {

// With ref 1 and amplif 0 one count is 2500 / 1023 / 2287.5 mV.
constexpr unsigned k0_04 = 37;  // 0.0395 mV
// 187 * 2500 / 1023 / 2287.5 = 0.19978, which a label with three decimals shows as 0.200.
constexpr unsigned k0_20 = 187; // 0.1998 mV
constexpr unsigned k0_30 = 281; // 0.3002 mV
constexpr unsigned k0_33 = 309; // 0.3301 mV
constexpr unsigned k0_35 = 328; // 0.3504 mV
constexpr unsigned k0_90 = 842; // 0.8995 mV
constexpr unsigned k1_00 = 937; // 1.0010 mV

// The texts a chart draws, with the horizontal centre of each, recorded
// through a paint engine of its own.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        double centre;
    };
    TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Text> texts;

protected:
    // QPainter and the chart take size and resolution from here. The device claims 96 dpi, so the
    // millimetre sizes are pixels * 25.4 / 96, kept in integers as 254 / 960: a width of 611 gives
    // 161.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features makes QPainter hand over text with its transform still to be
        // applied, instead of emulating what an engine lacks.
        explicit Engine(TextRecorder& r) : QPaintEngine(AllFeatures), r_(r) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // The point is the left end of the baseline in painter coordinates, so it is mapped to
        // device pixels first. Half the text's advance then gives the centre. The advance itself
        // is not mapped, so the result holds for shifted text but not for scaled or rotated text.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QPointF at = painter()->transform().map(p);
            const double width = QFontMetricsF(item.font()).horizontalAdvance(item.text());
            r_.texts.push_back({item.text(), at.x() + width / 2});
        }
        Type type() const override { return User; }

    private:
        TextRecorder& r_;
    };
    QSize size_;
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // can draw. The engine keeps a reference to this recorder and appends to its texts.
    mutable Engine engine_{*this};
};

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

class CalibrationPageTest : public ::testing::Test {
protected:
    // The gain matches the k constants above. Two state reports are needed because AlarmReaction
    // is tested on the change between the previous report and the present one, so the starting
    // pair has to be known.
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
    // Stores the report first, then lets the page react to the step from the report before it.
    void StateReport(unsigned state) {
        shell.State(state);
        page.AlarmReaction();
    }

    QString SignalText() const { return page.lSignal->text(); }
    QString MaxText() const { return page.lTuneUpMax->text(); }
    // The bar has its values on the bottom axis, so its millivolts are in value; the marker has
    // its keys there, so its millivolts are in key. Both helpers read the first data point and
    // need the series to have one.
    double Bar() const { return page.serTuneUp->data()->begin()->value; }
    double Marker() const { return page.serMax->data()->begin()->key; }
    QColor BarColour() const { return page.serTuneUp->brush().color(); }
    double AxisMax() const { return page.chTuneUp->xAxis->range().upper; }
    double AxisStep() const {
        // The cast gives null for any other kind of ticker, so this helper relies on the page
        // using a fixed step.
        return qSharedPointerDynamicCast<QCPAxisTickerFixed>(page.chTuneUp->xAxis->ticker())
            ->tickStep();
    }

    // The page refers to the shell, so the shell is declared first: it is built before the page
    // and destroyed after it.
    FakeShell shell;
    CalibrationPage page{shell};
};

// The chart as drawn: one bar along a bottom axis in millivolts whose every
// tick is labelled, 0 and the maximum included, on each axis the page can
// show, at the design width and wider.
TEST_F(CalibrationPageTest, ChartHasOneBarOnAnAxisInMillivolts) {
    QCustomPlot* ch = page.chTuneUp;
    EXPECT_EQ(ch->plottableCount(), 2);
    EXPECT_EQ(ch->plottable(0), page.serTuneUp);
    EXPECT_EQ(ch->plottable(1), page.serMax);
    EXPECT_FALSE(ch->xAxis->grid()->visible());
    EXPECT_FALSE(ch->yAxis->visible());
    EXPECT_FALSE(ch->xAxis2->visible());
    EXPECT_FALSE(ch->yAxis2->visible());
    EXPECT_FALSE(ch->legend->visible());
    EXPECT_DOUBLE_EQ(ch->yAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(ch->yAxis->range().upper, 1);
    // The bar lies along the bottom axis, the marker stands across it.
    EXPECT_EQ(page.serTuneUp->valueAxis(), ch->xAxis);
    EXPECT_EQ(page.serMax->keyAxis(), ch->xAxis);
    EXPECT_EQ(page.serMax->brush().color(), QColor(0, 0, 0));
    // The width is a share of the axis rectangle, so the marker keeps the same thickness, 1% of
    // the plot, whether the axis ends at 0.5 or at 1000.
    EXPECT_EQ(page.serMax->widthType(), QCPBars::wtAxisRectRatio);
    EXPECT_DOUBLE_EQ(page.serMax->width(), 0.01);

    shell.Gain(0, 3); // 500 mV at full scale
    // With 500 mV at 1023 counts, 1 count is 0.489 mV, 8 are 3.91 mV and 200 are 97.75 mV, each
    // fitting the axis given. The full 500 mV is expected on the 1000 axis, not on one that ends
    // exactly at the reading.
    const struct {
        unsigned sig;
        double axis;
    } cases[] = {{1, 0.5}, {8, 5}, {200, 100}, {1023, 1000}};
    for (int width : {611, 1000}) {
        ch->setFixedWidth(width);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", axis to " << c.axis);
            // Only stored, not passed to OnSignal: showing the page picks it up and starts a new
            // maximum, so the axis owes nothing to the previous case.
            shell.Signal(c.sig);
            page.tsTuneUpShow();
            ASSERT_DOUBLE_EQ(AxisMax(), c.axis);
            TextRecorder rec(ch->size());
            QCPPainter painter(&rec);
            painter.setMode(QCPPainter::pmNoCaching); // labels as text, not as cached pixmaps
            ch->toPainter(&painter, ch->width(), ch->height());
            painter.end();

            // Six labels a fifth of the axis apart plus the unit: an axis to 5 gives 0.000, 1.000
            // and so on to 5.000. Both lists are sorted because the order of drawing does not
            // matter, while a missing, doubled or extra text still makes them differ.
            QStringList expected{"mV"}, drawn;
            for (int k = 0; k <= 5; ++k)
                expected.append(QString::number(c.axis * k / 5, 'f', 3));
            for (const auto& t : rec.texts)
                drawn.append(t.text);
            expected.sort();
            drawn.sort();
            EXPECT_EQ(drawn, expected);
            // A text that was not drawn yields a position far off the chart, so the checks below
            // fail instead of reading a missing entry.
            const auto centre = [&](const QString& text) {
                for (const auto& t : rec.texts)
                    if (t.text == text) return t.centre;
                return -1e9;
            };
            // The end labels are the ones that could be pushed inwards to fit the chart, so these
            // two are checked to stay centred on their ticks.
            EXPECT_NEAR(centre("0.000"), ch->xAxis->coordToPixel(0), 1.5);
            EXPECT_NEAR(centre(QString::number(c.axis, 'f', 3)), ch->xAxis->coordToPixel(c.axis),
                        1.5);
        }
    }
}

TEST_F(CalibrationPageTest, ShowStartsNewMeasurementFromStoredSignal) {
    shell.manualClock.Set(46001.25);
    shell.Signal(k0_04);
    shell.State(0); // the detector has not entered Calibration yet
    page.tsTuneUpShow();

    EXPECT_DOUBLE_EQ(shell.oscPointTime, 46001.25);
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    // Requests and reports number the states differently: Calibration is asked for with 1 but
    // reported as 2.
    EXPECT_EQ(shell.poll.StateCmd.state(), 1u);
    ASSERT_FALSE(shell.notes.empty());
    EXPECT_EQ(shell.notes.front(), MsgAdjust);
    EXPECT_EQ(shell.averBlanked, 1);
    EXPECT_EQ(SignalText(), "0.040");
    EXPECT_EQ(MaxText(), "0.040");
    EXPECT_DOUBLE_EQ(AxisMax(), 0.1);
    // A fifth of the axis: 0.1 / 5.
    EXPECT_NEAR(AxisStep(), 0.02, 1e-12);
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_EQ(shell.updateNotes, 1);
}

TEST_F(CalibrationPageTest, ShowClearsEarlierMaximum) {
    page.tsTuneUpShow();
    Reading(k0_90);
    // The earlier 0.90 had taken the axis to 1. Showing the page again with 0.20 stored has to
    // bring both the maximum and the axis down.
    shell.Signal(k0_20);
    page.tsTuneUpShow();
    EXPECT_EQ(MaxText(), "0.200");
    EXPECT_DOUBLE_EQ(AxisMax(), 0.5);
}

TEST_F(CalibrationPageTest, ReadingsFollowMaximumAndColour) {
    shell.Signal(0);
    page.tsTuneUpShow();
    // Each step builds on the maximum left by the steps before it, so their order matters. The bar
    // is red below 0.9 of the maximum: with 0.350 as the maximum the limit is about 0.315, so
    // 0.200 is red and 0.330 is lime.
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
    // The stale text shows whether the label is written again; without it an equal reading would
    // look the same either way.
    page.lTuneUpMax->setText("stale");
    Reading(k0_35);
    EXPECT_EQ(MaxText(), "0.350");
}

TEST_F(CalibrationPageTest, AxisJumpsOnNewMaximumOnly) {
    page.tsTuneUpShow();
    Reading(k0_90);
    EXPECT_DOUBLE_EQ(AxisMax(), 1);
    Reading(k1_00);
    // 1.0010 mV is just past the end of the axis to 1, and the next axis used here ends at 5.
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
    // A falling reading does not shrink the axis, but a reset does: it goes from 5 back to 0.5
    // together with the maximum.
    EXPECT_DOUBLE_EQ(AxisMax(), 0.5);
    EXPECT_EQ(BarColour(), kLime);
    EXPECT_DOUBLE_EQ(Marker(), page.CalSignal());
}

TEST_F(CalibrationPageTest, ZeroLevelAtZeroMaximumDoesNotFail) {
    // A level of 0 against a maximum of 0 has no ratio to hold against the 0.9 limit; the expected
    // colour is lime.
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
    // The first three cases have a working link but a report other than Calibration; the last has
    // the right report but a link still in detection. A reading of 0.350 must leave the label at
    // 0.200 in each.
    struct Case {
        EDeviceState link;
        unsigned state;
    } cases[] = {{EDevWork, 0}, {EDevWork, 1}, {EDevWork, 3}, {EDevDetect, 2}};
    for (const Case& c : cases) {
        PollCyclePeer::SetState(shell.poll, c.link);
        shell.State(c.state);
        // Time has to move, or the check of oscPointTime would pass on the value left by the
        // previous case.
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
    // -1 lies below the axis, which starts at 0, so neither the bar nor the marker is in view.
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
    // The maximum was 0.350 before the alarm. Had it survived, 0.200 would be red and the label
    // would still read 0.350.
    EXPECT_EQ(MaxText(), "0.200"); // a fresh maximum
    EXPECT_EQ(BarColour(), kLime);
}

// After an alarm the bar and the marker stand at -1: nothing of either may
// show on the plot, not even an edge at 0, on any axis.
TEST_F(CalibrationPageTest, BlankReadingsLeaveThePlotEmptyOnEveryAxis) {
    shell.Gain(0, 3); // 500 mV at full scale
    // The signals have to rise: showing the page takes the previous case's stored signal as the
    // first maximum, and a smaller reading after it would leave the axis too wide. 920 counts are
    // 449.7 mV, which adds the axis to 500.
    struct Case {
        unsigned sig;
        double axis;
    } cases[] = {{8, 5}, {200, 100}, {920, 500}, {1023, 1000}};
    // Pixels of the plot above the inner ticks that are not white.
    const auto marks = [&] {
        QCustomPlot* ch = page.chTuneUp;
        // Redraws first, so that the grabbed image holds the latest data.
        ch->replot();
        const QImage img = ch->grab().toImage();
        // Cuts off the strip along the bottom where the inner ticks stand, plus two pixels; the
        // ticks are drawn even when the readings are blank and would be counted as marks.
        const QRect plot = ch->axisRect()->rect().adjusted(0, 0, 0, -ch->xAxis->tickLengthIn() - 2);
        int n = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis);
        page.tsTuneUpShow();
        Reading(c.sig);
        ASSERT_DOUBLE_EQ(AxisMax(), c.axis);
        EXPECT_GT(marks(), 0); // the bar and the marker
        StateReport(1);
        EXPECT_DOUBLE_EQ(Bar(), -1);
        EXPECT_DOUBLE_EQ(Marker(), -1);
        EXPECT_EQ(marks(), 0);
        StateReport(2);
        Reading(c.sig); // back: both return with the reading
        EXPECT_GT(marks(), 0);
    }
}

TEST_F(CalibrationPageTest, SettingsTabStaysWithdrawnWithoutDetector) {
    page.tsTuneUpShow();
    StateReport(1);
    PollCyclePeer::SetState(shell.poll, EDevNone);
    // Leaving the alarm would normally bring the tab back, but here the link is gone by the time
    // the report changes.
    StateReport(2);
    EXPECT_FALSE(shell.tabs[PageId::Range]);
}

TEST_F(CalibrationPageTest, OtherStateChangesLeaveTabsAndReadings) {
    page.tsTuneUpShow();
    Reading(k0_30);
    // The alarm in this run is entered from state 0, not from Calibration, so it neither blanks
    // the readings nor withdraws the tab.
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
    // A reset shows the stored signal even in Alarm, where a reading passed to OnSignal is
    // ignored.
    page.btnTuneUpClearClick();
    EXPECT_EQ(SignalText(), "0.300");
    EXPECT_EQ(MaxText(), "0.300");
    EXPECT_DOUBLE_EQ(page.CalMax(), page.CalSignal());
    EXPECT_EQ(BarColour(), kLime);
}

TEST_F(CalibrationPageTest, LeavingAsksForNormalWorkOnlyFromCalibration) {
    // In Calibration, confirmed: leaving queues state 0.
    page.tsTuneUpShow();
    // Emptying the slot stands for the confirmation. Without it the request queued by the show
    // would still be pending, and the check below could not tell it from a new one.
    shell.poll.StateCmd = CommandSlot{}; // the detector confirmed the request
    page.tsTuneUpHide();
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    EXPECT_EQ(shell.poll.StateCmd.state(), 0u);

    // In Normal: nothing.
    shell.poll.StateCmd = CommandSlot{};
    // Cleared so that a flag left by the first part cannot hide what this hide does.
    shell.poll.SendPending = false;
    shell.State(0);
    page.tsTuneUpHide();
    EXPECT_FALSE(shell.poll.StateCmd.pending);
    EXPECT_FALSE(shell.poll.SendPending);

    // No detector, even with a stale Calibration report: nothing.
    shell.State(2);
    PollCyclePeer::SetState(shell.poll, EDevNone);
    page.tsTuneUpHide();
    EXPECT_FALSE(shell.poll.StateCmd.pending);
}

TEST_F(CalibrationPageTest, LeavingBeforeConfirmationKeepsRequestForCalibration) {
    // The last report is Normal, so hiding the page queues nothing, and the unconfirmed request
    // for Calibration stays in its slot.
    shell.State(0);
    page.tsTuneUpShow();
    ASSERT_TRUE(shell.poll.StateCmd.awaiting);
    page.tsTuneUpHide();
    EXPECT_TRUE(shell.poll.StateCmd.pending);
    EXPECT_TRUE(shell.poll.StateCmd.awaiting);
    EXPECT_EQ(shell.poll.StateCmd.state(), 1u);
}

TEST_F(CalibrationPageTest, NumbersUseLocaleSeparator) {
    // The locale is given when the shell is built, so this test needs a shell and a page of its
    // own instead of the fixture's.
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
