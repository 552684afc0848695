#pragma once
// What the chart actually draws of a series: a window holds up to 14 960
// points per series, but only about 600 pixel columns. The trace keeps per
// column its lowest and highest point in x order, so the line spans the same
// pixels in every column; a mark series keeps one mark per distinct drawn
// position (all marks of a series have one size, so the others would paint
// the same pixels again); the alarm bars keep one bar per X.
#include "OscillogramModel.h"
#include <deque>
#include <vector>

// Data coordinate to device pixel along one axis, computed the way the chart's
// linear axes do it, so a mark's drawn position is known to the pixel.
struct PixelMap {
    double lower = 0;  // axis range
    double size = 1;   // upper - lower
    double length = 1; // pixels of the axis rect along the axis
    double origin = 0; // left edge, or bottom edge for a vertical axis
    bool vertical = false;
    double operator()(double v) const {
        return vertical ? origin - (v - lower) / size * length
                        : (v - lower) / size * length + origin;
    }
};

// Points in x order; `out` is replaced.
void ThinTrace(const std::deque<OscPoint>& in, PixelMap px, std::vector<OscPoint>& out);

// A mark is a (2 halfW + 1) x (2 halfH + 1) pixel block whose top-left corner
// is the rounded point minus half its size, as the chart places it.
void ThinMarks(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW, int halfH,
               std::vector<OscPoint>& out);

// Bars of one X stand on one another; one per X is drawn.
void ThinBars(const std::deque<OscPoint>& in, std::vector<OscPoint>& out);

// One series thinned, kept from frame to frame. Points only join at the back
// and leave at the front, and a point is kept or dropped by its group alone,
// so only the group at either end is thinned again; the rest is reused while
// the pixel maps stay the same. The maps are the chart's with the left edge
// at a fixed place (see OscillogramChart), so scrolling keeps them.
class ThinCache {
public:
    enum class Kind { Trace, Marks, Bars };
    explicit ThinCache(Kind kind, int halfH = 0);

    // Brings Points() up to date with `in`: what ThinTrace, ThinMarks (with
    // halfW and the series' halfH) or ThinBars gives for it. True when it was
    // thinned whole (a new scale, or nothing left to reuse).
    bool Update(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW);
    const std::deque<OscPoint>& Points() const { return out_; }

private:
    using Iter = std::deque<OscPoint>::const_iterator;
    double Group(double x) const;
    void Run(Iter b, Iter e);

    Kind kind_;
    int halfH_;
    int halfW_ = 0;
    PixelMap px_, py_;
    bool valid_ = false;
    double lastX_ = 0; // of the newest point thinned
    std::deque<OscPoint> out_;
};
