/*
 * Three single-pass filters that reduce a series to the points that change the picture. Each
 * empties its output first, keeps the input's order and compares a point only with its neighbours,
 * which works because X never decreases; an empty series gives an empty result.
 */
#include "OscillogramThin.h"
#include <QtGlobal>
#include <cmath>

void ThinTrace(const std::deque<OscPoint>& in, PixelMap px, std::vector<OscPoint>& out) {
    out.clear();
    size_t i = 0;
    const size_t n = in.size();
    while (i < n) {
        const double column = std::floor(px(in[i].x));
        size_t lo = i, hi = i, last = i;
        size_t j = i + 1;
        for (; j < n && std::floor(px(in[j].x)) == column; ++j) {
            if (in[j].y < in[lo].y) lo = j;
            if (in[j].y > in[hi].y) hi = j;
            last = j;
        }
        out.push_back(in[i]);
        // The extremes leave in the order they came: y of 5, 7, 9, 2, 6 in one column gives 5, 9,
        // 2, 6. The tests below keep a point with two roles from going out twice.
        const size_t a = lo < hi ? lo : hi;
        const size_t b = lo < hi ? hi : lo;
        if (a != i && a != last) out.push_back(in[a]);
        if (b != i && b != last && b != a) out.push_back(in[b]);
        if (last != i) out.push_back(in[last]);
        i = j;
    }
}

void ThinMarks(const std::deque<OscPoint>& in, PixelMap px, PixelMap py, int halfW, int halfH,
               std::vector<OscPoint>& out) {
    out.clear();
    const double w2 = (2 * halfW + 1) * 0.5;
    const double h2 = (2 * halfH + 1) * 0.5;
    // Marks of one left edge seen so far; X only grows, so a block's left
    // edge never comes back once passed.
    int left = 0;
    std::vector<int> tops;
    for (const OscPoint& p : in) {
        // With halfW 2, w2 is 2.5, so centres at 100.1 and 100.4 share the left edge 98.
        const int l = qRound(px(p.x) - w2);
        const int t = qRound(py(p.y) - h2);
        if (out.empty() || l != left) {
            left = l;
            tops.clear();
        } else {
            bool seen = false;
            for (int s : tops)
                if (s == t) seen = true;
            if (seen) continue;
        }
        tops.push_back(t);
        out.push_back(p);
    }
}

void ThinBars(const std::deque<OscPoint>& in, std::vector<OscPoint>& out) {
    out.clear();
    for (const OscPoint& p : in)
        if (out.empty() || out.back().x != p.x) out.push_back(p);
}
