#pragma once
// A poll cycle wired to a scripted channel, a manual clock and a log, with
// hooks that record what the cycle asked of the window.
#include "FakeChannel.h"
#include "PollCycle.h"
#include "PollCyclePeer.h"
#include "TempLog.h"
#include "TestSupport.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class RecordingHooks : public LinkHooks {
public:
    explicit RecordingHooks(PollCycle& c) : cycle(c) {}
    PollCycle& cycle;
    std::vector<std::string> calls;
    // Behave like the window's port-change routine.
    bool reopenLikeApp = true;
    std::function<void(const std::string&)> onCall;

    void ShowSignal() override { Note("ShowSignal"); }
    void ShowState() override { Note("ShowState"); }
    void ShowSetupMethod() override { Note("ShowSetupMethod"); }
    void ShowSpeedRange() override { Note("ShowSpeedRange"); }
    void ShowAverage() override { Note("ShowAverage"); }
    void ShowIdentity() override { Note("ShowIdentity"); }
    void ShowPowerAndOutput() override { Note("ShowPowerAndOutput"); }
    void ResetDetectorDisplay() override { Note("ResetDetectorDisplay"); }
    void OnDetectorFound() override { Note("OnDetectorFound"); }
    void StoreDetectedPort() override { Note("StoreDetectedPort"); }
    void ReopenPort() override {
        Note("ReopenPort");
        if (reopenLikeApp) {
            cycle.DropDetector();
        }
    }
    void ShowException(const QString& message) override {
        Note("ShowException:" + message.toStdString());
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& c : calls)
            n += c == name;
        return n;
    }

private:
    void Note(const std::string& name) {
        calls.push_back(name);
        if (onCall) onCall(name);
    }
};

// A detector whose telemetry matches the reference commands
// StateCmd (adr 5, senspp 12, state 1, ctrl 1), SensCmd (10, 7, 2) and
// RangeCmd (1, 2, 9, 2), reporting Calibration.
struct FakeDetector {
    uint16_t word[8] = {
        0x0102, // 0
        0x22BC, // 1: sig 700
        0x4800, // 2: state 2, aver 0
        0x6C2A, // 3: senspp 12, ctrl 1, sensmp 10
        0x8749, // 4: sensbp 7, reg 2, dist 9
        0xA009, // 5: vel_max 2, vel_min 1
        0xD580, // 6: cs 1, adr 5, letter 2
        0xE523, // 7: pwr 291, out 1
    };
    void SetCs(bool cs) { word[6] = uint16_t(cs ? word[6] | 0x1000 : word[6] & ~0x1000); }
    // Reports v's words of the types first to last.
    void Report(const DetectorValues& v, unsigned first, unsigned last) {
        for (unsigned t = first; t <= last; ++t)
            word[t] = uint16_t((t << 13) | v.word[t]);
    }
    std::array<uint8_t, 4> Packet(unsigned t) const {
        auto p = proto_test::Packet(t, word[t] & 0x1FFFu);
        EXPECT_NE(p[3], 0) << "telemetry word of type " << t << " has a zero check byte";
        return p;
    }
    proto_test::Bytes Bytes(std::initializer_list<unsigned> types) const {
        proto_test::Bytes b;
        for (unsigned t : types)
            proto_test::Append(b, Packet(t));
        return b;
    }
};

class CycleRig {
public:
    explicit CycleRig(double startDays = 46000.5, bool logOn = false)
        : tl(logOn, startDays), cycle(channel, tl.clock, tl.log), hooks(cycle) {
        cycle.SetHooks(&hooks);
    }

    // One tick `seconds` after the previous one, reading `bytes` (if any).
    bool Tick(const proto_test::Bytes& bytes = {}, double seconds = 0.001) {
        tl.clock.AdvanceSeconds(seconds);
        if (!bytes.empty()) channel.QueueRead(bytes);
        const size_t before = channel.writes.size();
        cycle.TimerTimer();
        return channel.writes.size() > before;
    }
    // Each packet of `types` in its own tick.
    int Stream(std::initializer_list<unsigned> types, double seconds = 0.001) {
        int sends = 0;
        for (unsigned t : types)
            sends += Tick(det.Bytes({t}), seconds);
        return sends;
    }
    int FullCycle(double seconds = 0.001) { return Stream({1, 2, 3, 4, 5, 6, 7}, seconds); }
    // From EDevNone to EDevWork as a real stream does it.
    void BringToWork() {
        FullCycle();
        Tick(det.Bytes({1}));
    }

    TempLog tl;
    FakeChannel channel;
    PollCycle cycle;
    RecordingHooks hooks;
    FakeDetector det;
};
