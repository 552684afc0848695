#pragma once
// What the chart actually draws of a series: a window holds up to 14 960
// points per series, but only about 600 pixel columns. The trace keeps per
// column its first, lowest, highest and last point, so the polyline covers the
// same pixels; a mark series keeps one mark per distinct drawn position (all
// marks of a series have the same size, so the others would paint the same
// pixels again); the alarm bars keep one bar per X.
#include "OscillogramModel.h"
#include <deque>
#include <vector>

// Data coordinate to device pixel: pixel = scale x value + offset.
struct PixelMap {
    double scale = 1;
    double offset = 0;
    double operator()(double v) const { return scale * v + offset; }
};

// Points in x order; `out` is replaced.
void ThinTrace(const std::deque<OscPoint>& in, PixelMap px, std::vector<OscPoint>& out);

// A mark is a (2 halfW + 1) x (2 halfH + 1) pixel block whose top-left corner
// is the rounded point minus half its size, as the chart places it.
void ThinMarks(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW, int halfH,
               std::vector<OscPoint>& out);

// Bars of one X stand on one another; one per X is drawn.
void ThinBars(const std::deque<OscPoint>& in, std::vector<OscPoint>& out);
