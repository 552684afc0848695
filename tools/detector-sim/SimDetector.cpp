/*
 * Simulates a detector that sends four-byte packets and obeys two-byte commands. MakePacket
 * updates the model for the type asked for and packs the field values into a word; in the other
 * direction FrameParser turns timed bytes into frame events, and Apply writes a decoded command's
 * settings into the same values. These sit in values_, indexed by position in the Fields table,
 * while forced_ marks model fields that Set has fixed. Time comes from the caller in seconds, and
 * the signal model runs only when a type-1 packet is made.
 */
#include "SimDetector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A frame's bytes follow each other at once; after this pause a broken-off
// frame is given up and a first copy no longer pairs with what follows.
constexpr double kFrameGap = 0.02;
// How long the detector stays in Alarm after the last threshold crossing.
constexpr double kAlarmHold = 1.0;

// Fields the model computes. The order must match the names in DynIndex, as both index forced_.
enum Dyn { kSig, kPp, kMp, kBp, kState, kDis, kNumDyn };

} // namespace

// Columns are name, packet type, lowest bit, width and help text. Bits 13 to 15 of a word hold the
// type, so a type's fields must share bits 0 to 12 without overlapping: in type 1, sig fills 0 to
// 9 and the three flags take 10, 11 and 12.
const std::vector<FieldDef>& Fields() {
    static const std::vector<FieldDef> fields = {
        {"sig", 1, 0, 10, "signal level (follows the model unless set)"},
        {"pp", 1, 10, 1, "PL threshold exceeded (model)"},
        {"mp", 1, 11, 1, "LL threshold exceeded (model)"},
        {"bp", 1, 12, 1, "HL threshold exceeded (model)"},
        {"aver", 2, 0, 10, "average level"},
        {"state", 2, 10, 3, "0 normal, 1 alarm, 2 calibration, 3 malfunction (model)"},
        {"sensmp", 3, 0, 5, "LL sensitivity code"},
        {"ctrl_pp_mp", 3, 5, 1, "1: PL and LL not used for alarms"},
        {"senspp", 3, 8, 5, "PL sensitivity code"},
        {"dist", 4, 0, 5, "zone distance code"},
        {"reg", 4, 5, 2, "setup method"},
        {"sensbp", 4, 8, 5, "HL sensitivity code"},
        {"vel_min", 5, 0, 2, "minimum speed code"},
        {"vel_max", 5, 2, 2, "maximum speed code"},
        {"amplif", 5, 8, 2, "amplification code"},
        {"ref", 5, 10, 1, "reference select"},
        {"dis", 5, 11, 2, "warning: 1 low signal, 2 high signal, 3 low power (model)"},
        {"dev", 6, 0, 3, "model code"},
        {"prog", 6, 3, 3, "firmware code"},
        {"letter", 6, 6, 2, "frequency letter"},
        {"adr", 6, 8, 4, "bus address"},
        {"cs", 6, 12, 1, "command form: 1 three bytes once, 0 two bytes twice"},
        {"pwr", 7, 0, 10, "supply level"},
        {"out", 7, 10, 2, "output type"},
        {"type0", 0, 0, 13, "payload of the type-0 packet"},
    };
    return fields;
}

const FieldDef* FindField(const std::string& name) {
    for (const FieldDef& f : Fields())
        if (name == f.name) return &f;
    return nullptr;
}

// An unknown name gives 0, which is also the index of sig, so callers must pass names that are in
// the table.
static size_t IndexOf(const char* name) {
    const auto& f = Fields();
    for (size_t i = 0; i < f.size(); ++i)
        if (std::string(name) == f[i].name) return i;
    return 0;
}

static int DynIndex(const std::string& name) {
    static const char* names[kNumDyn] = {"sig", "pp", "mp", "bp", "state", "dis"};
    for (int i = 0; i < kNumDyn; ++i)
        if (name == names[i]) return i;
    return -1;
}

// Percent of the average level, in steps of 100/64: code 9 gives 16 * 100 / 64 = 25. For HL the
// same code gives 37.5.
double ThresholdPL(unsigned code) {
    return (code + 7) * 100.0 / 64.0;
}
double ThresholdLL(unsigned code) {
    return (code + 7) * 100.0 / 64.0;
}
double ThresholdHL(unsigned code) {
    return (code + 15) * 100.0 / 64.0;
}

Command Command::Decode(uint8_t b0, uint8_t b1) {
    Command c;
    c.b0 = b0;
    c.b1 = b1;
    c.code = (b0 >> 5) & 3u;
    return c;
}

