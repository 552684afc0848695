#include "ReplayLog.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr double kDay = 86400.0;

bool Digits(const char* p, int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        out = out * 10 + (p[i] - '0');
    }
    return true;
}

// "hh:nn:ss.zzz  " at the start of the line: seconds of the day.
bool TimeStamp(const std::string& line, double& seconds) {
    if (line.size() < 14) return false;
    const char* p = line.data();
    int h, m, s, ms;
    if (!Digits(p, 2, h) || p[2] != ':' || !Digits(p + 3, 2, m) || p[5] != ':' ||
        !Digits(p + 6, 2, s) || p[8] != '.' || !Digits(p + 9, 3, ms) || p[12] != ' ' ||
        p[13] != ' ')
        return false;
    if (h > 23 || m > 59 || s > 59) return false;
    seconds = h * 3600.0 + m * 60.0 + s + ms / 1000.0;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The candidate text after the time stamp; false when it does not add up.
bool Candidate(const char* p, size_t n, uint8_t b[4]) {
    // "Inp:[" 4 x "XX" with blanks "] chsum:"
    static const char kHead[] = "Inp:[";
    if (n < 5 + 11 + 8 || std::memcmp(p, kHead, 5) != 0) return false;
    const char* q = p + 5;
    for (int i = 0; i < 4; ++i) {
        const int hi = HexDigit(q[0]), lo = HexDigit(q[1]);
        if (hi < 0 || lo < 0 || q[2] != (i < 3 ? ' ' : ']')) return false;
        b[i] = uint8_t(hi * 16 + lo);
        q += 3;
    }
    if (b[0] != 0) return false; // a candidate begins at a lead byte
    const char* end = p + n;
    const bool ok = uint8_t(b[1] + b[2]) == b[3];
    const std::string verdict = ok ? " chsum:Ok code:" : " chsum:!!!Err!!! code:";
    if (size_t(end - q) < verdict.size() + 2 ||
        verdict.compare(0, verdict.size(), q, verdict.size()))
        return false;
    q += verdict.size();
    if (*q != char('0' + (b[1] >> 5)) || q[1] != ' ') return false;
    // A rejected candidate and type 0 have no fields after the blank.
    if ((!ok || b[1] >> 5 == 0) && q + 2 != end) return false;
    return true;
}

} // namespace

ReplayLog ReadReplayLog(const std::string& text) {
    ReplayLog log;
    double first = -1, prev = 0, dayOffset = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++log.lines;
        if (!line.empty() && line.back() == '\r') line.pop_back(); // carried through another system
        auto unreadable = [&] {
            if (!log.unreadable++) log.firstUnreadable = log.lines;
        };
        double tod;
        if (!TimeStamp(line, tod)) {
            unreadable();
            continue;
        }
        const char* body = line.data() + 14;
        const size_t n = line.size() - 14;
        if (n < 4 || std::memcmp(body, "Inp:", 4) != 0) continue; // another event
        ReplayPacket p{};
        if (!Candidate(body, n, p.b)) {
            unreadable();
            continue;
        }
        double t = tod + dayOffset;
        if (first < 0) {
            first = prev = t;
        } else if (t < prev - kDay / 2) {
            dayOffset += kDay;
            t += kDay;
        }
        t = std::max(t, prev);
        prev = t;
        p.t = t - first;
        log.packets.push_back(p);
    }
    return log;
}

ReplayStream MakeReplayStream(const std::vector<ReplayPacket>& packets, double byteTime,
                              double speed) {
    ReplayStream s;
    if (packets.empty() || !(speed > 0)) return s;
    const double bt = byteTime / speed;

    // Which bytes each candidate adds to the stream.
    std::vector<size_t> added(packets.size(), 4);
    for (size_t i = 1; i < packets.size(); ++i) {
        const uint8_t* prev = packets[i - 1].b;
        const bool prevValid = uint8_t(prev[1] + prev[2]) == prev[3] && prev[3] != 0;
        if (prevValid) continue;
        size_t k = 1;
        while (k < 4 && prev[k] != 0)
            ++k;
        if (k == 4) continue;
        if (std::memcmp(prev + k, packets[i].b, 4 - k) == 0)
            added[i] = k;
        else
            ++s.breaks;
    }

    // Latest finish of each byte, from the last candidate back.
    std::vector<double> done;
    std::vector<ReplayByte> rev;
    double limit = packets.back().t / speed;
    for (size_t i = packets.size(); i-- > 0;) {
        const ReplayPacket& p = packets[i];
        double at = std::min(limit, p.t / speed);
        const int type = p.b[1] >> 5;
        const bool valid = uint8_t(p.b[1] + p.b[2]) == p.b[3] && p.b[3] != 0;
        for (size_t j = 4; j-- > 4 - added[i];) {
            rev.push_back({p.b[j], at, j == 3 ? (valid ? type : 8) : -1});
            at -= bt;
        }
        limit = at;
    }
    std::reverse(rev.begin(), rev.end());
    const double shift = bt - rev.front().done; // the first byte is done one byte time in
    for (ReplayByte& b : rev)
        b.done += shift;
    s.length = rev.back().done;
    s.bytes = std::move(rev);
    return s;
}

} // namespace sim
