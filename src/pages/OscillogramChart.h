#pragma once
// The chart chRange: draws an OscillogramModel. Points arrive up to ~117 times
// a second; a frame is drawn only when the picture changes: the trace reaches
// a new pixel column (or the window moves by one), a mark changes size, a bar
// appears at a new X, the axes or the window size change. Frames come from a
// timer, never inside a packet: one that brings what the operator reads (a
// mark's size, a bar, the axes, the period) at most FrameIntervalMs after the
// last frame, one that only moves the trace at most one per ScrollIntervalMs,
// enough for the eye; a frame draws every point that came. Only what the
// pixels can show is handed to the plot (OscillogramThin), and that thinning
// is kept from frame to frame, so a frame thins only its new columns and a
// 128-s window costs about what a 1-s window does.
//
// The window keeps what was painted: a frame that only adds points (and the
// marks and bars they bring) scrolls the plot by the columns the X axis moved
// and paints again only the new columns, the strip at the left edge (the Y
// ticks, the points trimmed there) and the period label; the Y grid's dots
// sit on the columns' grid, so they scroll with the rest. So a frame's cost
// does not grow with the window's size, and a chart k times as wide as
// designed moves k columns a frame, so neither does the number of frames.
// Any other change (axes, size, pixel ratio, marks' size, the time window,
// the mode) paints the whole chart.
#include "OscillogramModel.h"
#include "OscillogramThin.h"
#include "UiPalette.h"
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <functional>
#include <qcustomplot.h>
#include <vector>

class QLabel;

class OscillogramChart : public QCustomPlot {
    Q_OBJECT
public:
    static constexpr int FrameIntervalMs = 33;
    // About 16 frames a second while the trace alone moves: in the 16-s
    // window it reaches a new column 37 times a second, and a frame's fixed
    // cost (the X server's round trip, the plot's axes) decides what the
    // window costs.
    static constexpr int ScrollIntervalMs = 62;
    // Points that changed no pixel column yet (the newest column growing) are
    // drawn with the next column, or after this long when none follows.
    static constexpr int LeftoverMs = 1000;
    // The size the page is laid out for; the chart grows with the window.
    static constexpr int DesignWidth = 613;
    static constexpr int DesignHeight = 310;

    explicit OscillogramChart(const OscillogramModel& model, QWidget* parent = nullptr);

    // The model changed: draw a frame soon if the picture did.
    void RequestFrame();
    // Draws the latest state now (first display, tests).
    void DrawFrame();
    // A frame is on its way: one the picture needs, or one for leftovers.
    bool FramePending() const { return timer_.isActive() || leftover_.isActive(); }
    // The model's state differs from the drawn picture by more than the
    // growth of the newest pixel column.
    bool FrameDue() const;
    // The frame that is due brings more than the trace's move.
    bool FrameReads() const;
    // Milliseconds from the last frame to the one on its way, on FrameClock;
    // -1 when none is.
    qint64 NextFrameAt() const { return timer_.isActive() ? frameAt_ : -1; }
    // Milliseconds on a steady clock, for the frames' pace (tests set their own).
    std::function<qint64()> FrameClock;
    int FramesDrawn() const { return framesDrawn_; }
    // Frames that painted the whole chart again.
    int FullFrames() const { return fullFrames_; }

    // Colours, trace width and mark size from a palette; redrawn soon.
    void SetPalette(const UiPalette& palette);
    const UiPalette& Palette() const { return *palette_; }

    QCPGraph* Graph(int series) const { return graphs_[series]; }
    // The Y grid's rows, drawn by the chart itself.
    QPen RowPen() const;
    QLabel* lPeriod = nullptr;

    // Milliseconds of each frame (thinning, plot and paint) drawn since
    // TimeFrames(true); false drops them. Off, as it starts, nothing is kept:
    // a chart that draws 25 frames a second for a shift must not hold a list
    // that grows with them.
    void TimeFrames(bool on);
    const std::vector<double>& FrameTimes() const { return frameMs_; }

signals:
    // OnResize: the page recomputes the window size for the new width.
    void Resized(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetMarkSize(int horizSize);
    // The columns an axis at the left or right draws in; all for the others.
    QRect AxisColumns(const QCPAxis* axis) const;
    void PlaceLabel();
    // The pixel column of x on a grid fixed in data units (`unit` points per
    // column), and the grid column the drawn window starts at.
    static long long Column(double x, double unit) { return (long long)std::floor(x / unit); }
    long long LeftColumn(double unit) const;
    // What a drawn picture depends on besides its points and its scroll.
    struct Layout {
        QSize size;
        QRect plot;
        qreal ratio = 0;
        double yLo = 0, yHi = 0, xSize = 0;
        int markHalfW = 0, barWidth = 0;
        bool operator==(const Layout& o) const {
            // The X range's size is a difference of two large numbers.
            return size == o.size && plot == o.plot && ratio == o.ratio && yLo == o.yLo &&
                   yHi == o.yHi && std::abs(xSize - o.xSize) <= 1e-9 * std::abs(xSize) &&
                   markHalfW == o.markHalfW && barWidth == o.barWidth;
        }
    };
    Layout CurrentLayout() const;
    // Asks the window to paint what changed since the last frame: a scroll
    // and a few strips, or everything.
    void Repaint(const Layout& was, bool sameView, long long wasLeft, long long wasColumn);

    const OscillogramModel& model_;
    const UiPalette* palette_ = nullptr;
    QCPGraph* graphs_[11] = {};
    QCPAxisRect* plotRect_ = nullptr;
    QCPLayerable* rows_ = nullptr; // the Y grid
    QCPAxis* barAxis_ = nullptr;   // hidden: puts 0 at the bottom of the plot for the bars
    QTimer timer_;                 // a frame the picture needs
    QTimer leftover_;              // a frame for points that changed no column yet
    QElapsedTimer steady_;
    qint64 lastFrame_ = -1; // on FrameClock; -1 before the first
    qint64 frameAt_ = -1;   // when the frame on its way comes, on FrameClock
    uint64_t drawnRevision_ = ~uint64_t(0);
    uint64_t drawnViewRevision_ = ~uint64_t(0);
    uint64_t drawnMarkChanges_ = ~uint64_t(0);
    uint64_t drawnNewBars_ = ~uint64_t(0);
    double drawnUnit_ = 0; // points per pixel column of the drawn frame; 0 before the first
    long long drawnColumn_ = 0, drawnLeft_ = 0;
    int markHorizSize_ = -1;
    int framesDrawn_ = 0;
    bool timeFrames_ = false;
    int fullFrames_ = 0;
    Layout drawnLayout_;
    std::vector<double> frameMs_;
    double pendingFrameMs_ = -1; // drawn into the buffer, not yet painted
    QVector<QCPGraphData> buf_;
    std::vector<ThinCache> thin_;
};
