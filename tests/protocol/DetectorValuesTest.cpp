/*
 * Checks that the telemetry fields are cut out of the right bits of the right packet word. A table
 * of readers and masks drives an exhaustive test of each field against its neighbours, and a few
 * whole packets then go through Store to check real values. The last test covers the one piece of
 * history kept, the previous type-2 word, and its reset by Clear.
 */
#include "DetectorValues.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Reader = unsigned (DetectorValues::*)() const;

// One reader with the place of its field; type is the index into DetectorValues::word.
struct FieldDef {
    const char* name;
    unsigned type;
    Reader read;
    uint16_t mask; // the field's bits within the packet's word
};

// Positions as the telemetry table gives them (H bits are word bits 8-15).
const FieldDef kFields[] = {
    {"sig", 1, &DetectorValues::sig, 0x03FF},
    {"pp", 1, &DetectorValues::pp, 0x0400},
    {"mp", 1, &DetectorValues::mp, 0x0800},
    {"bp", 1, &DetectorValues::bp, 0x1000},
    {"aver", 2, &DetectorValues::aver, 0x03FF},
    {"state", 2, &DetectorValues::state, 0x1C00},
    {"sensmp", 3, &DetectorValues::sensmp, 0x001F},
    {"ctrl_pp_mp", 3, &DetectorValues::ctrl_pp_mp, 0x0020},
    {"senspp", 3, &DetectorValues::senspp, 0x1F00},
    {"dist", 4, &DetectorValues::dist, 0x001F},
    {"reg", 4, &DetectorValues::reg, 0x0060},
    {"sensbp", 4, &DetectorValues::sensbp, 0x1F00},
    {"vel_min", 5, &DetectorValues::vel_min, 0x0003},
    {"vel_max", 5, &DetectorValues::vel_max, 0x000C},
    {"amplif", 5, &DetectorValues::amplif, 0x0300},
    {"ref", 5, &DetectorValues::ref, 0x0400},
    {"dis", 5, &DetectorValues::dis, 0x1800},
    {"dev", 6, &DetectorValues::dev, 0x0007},
    {"prog", 6, &DetectorValues::prog, 0x0038},
    {"letter", 6, &DetectorValues::letter, 0x00C0},
    {"adr", 6, &DetectorValues::adr, 0x0F00},
    {"cs", 6, &DetectorValues::cs, 0x1000},
    {"pwr", 7, &DetectorValues::pwr, 0x03FF},
    {"out", 7, &DetectorValues::out, 0x0C00},
};

// Counts the zero bits below the lowest set bit, which is the shift that brings a field down to
// bit 0: 0x1C00 gives 10. The mask must not be 0, as the loop ends only at a set bit.
unsigned LowBit(uint16_t m) {
    unsigned b = 0;
    while (!(m & 1u))
        m >>= 1, ++b;
    return b;
}

// Each reader sees exactly its own bits of its own type's word: all ones in
// the field read as the field's maximum while every other field of the type
// reads 0, and every other bit of every word set reads as 0.
TEST(DetectorValuesTest, EachFieldReadsExactlyItsBits) {
    for (const FieldDef& f : kFields) {
        SCOPED_TRACE(f.name);
        DetectorValues v;
        v.word[f.type] = f.mask;
        // For state the mask 0x1C00 shifted down by 10 gives 7, the largest value of a three-bit
        // field.
        EXPECT_EQ((v.*f.read)(), unsigned(f.mask >> LowBit(f.mask)));
        // Overlapping masks or a reader that takes in a neighbour's bit would show up here as a
        // nonzero value.
        for (const FieldDef& g : kFields)
            if (g.type == f.type && g.read != f.read) {
                EXPECT_EQ((v.*g.read)(), 0u) << g.name;
            }

        // The reverse check: with ones everywhere except in the field itself, a reader that looks
        // at a wrong bit or a wrong word cannot return 0.
        for (auto& w : v.word)
            w = 0xFFFF;
        v.word[f.type] = uint16_t(~f.mask);
        EXPECT_EQ((v.*f.read)(), 0u);
    }
}

// The two data bytes of a packet, high byte first, with the values that some of its readers must
// return.
struct PacketCase {
    uint8_t h, l;
    std::vector<std::pair<Reader, unsigned>> expect;
};

TEST(DetectorValuesTest, PacketVectorsDecode) {
    const PacketCase cases[] = {
        {0x36,
         0xBC,
         {{&DetectorValues::sig, 700},
          {&DetectorValues::pp, 1},
          {&DetectorValues::mp, 0},
          {&DetectorValues::bp, 1}}},
        {0x4A, 0x00, {{&DetectorValues::aver, 512}, {&DetectorValues::state, 2}}},
        {0xD5,
         0x8B,
         {{&DetectorValues::dev, 3},
          {&DetectorValues::prog, 1},
          {&DetectorValues::letter, 2},
          {&DetectorValues::adr, 5},
          {&DetectorValues::cs, 1}}},
        {0xE5, 0x23, {{&DetectorValues::pwr, 291}, {&DetectorValues::out, 1}}},
    };
    for (const auto& c : cases) {
        // The casts to int matter because a uint8_t would be streamed as a character.
        SCOPED_TRACE(::testing::Message() << std::hex << "H=" << int(c.h) << " L=" << int(c.l));
        DetectorValues v;
        // The top three bits of the high byte are the type. 0x36 >> 5 is 1, and the low ten bits
        // of 0x36BC are 0x2BC, so sig reads 700.
        v.Store(c.h >> 5, c.h, c.l);
        // The word is stored whole, type bits included, and the readers mask them off.
        EXPECT_EQ(v.word[c.h >> 5], (c.h << 8) | c.l);
        for (const auto& [read, value] : c.expect)
            EXPECT_EQ((v.*read)(), value);
    }
}

TEST(DetectorValuesTest, OnlyTypeTwoKeepsItsPreviousWord) {
    DetectorValues v;
    v.Store(2, 0x44, 0x10); // state 1 (Alarm)
    // Nothing came before the first type-2 packet, so the previous state still reads 0.
    EXPECT_EQ(v.prev_state(), 0u);
    v.Store(2, 0x4A, 0x00); // state 2 (Calibration)
    EXPECT_EQ(v.state(), 2u);
    EXPECT_EQ(v.prev_state(), 1u);
    EXPECT_EQ(v.prev2, 0x4410);
    // Each word has its own type in the top bits and ones in the rest, such as 0xDFFF for type 6,
    // so a stray copy into prev2 would differ from 0x4410.
    for (unsigned t : {0u, 1u, 3u, 4u, 5u, 6u, 7u})
        v.Store(t, uint8_t(t << 5 | 0x1F), 0xFF);
    EXPECT_EQ(v.prev2, 0x4410) << "other types must not move prev2";

    // All eight words and prev2 are nonzero by now, so the zeros below can only come from Clear.
    v.Clear();
    for (unsigned t = 0; t < 8; ++t)
        EXPECT_EQ(v.word[t], 0u);
    EXPECT_EQ(v.prev2, 0u);
}

} // namespace
