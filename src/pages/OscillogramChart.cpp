#include "OscillogramChart.h"
#include "OscillogramThin.h"
#include "TickPlan.h"
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStaticText>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {
QColor ToQColor(RgbColor c) {
    return QColor::fromRgb(c.Argb());
}

PixelMap MapOf(const QCPAxis* axis) {
    const QCPAxisRect* r = axis->axisRect();
    PixelMap m;
    m.lower = axis->range().lower;
    m.size = axis->range().size();
    if (axis->orientation() == Qt::Horizontal) {
        m.length = r->width();
        m.origin = r->left();
    } else {
        m.length = r->height();
        m.origin = r->bottom();
        m.vertical = true;
    }
    return m;
}

// The keys a series draws: the axis range, narrowed to the columns the
// painter's clip leaves open (`reach` pixels more on either side).
QCPRange KeysToDraw(const QCPPainter* painter, const QCPAxis* key, int reach) {
    QCPRange keys = key->range();
    if (!painter->hasClipping()) return keys;
    const QRectF clip = painter->clipBoundingRect();
    keys.lower = std::max(keys.lower, key->pixelToCoord(clip.left() - reach));
    keys.upper = std::min(keys.upper, key->pixelToCoord(clip.right() + reach));
    return keys;
}

// The trace, a line of the pen's width (2 pixels indoors), filled column by column. Where the
// points stand in neighbouring pixel columns (every dense window) each column becomes one block
// from its lowest to its highest pixel, reaching halfway to the next column's first point as the
// segment between them would; Qt's own wide-pen and even its 1-pixel line drawing cost several
// times more per pixel. Points that are columns apart are joined by 1-pixel lines side by side.
class TraceGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    // The plot's own drawing of a line series copies the visible points and
    // maps each through the axes; here only those of the painted columns
    // (and one beyond either side) are mapped, with the axes' own formula.
    void draw(QCPPainter* painter) override {
        const QCPAxis* key = keyAxis();
        const QCPAxis* value = valueAxis();
        if (!key || !value || key->range().size() <= 0 || data()->isEmpty()) return;
        const PixelMap px = MapOf(key), py = MapOf(value);
        const QCPRange keys = KeysToDraw(painter, key, 4);
        points_.clear();
        const auto end = data()->findEnd(keys.upper);
        for (auto it = data()->findBegin(keys.lower); it != end; ++it)
            points_.append(QPointF(px(it->key), py(it->value)));
        painter->setPen(pen());
        painter->setBrush(Qt::NoBrush);
        drawLinePlot(painter, points_);
    }

    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& points) const override {
        if (painter->pen().style() == Qt::NoPen || points.isEmpty()) return;
        const QColor colour = painter->pen().color();
        const int width = std::max(1, int(painter->pen().width()));
        rects_.clear();
        lines_.clear();
        const int n = int(points.size());
        int i = 0;
        double carry = qQNaN(); // the previous column's reach into this one
        while (i < n) {
            const int column = int(std::floor(points[i].x()));
            double lo = points[i].y(), hi = lo;
            int j = i + 1;
            for (; j < n && int(std::floor(points[j].x())) == column; ++j) {
                lo = std::min(lo, points[j].y());
                hi = std::max(hi, points[j].y());
            }
            if (!std::isnan(carry)) {
                lo = std::min(lo, carry);
                hi = std::max(hi, carry);
            }
            carry = qQNaN();
            if (j < n) {
                const QPointF a = points[j - 1], b = points[j];
                if (int(std::floor(b.x())) == column + 1) {
                    carry = (a.y() + b.y()) / 2;
                    lo = std::min(lo, carry);
                    hi = std::max(hi, carry);
                } else {
                    const bool steep = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
                    const QPointF step = steep ? QPointF(1, 0) : QPointF(0, 1);
                    for (int k = 0; k < width; ++k) {
                        const QPointF off = step * (k - (width - 1) / 2.0);
                        lines_.append(QLineF(a + off, b + off));
                    }
                }
            }
            const int top = int(std::floor(lo));
            rects_.append(QRect(column, top, width, int(std::floor(hi)) - top + width));
            i = j;
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRects(rects_.constData(), int(rects_.size()));
        if (!lines_.isEmpty()) {
            painter->setPen(QPen(colour, 0)); // cosmetic: the fast 1-pixel path
            painter->drawLines(lines_);
        }
    }

private:
    mutable QVector<QRect> rects_;
    mutable QVector<QLineF> lines_;
    QVector<QPointF> points_;
};

