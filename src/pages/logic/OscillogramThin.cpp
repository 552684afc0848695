#include "OscillogramThin.h"
#include <QtGlobal>
#include <cmath>
#include <iterator>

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

using Iter = std::deque<OscPoint>::const_iterator;

// The thinnings over a run of points, appended to `out`. Each keeps or drops
// a point by its group alone (pixel column, mark edge, X), so a run that
// starts at a group's first point thins that group as the whole series would.
void TraceRun(Iter it, Iter end, PixelMap px, std::deque<OscPoint>& out) {
    PixelCursor col(px, 0, false);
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

void MarksRun(Iter it, Iter end, PixelMap px, PixelMap py, int halfW, int halfH,
              std::deque<OscPoint>& out) {
    PixelCursor left(px, (2 * halfW + 1) * 0.5, true);
    RepeatCache top(py, (2 * halfH + 1) * 0.5);
    // Blocks at the current left edge so far; X only grows, so a left edge
    // never comes back once passed.
    int edge = 0;
    int tops[4];
    int seen = 0;
    bool any = false;
    double lastY = 0; // the previous point's value, already drawn at this edge
    for (; it != end; ++it) {
        const OscPoint& p = *it;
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

void BarsRun(Iter it, Iter end, std::deque<OscPoint>& out) {
    for (; it != end; ++it)
        if (out.empty() || out.back().x != it->x) out.push_back(*it);
}

template <class Run>
void Whole(const std::deque<OscPoint>& in, std::vector<OscPoint>& out, Run run) {
    std::deque<OscPoint> d;
    run(in.begin(), in.end(), d);
    out.assign(d.begin(), d.end());
}
} // namespace

void ThinTrace(const std::deque<OscPoint>& in, PixelMap px, std::vector<OscPoint>& out) {
    Whole(in, out, [&](Iter b, Iter e, std::deque<OscPoint>& d) { TraceRun(b, e, px, d); });
}

void ThinMarks(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW, int halfH,
               std::vector<OscPoint>& out) {
    Whole(in, out, [&](Iter b, Iter e, std::deque<OscPoint>& d) {
        MarksRun(b, e, px, py, halfW, halfH, d);
    });
}

void ThinBars(const std::deque<OscPoint>& in, std::vector<OscPoint>& out) {
    Whole(in, out, [](Iter b, Iter e, std::deque<OscPoint>& d) { BarsRun(b, e, d); });
}

ThinCache::ThinCache(Kind kind, int halfH) : kind_(kind), halfH_(halfH) {}

double ThinCache::Group(double x) const {
    switch (kind_) {
    case Kind::Trace:
        return std::floor(px_(x));
    case Kind::Marks:
        return double(qRound(px_(x) - (2 * halfW_ + 1) * 0.5));
    case Kind::Bars:
        break;
    }
    return x;
}

void ThinCache::Run(Iter b, Iter e) {
    switch (kind_) {
    case Kind::Trace:
        TraceRun(b, e, px_, out_);
        break;
    case Kind::Marks:
        MarksRun(b, e, px_, py_, halfW_, halfH_, out_);
        break;
    case Kind::Bars:
        BarsRun(b, e, out_);
        break;
    }
}

namespace {
bool Same(const PixelMap& a, const PixelMap& b) {
    return a.lower == b.lower && a.size == b.size && a.length == b.length && a.origin == b.origin &&
           a.vertical == b.vertical;
}
} // namespace

bool ThinCache::Update(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW) {
    const bool sameScale =
        valid_ && Same(px, px_) && halfW == halfW_ && (kind_ != Kind::Marks || Same(py, py_));
    px_ = px;
    py_ = py;
    halfW_ = halfW;
    if (!sameScale || in.empty() || out_.empty() || in.back().x < lastX_ || in.front().x > lastX_) {
        // A new scale, or nothing of what was thinned is left.
        out_.clear();
        Run(in.begin(), in.end());
        valid_ = true;
        lastX_ = in.empty() ? 0 : in.back().x;
        return true;
    }
    // Points have left at the front: the first group may have lost some, so it
    // is thinned again from what is left of it.
    if (out_.front().x < in.front().x) {
        while (!out_.empty() && out_.front().x < in.front().x)
            out_.pop_front();
        const double g = Group(in.front().x);
        while (!out_.empty() && Group(out_.front().x) == g)
            out_.pop_front();
        auto e = in.begin();
        while (e != in.end() && Group(e->x) == g)
            ++e;
        std::deque<OscPoint> rest;
        rest.swap(out_);
        Run(in.begin(), e);
        out_.insert(out_.end(), rest.begin(), rest.end());
    }
    // Points have joined at the back: the last group may have grown, so it is
    // thinned again with them.
    if (in.back().x > lastX_) {
        const double g = out_.empty() ? -HUGE_VAL : Group(out_.back().x);
        while (!out_.empty() && Group(out_.back().x) == g)
            out_.pop_back();
        auto b = in.end();
        while (b != in.begin() && Group(std::prev(b)->x) >= g)
            --b;
        Run(b, in.end());
    }
    lastX_ = in.back().x;
    return false;
}