std::string Command::Describe() const {
    char s[128];
    switch (code) {
    case 0:
        std::snprintf(s, sizeof s, "StateCmd adr=%u ctrl_pp_mp=%u senspp=%u state=%u", b0 & 15u,
                      (b0 >> 4) & 1u, b1 & 31u, (b1 >> 5) & 3u);
        break;
    case 1:
        std::snprintf(s, sizeof s, "SensCmd sensmp=%u sensbp=%u letter=%u", b0 & 31u, b1 & 31u,
                      (b1 >> 5) & 3u);
        break;
    case 2:
        std::snprintf(s, sizeof s, "RangeCmd vel_min=%u vel_max=%u dist=%u reg=%u", b0 & 3u,
                      (b0 >> 2) & 3u, b1 & 31u, (b1 >> 5) & 3u);
        break;
    default:
        std::snprintf(s, sizeof s, "code3");
        break;
    }
    return s;
}

void FrameParser::Reset() {
    cur_.clear();
    havePrev_ = false;
}

void FrameParser::SetCs(unsigned cs) {
    // Half-read bytes and a waiting first copy mean nothing in the other command form, so both go;
    // setting the same form again disturbs nothing.
    if ((cs & 1u) != cs_) Reset();
    cs_ = cs & 1u;
}

// Feed calls this before it looks at a byte, so a late byte never joins an old frame. The reset
// after an Incomplete keeps it from being reported twice.
std::vector<FrameEvent> FrameParser::Idle(double t) {
    std::vector<FrameEvent> ev;
    if (t - lastByte_ <= kFrameGap) return ev;
    if (!cur_.empty())
        ev.push_back({FrameEvent::Incomplete, cur_,
                      Command::Decode(cur_[0], cur_.size() > 1 ? cur_[1] : 0)});
    Reset();
    return ev;
}

// A byte with its top bit clear starts a new frame wherever it comes, and one still open is
// reported as Incomplete. A byte with the top bit set continues a frame, or is a Stray when none
// is open. After a long pause one call can return two events, Incomplete and then Stray.
std::vector<FrameEvent> FrameParser::Feed(uint8_t byte, double t) {
    std::vector<FrameEvent> ev = Idle(t);
    lastByte_ = t;
    if (!(byte & 0x80)) {
        if (!cur_.empty()) {
            ev.push_back({FrameEvent::Incomplete, cur_,
                          Command::Decode(cur_[0], cur_.size() > 1 ? cur_[1] : 0)});
            havePrev_ = false;
        }
        cur_.assign(1, byte);
        return ev;
    }
    if (cur_.empty()) {
        ev.push_back({FrameEvent::Stray, {byte}, Command()});
        havePrev_ = false;
        return ev;
    }
    cur_.push_back(byte);
    const Command cmd = Command::Decode(cur_[0], cur_[1]);
    if (cs_ == 1) {
        if (cur_.size() == 3) {
            const bool ok = byte == Command::CheckByte(cur_[0], cur_[1]);
            ev.push_back({ok ? FrameEvent::Accepted : FrameEvent::BadCheck, cur_, cmd});
            cur_.clear();
        }
    } else if (cur_.size() == 2) {
        // 05 89 05 89 gives FirstCopy, then Accepted with all four bytes. A pair that differs
        // becomes the new first copy, so 05 89 05 8A 05 8A is accepted at the third. After a match
        // nothing is kept, and a further copy starts over.
        if (havePrev_ && prev_[0] == cur_[0] && prev_[1] == cur_[1]) {
            ev.push_back({FrameEvent::Accepted, {prev_[0], prev_[1], cur_[0], cur_[1]}, cmd});
            havePrev_ = false;
        } else {
            ev.push_back({FrameEvent::FirstCopy, cur_, cmd});
            prev_[0] = cur_[0];
            prev_[1] = cur_[1];
            havePrev_ = true;
        }
        cur_.clear();
    }
    return ev;
}

// Fields not listed start at 0. The values are written directly because Set would mark sig as
// forced and take it from the model.
Detector::Detector(uint32_t seed) : rng_(seed) {
    values_.assign(Fields().size(), 0);
    forced_.assign(kNumDyn, false);
    const struct {
        const char* name;
        unsigned v;
    } defaults[] = {
        {"aver", 512}, {"sig", 512},   {"senspp", 9}, {"sensmp", 9}, {"sensbp", 9},
        {"dist", 10},  {"vel_max", 3}, {"amplif", 1}, {"dev", 5},    {"prog", 1},
        {"adr", 5},    {"cs", 1},      {"pwr", 300},
    };
    for (const auto& d : defaults)
        values_[IndexOf(d.name)] = d.v;
}