// A mark series: filled blocks of (2 halfW + 1) x (2 halfH + 1) pixels whose
// top-left corner is the rounded point minus half the block, the position
// ThinMarks deduplicates by. Blocks of one row that touch or overlap are
// filled as one rectangle (a plain mark line is one), the same pixels.
class MarkGraph : public QCPGraph {
public:
    MarkGraph(QCPAxis* key, QCPAxis* value, QColor colour, int halfH)
        : QCPGraph(key, value), colour_(colour), halfH_(halfH) {
        setLineStyle(lsNone);
        setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare)); // drawn in draw()
    }
    void SetHalfWidth(int halfW) { halfW_ = halfW; }
    void SetHalfHeight(int halfH) { halfH_ = halfH; }
    void SetColour(QColor colour) { colour_ = colour; }

protected:
    // The plot's own drawing of a scatter series copies the visible points,
    // maps each through the axes and hands on a vector of them; the marks
    // are mapped here in one pass with the axes' own linear formula.
    void draw(QCPPainter* painter) override {
        const QCPAxis* key = keyAxis();
        const QCPAxis* value = valueAxis();
        if (!key || !value || key->range().size() <= 0 || data()->isEmpty()) return;
        const PixelMap px = MapOf(key), py = MapOf(value);
        const int w = 2 * halfW_ + 1, h = 2 * halfH_ + 1;
        rects_.clear();
        // The visible points and one beyond either end, as the plot takes
        // them, of the painted columns.
        const QCPRange keys = KeysToDraw(painter, key, w + 2);
        const auto end = data()->findEnd(keys.upper);
        for (auto it = data()->findBegin(keys.lower); it != end; ++it) {
            if (qIsNaN(it->value)) continue;
            const double x = px(it->key), y = py(it->value);
            const QRect b(qRound(x - w * 0.5), qRound(y - h * 0.5), w, h);
            // Points come in X order; a block of the same row as the last
            // rectangle that starts within or right after it extends it.
            if (!rects_.isEmpty() && rects_.back().top() == b.top() &&
                b.left() <= rects_.back().right() + 1) {
                if (b.right() > rects_.back().right()) rects_.back().setRight(b.right());
            } else {
                rects_.append(b);
            }
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour_);
        painter->drawRects(rects_.constData(), int(rects_.size()));
    }

private:
    QColor colour_;
    int halfH_;
    int halfW_ = 1;
    mutable QVector<QRect> rects_;
};

// lPeriod: a label over the plot, so it is painted again with every frame,
// and laying out its text each time was most of that. The laid-out text is
// kept while text, font and size stay.
class PeriodLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect cr = contentsRect();
        if (text() != shownText_ || font() != shownFont_ || cr != shownRect_) {
            shownText_ = text();
            shownFont_ = font();
            shownRect_ = cr;
            staticText_.setText(shownText_);
            staticText_.setTextFormat(Qt::PlainText);
            staticText_.prepare(QTransform(), shownFont_);
            QPainter measure(this);
            measure.setFont(shownFont_);
            topLeft_ = measure.boundingRect(QRectF(cr), flags(), shownText_).topLeft();
        }
        QStyleOption opt;
        opt.initFrom(this);
        QPainter painter(this);
        painter.setFont(shownFont_);
        painter.setPen(QPen(opt.palette.brush(foregroundRole()), 0));
        painter.drawStaticText(topLeft_, staticText_);
    }

private:
    int flags() const {
        return int(QStyle::visualAlignment(layoutDirection(), alignment())) |
               (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                     : Qt::TextForceRightToLeft);
    }
    QString shownText_;
    QFont shownFont_;
    QRect shownRect_;
    QStaticText staticText_;
    QPointF topLeft_;
};

