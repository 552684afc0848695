/*
 * Builds the calibration page and keeps its two readings and its chart in step with the detector's
 * stored values. Each refresh converts the latest words to millivolts and passes them to the
 * meter, whose results then set the labels, the bars, the bar colour and, on a new maximum, the
 * axis. Setters only change chart data, and a single-shot timer does the replotting. Showing the
 * page requests detector state 1, samples are used while state 2 is reported, and a lost signal
 * blanks the readings.
 */
#include "CalibrationPage.h"
#include "StatusTexts.h"

#include "Conversions.h"
#include "FactoryTables.h"
#include "NumberText.h"
#include "PollCycle.h"
#include "RgbColor.h"
#include "Shell.h"
#include "UiPalette.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <qcustomplot.h>

namespace {

// The plot's own margin where no label needs more.
constexpr int kPlotMargin = 15;

// Fixed step with four minor ticks between major ticks, whatever the step.
class FourSubTicker : public QCPAxisTickerFixed {
protected:
    // With the axis's first step of 0.1 this puts a minor tick every 0.02.
    int getSubTickCount(double) override { return 4; }
};

// QColor::fromRgb ignores the alpha byte, so the result is opaque.
QColor ToQColor(RgbColor c) {
    return QColor::fromRgb(c.Argb());
}

} // namespace