unsigned Detector::Field(const FieldDef& f) const {
    // The index comes from the address, so f must be an element of the Fields table itself, not a
    // copy.
    return values_[size_t(&f - Fields().data())] & ((1u << f.width) - 1u);
}

unsigned Detector::Get(const std::string& name) const {
    const FieldDef* f = FindField(name);
    return f ? Field(*f) : 0;
}

bool Detector::Set(const std::string& name, unsigned value) {
    const FieldDef* f = FindField(name);
    if (!f) return false;
    values_[size_t(f - Fields().data())] = value & ((1u << f->width) - 1u);
    const int d = DynIndex(name);
    if (d >= 0) forced_[size_t(d)] = true;
    return true;
}

// The set value stays until the model next computes the field. A field the model does not drive
// keeps its value and still gives true; only an unknown name fails.
bool Detector::Release(const std::string& name) {
    const int d = DynIndex(name);
    if (d < 0) return FindField(name) != nullptr;
    forced_[size_t(d)] = false;
    return true;
}

void Detector::ForceWord(unsigned type, uint16_t word) {
    wordForced_[type & 7] = true;
    forcedWord_[type & 7] = word;
}

void Detector::ReleaseWord(unsigned type) {
    wordForced_[type & 7] = false;
}

void Detector::StartWalk(double t, double seconds, double depthPercent, Posture posture) {
    walkStart_ = t;
    walkLen_ = std::max(0.1, seconds);
    walkDepth_ = depthPercent;
    walkPosture_ = posture;
}

void Detector::RestartAlignment(double t) {
    calStart_ = t;
}

// Deviation from the average in percent: noise, plus the walk while it lasts. The envelope is 0 at
// both ends and 1 in the middle. A crawl is one dip, so depth 60 gives -60 halfway; an upright
// walk swings both ways 1.2 times a second.
double Detector::SignalPercent(double t) {
    double s = noisePct_ * gauss_(rng_);
    const double tau = t - walkStart_;
    if (walkStart_ >= 0 && tau >= 0 && tau <= walkLen_) {
        const double envelope = std::sin(kPi * tau / walkLen_);
        s += walkPosture_ == Posture::Crawl ? -walkDepth_ * envelope
                                            : walkDepth_ * std::sin(2 * kPi * 1.2 * tau) * envelope;
    }
    return s;
}

void Detector::UpdateSignal(double t) {
    const double aver = Get("aver");
    double level;
    if (calibrating_) {
        // The installer swings the units around the best position and
        // settles nearer to it as time goes on.
        const double tau = t - calStart_;
        const double peak = std::min(1000.0, std::max(200.0, aver * 1.6));
        const double closer = 1.0 - std::exp(-tau / 8.0);
        // With aver 512 the peak is 819.2. The level starts at a quarter of it; as `closer` nears
        // 1 it swings every 3 seconds between 0.7 and 1.0 of the peak.
        level = peak * (0.25 + 0.75 * closer * (0.8 + 0.2 * std::cos(2 * kPi * tau / 3.0)));
        level *= 1.0 + 0.005 * gauss_(rng_);
    } else {
        level = aver * (1.0 + SignalPercent(t) / 100.0);
    }
    if (!forced_[kSig])
        values_[IndexOf("sig")] = unsigned(std::lround(std::clamp(level, 0.0, 1023.0)));

    // The flags compare the level as reported with the factory thresholds
    // of the sensitivity codes in force, as the program's oscillogram does.
    const double sig = Get("sig");
    // A forced sig drives the flags too, as it is read back. With aver 512 and codes of 9, sig 640
    // gives exactly +25 and sets pp; sig 205 gives about -60 and sets mp and bp. Aver 0 counts as
    // no change, to avoid dividing by it.
    const double pct = aver > 0 ? sig / aver * 100.0 - 100.0 : 0.0;
    const bool cal = calibrating_;
    if (!forced_[kPp]) values_[IndexOf("pp")] = !cal && pct >= ThresholdPL(Get("senspp"));
    if (!forced_[kMp]) values_[IndexOf("mp")] = !cal && pct <= -ThresholdLL(Get("sensmp"));
    if (!forced_[kBp]) values_[IndexOf("bp")] = !cal && pct <= -ThresholdHL(Get("sensbp"));
    // With ctrl_pp_mp set, pp and mp are still reported but only bp raises the alarm. Each
    // crossing moves the alarm's end on; alarms_ counts entries into it, not packets.
    const bool plll = Get("ctrl_pp_mp") == 0 && (Get("pp") || Get("mp"));
    if (!cal && (Get("bp") || plll)) alarmUntil_ = t + kAlarmHold;
    const bool alarm = !cal && t < alarmUntil_;
    if (alarm && !inAlarm_) ++alarms_;
    inAlarm_ = alarm;
}