// The left axis: its line, ticks and grid as the plot draws them, its tick
// labels drawn here as text on whole pixels, the same on the screen and in
// an export. The plot's own labels are pictures placed on whole pixels on
// the screen but text at the tick's exact position in an export, and on most
// fonts the two differ by a pixel row or in their blending. Each label's
// layout is kept while its text and font stay; their room in the margin is
// the plot's own measure, the box each label is placed in.
class LabelAxis : public QCPAxis {
public:
    explicit LabelAxis(QCPAxisRect* rect) : QCPAxis(rect, atLeft) {}

protected:
    void draw(QCPPainter* painter) override {
        const bool labels = mTickLabels;
        mTickLabels = false;
        QCPAxis::draw(painter);
        mTickLabels = labels;
        // Not in a paint of the plot's columns alone.
        const bool reached =
            !painter->hasClipping() || painter->clipBoundingRect().left() < axisRect()->left();
        if (labels && tickLabelSide() == lsOutside && reached) DrawLabels(painter);
    }

private:
    struct Label {
        QStaticText text;
        QSize box;
    };

    void DrawLabels(QCPPainter* painter) {
        if (mTickLabelFont != font_ || labels_.size() > 64) {
            labels_.clear();
            font_ = mTickLabelFont;
        }
        const QRect viewport = parentPlot()->viewport();
        const int right = axisRect()->left() - offset() - tickLabelPadding() -
                          std::max({0, tickLengthOut(), subTickLengthOut()});
        painter->save();
        painter->setFont(font_);
        painter->setPen(QPen(mTickLabelColor));
        const int n = int(std::min(mTickVector.size(), mTickVectorLabels.size()));
        for (int i = 0; i < n; ++i) {
            const QString& s = mTickVectorLabels.at(i);
            auto it = labels_.find(s);
            if (it == labels_.end()) {
                Label l{QStaticText(s),
                        QFontMetrics(font_).boundingRect(QRect(), Qt::TextDontClip, s).size()};
                l.text.setTextFormat(Qt::PlainText);
                l.text.prepare(QTransform(), font_);
                it = labels_.insert(s, l);
            }
            const QSize box = it->box;
            const int top = qRound(coordToPixel(mTickVector.at(i)) - box.height() / 2.0);
            // As the plot does: no label cut by the chart's border.
            if (top < viewport.top() || top + box.height() > viewport.bottom()) continue;
            painter->drawStaticText(QPoint(right - box.width(), top), it->text);
        }
        painter->restore();
    }

    QFont font_;
    QHash<QString, Label> labels_;
};

// The Y grid's dotted rows. The plot's own grid starts each row's dots at
// the plot's left edge, so a scroll of the drawn picture by one column would
// leave them a pixel off; these rows start on the columns' grid, and the
// dots keep their place on the scrolled picture (the pattern is 3 pixels
// long, on the screen and at any whole pixel ratio).
class RowGrid : public QCPLayerable {
public:
    RowGrid(QCustomPlot* plot, QCPAxis* axis, QPen pen)
        : QCPLayerable(plot, QStringLiteral("grid")), axis_(axis), pen_(pen) {}
    void SetLeftColumn(long long column) { phase_ = int(((column % 3) + 3) % 3); }
    void SetPen(const QPen& pen) { pen_ = pen; }
    const QPen& Pen() const { return pen_; }

protected:
    QRect clipRect() const override { return axis_->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeGrid);
    }
    void draw(QCPPainter* painter) override {
        const QCPAxisRect* r = axis_->axisRect();
        painter->setPen(pen_);
        for (double tick : axis_->tickVector()) {
            const double y = axis_->coordToPixel(tick);
            painter->drawLine(QLineF(r->left() - phase_, y, r->right(), y));
        }
    }

private:
    QCPAxis* axis_;
    QPen pen_;
    int phase_ = 0;
};

