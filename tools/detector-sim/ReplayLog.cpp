#include "ReplayLog.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sim {

namespace {

constexpr double kDay = 86400.0;
constexpr double kNever = std::numeric_limits<double>::infinity();

bool Digits(const char* p, int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        out = out * 10 + (p[i] - '0');
    }
    return true;
}

// "hh:nn:ss.zzz  " at the start of a line of at least 14 bytes: seconds of the day.
bool TimeStamp(const char* p, double& seconds) {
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

// The candidate text after the time stamp, `n` bytes long, of which `p` holds
// at least the first 50 (all of them when shorter); false when it does not
// add up.
bool Candidate(const char* p, size_t n, uint8_t b[4]) {
    // "Inp:[" 4 x "XX" with blanks "] chsum:"
    if (n < 5 + 11 + 8 || std::memcmp(p, "Inp:[", 5) != 0) return false;
    size_t i = 5;
    for (int k = 0; k < 4; ++k) {
        const int hi = HexDigit(p[i]), lo = HexDigit(p[i + 1]);
        if (hi < 0 || lo < 0 || p[i + 2] != (k < 3 ? ' ' : ']')) return false;
        b[k] = uint8_t(hi * 16 + lo);
        i += 3;
    }
    if (b[0] != 0) return false; // a candidate begins at a lead byte
    const bool ok = uint8_t(b[1] + b[2]) == b[3];
    static const char kOk[] = " chsum:Ok code:";
    static const char kErr[] = " chsum:!!!Err!!! code:";
    const char* verdict = ok ? kOk : kErr;
    const size_t size = ok ? sizeof kOk - 1 : sizeof kErr - 1;
    if (n - i < size + 2 || std::memcmp(p + i, verdict, size) != 0) return false;
    i += size;
    if (p[i] != char('0' + (b[1] >> 5)) || p[i + 1] != ' ') return false;
    // A rejected candidate and type 0 have no fields after the blank.
    if ((!ok || b[1] >> 5 == 0) && i + 2 != n) return false;
    return true;
}

bool Valid(const uint8_t b[4]) {
    return uint8_t(b[1] + b[2]) == b[3] && b[3] != 0;
}

// The bytes `cur` adds to the stream after `prev` (null for the first): after
// a rejected candidate the receiver resumes at its next byte, so `cur` may
// begin at the 00 inside it. `broken`: it should have, but does not.
size_t Added(const ReplayPacket* prev, const ReplayPacket& cur, bool* broken) {
    if (!prev || Valid(prev->b)) return 4;
    size_t k = 1;
    while (k < 4 && prev->b[k] != 0)
        ++k;
    if (k == 4) return 4;
    if (std::memcmp(prev->b + k, cur.b, 4 - k) == 0) return k;
    if (broken) *broken = true;
    return 4;
}

// The bytes of `n` candidates after `prev`, each done by its time stamp and
// the last of the last one by `limit`, from the last candidate back: as late
// as they may be, one byte time apart. Not yet shifted to the start.
void MakeBytes(const ReplayPacket* prev, const ReplayPacket* p, size_t n, double limit, double bt,
               double speed, std::vector<ReplayByte>& out) {
    size_t total = 0;
    for (size_t i = 0; i < n; ++i)
        total += Added(i ? &p[i - 1] : prev, p[i], nullptr);
    out.resize(total);
    size_t at = total;
    for (size_t i = n; i-- > 0;) {
        double done = std::min(limit, p[i].t / speed);
        const int tag = Valid(p[i].b) ? p[i].b[1] >> 5 : 8;
        const size_t added = Added(i ? &p[i - 1] : prev, p[i], nullptr);
        for (size_t j = 4; j-- > 4 - added;) {
            out[--at] = {p[i].b[j], done, j == 3 ? tag : -1};
            done -= bt;
        }
        limit = done;
    }
}

// FNV-1a over a candidate's time and bytes, into `h`.
void Hash(uint64_t& h, const ReplayPacket& p) {
    unsigned char bytes[sizeof p.t + 4];
    std::memcpy(bytes, &p.t, sizeof p.t);
    std::memcpy(bytes + sizeof p.t, p.b, 4);
    for (unsigned char c : bytes)
        h = (h ^ c) * 0x100000001b3ULL;
}

constexpr uint64_t kHashStart = 0xcbf29ce484222325ULL;

} // namespace

