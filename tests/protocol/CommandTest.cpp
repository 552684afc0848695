/*
 * Checks how commands to the detector are built, queued and confirmed. A Queue call packs its
 * arguments into the three-byte frame of one slot and marks the slot; a Request call takes one new
 * value and fills in the rest before it queues. Packets fed through CycleRig::Tick then clear a
 * slot once the reported words agree with what was asked. The expected results lean on the words
 * in FakeDetector, so a change there changes the outcome here. Every case builds its own rig, so
 * no slot or reported word carries over to the next.
 */
#include "CycleRig.h"
#include <gtest/gtest.h>

using proto_test::Bytes;

namespace {

// As a vector the frame compares and prints whole, so a failure shows all three bytes.
Bytes FrameOf(const CommandSlot& s) {
    return Bytes(s.frame, s.frame + 3);
}

TEST(CommandTest, QueueOperationsBuildMaskedFrames) {
    struct Case {
        const char* name;
        std::function<void(PollCycle&)> queue;
        CommandSlot PollCycle::*slot;
        // The third byte is the low eight bits of the sum of the first two, with bit 7 set: 0x49 +
        // 0xC9 = 0x112, which gives 0x92. In the sens frame, 0x2A is the code 0x20 plus sensmp 10,
        // and 0xC7 is 0x80 plus letter 2 shifted left by 5 plus sensbp 7.
        Bytes frame;
    } cases[] = {
        {"state",
         [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd,
         {0x15, 0xAC, 0xC1}},
        {"sens",
         [](PollCycle& c) { c.QueueSensCmd(10, 7, 2); },
         &PollCycle::SensCmd,
         {0x2A, 0xC7, 0xF1}},
        {"range",
         [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd,
         {0x49, 0xC9, 0x92}},
        {"state adr 21 is cut to 5",
         [](PollCycle& c) { c.QueueStateCmd(21, 12, 1, 1); },
         &PollCycle::StateCmd,
         {0x15, 0xAC, 0xC1}},
        // All-ones arguments must not reach the code bits or bit 7 of byte 0.
        {"state all ones",
         [](PollCycle& c) { c.QueueStateCmd(~0u, ~0u, ~0u, ~0u); },
         &PollCycle::StateCmd,
         {0x1F, 0xFF, 0x9E}},
        {"sens all ones",
         [](PollCycle& c) { c.QueueSensCmd(~0u, ~0u, ~0u); },
         &PollCycle::SensCmd,
         {0x3F, 0xFF, 0xBE}},
        {"range all ones",
         [](PollCycle& c) { c.QueueRangeCmd(~0u, ~0u, ~0u, ~0u); },
         &PollCycle::RangeCmd,
         {0x4F, 0xFF, 0xCE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRig rig;
        c.queue(rig.cycle);
        const CommandSlot& s = rig.cycle.*c.slot;
        EXPECT_EQ(FrameOf(s), c.frame);
        // No tick has run, so the frame is still to be sent (pending), no telemetry has confirmed
        // it (awaiting), and the cycle-wide flag says that something is due.
        EXPECT_TRUE(s.pending && s.awaiting && rig.cycle.SendPending);
        int busy = 0;
        // A slot counts once even with both flags set, so a sum of 1 together with the check above
        // means that the other two slots are idle.
        for (CommandSlot PollCycle::*other :
             {&PollCycle::StateCmd, &PollCycle::SensCmd, &PollCycle::RangeCmd})
            busy += (rig.cycle.*other).pending || (rig.cycle.*other).awaiting;
        EXPECT_EQ(busy, 1) << "only the queued slot changes";
    }
}

// The fields a request does not name come from the reported words when the slot is idle, but from
// the slot's own command while that awaits confirmation, so a change under way is not undone. A
// slot awaiting (3, 4, 1, 0) that is asked for state 0 becomes (3, 4, 0, 0), frame 03 84 87, and
// does not fall back to the reported adr 5 and senspp 12.
TEST(CommandTest, RequestStateAndRegulation) {
    // Reported: adr 5, senspp 12, ctrl 1, vel_min 1, vel_max 2, dist 9.
    struct Case {
        const char* name;
        std::function<void(PollCycle&)> before; // slot history; pending cleared as if sent
        std::function<void(PollCycle&)> request;
        CommandSlot PollCycle::*slot;
        // False where the awaited command already asks for the same value: the request must not
        // arm it a second time.
        bool queued;
        Bytes frame;
    } cases[] = {
        // The detector already reports Calibration: queued all the same.
        {"state idle: reported fields, requested state",
         {},
         [](PollCycle& c) { c.RequestState(1); },
         &PollCycle::StateCmd,
         true,
         {0x15, 0xAC, 0xC1}},
        {"state awaiting the same state: nothing",
         [](PollCycle& c) { c.QueueStateCmd(3, 4, 0, 0); },
         [](PollCycle& c) { c.RequestState(0); },
         &PollCycle::StateCmd,
         false,
         {0x03, 0x84, 0x87}},
        {"state awaiting another state: its own fields, new state",
         [](PollCycle& c) { c.QueueStateCmd(3, 4, 1, 0); },
         [](PollCycle& c) { c.RequestState(0); },
         &PollCycle::StateCmd,
         true,
         {0x03, 0x84, 0x87}},
        {"regulation idle: reported speeds and dist",
         {},
         [](PollCycle& c) { c.RequestRegulation(2); },
         &PollCycle::RangeCmd,
         true,
         {0x49, 0xC9, 0x92}},
        {"regulation awaiting the same reg: nothing",
         [](PollCycle& c) { c.QueueRangeCmd(3, 1, 4, 2); },
         [](PollCycle& c) { c.RequestRegulation(2); },
         &PollCycle::RangeCmd,
         false,
         {0x47, 0xC4, 0x8B}},
        {"regulation awaiting another reg: its own values, new reg",
         [](PollCycle& c) { c.QueueRangeCmd(3, 1, 4, 0); },
         [](PollCycle& c) { c.RequestRegulation(2); },
         &PollCycle::RangeCmd,
         true,
         {0x47, 0xC4, 0x8B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRig rig;
        // Copied straight in rather than ticked in, so the reported fields are known without any
        // packet having been processed.
        for (unsigned t = 0; t < 8; ++t)
            rig.cycle.Values.word[t] = rig.det.word[t];
        // An empty function tests as false, which leaves the slot idle for that case.
        if (c.before) {
            c.before(rig.cycle);
            (rig.cycle.*c.slot).pending = false;
            // Both flags must be down before the request, or a true value found below could be
            // left over from the queueing.
            rig.cycle.SendPending = false;
        }
        c.request(rig.cycle);
        EXPECT_EQ((rig.cycle.*c.slot).pending, c.queued);
        EXPECT_EQ(rig.cycle.SendPending, c.queued);
        // This holds where nothing was queued too, since the earlier command is still unconfirmed.
        EXPECT_TRUE((rig.cycle.*c.slot).awaiting);
        EXPECT_EQ(FrameOf(rig.cycle.*c.slot), c.frame);
    }
}

// Each slot is confirmed only by the packet types that check it, and then by
// the latest words of every type.
TEST(CommandTest, ConfirmationByPacketType) {
    struct SlotCase {
        const char* name;
        std::function<void(PollCycle&)> queue;
        CommandSlot PollCycle::*slot;
        // These are the types whose words carry the command's fields. For StateCmd that is state
        // in type 2, senspp and ctrl_pp_mp in type 3, and adr in type 6.
        std::vector<unsigned> confirmingTypes;
    } kinds[] = {
        {"StateCmd",
         [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd,
         {2, 3, 6}},
        {"SensCmd", [](PollCycle& c) { c.QueueSensCmd(10, 7, 2); }, &PollCycle::SensCmd, {3, 4, 6}},
        {"RangeCmd",
         [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd,
         {4, 5}},
    };
    for (const auto& s : kinds) {
        for (unsigned t = 0; t < 8; ++t) {
            SCOPED_TRACE(::testing::Message() << s.name << " after type " << t);
            CycleRig rig;
            // With every word matching the commands from the start, the type of the packet alone
            // decides the outcome.
            for (unsigned w = 0; w < 8; ++w)
                rig.cycle.Values.word[w] = rig.det.word[w];
            s.queue(rig.cycle);
            rig.Tick(rig.det.Bytes({t}));
            // A type is listed at most once, so the count is 0 or 1 and converts cleanly to bool.
            const bool confirmed =
                std::count(s.confirmingTypes.begin(), s.confirmingTypes.end(), t);
            const CommandSlot& slot = rig.cycle.*s.slot;
            EXPECT_EQ(slot.awaiting, !confirmed);
            // Confirmation takes down pending along with awaiting, so a frame for values the
            // detector already reports is no longer due.
            EXPECT_EQ(slot.pending, !confirmed);
            EXPECT_EQ(rig.cycle.SendPending, !confirmed);
        }
    }
}

// Command and report number the state differently: command state 1 is met by reported state 2, and
// command state 0 by reported state 3, as in (0x4C00 & 0x1C00) >> 10 = 3. The remaining cases
// alter one field each, and that alone must keep the slot awaiting.
TEST(CommandTest, ConfirmationComparesEveryField) {
    struct Case {
        const char* name;
        std::function<void(PollCycle&)> queue;
        CommandSlot PollCycle::*slot;
        // Must agree with the top three bits of the word: 0xD680 >> 13 is 6. The adr bits of that
        // word give 6 where the command asked for 5, so it does not confirm.
        unsigned type;
        uint16_t word; // reported in the checking packet
        bool confirmed;
    } cases[] = {
        {"state 1 confirmed by Calibration", [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd, 2, 0x4800, true},
        {"state 1 not by Alarm", [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd, 2, 0x4400, false},
        {"state 0 by Malfunction", [](PollCycle& c) { c.QueueStateCmd(5, 12, 0, 1); },
         &PollCycle::StateCmd, 2, 0x4C00, true},
        {"state 0 not by Calibration", [](PollCycle& c) { c.QueueStateCmd(5, 12, 0, 1); },
         &PollCycle::StateCmd, 2, 0x4800, false},
        {"state: other senspp", [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd, 3, 0x6D2A, false},
        {"state: other ctrl_pp_mp", [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd, 3, 0x6C0A, false},
        {"state: other adr", [](PollCycle& c) { c.QueueStateCmd(5, 12, 1, 1); },
         &PollCycle::StateCmd, 6, 0xD680, false},
        {"sens: other sensmp", [](PollCycle& c) { c.QueueSensCmd(10, 7, 2); }, &PollCycle::SensCmd,
         3, 0x6C2B, false},
        {"sens: other sensbp", [](PollCycle& c) { c.QueueSensCmd(10, 7, 2); }, &PollCycle::SensCmd,
         4, 0x8849, false},
        {"sens: other letter", [](PollCycle& c) { c.QueueSensCmd(10, 7, 2); }, &PollCycle::SensCmd,
         6, 0xD540, false},
        {"range: other vel_min", [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd, 5, 0xA00A, false},
        {"range: other vel_max", [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd, 5, 0xA005, false},
        {"range: other dist", [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd, 4, 0x874A, false},
        {"range: other reg", [](PollCycle& c) { c.QueueRangeCmd(1, 2, 9, 2); },
         &PollCycle::RangeCmd, 4, 0x8729, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRig rig;
        // A command's fields are spread over several types, so the words not sent here must
        // already match or no packet could confirm it.
        for (unsigned w = 0; w < 8; ++w)
            rig.cycle.Values.word[w] = rig.det.word[w];
        c.queue(rig.cycle);
        // Changed only after the copy above, so the new word reaches the cycle through the packet
        // and the other seven still match.
        rig.det.word[c.type] = c.word;
        rig.Tick(rig.det.Bytes({c.type}));
        EXPECT_EQ(!(rig.cycle.*c.slot).awaiting, c.confirmed);
    }
}

} // namespace