// A layerable's own drawing, for paintEvent's loop over the layers.
struct LayerableDraw : QCPLayerable {
    static constexpr void (QCPLayerable::*Fn)(QCPPainter*) = &LayerableDraw::draw;
    static constexpr void (QCPLayerable::*Hint)(QCPPainter*) const =
        &LayerableDraw::applyDefaultAntialiasingHint;
    static constexpr QRect (QCPLayerable::*Clip)() const = &LayerableDraw::clipRect;
};

} // namespace

OscillogramChart::OscillogramChart(const OscillogramModel& model, QWidget* parent)
    : QCustomPlot(parent), model_(model) {
    setObjectName(QStringLiteral("chRange"));
    resize(DesignWidth, DesignHeight);
    setNotAntialiasedElements(QCP::aeAll);
    setPlottingHint(QCP::phFastPolylines, true);
    // Every pixel is painted: the window may scroll what it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No label pictures: the Y labels are text (LabelAxis), the X axis has none.
    setPlottingHint(QCP::phCacheLabels, false);
    // Everything in one paint buffer (the overlay layer would get its own).
    if (QCPLayer* overlay = layer(QStringLiteral("overlay"))) overlay->setMode(QCPLayer::lmLogical);
    QLocale numbers = QLocale::system();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);

    // The one axis rect, kept: looking it up walks the whole layout.
    plotRect_ = axisRect();
    // The left axis draws its own labels; removing the plot's sets yAxis to
    // none, and the first left axis added becomes yAxis.
    plotRect_->removeAxis(yAxis);
    plotRect_->addAxis(QCPAxis::atLeft, new LabelAxis(plotRect_));
    yAxis->setLayer(QStringLiteral("axes"));
    yAxis->grid()->setLayer(QStringLiteral("grid"));
    yAxis->grid()->setVisible(true);
    // No legend: a hidden one is still laid out in every frame.
    if (legend) plotRect_->insetLayout()->remove(legend);
    plotRect_->setAutoMargins(QCP::msLeft);
    plotRect_->setMargins(QMargins(0, 1, 1, 1));
    const QPen grid(QColor(128, 128, 128), 0, Qt::DotLine);
    xAxis->setTicks(false);
    xAxis->setTickLabels(false);
    xAxis->setSubTicks(false);
    xAxis->grid()->setPen(grid);
    yAxis->setSubTicks(false);
    yAxis->grid()->setVisible(false);
    rows_ = new RowGrid(this, yAxis, grid);
    // Every attribute fixed: painted on the window, the label font would
    // otherwise take what it leaves open (the stretch, say) from the window's
    // font, and no longer fit the box the margin was measured for.
    QFont labels(QStringLiteral("Arial"));
    labels.setPointSize(8);
    labels = labels.resolve(QFont());
    labels.setResolveMask(QFont::AllPropertiesResolved);
    yAxis->setTickLabelFont(labels);
    yAxis->setNumberFormat(QStringLiteral("g"));
    yAxis->setNumberPrecision(7);
    // The 1-pixel frame around the plot.
    for (QCPAxis* a : {xAxis2, yAxis2}) {
        a->setVisible(true);
        a->setTicks(false);
        a->setTickLabels(false);
        a->grid()->setVisible(false);
    }
    barAxis_ = plotRect_->addAxis(QCPAxis::atRight);
    barAxis_->setVisible(false);
    barAxis_->grid()->setVisible(false);

    for (int i = 0; i < OscillogramModel::SeriesCount; ++i) {
        QCPGraph* g = nullptr;
        if (i == OscillogramModel::SerSignal) {
            g = new TraceGraph(xAxis, yAxis);
            g->setLineStyle(QCPGraph::lsLine);
            g->setPen(QPen(Qt::black, 2));
        } else if (i == OscillogramModel::SerAlarm) {
            g = new QCPGraph(xAxis, barAxis_);
            g->setLineStyle(QCPGraph::lsImpulse);
            g->setPen(QPen(Qt::red, 1));
        } else {
            g = new MarkGraph(xAxis, yAxis, Qt::black, OscillogramModel::VertSize(i));
        }
        g->setAdaptiveSampling(false); // the data are thinned already
        g->setAntialiased(false);
        g->setAntialiasedScatters(false);
        graphs_[i] = g;
    }
    SetMarkSize(1);

    lPeriod = new PeriodLabel(this);
    lPeriod->setObjectName(QStringLiteral("lPeriod"));
    lPeriod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lPeriod->setAttribute(Qt::WA_TranslucentBackground);
    lPeriod->setAutoFillBackground(false);
    lPeriod->setText(model_.PeriodText());
    PlaceLabel();
    SetPalette(PaletteOf(PaletteKind::Indoor));

    for (int i = 0; i < OscillogramModel::SeriesCount; ++i)
        thin_.emplace_back(i == OscillogramModel::SerSignal  ? ThinCache::Kind::Trace
                           : i == OscillogramModel::SerAlarm ? ThinCache::Kind::Bars
                                                             : ThinCache::Kind::Marks,
                           OscillogramModel::VertSize(i));

    steady_.start();
    FrameClock = [this] { return steady_.elapsed(); };
    timer_.setSingleShot(true);
    leftover_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (model_.Revision != drawnRevision_) DrawFrame();
    });
    connect(&leftover_, &QTimer::timeout, this, [this] {
        if (model_.Revision != drawnRevision_) DrawFrame();
    });
}