void ReplayReader::Feed(const char* data, size_t n, std::vector<ReplayPacket>& out) {
    size_t pos = 0;
    while (pos < n) {
        const char* nl = static_cast<const char*>(std::memchr(data + pos, '\n', n - pos));
        const size_t end = nl ? size_t(nl - data) : n;
        const size_t k = end - pos;
        if (nl && size_ == 0) {
            // A whole line in this piece: checked where it lies.
            Line(data + pos, k, k ? data[end - 1] : 0, out);
        } else {
            const size_t room = std::min(k, kHead - headSize_);
            std::memcpy(head_ + headSize_, data + pos, room);
            headSize_ += room;
            size_ += k;
            if (k) last_ = data[end - 1];
            if (nl) {
                Line(head_, size_, last_, out);
                headSize_ = size_ = 0;
            }
        }
        pos = end + 1;
    }
}

void ReplayReader::Finish(std::vector<ReplayPacket>& out) {
    if (size_ == 0) return;
    Line(head_, size_, last_, out);
    headSize_ = size_ = 0;
}

// One line of `size` bytes without its line feed, `last` the last of them;
// `head` holds its first min(size, kHead).
void ReplayReader::Line(const char* head, size_t size, char last, std::vector<ReplayPacket>& out) {
    ++counts_.lines;
    auto unreadable = [&] {
        if (!counts_.unreadable++) counts_.firstUnreadable = counts_.lines;
    };
    // Carried through another system: a CR before the LF.
    if (size && last == '\r') --size;
    double tod;
    if (size < 14 || !TimeStamp(head, tod)) {
        unreadable();
        return;
    }
    const char* body = head + 14;
    const size_t n = size - 14;
    if (n < 4 || std::memcmp(body, "Inp:", 4) != 0) return; // another event
    ReplayPacket p{};
    if (!Candidate(body, n, p.b)) {
        unreadable();
        return;
    }
    double t = tod + dayOffset_;
    if (first_ < 0) {
        first_ = prev_ = t;
    } else if (t < prev_ - kDay / 2) {
        dayOffset_ += kDay;
        t += kDay;
    }
    t = std::max(t, prev_);
    prev_ = t;
    p.t = t - first_;
    out.push_back(p);
}

ReplayLog ReadReplayLog(const std::string& text) {
    ReplayReader reader;
    std::vector<ReplayPacket> packets;
    reader.Feed(text.data(), text.size(), packets);
    reader.Finish(packets);
    ReplayLog log = reader.Counts();
    log.packets = std::move(packets);
    return log;
}

ReplayStream MakeReplayStream(const std::vector<ReplayPacket>& packets, double byteTime,
                              double speed) {
    ReplayStream s;
    if (packets.empty() || !(speed > 0)) return s;
    const double bt = byteTime / speed;
    for (size_t i = 1; i < packets.size(); ++i) {
        bool broken = false;
        Added(&packets[i - 1], packets[i], &broken);
        s.breaks += broken;
    }
    MakeBytes(nullptr, packets.data(), packets.size(), packets.back().t / speed, bt, speed,
              s.bytes);
    const double shift = bt - s.bytes.front().done; // the first byte is done one byte time in
    for (ReplayByte& b : s.bytes)
        b.done += shift;
    s.length = s.bytes.back().done;
    return s;
}

long long ReplayString::Read(char* buf, size_t n, std::string&) {
    size_t k = std::min(n, piece_);
    if (k > text_.size() - pos_) k = text_.size() - pos_;
    if (k) std::memcpy(buf, text_.data() + pos_, k);
    pos_ += k;
    return (long long)k;
}

ReplayPlayer::ReplayPlayer(ReplayText& text, double byteTime, double speed, size_t block,
                           size_t read)
    : text_(text), byteTime_(byteTime), speed_(speed), blockSize_(block ? block : 1),
      readSize_(read ? read : 1), buffer_(new char[readSize_]) {}

