// The simulator's detector model and command framing, checked against the
// program's own decoder of the same packets.
#include "SimDetector.h"
#include "DetectorValues.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using sim::Detector;
using sim::FrameEvent;
using sim::FrameParser;

namespace {

struct Byte {
    uint8_t b;
    double t;
};

// Feeds the bytes and names the events in order: A accepted, F first copy,
// B bad check, I incomplete, S stray; an idle check follows at the end.
std::string Events(unsigned cs, const std::vector<Byte>& bytes, std::vector<FrameEvent>* out) {
    FrameParser p;
    p.SetCs(cs);
    std::vector<FrameEvent> all;
    for (const Byte& x : bytes)
        for (const FrameEvent& e : p.Feed(x.b, x.t))
            all.push_back(e);
    for (const FrameEvent& e : p.Idle(bytes.empty() ? 1.0 : bytes.back().t + 1.0))
        all.push_back(e);
    std::string s;
    for (const FrameEvent& e : all)
        s += "AFBIS"[e.kind];
    if (out) *out = all;
    return s;
}

std::vector<Byte> At(double t, std::initializer_list<uint8_t> bytes) {
    std::vector<Byte> v;
    for (uint8_t b : bytes)
        v.push_back({b, t});
    return v;
}

std::vector<Byte> Cat(std::vector<Byte> a, const std::vector<Byte>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs the simulated detector's packets of one cycle through the program's
// decoder.
DetectorValues Decode(Detector& d, double t) {
    DetectorValues v;
    for (unsigned type = 0; type < 8; ++type) {
        uint8_t p[4];
        d.MakePacket(type, t, p);
        EXPECT_EQ(p[0], 0x00);
        EXPECT_EQ(p[1] >> 5, type);
        EXPECT_EQ(p[3], uint8_t(p[1] + p[2]));
        v.Store(type, p[1], p[2]);
    }
    return v;
}

} // namespace

TEST(SimFrames, ThreeByteFormWhenCsIsOne) {
    const struct {
        const char* what;
        std::vector<Byte> bytes;
        const char* events;
    } cases[] = {
        {"a whole frame", At(0, {0x15, 0xAC, 0xC1}), "A"},
        {"wrong check byte", At(0, {0x2A, 0xC7, 0xF0}), "B"},
        {"the two-byte form twice", At(0, {0x15, 0xAC, 0x15, 0xAC}), "II"},
        {"a byte with bit 7 outside a frame", At(0, {0x85, 0x15, 0xAC, 0xC1}), "SA"},
        {"a frame cut short by the next", At(0, {0x49, 0x15, 0xAC, 0xC1}), "IA"},
        {"a pause inside a frame", Cat(At(0, {0x15, 0xAC}), At(0.5, {0xC1})), "IS"},
        {"two frames back to back", At(0, {0x15, 0xAC, 0xC1, 0x2A, 0xC7, 0xF1}), "AA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Events(1, c.bytes, nullptr), c.events) << c.what;
}

TEST(SimFrames, TwoByteFormTwiceWhenCsIsZero) {
    const struct {
        const char* what;
        std::vector<Byte> bytes;
        const char* events;
    } cases[] = {
        {"the frame twice", At(0, {0x15, 0xAC, 0x15, 0xAC}), "FA"},
        {"once only", At(0, {0x15, 0xAC}), "F"},
        {"the three-byte form", At(0, {0x15, 0xAC, 0xC1}), "FS"},
        {"two different frames", At(0, {0x15, 0xAC, 0x2A, 0xC7}), "FF"},
        {"copies differing in the second byte", At(0, {0x15, 0xAC, 0x15, 0xAD}), "FF"},
        {"copies differing in the first byte", At(0, {0x15, 0xAC, 0x16, 0xAC}), "FF"},
        {"a stray byte between the copies", At(0, {0x15, 0xAC, 0x85, 0x15, 0xAC}), "FSF"},
        {"a pause between the copies", Cat(At(0, {0x15, 0xAC}), At(0.5, {0x15, 0xAC})), "FF"},
        {"a third copy is no second command", At(0, {0x15, 0xAC, 0x15, 0xAC, 0x15, 0xAC}), "FAF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Events(0, c.bytes, nullptr), c.events) << c.what;
}

TEST(SimFrames, AcceptedFrameCarriesItsBytesAndCommand) {
    std::vector<FrameEvent> ev;
    ASSERT_EQ(Events(0, At(0, {0x15, 0xAC, 0x15, 0xAC}), &ev), "FA");
    EXPECT_EQ(ev[1].bytes, (std::vector<uint8_t>{0x15, 0xAC, 0x15, 0xAC}));
    EXPECT_EQ(ev[1].cmd.Describe(), "StateCmd adr=5 ctrl_pp_mp=1 senspp=12 state=1");
    EXPECT_EQ(sim::Command::Decode(0x2A, 0xC7).Describe(), "SensCmd sensmp=10 sensbp=7 letter=2");
    EXPECT_EQ(sim::Command::Decode(0x49, 0xC9).Describe(),
              "RangeCmd vel_min=1 vel_max=2 dist=9 reg=2");
    EXPECT_EQ(sim::Command::CheckByte(0x15, 0xAC), 0xC1);
}

TEST(SimDetector, CommandsChangeWhatTheTelemetryReports) {
    Detector d(7);
    d.Apply(sim::Command::Decode(0x15, 0xAC), 1.0); // StateCmd adr 5, ctrl 1, senspp 12, state 1
    d.Apply(sim::Command::Decode(0x2A, 0xC7), 1.0); // SensCmd sensmp 10, sensbp 7, letter 2
    d.Apply(sim::Command::Decode(0x49, 0xC9), 1.0); // RangeCmd vel_min 1, vel_max 2, dist 9, reg 2
    const DetectorValues v = Decode(d, 1.5);
    EXPECT_EQ(v.adr(), 5u);
    EXPECT_EQ(v.ctrl_pp_mp(), 1u);
    EXPECT_EQ(v.senspp(), 12u);
    EXPECT_EQ(v.state(), 2u); // calibration
    EXPECT_EQ(v.sensmp(), 10u);
    EXPECT_EQ(v.sensbp(), 7u);
    EXPECT_EQ(v.letter(), 2u);
    EXPECT_EQ(v.vel_min(), 1u);
    EXPECT_EQ(v.vel_max(), 2u);
    EXPECT_EQ(v.dist(), 9u);
    EXPECT_EQ(v.reg(), 2u);

    d.Apply(sim::Command::Decode(0x15, 0x8C), 2.0); // the same with state 0
    EXPECT_EQ(Decode(d, 2.5).state(), 0u);
}

TEST(SimDetector, EveryFieldCanBeReportedAsGiven) {
    Detector d(1);
    const struct {
        const char* name;
        unsigned value;
        unsigned (DetectorValues::*read)() const;
    } cases[] = {
        {"sig", 700, &DetectorValues::sig},      {"pp", 1, &DetectorValues::pp},
        {"bp", 1, &DetectorValues::bp},          {"aver", 300, &DetectorValues::aver},
        {"state", 3, &DetectorValues::state},    {"dis", 2, &DetectorValues::dis},
        {"amplif", 3, &DetectorValues::amplif},  {"ref", 1, &DetectorValues::ref},
        {"dev", 6, &DetectorValues::dev},        {"prog", 7, &DetectorValues::prog},
        {"cs", 0, &DetectorValues::cs},          {"adr", 15, &DetectorValues::adr},
        {"pwr", 1023, &DetectorValues::pwr},     {"out", 2, &DetectorValues::out},
        {"sensbp", 31, &DetectorValues::sensbp}, {"reg", 3, &DetectorValues::reg},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(d.Set(c.name, c.value)) << c.name;
        EXPECT_EQ((Decode(d, 3.0).*c.read)(), c.value) << c.name;
    }
    EXPECT_FALSE(d.Set("nosuchfield", 1));

    // Released, the state follows the model again: the forced flags meant
    // an alarm, held a second after they go.
    for (const char* name : {"state", "sig", "pp", "bp", "dis"})
        d.Release(name);
    EXPECT_EQ(Decode(d, 3.5).state(), 1u);
    EXPECT_EQ(Decode(d, 5.0).state(), 0u);

    d.ForceWord(5, 0x1B12 | 0xA000);
    uint8_t p[4];
    d.MakePacket(5, 3.0, p);
    EXPECT_EQ(p[1], 0xBB);
    EXPECT_EQ(p[2], 0x12);
}

TEST(SimDetector, WalkTestRaisesFlagsAndAlarmAtTheFactoryThresholds) {
    Detector d(3);
    d.SetNoise(0);
    // Codes 9: PL and LL at 25 %, HL at 37.5 % of the average.
    ASSERT_DOUBLE_EQ(sim::ThresholdPL(9), 25.0);
    ASSERT_DOUBLE_EQ(sim::ThresholdHL(9), 37.5);

    struct Seen {
        bool pp = false, mp = false, bp = false, alarm = false;
    };
    auto run = [&](double from, double to) {
        Seen s;
        for (double t = from; t < to; t += 0.005) {
            const DetectorValues v = Decode(d, t);
            s.pp |= v.pp() != 0;
            s.mp |= v.mp() != 0;
            s.bp |= v.bp() != 0;
            s.alarm |= v.state() == 1;
        }
        return s;
    };

    Seen quiet = run(0, 5);
    EXPECT_FALSE(quiet.pp || quiet.mp || quiet.bp || quiet.alarm);

    d.StartWalk(5, 2, 60);
    Seen walk = run(5, 7);
    EXPECT_TRUE(walk.pp && walk.mp && walk.bp && walk.alarm);
    EXPECT_GE(d.Alarms(), 1);
    Seen after = run(8.5, 10); // the alarm is held for a second, then gone
    EXPECT_FALSE(after.alarm);

    // A shallow walk crosses PL and LL only; with ctrl_pp_mp = 1 they raise no
    // alarm, with 0 they do.
    d.Set("ctrl_pp_mp", 1);
    d.StartWalk(10, 2, 30);
    Seen shallow = run(10, 12);
    EXPECT_TRUE(shallow.pp);
    EXPECT_FALSE(shallow.bp);
    EXPECT_FALSE(shallow.alarm);
    d.Set("ctrl_pp_mp", 0);
    d.StartWalk(14, 2, 30);
    EXPECT_TRUE(run(14, 16).alarm);
}

// Crawling, the signal dips once to the depth asked for, never above the
// average: the deepest reported level is that depth, to a count.
TEST(SimDetector, CrawlDipsOnceToItsDepth) {
    Detector d(5);
    d.SetNoise(0);
    d.StartWalk(1, 2, 28, Detector::Posture::Crawl);
    double deepest = 0, highest = -100;
    for (double t = 0.5; t < 3.5; t += 0.001) {
        const DetectorValues v = Decode(d, t);
        const double pct = double(v.sig()) / v.aver() * 100 - 100;
        deepest = std::min(deepest, pct);
        highest = std::max(highest, pct);
    }
    EXPECT_NEAR(deepest, -28, 100.0 / 512);
    EXPECT_LE(highest, 0);
    // 28 % passes LL (25 %) but not HL (37.5 %).
    EXPECT_EQ(d.Alarms(), 1);
}

// The flags compare the reported level with the thresholds, the threshold
// itself counting as exceeded: codes 9 give PL and LL 25 %, HL 37.5 %.
TEST(SimDetector, FlagsSetAtExactlyTheirThresholds) {
    struct Case {
        unsigned sig; // average 512
        bool pp, mp, bp;
    } cases[] = {
        {640, true, false, false},  {639, false, false, false}, {384, false, true, false},
        {385, false, false, false}, {320, false, true, true},   {321, false, true, false},
    };
    for (const Case& c : cases) {
        Detector d(3);
        d.Set("sig", c.sig);
        const DetectorValues v = Decode(d, 1.0);
        ASSERT_EQ(v.aver(), 512u);
        EXPECT_EQ(v.pp() != 0, c.pp) << "sig " << c.sig;
        EXPECT_EQ(v.mp() != 0, c.mp) << "sig " << c.sig;
        EXPECT_EQ(v.bp() != 0, c.bp) << "sig " << c.sig;
    }
}

TEST(SimDetector, CalibrationLevelMovesAsTheUnitsAreAligned) {
    Detector d(5);
    d.Apply(sim::Command::Decode(0x05, 0xA9), 0.0); // StateCmd state 1
    ASSERT_TRUE(d.Calibrating());
    unsigned lo = 1023, hi = 0;
    unsigned early = 0, late = 0;
    for (double t = 0.01; t < 30; t += 0.01) {
        const DetectorValues v = Decode(d, t);
        EXPECT_EQ(v.state(), 2u);
        EXPECT_EQ(v.pp() | v.mp() | v.bp(), 0u); // no alarm flags while aligning
        lo = std::min(lo, v.sig());
        hi = std::max(hi, v.sig());
        if (t < 0.5) early = std::max(early, v.sig());
        if (t > 25) late = std::max(late, v.sig());
    }
    EXPECT_GT(hi, lo + 200);
    EXPECT_GT(late, early + 200); // closer to the best position with time

    d.Set("state", 1); // the signal lost during alignment
    EXPECT_EQ(Decode(d, 31).state(), 1u);
}

TEST(SimDetector, WarningsFollowLevelAndSupply) {
    const struct {
        unsigned aver, pwr, dis;
    } cases[] = {
        {512, 300, 0},
        {50, 300, 1},
        {1010, 300, 2},
        {512, 200, 3},
    };
    for (const auto& c : cases) {
        Detector d(2);
        d.Set("aver", c.aver);
        d.Set("pwr", c.pwr);
        EXPECT_EQ(Decode(d, 1).dis(), c.dis) << c.aver << " " << c.pwr;
    }
}