void OscillogramChart::SetMarkSize(int horizSize) {
    markHorizSize_ = horizSize < 0 ? 0 : horizSize;
    for (int i = OscillogramModel::SerPP; i <= OscillogramModel::SerBPMin; ++i)
        static_cast<MarkGraph*>(graphs_[i])->SetHalfWidth(markHorizSize_);
}

QPen OscillogramChart::RowPen() const {
    return static_cast<const RowGrid*>(rows_)->Pen();
}

void OscillogramChart::SetPalette(const UiPalette& p) {
    palette_ = &p;
    setBackground(ToQColor(p.chartBackground));
    const QPen grid(ToQColor(p.chartGrid), 0, Qt::DotLine);
    xAxis->grid()->setPen(grid);
    static_cast<RowGrid*>(rows_)->SetPen(grid);
    yAxis->setTickLabelColor(ToQColor(p.chartText));
    // The period's text: the window's, or the palette's own.
    QPalette label;
    if (!p.systemWindow) label.setColor(QPalette::WindowText, ToQColor(p.windowText));
    lPeriod->setPalette(label);
    for (int i = 0; i < OscillogramModel::SeriesCount; ++i) {
        const QColor c = ToQColor(p.series[i]);
        if (i == OscillogramModel::SerSignal) {
            graphs_[i]->setPen(QPen(c, p.traceWidth));
        } else if (i == OscillogramModel::SerAlarm) {
            QPen pen = graphs_[i]->pen();
            pen.setColor(c);
            graphs_[i]->setPen(pen);
        } else {
            auto* m = static_cast<MarkGraph*>(graphs_[i]);
            m->SetColour(c);
            m->SetHalfHeight(OscillogramModel::VertSize(i) + p.markGrowth);
        }
    }
    replot(rpQueuedReplot);
}

long long OscillogramChart::LeftColumn(double unit) const {
    const auto& sig = model_.Data(OscillogramModel::SerSignal);
    // While the window follows the trace its left edge is a whole number of
    // columns behind the newest point, so the picture moves by one column
    // exactly when the trace reaches a new one (otherwise every column would
    // cost two frames). The edge stays within two columns of its place.
    if (!sig.empty() && sig.back().x - model_.XMin == double(model_.MaxPointsPerPage))
        return Column(sig.back().x, unit) -
               (long long)std::ceil(double(model_.MaxPointsPerPage) / unit);
    return Column(model_.XMin, unit);
}

bool OscillogramChart::FrameDue() const {
    if (FrameReads()) return true;
    const auto& sig = model_.Data(OscillogramModel::SerSignal);
    // A chart k times as wide as designed moves by k columns a frame: the
    // trace takes the same time to cross it, in as many frames. Measured on
    // the chart, not on its plot, whose margins follow the labels' font.
    const long long step = std::max(1, width() / DesignWidth);
    return (!sig.empty() && std::llabs(Column(sig.back().x, drawnUnit_) - drawnColumn_) >= step) ||
           std::llabs(LeftColumn(drawnUnit_) - drawnLeft_) >= step;
}

