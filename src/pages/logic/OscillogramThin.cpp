#include "OscillogramThin.h"
#include <QtGlobal>
#include <cmath>

namespace {
// The pixel a rising X falls on, as the chart computes it (position minus
// `shift`, then rounded or floored), found once per pixel: after each exact
// computation the X where the next pixel begins is known, and points before
// it need only a comparison.
class PixelCursor {
public:
    PixelCursor(PixelMap m, double shift, bool round)
        : m_(m), shift_(shift), edge_(round ? 0.5 : 1.0), round_(round) {}

    int At(double x) {
        if (valid_ && x < next_) return pixel_;
        const double p = m_(x) - shift_;
        pixel_ = round_ ? qRound(p) : int(std::floor(p));
        // Where the position reaches the next pixel's edge, with a margin far
        // above the rounding error of the formula.
        const double edgeX = m_.lower + (pixel_ + edge_ + shift_ - m_.origin) * m_.size / m_.length;
        next_ = edgeX - 1e-6 * (std::abs(edgeX) + 1);
        valid_ = true;
        return pixel_;
    }

private:
    PixelMap m_;
    double shift_, edge_;
    bool round_;
    bool valid_ = false;
    double next_ = 0;
    int pixel_ = 0;
};

// The rounded pixel of a value, remembered while the value repeats.
class RepeatCache {
public:
    RepeatCache(PixelMap m, double shift) : m_(m), shift_(shift) {}
    int At(double v) {
        if (!valid_ || v != last_) {
            last_ = v;
            pixel_ = qRound(m_(v) - shift_);
            valid_ = true;
        }
        return pixel_;
    }

private:
    PixelMap m_;
    double shift_;
    bool valid_ = false;
    double last_ = 0;
    int pixel_ = 0;
};
} // namespace

void ThinTrace(const std::deque<OscPoint>& in, PixelMap px, std::vector<OscPoint>& out) {
    out.clear();
    PixelCursor col(px, 0, false);
    auto it = in.begin();
    const auto end = in.end();
    while (it != end) {
        const int column = col.At(it->x);
        auto lo = it, hi = it;
        bool loFirst = true; // lo comes before hi in x
        for (++it; it != end && col.At(it->x) == column; ++it) {
            if (it->y < lo->y) {
                lo = it;
                loFirst = false;
            } else if (it->y > hi->y) {
                hi = it;
                loFirst = true;
            }
        }
        // The column's vertical extent, in x order; a lone point stays itself.
        out.push_back(loFirst ? *lo : *hi);
        if (lo != hi) out.push_back(loFirst ? *hi : *lo);
    }
}

void ThinMarks(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW, int halfH,
               std::vector<OscPoint>& out) {
    out.clear();
    PixelCursor left(px, (2 * halfW + 1) * 0.5, true);
    RepeatCache top(py, (2 * halfH + 1) * 0.5);
    // Blocks at the current left edge so far; X only grows, so a left edge
    // never comes back once passed.
    int edge = 0;
    int tops[4];
    int seen = 0;
    bool any = false;
    double lastY = 0; // the previous point's value, already drawn at this edge
    for (const OscPoint& p : in) {
        const int l = left.At(p.x);
        if (any && l == edge) {
            if (p.y == lastY) continue; // the common case: the same block again
            lastY = p.y;
            const int t = top.At(p.y);
            bool dup = false;
            for (int k = 0; k < seen; ++k)
                dup |= tops[k] == t;
            if (dup) continue;
            if (seen < 4) tops[seen++] = t; // more levels at one edge: kept anyway
        } else {
            any = true;
            edge = l;
            lastY = p.y;
            tops[0] = top.At(p.y);
            seen = 1;
        }
        out.push_back(p);
    }
}

void ThinBars(const std::deque<OscPoint>& in, std::vector<OscPoint>& out) {
    out.clear();
    for (const OscPoint& p : in)
        if (out.empty() || out.back().x != p.x) out.push_back(p);
}