bool ReplayPlayer::Load(std::string& error) {
    if (!(speed_ > 0)) {
        error = "the speed is not above 0";
        return false;
    }
    blocks_.clear();
    candidates_ = bytes_ = breaks_ = 0;
    lastTime_ = length_ = shift_ = 0;
    if (!text_.Rewind(error)) return false;
    const double bt = byteTime_ / speed_;
    ReplayReader reader;
    std::vector<ReplayPacket> got;
    ReplayPacket prev{};
    Block block{kNever, 0, kHashStart};
    // Each candidate in order: the bytes it adds and how early the line's
    // pace wants the bytes before it, least over each block.
    auto plan = [&](const ReplayPacket& p) {
        bool broken = false;
        bytes_ += Added(candidates_ ? &prev : nullptr, p, &broken);
        breaks_ += broken;
        block.least = std::min(block.least, p.t / speed_ - double(bytes_) * bt);
        Hash(block.hash, p);
        if (++block.count == blockSize_) {
            blocks_.push_back(block);
            block = {kNever, 0, kHashStart};
        }
        prev = p;
        lastTime_ = p.t;
        ++candidates_;
    };
    for (;;) {
        const long long n = text_.Read(buffer_.get(), readSize_, error);
        if (n < 0) return false;
        if (n == 0) break;
        reader.Feed(buffer_.get(), size_t(n), got);
        for (const ReplayPacket& p : got)
            plan(p);
        got.clear();
    }
    reader.Finish(got);
    for (const ReplayPacket& p : got)
        plan(p);
    if (block.count) blocks_.push_back(block);
    counts_ = reader.Counts();

    leastAfter_.assign(blocks_.size(), kNever);
    for (size_t b = blocks_.size(); b-- > 1;)
        leastAfter_[b - 1] = std::min(blocks_[b].least, leastAfter_[b]);
    if (!Restart()) {
        error = error_;
        return false;
    }
    return true;
}

bool ReplayPlayer::Restart() {
    error_.clear();
    reader_ = ReplayReader();
    ahead_.clear();
    atEnd_ = havePrev_ = false;
    madeBytes_ = nextBlock_ = inBlock_ = position_ = 0;
    block_.clear();
    std::string why;
    if (!text_.Rewind(why)) {
        Fail("cannot read it again: " + why);
        return false;
    }
    return blocks_.empty() || MakeBlock();
}

void ReplayPlayer::Fail(const std::string& why) {
    error_ = why;
    block_.clear();
    inBlock_ = 0;
    nextBlock_ = blocks_.size();
}

// Candidates read until `want` are ahead, or the text ends.
bool ReplayPlayer::Fill(size_t want) {
    while (ahead_.size() < want && !atEnd_) {
        std::string why;
        const long long n = text_.Read(buffer_.get(), readSize_, why);
        if (n < 0) {
            Fail("cannot read it again: " + why);
            return false;
        }
        if (n == 0) {
            reader_.Finish(ahead_);
            atEnd_ = true;
        } else {
            reader_.Feed(buffer_.get(), size_t(n), ahead_);
        }
    }
    return ahead_.size() >= want;
}

bool ReplayPlayer::MakeBlock() {
    const size_t b = nextBlock_;
    const Block& planned = blocks_[b];
    const double bt = byteTime_ / speed_;
    if (!Fill(planned.count)) {
        if (error_.empty()) Fail("it changed while it was replayed (it ends before)");
        return false;
    }
    size_t bytes = madeBytes_;
    uint64_t hash = kHashStart;
    const ReplayPacket* prev = havePrev_ ? &prev_ : nullptr;
    for (size_t i = 0; i < planned.count; ++i) {
        bytes += Added(prev, ahead_[i], nullptr);
        Hash(hash, ahead_[i]);
        prev = &ahead_[i];
    }
    if (hash != planned.hash) {
        Fail("it changed while it was replayed");
        return false;
    }
    const ReplayPacket& last = ahead_[planned.count - 1];
    const double limit =
        b + 1 == blocks_.size() ? last.t / speed_ : leastAfter_[b] + double(bytes) * bt;
    MakeBytes(havePrev_ ? &prev_ : nullptr, ahead_.data(), planned.count, limit, bt, speed_,
              block_);
    if (b == 0) {
        shift_ = bt - block_.front().done; // the first byte is done one byte time in
        length_ = lastTime_ / speed_ + shift_;
    }
    for (ReplayByte& x : block_)
        x.done += shift_;
    prev_ = last;
    havePrev_ = true;
    madeBytes_ = bytes;
    ahead_.erase(ahead_.begin(), ahead_.begin() + std::ptrdiff_t(planned.count));
    ++nextBlock_;
    inBlock_ = 0;
    return true;
}

const ReplayByte* ReplayPlayer::Peek() {
    if (inBlock_ < block_.size()) return &block_[inBlock_];
    if (nextBlock_ >= blocks_.size() || !MakeBlock()) return nullptr;
    return &block_[inBlock_];
}

void ReplayPlayer::Next() {
    ++inBlock_;
    ++position_;
}

} // namespace sim