bool OscillogramChart::FrameReads() const {
    return model_.ViewRevision != drawnViewRevision_ || model_.MarkChanges != drawnMarkChanges_ ||
           model_.NewBars != drawnNewBars_ || drawnUnit_ <= 0;
}

void OscillogramChart::RequestFrame() {
    if (model_.Revision == drawnRevision_) return;
    if (!FrameDue()) {
        if (!leftover_.isActive()) leftover_.start(LeftoverMs);
        return;
    }
    const qint64 now = FrameClock();
    const qint64 interval = FrameReads() ? FrameIntervalMs : ScrollIntervalMs;
    const qint64 at = lastFrame_ < 0 ? now : std::max(now, lastFrame_ + interval);
    // A frame already on its way as soon keeps its time.
    if (timer_.isActive() && frameAt_ <= at) return;
    // On Windows a wait of a few milliseconds would hold the system's timer at 1 ms.
    const TickPlan::Wait wait = TickPlan::TimerFor(int(at - now));
    frameAt_ = now + wait.ms;
    timer_.setTimerType(wait.type);
    timer_.start(wait.ms);
}

void OscillogramChart::DrawFrame() {
    QElapsedTimer t;
    t.start();
    timer_.stop();
    leftover_.stop();
    lastFrame_ = FrameClock();
    const bool sameView = model_.ViewRevision == drawnViewRevision_;
    const Layout wasLayout = drawnLayout_;
    const long long wasLeft = drawnLeft_, wasColumn = drawnColumn_;
    drawnRevision_ = model_.Revision;
    drawnViewRevision_ = model_.ViewRevision;
    drawnMarkChanges_ = model_.MarkChanges;
    drawnNewBars_ = model_.NewBars;
    ++framesDrawn_;
    if (pendingFrameMs_ >= 0 && timeFrames_) frameMs_.push_back(pendingFrameMs_); // never painted

    const double yLo = model_.OscYMin;
    const double yHi = model_.OscYMax > model_.OscYMin ? model_.OscYMax : yLo + 1;
    yAxis->setRange(yLo, yHi);
    barAxis_->setRange(0, yHi - yLo);
    if (model_.HorizSize != markHorizSize_) SetMarkSize(model_.HorizSize);
    if (viewport() != rect()) setViewport(rect()); // sized before it was first shown

    // The X range starts on a pixel column of a grid fixed in data units
    // (less than a column, or two while following the trace, from the model's
    // minimum), so a point keeps its column from frame to frame and the
    // thinning of the columns already drawn is reused. The columns come from
    // the axis rect's width, which the layout gives after the Y labels are
    // measured; the layout also places the X grid by the X range. So the range
    // is set for the last frame's width, the layout run, and both again only
    // when the width changed (the Y labels widened or narrowed).
    // The window's size in points, on a binary grid: the model's is the
    // difference of two growing numbers and wanders in its last bits, which
    // would move a point on a column's edge from one column to the next.
    const double size =
        model_.XMax > model_.XMin ? std::round((model_.XMax - model_.XMin) * 1024) / 1024 : 1;
    // When only the X range moves (the window follows the trace) the margins
    // stay, and the X grid's ticks are all a layout would change.
    const bool onlyX = sameView && drawnLayout_.size == this->size() &&
                       drawnLayout_.plot == plotRect_->rect() &&
                       drawnLayout_.ratio == devicePixelRatioF() && drawnLayout_.yLo == yLo &&
                       drawnLayout_.yHi == yHi;
    double length = 0, unit = 0;
    long long left = 0;
    for (int pass = 0; pass < 2; ++pass) {
        length = plotRect_->width() > 0 ? plotRect_->width() : 1;
        unit = size / length;
        left = LeftColumn(unit);
        xAxis->setRange(double(left) * unit, double(left) * unit + size);
        if (onlyX) {
            plotRect_->update(QCPLayoutElement::upPreparation); // the axes' ticks
            break;
        }
        updateLayout();
        if (plotRect_->width() == int(length) || plotRect_->width() <= 0) break;
    }
    const auto& sig = model_.Data(OscillogramModel::SerSignal);
    drawnUnit_ = unit;
    drawnLeft_ = left;
    static_cast<RowGrid*>(rows_)->SetLeftColumn(left);
    drawnColumn_ = sig.empty() ? 0 : Column(sig.back().x, unit);

    // The grid's own map: the drawn one shifted by whole pixels.
    const PixelMap px{0, size, length, 0};
    const PixelMap py = MapOf(yAxis);
    auto fill = [this](int series, double yShift) {
        const std::deque<OscPoint>& pts = thin_[series].Points();
        buf_.resize(int(pts.size()));
        int k = 0;
        for (const OscPoint& p : pts)
            buf_[k++] = QCPGraphData(p.x, p.y + yShift);
        graphs_[series]->data()->set(buf_, true);
    };
    for (int i = 0; i < OscillogramModel::SeriesCount; ++i) {
        thin_[i].Update(model_.Data(i), px, py, markHorizSize_);
        // Bars rise from the bottom of the plot to their value.
        fill(i, i == OscillogramModel::SerAlarm ? -yLo : 0);
    }
    const double pointPx = length / size;
    graphs_[OscillogramModel::SerAlarm]->setPen(
        QPen(ToQColor(palette_->series[OscillogramModel::SerAlarm]),
             pointPx > 1 ? std::round(pointPx) : 1));

    // The period changes only with the view.
    if (!sameView) lPeriod->setText(model_.PeriodText());
    // The layers are painted in paintEvent, straight onto the window.
    drawnLayout_ = CurrentLayout();
    Repaint(wasLayout, sameView, wasLeft, wasColumn);
    pendingFrameMs_ = double(t.nsecsElapsed()) / 1e6;
}

