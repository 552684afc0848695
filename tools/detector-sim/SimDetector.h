#pragma once
// The simulated detector: its fields, its signal, how it answers command
// frames. Written from the wire format alone, independent of the program's own
// decoder, so that the two check each other end to end. No I/O here: the line
// and the console are in main.cpp.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace sim {

// One telemetry field: where it sits in the word of its packet type.
struct FieldDef {
    const char* name;
    unsigned type;
    unsigned lowBit;
    unsigned width;
    const char* help;
};

const std::vector<FieldDef>& Fields();
const FieldDef* FindField(const std::string& name);

// Factory thresholds in percent of the average level, by sensitivity code.
double ThresholdPL(unsigned code);
double ThresholdLL(unsigned code);
double ThresholdHL(unsigned code);

// What one command frame means.
struct Command {
    unsigned code = 0; // 0 StateCmd, 1 SensCmd, 2 RangeCmd, 3 unknown
    uint8_t b0 = 0, b1 = 0;
    static Command Decode(uint8_t b0, uint8_t b1);
    static uint8_t CheckByte(uint8_t b0, uint8_t b1) { return uint8_t(0x80 | ((b0 + b1) & 0x7F)); }
    std::string Describe() const; // "StateCmd adr=5 ctrl_pp_mp=1 senspp=12 state=1"
};

// What the detector made of the bytes it received.
struct FrameEvent {
    enum Kind {
        Accepted,   // a whole command, in the form the detector expects
        FirstCopy,  // cs = 0: a 2-byte frame, waiting for its repeat
        BadCheck,   // cs = 1: check byte wrong
        Incomplete, // a frame broken off by a new lead byte or a pause
        Stray,      // a byte with bit 7 set outside any frame
    } kind;
    std::vector<uint8_t> bytes;
    Command cmd;
};

// Command framing as the detector does it: the first byte has bit 7 clear, the
// others set. With cs = 1 a frame is 3 bytes, the last the check byte
// (0x80 | (b0 + b1) mod 128); with cs = 0 it is 2 bytes and counts only when
// the same 2 bytes come twice in a row.
class FrameParser {
public:
    void SetCs(unsigned cs);
    // One received byte at time t (seconds).
    std::vector<FrameEvent> Feed(uint8_t byte, double t);
    // A frame left unfinished for longer than a frame takes is given up.
    std::vector<FrameEvent> Idle(double t);

private:
    void Reset();
    unsigned cs_ = 1;
    std::vector<uint8_t> cur_;
    bool havePrev_ = false; // cs = 0: the 2-byte frame just before, awaiting its repeat
    uint8_t prev_[2] = {};
    double lastByte_ = 0;
};

class Detector {
public:
    explicit Detector(uint32_t seed = 1);

    // The 4 bytes of the next packet of `type` at time t (seconds).
    void MakePacket(unsigned type, double t, uint8_t out[4]);

    // Field access by name; Set fixes a field ("sig", "state", "pp", "dis",
    // ... or any setting), Release lets a dynamic one follow the model again.
    bool Set(const std::string& name, unsigned value);
    bool Release(const std::string& name);
    unsigned Get(const std::string& name) const;
    // A whole 16-bit word of a type, reported as given until released.
    void ForceWord(unsigned type, uint16_t word);
    void ReleaseWord(unsigned type);

    // Applies a command as the detector does; returns what changed.
    std::string Apply(const Command& cmd, double t);

    // Walk test: an intruder crossing the zone for `seconds`. Upright, the
    // signal swings by up to `depthPercent` of the average either way;
    // crawling, it dips once, smoothly, to `depthPercent` below the average
    // at the middle of the crossing.
    enum class Posture { Upright, Crawl };
    void StartWalk(double t, double seconds, double depthPercent,
                   Posture posture = Posture::Upright);
    // Calibration: the units are being aligned again from a poor position.
    void RestartAlignment(double t);

    void SetNoise(double percent) { noisePct_ = percent; }

    unsigned ReportedState(double t) const;
    bool Calibrating() const { return calibrating_; }
    int Alarms() const { return alarms_; }
    std::string Status(double t) const;

private:
    unsigned Field(const FieldDef& f) const;
    double SignalPercent(double t);
    void UpdateSignal(double t);

    std::vector<unsigned> values_;
    std::vector<bool> forced_;
    bool wordForced_[8] = {};
    uint16_t forcedWord_[8] = {};

    std::mt19937 rng_;
    std::normal_distribution<double> gauss_{0.0, 1.0};
    double noisePct_ = 1.0;

    bool calibrating_ = false;
    double calStart_ = 0;
    double walkStart_ = -1, walkLen_ = 0, walkDepth_ = 0;
    Posture walkPosture_ = Posture::Upright;
    double alarmUntil_ = -1;
    bool inAlarm_ = false;
    int alarms_ = 0;
};

} // namespace sim
