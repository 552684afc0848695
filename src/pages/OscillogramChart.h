#pragma once
// The chart chRange: draws an OscillogramModel. Points arrive up to ~117 times
// a second, but a frame is drawn at most every FrameIntervalMs (coalesced by a
// timer, never inside a packet), and only what the pixels can show is handed
// to the plot (OscillogramThin), so a 128-s window costs about what a 1-s
// window does and the 1-ms poll tick keeps its pace. New points alone are
// drawn once the trace has moved by about a pixel column (a fifth of a second
// in the 128-s window), but never later than DataFrameMaxMs.
#include "OscillogramModel.h"
#include <QElapsedTimer>
#include <QTimer>
#include <qcustomplot.h>
#include <vector>

class QLabel;

class OscillogramChart : public QCustomPlot {
    Q_OBJECT
public:
    static constexpr int FrameIntervalMs = 33;
    static constexpr int DataFrameMaxMs = 100;
    // The size the page is laid out for; the chart grows with the window.
    static constexpr int DesignWidth = 613;
    static constexpr int DesignHeight = 310;

    explicit OscillogramChart(const OscillogramModel& model, QWidget* parent = nullptr);

    // The model changed: draw a frame soon, at most one per interval.
    void RequestFrame();
    // Draws the latest state now (first display, tests).
    void DrawFrame();
    bool FramePending() const { return timer_.isActive(); }
    // The wait for a frame that only adds points: a pixel column's worth of
    // time, from FrameIntervalMs to DataFrameMaxMs.
    int DataFrameIntervalMs() const;
    int FramesDrawn() const { return framesDrawn_; }

    QCPGraph* Graph(int series) const { return graphs_[series]; }
    QLabel* lPeriod = nullptr;

    // Milliseconds of each frame drawn so far: thinning, plot and paint.
    const std::vector<double>& FrameTimes() const { return frameMs_; }
    void ClearFrameTimes() { frameMs_.clear(); }

signals:
    // OnResize: the page recomputes the window size for the new width.
    void Resized(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetMarkSize(int horizSize);
    void PlaceLabel();

    const OscillogramModel& model_;
    QCPGraph* graphs_[11] = {};
    QCPAxis* barAxis_ = nullptr; // hidden: puts 0 at the bottom of the plot for the bars
    QTimer timer_;
    QElapsedTimer sinceFrame_;
    uint64_t drawnRevision_ = ~uint64_t(0);
    uint64_t drawnViewRevision_ = ~uint64_t(0);
    qint64 deadlineMs_ = 0; // of the pending frame, on sinceFrame_'s clock
    int markHorizSize_ = -1;
    int framesDrawn_ = 0;
    std::vector<double> frameMs_;
    double pendingFrameMs_ = -1; // drawn into the buffer, not yet painted
    QVector<QCPGraphData> buf_;
    std::vector<OscPoint> thin_;
};
