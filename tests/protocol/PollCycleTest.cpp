/*
 * Runs a whole PollCycle on a CycleRig, which supplies a scripted channel, a clock set by hand, a
 * simulated detector and recording hooks. A tick checks for silence, reads, scans, stores words,
 * calls hooks and may send one frame; the tests watch this through the hook calls, the channel's
 * writes, the log and the public state. They cover detection by cycle sums, loss and reopening
 * after silence, the queue, send, confirm and repeat path of commands, and what must be cleared
 * before another detector is served. Clock values are in days, while the rig's Tick and Stream
 * take seconds.
 */
#include "CycleRig.h"
#include "LogText.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using proto_test::Bytes;

namespace {

// One millisecond in days, the step used to land just beside a limit.
const double kMs = SecondsToDays(0.001);

TEST(PollCycleTest, DisplayHookPerTypeRunsAfterTheWordIsStored) {
    const std::vector<std::string> expected[8] = {
        {},
        {"ShowSignal"},
        {"ShowState"},
        {},
        {"ShowSetupMethod"},
        {"ShowSpeedRange", "ShowAverage"},
        {"ShowIdentity"},
        {"ShowPowerAndOutput"},
    };
    for (unsigned t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        CycleRig rig;
        std::vector<uint16_t> seen;
        // Reading the word from inside the hook proves the order: a hook called before the store
        // would see the old value.
        rig.hooks.onCall = [&](const std::string&) { seen.push_back(rig.cycle.Values.word[t]); };
        rig.Tick(rig.det.Bytes({t}));
        EXPECT_EQ(rig.hooks.calls, expected[t]);
        // One entry for each hook call, so types 0 and 3, which call none, expect an empty list.
        EXPECT_EQ(seen, std::vector<uint16_t>(expected[t].size(), rig.det.word[t]));
        // Holds for types 0 and 3 as well: a valid packet counts as a sign of life even when
        // nothing is displayed.
        EXPECT_DOUBLE_EQ(rig.cycle.PacketTime, rig.tl.clock.Now());
    }
}

// Type numbers are added up, type 1 starts the sum afresh, and type 7 decides. A full cycle gives
// 28, and 27 is accepted too, so losing type 1 is tolerated while losing type 2 (26) is not. A
// repeated type adds again: 1+2+2+4+5+6+7 is 27 and detects although 3 is absent. In 2, 3, 4, 5,
// 1, 6, 7 just 1+6+7 = 14 remains.
TEST(PollCycleTest, CycleSumsDecideDetection) {
    struct Case {
        const char* name;
        std::vector<unsigned> types;
        std::vector<int> sumsAtType7;
        EDeviceState after;
    } cases[] = {
        {"start mid-cycle", {4, 5, 6, 7}, {22}, EDevNone},
        {"start mid-cycle, then a complete cycle",
         {4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7},
         {22, 28},
         EDevDetect},
        {"complete cycle", {1, 2, 3, 4, 5, 6, 7}, {28}, EDevDetect},
        {"type 1 lost", {2, 3, 4, 5, 6, 7}, {27}, EDevDetect},
        {"type 2 lost", {1, 3, 4, 5, 6, 7}, {26}, EDevNone},
        {"type 3 never arrives", {1, 2, 4, 5, 6, 7, 1, 2, 4, 5, 6, 7}, {25, 25}, EDevNone},
        {"a type twice adds twice", {1, 2, 2, 4, 5, 6, 7}, {27}, EDevDetect},
        {"type 0 adds nothing", {1, 0, 2, 0, 4, 5, 6, 7}, {25}, EDevNone},
        {"type 1 restarts the sum", {2, 3, 4, 5, 1, 6, 7}, {14}, EDevNone},
        {"detected, then type 1", {1, 2, 3, 4, 5, 6, 7, 1}, {28}, EDevWork},
        {"type 1 before detection changes nothing", {1, 1, 1}, {}, EDevNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRig rig;
        std::vector<int> sums;
        rig.hooks.onCall = [&](const std::string& name) {
            // The sum has to be taken in type 7's display hook, because it is back at 0 once the
            // cycle has been judged.
            if (name == "ShowPowerAndOutput") sums.push_back(rig.cycle.CycleSum);
        };
        for (unsigned t : c.types)
            rig.Tick(rig.det.Bytes({t}));
        EXPECT_EQ(sums, c.sumsAtType7);
        EXPECT_EQ(rig.cycle.DeviceState(), c.after);
        EXPECT_EQ(rig.hooks.Count("OnDetectorFound"), c.after == EDevNone ? 0 : 1);
    }
}

TEST(PollCycleTest, DetectionRunsItsHooksOnceInOrder) {
    CycleRig rig;
    std::vector<EDeviceState> states;
    rig.hooks.onCall = [&](const std::string& name) {
        // Records the state as the hooks see it: it is already EDevDetect when they run, so a hook
        // may rely on it.
        if (name == "OnDetectorFound" || name == "StoreDetectedPort")
            states.push_back(rig.cycle.DeviceState());
    };
    // The first cycle detects and the second one's type 1 moves the link to work. The later
    // complete cycles must not announce the detector again.
    for (int i = 0; i < 5; ++i)
        rig.FullCycle();
    std::vector<std::string> link;
    for (auto& c : rig.hooks.calls)
        if (c == "OnDetectorFound" || c == "StoreDetectedPort") link.push_back(c);
    EXPECT_EQ(link, (std::vector<std::string>{"OnDetectorFound", "StoreDetectedPort"}));
    EXPECT_EQ(states, (std::vector<EDeviceState>{EDevDetect, EDevDetect}));
    EXPECT_EQ(rig.cycle.DeviceState(), EDevWork);
    EXPECT_EQ(rig.cycle.CycleSum, 0);
}

TEST(PollCycleTest, IncompleteCyclesKeepTheLinkAliveWithoutDetecting) {
    CycleRig rig;
    for (int i = 0; i < 300; ++i)
        rig.Stream({1, 2, 4, 5, 6, 7}, 0.005); // 9 s
    EXPECT_EQ(rig.cycle.DeviceState(), EDevNone);
    EXPECT_EQ(rig.hooks.Count("ReopenPort"), 0);
}

// One silence and its outcome. None is an ordinary tick that reads the port; Hung logs two lines
// and drops the link without reopening; Reopen calls the ReopenPort hook and logs nothing.
struct LimitCase {
    const char* name;
    double base; // days
    EDeviceState state;
    double silence; // days
    enum { None, Hung, Reopen } effect;
    const char* times = nullptr; // the second hung line, when Hung
};

class SilenceLimits : public ::testing::TestWithParam<LimitCase> {};

// At base 0 the measured silence equals the limit exactly; elsewhere a
// millisecond either side.
INSTANTIATE_TEST_SUITE_P(
    PollCycleTest, SilenceLimits,
    ::testing::Values(
        LimitCase{"detect_at_12s", 0, EDevDetect, kDetectSilenceLimit, LimitCase::None},
        LimitCase{"detect_past_12s", 0, EDevDetect, kDetectSilenceLimit + kMs, LimitCase::Hung,
                  "Now()=00:12.001 PacketTime=00:00.000 period=00:12.001 const=00:12.000"},
        LimitCase{"detect_past_4s", 0, EDevDetect, kWorkSilenceLimit + kMs, LimitCase::None},
        LimitCase{"detect_past_1_2s", 0, EDevDetect, kReopenSilenceLimit + kMs, LimitCase::None},
        LimitCase{"work_at_4s", 0, EDevWork, kWorkSilenceLimit, LimitCase::None},
        LimitCase{"work_past_4s", 0, EDevWork, kWorkSilenceLimit + kMs, LimitCase::Hung,
                  "Now()=00:04.001 PacketTime=00:00.000 period=00:04.001 const=00:04.000"},
        LimitCase{"work_past_1_2s", 0, EDevWork, kReopenSilenceLimit + kMs, LimitCase::None},
        LimitCase{"none_at_1_2s", 0, EDevNone, kReopenSilenceLimit, LimitCase::None},
        LimitCase{"none_past_1_2s", 0, EDevNone, kReopenSilenceLimit + kMs, LimitCase::Reopen},
        LimitCase{"none_past_12s", 0, EDevNone, kDetectSilenceLimit + kMs, LimitCase::Reopen},
        LimitCase{"real_date_detect_before", 46000.5, EDevDetect, kDetectSilenceLimit - kMs,
                  LimitCase::None},
        LimitCase{"real_date_detect_after", 46000.5, EDevDetect, kDetectSilenceLimit + kMs,
                  LimitCase::Hung,
                  "Now()=00:12.001 PacketTime=00:00.000 period=00:12.001 const=00:12.000"},
        LimitCase{"real_date_work_before", 46000.5, EDevWork, kWorkSilenceLimit - kMs,
                  LimitCase::None},
        LimitCase{"real_date_work_after", 46000.5, EDevWork, kWorkSilenceLimit + kMs,
                  LimitCase::Hung,
                  "Now()=00:04.001 PacketTime=00:00.000 period=00:04.001 const=00:04.000"},
        LimitCase{"real_date_none_before", 46000.5, EDevNone, kReopenSilenceLimit - kMs,
                  LimitCase::None},
        LimitCase{"real_date_none_after", 46000.5, EDevNone, kReopenSilenceLimit + kMs,
                  LimitCase::Reopen}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

TEST_P(SilenceLimits, FireOnlyWhenStrictlyExceeded) {
    const LimitCase& c = GetParam();
    CycleRig rig(c.base, true);
    // The state is planted without any packet, so PacketTime stays at the rig's creation time and
    // the silence is exactly the case's value.
    PollCyclePeer::SetState(rig.cycle, c.state);
    // Set to an absolute time, since adding up small steps would bring rounding into the
    // comparison at the limit.
    rig.tl.clock.Set(c.base + c.silence);
    rig.cycle.TimerTimer();

    const auto texts = rig.tl.Texts();
    const bool detect = c.state == EDevDetect;
    if (c.effect == LimitCase::Hung) {
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], HungText(detect).toStdString());
        EXPECT_EQ(texts[1], c.times);
    } else {
        EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(rig.cycle.DeviceState(), c.effect == LimitCase::None ? c.state : EDevNone);
    // Handling a silence restarts the count from now. Without this the next tick would find the
    // same silence again.
    EXPECT_EQ(rig.cycle.PacketTime, c.effect == LimitCase::None ? c.base : c.base + c.silence);
    EXPECT_EQ(rig.hooks.Count("ResetDetectorDisplay"), c.effect == LimitCase::None ? 0 : 1);
    EXPECT_EQ(rig.hooks.Count("ReopenPort"), c.effect == LimitCase::Reopen ? 1 : 0);
    EXPECT_EQ(rig.channel.readCalls, c.effect == LimitCase::None ? 1 : 0)
        << "a handled silence reads nothing in its tick";
}

TEST(PollCycleTest, LostInWorkLogsResetsAndReopensLater) {
    CycleRig rig(46000.5, true);
    rig.BringToWork(); // last packet at 12:00:00.008
    rig.cycle.QueueStateCmd(5, 12, 0, 1);
    rig.cycle.QueueSensCmd(11, 7, 2);
    // Commands are queued, but a tick without a packet sends none, so both are still pending when
    // the link is lost.
    rig.Tick({}, 3.9); // within the limit: nothing
    EXPECT_EQ(rig.cycle.DeviceState(), EDevWork);
    // 3.9 s and 0.112 s make 4.012 s since the packet at 00.008, just over the 4 s for a working
    // link.
    rig.Tick({}, 0.112);

    EXPECT_TRUE(rig.tl.Contents().endsWith(
        "12:00:04.020  Hung!!! eDeviceState = EDevNone >void TfmMain::Recv()|"
        "if(dblPeriod>1./24/60/60*4 && eDeviceState == EDevWork) {\n"
        "12:00:04.020  Now()=00:04.020 PacketTime=00:00.008 period=00:04.012 const=00:04.000\n"))
        << rig.tl.Contents().toStdString();
    EXPECT_EQ(rig.cycle.DeviceState(), EDevNone);
    for (unsigned t = 0; t < 8; ++t)
        EXPECT_EQ(rig.cycle.Values.word[t], 0u);
    EXPECT_EQ(rig.cycle.Values.prev2, 0u);
    for (const CommandSlot* slot : {&rig.cycle.StateCmd, &rig.cycle.SensCmd, &rig.cycle.RangeCmd})
        EXPECT_FALSE(slot->pending || slot->awaiting);
    EXPECT_FALSE(rig.cycle.SendPending);
    // The 1.2 s until reopening are counted from the loss, not from the last packet.
    EXPECT_DOUBLE_EQ(rig.cycle.PacketTime, rig.tl.clock.Now());

    rig.Tick({}, 1.19);
    EXPECT_EQ(rig.hooks.Count("ReopenPort"), 0);
    // 1.19 s was still within the limit; together with this it is 1.201 s.
    rig.Tick({}, 0.011);
    EXPECT_EQ(rig.hooks.Count("ReopenPort"), 1);
    rig.FullCycle(0.01);
    EXPECT_EQ(rig.cycle.DeviceState(), EDevDetect);
}

// A command meant for one detector never reaches the next one at the port,
// whether it was still queued or already sent and awaiting confirmation, and
// whether the link was lost or the operator picked a port.
TEST(PollCycleTest, UnconfirmedCommandsNeverReachTheNextDetector) {
    for (bool sentToA : {false, true}) {
        for (bool portPicked : {false, true}) {
            SCOPED_TRACE(std::string(sentToA ? "sent to A" : "queued for A") +
                         (portPicked ? ", port picked" : ", link lost"));
            CycleRig rig;
            rig.BringToWork(); // detector A: sensmp 10, dist 9
            rig.cycle.QueueSensCmd(11, 7, 2);
            rig.cycle.QueueRangeCmd(1, 2, 10, 2);
            if (sentToA) {
                // Ticks of 60 ms exceed the 50 ms send spacing, so both commands go out within
                // these four packets. The detector goes on reporting its old settings, so neither
                // is confirmed.
                EXPECT_EQ(rig.Stream({2, 3, 4, 5}, 0.06), 2);
                ASSERT_TRUE(rig.cycle.SensCmd.awaiting && rig.cycle.RangeCmd.awaiting);
                ASSERT_FALSE(rig.cycle.SendPending);
            }
            if (portPicked) { // what the window's cbComPortChange does
                // Both calls are needed: opening a port resets the scanner but leaves the
                // detector's state and commands alone, which DropDetector clears.
                rig.cycle.DropDetector();
                rig.cycle.OpenPort(QStringLiteral("ttyUSB1"), 57600);
            } else {
                rig.Tick({}, 4.1);
                ASSERT_EQ(rig.cycle.DeviceState(), EDevNone);
            }
            const size_t before = rig.channel.writes.size();

            // Detector B: other settings; it works through several cycles.
            rig.det.word[3] = 0x6C34; // sensmp 20
            rig.det.word[4] = 0x8543; // sensbp 5, dist 3
            rig.det.word[6] = 0xD380; // adr 3
            rig.BringToWork();
            ASSERT_EQ(rig.cycle.DeviceState(), EDevWork);
            // Each complete cycle in work repeats unconfirmed commands, so three of them give a
            // leftover ample chance to show.
            for (int i = 0; i < 3; ++i)
                rig.FullCycle(0.06);
            EXPECT_EQ(rig.channel.writes.size(), before) << "a frame for A was written to B";
            for (const CommandSlot* slot :
                 {&rig.cycle.StateCmd, &rig.cycle.SensCmd, &rig.cycle.RangeCmd})
                EXPECT_FALSE(slot->pending || slot->awaiting);
        }
    }
}

// Closing and opening the port drops an incomplete packet carried from the
// last read, even when the display is not reset (the port list opened).
TEST(PollCycleTest, EveryCloseAndOpenDropsTheCarriedPacketTail) {
    struct Case {
        const char* name;
        std::function<void(PollCycle&)> reopen;
    } cases[] = {
        {"closed", [](PollCycle& c) { c.ClosePort(); }},
        {"opened again", [](PollCycle& c) { c.OpenPort(QStringLiteral("ttyS0"), 57600); }},
        {"closed and opened",
         [](PollCycle& c) {
             c.ClosePort();
             c.OpenPort(QStringLiteral("ttyS0"), 57600);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRig rig;
        rig.BringToWork();
        rig.Tick({0x00, 0xD0}); // the start of a packet
        ASSERT_EQ(rig.cycle.Scanner().TailLength(), 2);
        c.reopen(rig.cycle);
        EXPECT_EQ(rig.cycle.Scanner().TailLength(), 0);
        // Opened on the channel and not through the cycle, which would reset the scanner once more
        // and hide a tail left by ClosePort.
        rig.channel.OpenPort(QStringLiteral("ttyS0"), 57600); // open, for the next read
        const int identities = rig.hooks.Count("ShowIdentity");
        // None of these bytes is 00, so without the old tail no candidate can begin here.
        rig.Tick({0x0D, 0xDD, 0x55}); // with the old tail: 00 D0 0D DD, a valid type 6
        EXPECT_EQ(rig.hooks.Count("ShowIdentity"), identities);
        EXPECT_EQ(rig.cycle.Values.word[6], rig.det.word[6]);
        EXPECT_EQ(rig.cycle.DeviceState(), EDevWork) << "the display was not reset";
    }
}

// A write the port refuses, wholly or in part, leaves the frame to go out,
// though the slot is no longer pending; a whole write of it ends that.
TEST(PollCycleTest, RefusedWriteIsNoFrameSent) {
    CycleRig rig;
    rig.BringToWork();
    // The first write takes nothing and the later ones two bytes, until the limit is lifted.
    rig.channel.refuseWrites = 1;
    rig.channel.writeLimit = 2;
    rig.cycle.QueueStateCmd(5, 12, 0, 1); // A reports Calibration: unconfirmed
    EXPECT_TRUE(rig.cycle.FrameToGoOut());
    // Tick reports the attempt, even though the port took no byte.
    EXPECT_TRUE(rig.Tick(rig.det.Bytes({2}), 0.06)); // refused: 0 bytes
    EXPECT_EQ(rig.cycle.SentCount, 0);
    EXPECT_FALSE(rig.cycle.SendPending);
    // SendPending is already false here, so it cannot tell whether the frame got out; FrameToGoOut
    // can.
    EXPECT_TRUE(rig.cycle.FrameToGoOut());
    // Type 7 completes the cycle and arms the slot again. The type 2 at the end still reports
    // another state, so the command stays unconfirmed.
    rig.Stream({3, 4, 5, 6, 7, 1, 2}, 0.06); // the re-arm sends it again: 2 of 3 bytes
    ASSERT_EQ(rig.channel.writes.size(), 2u);
    EXPECT_EQ(rig.cycle.SentCount, 2);
    EXPECT_TRUE(rig.cycle.FrameToGoOut());
    rig.channel.writeLimit = -1;
    rig.Stream({3, 4, 5, 6, 7, 1, 2}, 0.06);
    ASSERT_EQ(rig.channel.writes.size(), 3u);
    EXPECT_EQ(rig.cycle.SentCount, 3);
    EXPECT_FALSE(rig.cycle.FrameToGoOut());
    // Queued anew, it is to go out again; confirmed, it is not.
    rig.cycle.QueueStateCmd(5, 12, 1, 1);
    EXPECT_TRUE(rig.cycle.FrameToGoOut());
    rig.Stream({2}, 0.06); // the detector reports what it asks: confirmed
    EXPECT_FALSE(rig.cycle.FrameToGoOut());
}

// The wall clock steps an hour either way in the middle of sending and
// supervision: every duration runs on as without the step, and only the time
// stamps of the log show the new wall time.
TEST(PollCycleTest, WallClockStepsChangeNoDurationOnlyTheStamps) {
    struct Run {
        std::vector<std::pair<int, Bytes>> writes; // tick, bytes
        std::vector<EDeviceState> states;          // per tick
        int reopens = 0;
        QList<QByteArray> lines;
        int linesBeforeStep = 0;
    };
    // Plays the same script with the wall clock moved by the given seconds; a step of 0 gives the
    // run the others are compared with.
    auto run = [](double step) {
        CycleRig rig(46000.5, true);
        Run r;
        rig.BringToWork();
        rig.cycle.QueueStateCmd(5, 12, 0, 1);
        rig.cycle.QueueSensCmd(11, 7, 2);
        rig.cycle.QueueRangeCmd(1, 2, 10, 2);
        int tick = 0;
        auto at = [&](const Bytes& bytes, double seconds) {
            if (rig.Tick(bytes, seconds)) r.writes.push_back({tick, rig.channel.writes.back()});
            r.states.push_back(rig.cycle.DeviceState());
            ++tick;
        };
        for (int i = 0; i < 70; ++i) {
            // The step falls after two ticks, while commands are still being sent. Lines logged
            // before it are counted, because they keep their old stamps.
            if (i == 2) {
                r.linesBeforeStep = int(rig.tl.Contents().count('\n'));
                rig.tl.clock.StepWallSeconds(step);
            }
            // Types 1 to 7 in turn, ten full cycles in 1.4 s, so commands are both sent and
            // repeated.
            at(rig.det.Bytes({unsigned(1 + i % 7)}), 0.02);
        }
        // 6 s of silence cover the loss after 4 s and one reopening 1.2 s later, but not a second
        // one.
        for (int i = 0; i < 60; ++i) // silent: lost after 4 s, reopened 1.2 s later
            at({}, 0.1);
        r.reopens = rig.hooks.Count("ReopenPort");
        r.lines = rig.tl.Contents().split('\n');
        return r;
    };
    // Turns a line's leading "hh:nn:ss.zzz" into milliseconds: 12:00:04.020 gives 43204020.
    // Rounding is needed because the seconds pass through a double. The runs begin at noon, so an
    // hour either way does not cross midnight.
    auto ms = [](const QByteArray& line) {
        const QList<QByteArray> f = line.left(12).split(':');
        return qint64(f[0].toInt() * 3600 + f[1].toInt() * 60) * 1000 +
               qint64(std::llround(f[2].toDouble() * 1000));
    };
    // The hung line's times of day ("nn:ss.zzz") are wall times as well.
    auto shiftTimesOfDay = [](QByteArray text, qint64 stepMs) {
        for (const QByteArray& key : {QByteArray("Now()="), QByteArray("PacketTime=")}) {
            const int at = int(text.indexOf(key));
            if (at < 0) continue;
            const int from = at + int(key.size());
            const QByteArray f = text.mid(from, 9);
            const qint64 v = f.left(2).toInt() * 60000 + std::llround(f.mid(3).toDouble() * 1000);
            // These times show no hour, so they wrap at 3600000 ms, and a whole hour's step leaves
            // them unchanged. The remainder of a negative number is negative in C++, hence the
            // second addition: 00:04.020 moved by -90.5 s is -86480, which becomes 3513520, shown
            // as 58:33.520.
            const qint64 w = ((v + stepMs) % 3600000 + 3600000) % 3600000;
            // The new text is nine characters long as well, so the fields behind it keep their
            // places. The period is not shifted, being a duration.
            text.replace(from, 9,
                         QString::asprintf("%02d:%02d.%03d", int(w / 60000), int(w / 1000 % 60),
                                           int(w % 1000))
                             .toLatin1());
        }
        return text;
    };
    const Run steady = run(0);
    // Makes sure the reference run sent, lost and reopened; otherwise the comparisons below could
    // pass with nothing to compare.
    ASSERT_GE(steady.writes.size(), 6u) << "three commands, each repeated at least once";
    ASSERT_EQ(steady.states.back(), EDevNone);
    ASSERT_EQ(steady.reopens, 1);
    ASSERT_EQ(std::count_if(steady.lines.begin(), steady.lines.end(),
                            [](const QByteArray& l) { return l.contains("Now()="); }),
              1)
        << "the loss was logged";
    // An hour either way (daylight-saving time), and a time correction.
    for (double step : {3600.0, -3600.0, -90.5}) {
        SCOPED_TRACE(step);
        const Run r = run(step);
        EXPECT_EQ(r.writes, steady.writes);
        EXPECT_EQ(r.states, steady.states);
        EXPECT_EQ(r.reopens, steady.reopens);
        ASSERT_EQ(r.lines.size(), steady.lines.size());
        // The log ends in a line break, so the last piece of the split is empty and carries no
        // stamp.
        for (int i = 0; i + 1 < r.lines.size(); ++i) {
            SCOPED_TRACE(r.lines[i].toStdString());
            const qint64 shift = i < r.linesBeforeStep ? 0 : std::llround(step * 1000);
            EXPECT_EQ(r.lines[i].mid(12), shiftTimesOfDay(steady.lines[i].mid(12), shift));
            EXPECT_EQ(ms(r.lines[i]), ms(steady.lines[i]) + shift);
        }
    }
}

TEST(PollCycleTest, PartialCycleBeforeALossDoesNotCountAfterIt) {
    CycleRig rig;
    rig.BringToWork();
    rig.Stream({2, 3, 4, 5});
    rig.Tick({}, 4.1);
    ASSERT_EQ(rig.cycle.DeviceState(), EDevNone);
    // 2+3+4+5 before the loss and 6+7 after it make 27, enough to detect if the sum outlived the
    // loss.
    rig.Stream({6, 7});
    EXPECT_EQ(rig.cycle.DeviceState(), EDevNone) << "6 + 7 alone is no complete cycle";
    rig.FullCycle();
    EXPECT_EQ(rig.cycle.DeviceState(), EDevDetect);
}

TEST(PollCycleTest, SilentPortIsReopenedEvery1point2Seconds) {
    for (bool withHooks : {true, false}) {
        SCOPED_TRACE(withHooks ? "window hooks" : "empty hooks");
        CycleRig rig;
        // Without hooks nobody reopens the port, but the cycle still has to restart its silence
        // count by itself.
        if (!withHooks) rig.cycle.SetHooks(nullptr);
        int resets = 0;
        double last = rig.cycle.PacketTime;
        for (int i = 0; i < 5000; ++i) {
            rig.Tick();
            // No packet arrives here, so a changed PacketTime can only come from a handled
            // silence.
            if (rig.cycle.PacketTime != last) {
                ++resets;
                last = rig.cycle.PacketTime;
                EXPECT_DOUBLE_EQ(last, rig.tl.clock.Now());
            }
        }
        // 5000 ticks of 1 ms are 5 s, which hold four silences of just over 1.2 s.
        EXPECT_EQ(resets, 4);
        EXPECT_EQ(rig.hooks.Count("ReopenPort"), withHooks ? 4 : 0);
    }
}

TEST(PollCycleTest, DamagedPacketsAreNoSignOfLifeAndSendNothing) {
    CycleRig rig;
    rig.BringToWork();
    rig.cycle.QueueSensCmd(11, 7, 2);
    // The first candidate needs F2 as its check byte, and the second has a matching sum but check
    // byte 0. The bytes between them form no valid packet either, not even across two reads.
    const Bytes damaged{0x00, 0x36, 0xBC, 0x00, 0x55, 0x00, 0x80, 0x80, 0x00, 0x55};
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(rig.Tick(damaged, 0.1)) << i;
    EXPECT_EQ(rig.cycle.DeviceState(), EDevNone) << "4 s of damaged packets is silence";
    EXPECT_TRUE(rig.channel.writes.empty());
}

// Without the cs bit the two command bytes are sent twice. With it they go once, followed by the
// low byte of their sum: 15 + AC = C1.
TEST(PollCycleTest, SendFormFollowsTheDetectorsCsBit) {
    struct Case {
        bool cs;
        Bytes wire;
        int sent;
        const char* text;
    } cases[] = {
        {false,
         {0x15, 0xAC, 0x15, 0xAC},
         4,
         "Out:[15 AC 15 AC] send:4 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:1  "},
        {true,
         {0x15, 0xAC, 0xC1},
         3,
         "Out:[15 AC C1] send:3 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:1  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cs);
        CycleRig rig(46000.5, true);
        // Set before the link is built up, since the cycle learns the form from the detector's
        // packets.
        rig.det.SetCs(c.cs);
        rig.BringToWork();
        rig.cycle.QueueStateCmd(5, 12, 1, 1);
        EXPECT_TRUE(rig.Tick(rig.det.Bytes({1}), 0.05));
        ASSERT_EQ(rig.channel.writes.size(), 1u);
        EXPECT_EQ(rig.channel.writes[0], c.wire);
        EXPECT_EQ(rig.cycle.SentCount, c.sent);
        EXPECT_EQ(rig.tl.Texts().back(), c.text);
        EXPECT_FALSE(rig.cycle.StateCmd.pending);
        // Sending moves the command from pending to awaiting; it is finished only when the
        // detector reports the setting.
        EXPECT_TRUE(rig.cycle.StateCmd.awaiting);
        EXPECT_FALSE(rig.cycle.SendPending);
    }
}

TEST(PollCycleTest, SendWaitsFiftyMillisecondsAfterThePreviousOne) {
    struct Case {
        double at; // days since the previous send
        // Exactly 50 ms is enough to send, unlike the silence limits, which have to be exceeded.
        bool sent;
    } cases[] = {{SecondsToDays(0.049), false}, {kSendSpacing, true}, {SecondsToDays(0.051), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at * kSecondsPerDay);
        CycleRig rig(0.0); // creation counts as the previous send
        // Planted, because streaming a detector would use up time and blur the distance from the
        // previous send.
        PollCyclePeer::SetState(rig.cycle, EDevWork);
        rig.cycle.QueueRangeCmd(1, 2, 9, 3);
        rig.tl.clock.Set(c.at);
        rig.channel.QueueRead(rig.det.Bytes({1}));
        rig.cycle.TimerTimer();
        EXPECT_EQ(rig.channel.writes.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(rig.cycle.RangeCmd.pending, !c.sent);
    }
}

TEST(PollCycleTest, QueuedSlotsGoOutOneAtATimeInSlotOrder) {
    CycleRig rig;
    rig.BringToWork();
    // Queued in reverse, so the order of the writes can only come from the slots.
    rig.cycle.QueueRangeCmd(1, 2, 9, 3);
    rig.cycle.QueueSensCmd(11, 7, 2);
    rig.cycle.QueueStateCmd(5, 12, 0, 1);
    std::vector<double> times;
    for (int i = 0; i < 300; ++i)
        if (rig.Tick(rig.det.Bytes({1}))) times.push_back(rig.tl.clock.Now());
    ASSERT_EQ(rig.channel.writes.size(), 3u);
    // The top three bits of a frame's first byte are the command code: 0 for state, 1 for sens, 2
    // for range.
    EXPECT_EQ(rig.channel.writes[0][0] >> 5, 0);
    EXPECT_EQ(rig.channel.writes[1][0] >> 5, 1);
    EXPECT_EQ(rig.channel.writes[2][0] >> 5, 2);
    for (size_t i = 1; i < times.size(); ++i) {
        const double gap = (times[i] - times[i - 1]) * kSecondsPerDay;
        // The small allowance covers rounding, since times are held in days. The upper bound is
        // the spacing and one tick of 1 ms, with half a tick to spare.
        EXPECT_GE(gap, 0.05 - 1e-6);
        EXPECT_LT(gap, 0.0515) << "sent at the first tick allowed";
    }
    EXPECT_FALSE(rig.cycle.SendPending);
}

TEST(PollCycleTest, NothingIsSentWithoutADetector) {
    CycleRig rig;
    rig.cycle.QueueSensCmd(11, 7, 2);
    // A sum of 25 never detects, so valid packets alone do not release the queue; the command
    // stays pending.
    for (int i = 0; i < 100; ++i)
        rig.Stream({1, 2, 4, 5, 6, 7}, 0.01);
    EXPECT_TRUE(rig.channel.writes.empty());
    EXPECT_TRUE(rig.cycle.SendPending);
}

TEST(PollCycleTest, UnconfirmedCommandIsRepeatedOncePerCompleteCycleInWork) {
    CycleRig rig;
    rig.BringToWork();
    rig.cycle.QueueSensCmd(11, 7, 2); // the detector keeps reporting sensmp 10
    int sends = 0;
    for (int i = 0; i < 5; ++i)
        sends += rig.FullCycle(0.01);
    // One first send and a repeat for each of the five cycles. The last repeat is counted too, so
    // a frame goes out in the very tick of the type 7 that armed it.
    EXPECT_EQ(sends, 1 + 5);
    sends = rig.Stream({1, 2, 4, 5, 6, 7}, 0.01); // incomplete: no re-arm
    EXPECT_EQ(sends, 0);
    // The last digit changes sensmp from 10 to 11, as asked. Type 3 comes before type 7, so the
    // command is confirmed before it could be armed again.
    rig.det.word[3] = 0x6C2B; // now it takes it, confirmed before the cycle's re-arm
    for (int i = 0; i < 3; ++i)
        sends += rig.FullCycle(0.01);
    EXPECT_EQ(sends, 0);
    EXPECT_FALSE(rig.cycle.SensCmd.awaiting || rig.cycle.SensCmd.pending);
}

TEST(PollCycleTest, NoRearmWhileOnlyDetected) {
    CycleRig rig;
    rig.FullCycle();
    ASSERT_EQ(rig.cycle.DeviceState(), EDevDetect);
    rig.cycle.QueueSensCmd(11, 7, 2);
    int sends = 0;
    // 2 to 7 add up to 27, a complete cycle, but without a type 1 the link never moves on to work,
    // and repeats need that state.
    for (int i = 0; i < 4; ++i)
        sends += rig.Stream({2, 3, 4, 5, 6, 7}, 0.01); // complete, no type 1
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(rig.cycle.DeviceState(), EDevDetect);
}

TEST(PollCycleTest, ShortWriteIsLoggedAndWaitsForTheRearm) {
    CycleRig rig(46000.5, true);
    rig.channel.writeLimit = 1;
    rig.BringToWork();
    rig.cycle.QueueStateCmd(5, 12, 0, 1);
    // The stream's count is of attempts, so a write cut to one byte counts as one.
    EXPECT_EQ(rig.Stream({1, 2, 3}, 0.06), 1);
    EXPECT_EQ(rig.cycle.SentCount, 1);
    // The log shows the whole frame, with the number of bytes the port really took beside it.
    EXPECT_EQ(rig.tl.TextsStartingWith("Out:").back(),
              "Out:[15 8C A1] send:1 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:0  ");
    EXPECT_EQ(rig.Stream({4, 5, 6, 7}, 0.06), 1) << "re-armed by the complete cycle";
}

TEST(PollCycleTest, OneTickLogsReadThenCandidatesThenSend) {
    CycleRig rig(46000.5, true);
    rig.BringToWork();
    rig.cycle.QueueStateCmd(5, 12, 0, 1); // the detector reports Calibration: not confirmed
    Bytes bytes = rig.det.Bytes({2, 3});
    // A stray byte between the packets raises the read to 9 bytes but starts no candidate, so it
    // leaves no line of its own.
    bytes.insert(bytes.begin() + 4, 0x55);
    rig.Tick(bytes, 0.1);
    auto texts = rig.tl.Texts();
    ASSERT_GE(texts.size(), 4u);
    // Bringing the link up has logged lines as well; the last four belong to this tick.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{
                  "Recv: 9",
                  "Inp:[00 48 00 48] chsum:Ok code:2 aver:0 state:2",
                  "Inp:[00 6C 2A 96] chsum:Ok code:3 sensmp:10 senspp:12 ctrl_pp_mp:1",
                  "Out:[15 8C A1] send:3 bytes code:0 adr:5 ctrl_pp_mp:1 senspp:12 state:0  ",
              }));
    EXPECT_EQ(rig.cycle.RecvCount, 9);
    for (uint8_t b : rig.cycle.RecvBuf)
        ASSERT_EQ(b, 0);
}

TEST(PollCycleTest, BacklogIsReadAHundredBytesATimeWithoutLosingPackets) {
    CycleRig rig;
    rig.BringToWork();
    // Two stray bytes shift the packets against the 100-byte reads: the first read ends after 24
    // packets and two bytes of the next, which the scanner has to carry over.
    Bytes backlog{0x55, 0x66};
    for (int i = 0; i < 9; ++i) {
        const Bytes c = rig.det.Bytes({1, 2, 3, 4, 5, 6, 7});
        backlog.insert(backlog.end(), c.begin(), c.end());
    }
    rig.channel.QueueRead(backlog); // 254 bytes arrived while the tick was held up
    const int before = rig.hooks.Count("ShowSignal");
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        // A delay of 3 s stays under the 4 s limit; a longer one would count as a loss before the
        // backlog was read.
        rig.Tick({}, i == 0 ? 3.0 : 0.001);
        counts.push_back(rig.cycle.RecvCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{100, 100, 54, 0}));
    EXPECT_EQ(rig.hooks.Count("ShowSignal") - before, 9);
    // The additional one comes from bringing the link up.
    EXPECT_EQ(rig.hooks.Count("ShowPowerAndOutput"), 1 + 9);
}

TEST(PollCycleTest, ExceptionInATickIsShownAndPollingGoesOn) {
    struct Case {
        std::function<void()> raise;
        std::string shown;
    } cases[] = {
        {[] { throw std::runtime_error("settings file refused"); },
         "ShowException:settings file refused"},
        {[] { throw 42; }, "ShowException:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CycleRig rig;
        rig.hooks.onCall = [&](const std::string& name) {
            if (name == "StoreDetectedPort") c.raise();
        };
        EXPECT_NO_THROW(rig.FullCycle());
        EXPECT_EQ(rig.hooks.Count(c.shown), 1);
        // The state was set before the hook threw, so the detection stands.
        EXPECT_EQ(rig.cycle.DeviceState(), EDevDetect);
        rig.hooks.onCall = nullptr;
        rig.Tick(rig.det.Bytes({1}));
        EXPECT_EQ(rig.cycle.DeviceState(), EDevWork) << "the next tick runs normally";
    }
}

TEST(PollCycleTest, TickDoesNotReenterFromANestedLoop) {
    CycleRig rig;
    rig.hooks.onCall = [&](const std::string& name) {
        if (name == "ShowSignal") rig.cycle.TimerTimer();
    };
    rig.channel.QueueRead(rig.det.Bytes({1}));
    // A second read is ready, so a nested tick that got through would read it and raise both
    // counts.
    rig.channel.QueueRead(rig.det.Bytes({1}));
    rig.cycle.TimerTimer();
    EXPECT_EQ(rig.channel.readCalls, 1);
    EXPECT_EQ(rig.hooks.Count("ShowSignal"), 1);
}

// Every listener hears every hook, in the order they were added; a removed
// one hears nothing more.
TEST(PollCycleTest, EveryListenerHearsEveryHookInOrder) {
    CycleRig rig;
    RecordingHooks second(rig.cycle);
    // A hook calling further hooks would put calls between the two listeners' entries and break
    // the pairs checked below.
    rig.hooks.reopenLikeApp = second.reopenLikeApp = false; // no hook calls within a hook
    std::vector<std::string> order;
    rig.hooks.onCall = [&](const std::string& n) { order.push_back("1:" + n); };
    second.onCall = [&](const std::string& n) { order.push_back("2:" + n); };
    rig.cycle.AddHooks(&second);
    rig.cycle.AddHooks(&second); // once only
    rig.BringToWork();
    // Lost after 4 s, then silent beyond 1.2 s: these two ticks bring the reset and reopen hooks,
    // which a running link does not call.
    rig.Tick({}, 4.1);
    rig.Tick({}, 1.3);
    EXPECT_EQ(second.calls, rig.hooks.calls);
    // Equal lists would also pass if a hook had never been called, so each one must have occurred.
    for (const char* hook : {"ShowSignal", "ShowState", "ShowSetupMethod", "ShowSpeedRange",
                             "ShowAverage", "ShowIdentity", "ShowPowerAndOutput", "OnDetectorFound",
                             "StoreDetectedPort", "ResetDetectorDisplay", "ReopenPort"})
        EXPECT_GE(second.Count(hook), 1) << hook;
    ASSERT_EQ(order.size() % 2, 0u);
    // Calls come in pairs, the same hook first to listener 1 and then to listener 2.
    for (size_t i = 0; i + 1 < order.size(); i += 2) {
        EXPECT_EQ(order[i].substr(0, 2), "1:");
        EXPECT_EQ(order[i].substr(2), order[i + 1].substr(2));
    }
    rig.cycle.RemoveHooks(&second);
    const size_t heard = second.calls.size();
    rig.FullCycle();
    EXPECT_EQ(second.calls.size(), heard);
    // Both lists were equally long at the removal, so the first listener growing shows that the
    // cycle really called hooks.
    EXPECT_GT(rig.hooks.calls.size(), heard);
}

TEST(PollCycleTest, DropDetectorDoesTheProtocolSideFirst) {
    CycleRig rig;
    rig.BringToWork();
    rig.Stream({2, 3});
    rig.Tick({0x00, 0x36}); // a partial packet
    rig.cycle.QueueStateCmd(5, 12, 0, 1);
    rig.cycle.QueueSensCmd(11, 7, 2);
    rig.cycle.QueueRangeCmd(1, 2, 9, 3);
    bool cleanAtHook = false;
    rig.hooks.onCall = [&](const std::string& name) {
        if (name != "ResetDetectorDisplay") return;
        const auto& v = rig.cycle.Values;
        // Checked inside the hook, because a display redrawn there reads these values and must not
        // find the old detector's.
        cleanAtHook = rig.cycle.DeviceState() == EDevNone && v.word[1] == 0 && v.word[3] == 0 &&
                      v.prev2 == 0 && !rig.cycle.SendPending;
    };
    ASSERT_EQ(rig.cycle.DeviceState(), EDevWork);
    rig.cycle.DropDetector();
    EXPECT_TRUE(cleanAtHook);
    for (const CommandSlot* slot : {&rig.cycle.StateCmd, &rig.cycle.SensCmd, &rig.cycle.RangeCmd})
        EXPECT_FALSE(slot->pending || slot->awaiting);
    EXPECT_EQ(rig.cycle.Scanner().TailLength(), 0);
    EXPECT_EQ(rig.cycle.CycleSum, 0);
    // With the old 00 36 in front this would be 00 36 BC F2, a valid type 1.
    rig.Tick({0xBC, 0xF2});
    EXPECT_EQ(rig.cycle.Values.word[1], 0u) << "the old partial packet is not completed";
}

} // namespace