OscillogramChart::Layout OscillogramChart::CurrentLayout() const {
    Layout l;
    l.size = size();
    l.plot = plotRect_->rect();
    l.ratio = devicePixelRatioF();
    l.yLo = yAxis->range().lower;
    l.yHi = yAxis->range().upper;
    l.xSize = xAxis->range().size();
    l.markHalfW = markHorizSize_;
    l.barWidth = graphs_[OscillogramModel::SerAlarm]->pen().width();
    return l;
}

void OscillogramChart::Repaint(const Layout& was, bool sameView, long long wasLeft,
                               long long wasColumn) {
    const Layout& now = drawnLayout_;
    const QRect plot = now.plot;
    const long long shift = drawnLeft_ - wasLeft;
    if (!sameView || !(was == now) || shift < 0 || shift > plot.width() / 2 || !isVisible()) {
        ++fullFrames_;
        update();
        return;
    }
    // How far beside its column a point's drawing reaches: the trace's
    // 2-pixel block and its reach into the next column, the line to a point
    // columns away, a mark's half width, a bar's pen.
    const int reach = 2 * now.markHalfW + now.barWidth +
                      int(std::ceil(plot.width() / std::max(now.xSize, 1e-9))) + 3;
    // The left edge: the Y ticks drawn into the plot, and the points the
    // window trimmed there (its edge stays within two columns of them).
    const int strip =
        plot.left() + std::max({0, yAxis->tickLengthIn(), yAxis->subTickLengthIn()}) + reach + 2;
    // The last frame's newest column, where it is now.
    int from = plot.left() + int(wasColumn - drawnLeft_) - reach;
    int to = width();
    // The left edge: the points trimmed there go while the edge stays.
    // Left of the plot only the Y labels, which stay with the axes.
    QRegion region(plot.left(), 0, strip - plot.left(), height());
    if (shift > 0) {
        // Everything in the band is placed by the data but the period label
        // over the plot: it is painted again after the scroll. The window
        // exposes the columns scrolled in.
        const QRect band(QPoint(strip, 0), QPoint(plot.right() - 2, height() - 1));
        scroll(-int(shift), 0, band);
        from = std::min(from, band.right() + 1 - int(shift) - reach);
        const QRect label = lPeriod->geometry();
        region += label.adjusted(-int(shift), 0, 0, 0);
    } else {
        // Only points added: up to the newest one's reach.
        double newest = 0;
        for (int s : {int(OscillogramModel::SerSignal), int(OscillogramModel::SerAlarm)})
            if (!model_.Data(s).empty()) newest = std::max(newest, model_.Data(s).back().x);
        to = plot.left() + int(Column(newest, drawnUnit_) - drawnLeft_) + reach + 1;
    }
    from = std::max(from, 0);
    if (to > from) region += QRect(from, 0, to - from, height());
    update(region);
}