// A forced state wins, then calibration, then alarm. The model itself never gives 3, which has to
// be set.
unsigned Detector::ReportedState(double t) const {
    if (forced_[kState]) return Get("state");
    if (calibrating_) return 2;
    return t < alarmUntil_ ? 1 : 0;
}

void Detector::MakePacket(unsigned type, double t, uint8_t out[4]) {
    type &= 7;
    uint16_t word;
    // A forced word goes out whole, type bits included, and skips the model: with type 1 forced,
    // UpdateSignal does not run and neither the flags nor the alarm count move.
    if (wordForced_[type]) {
        word = forcedWord_[type];
    } else {
        if (type == 1) UpdateSignal(t);
        if (type == 2 && !forced_[kState]) values_[IndexOf("state")] = ReportedState(t);
        if (type == 5 && !forced_[kDis]) {
            const double volts = Get("pwr") * 2.5 * 14.33 / 1023.0 + 1.5;
            const unsigned aver = Get("aver");
            values_[IndexOf("dis")] = aver < 100 ? 1 : aver > 1000 ? 2 : volts < 10.5 ? 3 : 0;
        }
        // With the starting values type 6 becomes D50D: C000 for the type, 1000 for cs, 500 for
        // adr, 8 for prog and 5 for dev. The packet is then 00 D5 0D E2, ending in the low 8 bits
        // of D5 + 0D.
        word = uint16_t(type << 13);
        for (const FieldDef& f : Fields())
            if (f.type == type) word |= uint16_t(Field(f) << f.lowBit);
    }
    out[0] = 0x00;
    out[1] = uint8_t(word >> 8);
    out[2] = uint8_t(word & 0xFF);
    out[3] = uint8_t(out[1] + out[2]);
}

std::string Detector::Apply(const Command& cmd, double t) {
    std::string changes;
    // Bypasses forced_, as no field a command sets belongs to the model. Only real changes are
    // added to the text.
    auto put = [&](const char* name, unsigned v) {
        const unsigned old = Get(name);
        values_[IndexOf(name)] = v;
        if (old != v) {
            char s[64];
            std::snprintf(s, sizeof s, " %s %u->%u", name, old, v);
            changes += s;
        }
    };
    const uint8_t b0 = cmd.b0, b1 = cmd.b1;
    switch (cmd.code) {
    case 0: {
        put("adr", b0 & 15u);
        put("ctrl_pp_mp", (b0 >> 4) & 1u);
        put("senspp", b1 & 31u);
        // The state bits switch calibration rather than write the state field, which follows
        // calibrating_. Asking for the mode already in force does nothing, so it does not restart
        // the alignment.
        const unsigned want = (b1 >> 5) & 3u;
        if (want == 1 && !calibrating_) {
            calibrating_ = true;
            calStart_ = t;
            changes += " calibration on";
        } else if (want == 0 && calibrating_) {
            calibrating_ = false;
            changes += " calibration off";
        } else if (want > 1) {
            changes += " (state request not known)";
        }
        break;
    }
    case 1:
        put("sensmp", b0 & 31u);
        put("letter", (b1 >> 5) & 3u);
        put("sensbp", b1 & 31u);
        break;
    case 2:
        put("vel_min", b0 & 3u);
        put("vel_max", (b0 >> 2) & 3u);
        put("reg", (b1 >> 5) & 3u);
        put("dist", b1 & 31u);
        break;
    default:
        return "unknown command, nothing done";
    }
    return changes.empty() ? "applied, nothing changed" : "applied:" + changes;
}

std::string Detector::Status(double t) const {
    std::string s = "status";
    for (const FieldDef& f : Fields()) {
        char buf[48];
        // The stored state is only as fresh as the last type-2 packet, so it is worked out for t;
        // other model fields show their last computed or set value.
        const unsigned v = std::string(f.name) == "state" ? ReportedState(t) : Field(f);
        std::snprintf(buf, sizeof buf, " %s=%u", f.name, v);
        s += buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, " calibrating=%d alarms=%d", calibrating_ ? 1 : 0, alarms_);
    return s + buf;
}

} // namespace sim