CalibrationPage::CalibrationPage(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), palette_(&PaletteOf(PaletteKind::Indoor)) {
    setObjectName("tsTuneUp");
    redraw_.setSingleShot(true);
    redraw_.setInterval(33);
    // The chart is created further down; that is fine because the timer cannot fire before
    // RequestRedraw starts it and the event loop runs.
    connect(&redraw_, &QTimer::timeout, this, [this] { chTuneUp->replot(); });
    auto* labels = new QGridLayout;
    auto* signalCaption = new QLabel(tr("Signal:"));
    auto* maxCaption = new QLabel(tr("Maximum:"));
    signalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    maxCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lSignal = new QLabel(QLatin1String(NoValue));
    lSignal->setObjectName("lSignal");
    lSignal->setAlignment(Qt::AlignCenter);
    lSignal->setFixedWidth(49);
    lTuneUpMax = new QLabel(QLatin1String(NoValue));
    lTuneUpMax->setObjectName("lTuneUpMax");
    lTuneUpMax->setAlignment(Qt::AlignCenter);
    lTuneUpMax->setFixedWidth(40);
    labels->addWidget(signalCaption, 0, 0);
    labels->addWidget(lSignal, 0, 1);
    labels->addWidget(new QLabel(tr("mV")), 0, 2);
    labels->addWidget(maxCaption, 1, 0);
    labels->addWidget(lTuneUpMax, 1, 1);
    labels->addWidget(new QLabel(tr("mV")), 1, 2);

    btnTuneUpClear = new QPushButton(tr("Reset maximum <F8>"));
    btnTuneUpClear->setObjectName("btnTuneUpClear");
    connect(btnTuneUpClear, &QPushButton::clicked, this, [this] { btnTuneUpClearClick(); });

    auto* top = new QHBoxLayout;
    top->addLayout(labels);
    top->addSpacing(16);
    top->addWidget(btnTuneUpClear, 0, Qt::AlignVCenter);
    top->addStretch(1);

    chTuneUp = new QCustomPlot;
    chTuneUp->setObjectName("chTuneUp");
    chTuneUp->setMinimumWidth(200);
    chTuneUp->setFixedHeight(217);
    chTuneUp->resize(611, 217);
    chTuneUp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Works on a copy, so the shared tables' locale keeps its group separators. SetAxis measures
    // its labels with the chart's locale and so sees the same text as is drawn.
    QLocale locale = shell_.Tables().Locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chTuneUp->setLocale(locale);

    QCPAxis* bottom = chTuneUp->xAxis;
    bottom->setLabel(tr("mV"));
    bottom->setNumberFormat("f");
    bottom->setNumberPrecision(3);
    bottom->setTickLength(8, 8);
    bottom->setSubTickLength(4, 4);
    bottom->grid()->setVisible(false);
    bottom->grid()->setSubGridVisible(false);
    auto ticker = QSharedPointer<FourSubTicker>::create();
    // The step is never adapted to the range, so SetAxis has to pass a step that suits the
    // maximum; too small a step would crowd the labels.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    bottom->setTicker(ticker);
    chTuneUp->yAxis->setVisible(false);
    chTuneUp->yAxis->grid()->setVisible(false);
    chTuneUp->yAxis->setRange(0, 1);

    // The bar lies along the bottom axis: its key runs on the hidden vertical
    // axis and spans it from 0 to 1.
    serTuneUp = new QCPBars(chTuneUp->yAxis, chTuneUp->xAxis);
    serTuneUp->setPen(Qt::NoPen);
    // The width is in axis units here: centred on key 0.5, a width of 1 covers 0 to 1.
    serTuneUp->setWidth(1);
    serTuneUp->addData(0.5, 0);
    serMax = new QCPBars(chTuneUp->xAxis, chTuneUp->yAxis);
    serMax->setPen(Qt::NoPen);
    // A share of the plot's width, so the marker keeps its thickness when the axis range changes:
    // on a plot 500 pixels wide it is 5 pixels.
    serMax->setWidthType(QCPBars::wtAxisRectRatio);
    serMax->setWidth(0.01);
    serMax->addData(0, 1);
    SetBarColour(true);
    // Must follow the ticker and the number precision: SetAxis sets the step only on a fixed
    // ticker and measures labels with that precision.
    SetAxis(0.5, 0.1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(chTuneUp);
    page->addStretch(1);
}

// Each series holds one point, replaced here. The signal is a value at key 0.5, while the maximum
// is a key whose value 1 fills the height. Callers request the redraw themselves.
void CalibrationPage::SetBars(double signal, double max) {
    serTuneUp->data()->clear();
    serTuneUp->addData(0.5, signal);
    serMax->data()->clear();
    serMax->addData(max, 1);
    // Both stand at -1 while the readings are blank: hidden, since an edge of
    // either would still show at 0 (the bar's edge antialiased, the marker's
    // width a share of the plot).
    serTuneUp->setVisible(signal >= 0);
    serMax->setVisible(max >= 0);
}

// Readings follow every packet; the chart is redrawn at most about 30 times a
// second, never inside a packet, so drawing cannot starve the poll tick.
void CalibrationPage::RequestRedraw() {
    // A running timer is not restarted, or packets closer together than 33 ms would keep
    // postponing the redraw. Packets at 0, 10 and 20 ms give one replot at about 33 ms, with the
    // newest data.
    if (!redraw_.isActive()) redraw_.start();
}

// The choice is remembered so that SetPalette can apply new colours without a new reading.
void CalibrationPage::SetBarColour(bool lime) {
    lime_ = lime;
    serTuneUp->setBrush(ToQColor(lime ? palette_->calibrationNear : palette_->calibrationLow));
    serMax->setBrush(ToQColor(palette_->calibrationMax));
}

// Only the address is kept, so the palette must outlive its use here.
void CalibrationPage::SetPalette(const UiPalette& palette) {
    palette_ = &palette;
    SetBarColour(lime_);
    RequestRedraw();
}

void CalibrationPage::SetAxis(double max, double step) {
    QCPAxis* bottom = chTuneUp->xAxis;
    bottom->setRange(0, max);
    if (auto fixed = qSharedPointerDynamicCast<QCPAxisTickerFixed>(bottom->ticker()))
        fixed->setTickStep(step);
    // The plot drops a tick label that would cross the chart's edge: leave
    // half of each end label's width beside the plot, so 0 and the maximum
    // are labelled too.
    const QFontMetrics metrics(bottom->tickLabelFont());
    const auto halfLabel = [&](double v) {
        const QString text = chTuneUp->locale().toString(v, 'f', bottom->numberPrecision());
        // The 2 pixels are slack: a label 31 pixels wide needs 15 + 2 = 17, more than kPlotMargin,
        // while one of 24 needs 14 and the margin stays 15.
        return metrics.boundingRect(QRect(), Qt::TextDontClip, text).width() / 2 + 2;
    };
    QCPAxisRect* plot = chTuneUp->axisRect();
    QMargins m = plot->minimumMargins();
    m.setLeft(std::max(kPlotMargin, halfLabel(0)));
    m.setRight(std::max(kPlotMargin, halfLabel(max)));
    plot->setMinimumMargins(m);
}

// The meter is started before the refresh, so the stored words are its first reading. This first
// refresh does not wait for the detector to report state 2, as OnSignal does.
void CalibrationPage::tsTuneUpShow() {
    shell_.SetOscPointTime(shell_.Now());
    shell_.Poll().RequestState(1);
    shell_.ShowNote(MsgAdjust);
    shell_.BlankAver();
    meter_.Start();
    RefreshCalibration();
}

// State 0 is requested only when a detector is present and reports state 2; otherwise hiding the
// page sends nothing.
void CalibrationPage::tsTuneUpHide() {
    if (shell_.DetectorPresent() && shell_.Poll().Values.state() == 2)
        shell_.Poll().RequestState(0);
}

void CalibrationPage::OnSignal() {
    // The point time is set for every sample, including those the calibration then ignores.
    shell_.SetOscPointTime(shell_.Now());
    const PollCycle& poll = shell_.Poll();
    if (poll.DeviceState() == EDevWork && poll.Values.state() == 2) RefreshCalibration();
}

void CalibrationPage::RefreshCalibration() {
    const DetectorValues& v = shell_.Poll().Values;
    const QLocale& locale = shell_.Tables().Locale();
    const double a = AdcToMillivolts(int(v.ref()), int(v.sig()), int(v.amplif()));
    // Comes first: the labels, axis, bars and colour below all read what this call leaves in the
    // meter.
    meter_.Refresh(a);
    // The maximum's text and the axis stay untouched between new maxima, which spares measuring
    // the end labels on every packet.
    if (meter_.NewMaximum) {
        lTuneUpMax->setText(Format3(meter_.CalMax, locale));
        SetAxis(meter_.AxisMax, meter_.AxisStep);
    }
    lSignal->setText(Format3(meter_.CalSignal, locale));
    SetBars(meter_.CalSignal, meter_.CalMax);
    SetBarColour(meter_.Lime);
    RequestRedraw();
    shell_.UpdateNote();
}

void CalibrationPage::btnTuneUpClearClick() {
    meter_.ResetMaximum();
    SetBars(meter_.CalSignal, meter_.CalMax);
    SetBarColour(true);
    // Evaluates the stored words again at once instead of waiting for the next sample, and
    // requests the redraw that SetBars leaves to its caller.
    RefreshCalibration();
}

void CalibrationPage::AlarmReaction() {
    const DetectorValues& v = shell_.Poll().Values;
    switch (CalibrationMeter::Classify(v.prev_state(), v.state())) {
    case CalibrationMeter::StateChange::SignalLost:
        // Blank before SetBars, which takes the meter's values and hides both series when they are
        // negative.
        meter_.Blank();
        lSignal->setText(QLatin1String(NoValue));
        lTuneUpMax->setText(QLatin1String(NoValue));
        SetBars(meter_.CalSignal, meter_.CalMax);
        RequestRedraw();
        shell_.SetPageTabVisible(PageId::Range, false);
        break;
    case CalibrationMeter::StateChange::SignalBack:
        // Only the tab is restored here, and only with a detector present; the readings stay blank
        // until the next RefreshCalibration.
        shell_.SetPageTabVisible(PageId::Range, shell_.DetectorPresent());
        break;
    case CalibrationMeter::StateChange::None:
        break;
    }
}