void OscillogramChart::paintEvent(QPaintEvent* event) {
    QElapsedTimer t;
    t.start();
    // No paint buffer: drawing one and copying it to the window cost a full
    // pass over the chart's pixels each frame. The layout is the last frame's
    // (or the last resize's).
    QCPPainter painter(this);
    if (painter.isActive()) {
        painter.fillRect(event->rect(), Qt::white);
        drawBackground(&painter);
        // The layers as the plot draws them (each layerable clipped to its
        // own rectangle), once per span of columns painted: after a scroll
        // the left edge and the newest columns, so the series map only their
        // points there.
        std::vector<std::pair<int, int>> spans;
        for (const QRect& r : event->region())
            spans.emplace_back(r.left(), r.right() + 1);
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& s : spans)
            if (!merged.empty() && s.first <= merged.back().second + 8)
                merged.back().second = std::max(merged.back().second, s.second);
            else
                merged.push_back(s);
        for (const auto& [from, to] : merged) {
            const QRect span(from, 0, to - from, height());
            for (int i = 0; i < layerCount(); ++i)
                for (QCPLayerable* child : layer(i)->children()) {
                    if (!child->realVisibility()) continue;
                    QRect clip = (child->*LayerableDraw::Clip)().translated(0, -1) & span;
                    // An axis at a side reaches only its columns; a span of
                    // new points at the right has nothing of the left one.
                    if (const auto* axis = qobject_cast<const QCPAxis*>(child))
                        clip &= AxisColumns(axis);
                    if (clip.isEmpty()) continue;
                    painter.save();
                    painter.setClipRect(clip);
                    (child->*LayerableDraw::Hint)(&painter);
                    (child->*LayerableDraw::Fn)(&painter);
                    painter.restore();
                }
        }
    }
    if (pendingFrameMs_ >= 0) {
        if (timeFrames_) frameMs_.push_back(pendingFrameMs_ + double(t.nsecsElapsed()) / 1e6);
        pendingFrameMs_ = -1;
    }
}

QRect OscillogramChart::AxisColumns(const QCPAxis* axis) const {
    const QRect plot = plotRect_->rect();
    const int in = std::max({0, axis->tickLengthIn(), axis->subTickLengthIn()}) + 2;
    switch (axis->axisType()) {
    case QCPAxis::atLeft: // the labels, the line and the ticks into the plot
        return QRect(QPoint(0, 0), QPoint(plot.left() + in, height() - 1));
    case QCPAxis::atRight:
        return QRect(QPoint(plot.right() - in, 0), QPoint(width() - 1, height() - 1));
    default:
        return rect();
    }
}

void OscillogramChart::TimeFrames(bool on) {
    timeFrames_ = on;
    frameMs_.clear();
    if (!on) frameMs_.shrink_to_fit();
}

void OscillogramChart::PlaceLabel() {
    const QSize s = lPeriod->sizeHint();
    lPeriod->setGeometry(width() - s.width() - 24, height() - s.height() - 4, s.width() + 20,
                         s.height());
}

void OscillogramChart::resizeEvent(QResizeEvent* event) {
    // The plot's own handler would draw its paint buffers, which are not
    // used; the layout for the new size is enough for a paint before the
    // next frame.
    setViewport(rect());
    updateLayout();
    PlaceLabel();
    emit Resized(event->size().width());
    drawnRevision_ = drawnViewRevision_ = ~uint64_t(0);
    RequestFrame();
}
