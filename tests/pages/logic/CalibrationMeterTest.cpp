/*
 * Checks the arithmetic behind the calibration display without any drawing. Start comes first,
 * then each Refresh takes a level and updates the signal, the running maximum, the axis and the
 * bar's colour, which later readings depend on. ResetMaximum and Blank are the two ways to let go
 * of an old maximum. The axis rule and the classification of state changes are static and are
 * tested by themselves.
 */
#include "CalibrationMeter.h"

#include <gtest/gtest.h>

namespace {

// The axis climbs from 0.1 by factors of 5 and 2 in turn until it lies strictly above the level,
// so a level equal to a step moves on to the next: 0.5 gives 1, and 1.0 gives 5. Seven rounds of
// both factors end at 0.1 * 10^7 = 1e6, which is all that a level of 1e9 gets.
TEST(NiceAxisMaximum, StepsOfFiveAndTwoAboveTheLevel) {
    struct Case {
        double level, axis;
    } cases[] = {
        {0, 0.1},    {0.04, 0.1}, {0.0999, 0.1}, {0.1, 0.5},    {0.35, 0.5}, {0.4999, 0.5},
        {0.5, 1},    {0.9, 1},    {0.99, 1},     {1.0, 5},      {4.99, 5},   {5, 10},
        {9.99, 10},  {10, 50},    {49.9, 50},    {50, 100},     {100, 500},  {499.9, 500},
        {500, 1000}, {999, 1000}, {1000, 5000},  {100000, 5e5}, {1e9, 1e6}, // seven rounds at most
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalibrationMeter::NiceAxisMaximum(c.level), c.axis, c.axis * 1e-12)
            << "level " << c.level;
}

TEST(CalibrationMeter, SequenceKeepsMaximumAndColoursBar) {
    CalibrationMeter m;
    m.Start();
    m.Refresh(0.30);
    EXPECT_DOUBLE_EQ(m.CalMax, 0.30);
    EXPECT_DOUBLE_EQ(m.AxisMax, 0.5);
    // The step is a fifth of the axis: 0.5 / 5 here, and 1 for an axis of 5.
    EXPECT_DOUBLE_EQ(m.AxisStep, 0.1);
    EXPECT_TRUE(m.Lime);

    m.Refresh(0.35);
    EXPECT_DOUBLE_EQ(m.CalMax, 0.35);
    EXPECT_TRUE(m.NewMaximum);
    EXPECT_TRUE(m.Lime);

    m.Refresh(0.20); // 0.20 / 0.35 < 0.9
    EXPECT_DOUBLE_EQ(m.CalSignal, 0.20);
    EXPECT_DOUBLE_EQ(m.CalMax, 0.35);
    EXPECT_FALSE(m.NewMaximum);
    EXPECT_FALSE(m.Lime);

    m.Refresh(0.33); // 0.943 of the maximum
    EXPECT_TRUE(m.Lime);
    EXPECT_DOUBLE_EQ(m.CalMax, 0.35);

    m.Refresh(0.35); // equal to the maximum counts as a new one
    EXPECT_TRUE(m.NewMaximum);
    EXPECT_TRUE(m.Lime);
}

// Lime from exactly nine tenths of the maximum on, red just below it.
TEST(CalibrationMeter, BarTurnsLimeAtNineTenthsOfTheMaximum) {
    struct Case {
        double max, level;
        bool lime;
    } cases[] = {
        {1000, 900, true}, {1000, 899.999, false}, {0.5, 0.45, true}, {0.5, 0.4499, false},
        {80, 72, true},    {80, 71.99, false},     {2.5, 2.25, true}, {2.5, 2.2499, false},
    };
    for (const Case& c : cases) {
        CalibrationMeter m;
        m.Start();
        m.Refresh(c.max);
        m.Refresh(c.level);
        EXPECT_EQ(m.Lime, c.lime) << c.level << " of " << c.max;
    }
}

TEST(CalibrationMeter, AxisNeverShrinksWithAFallingLevel) {
    CalibrationMeter m;
    m.Start();
    m.Refresh(0.9);
    EXPECT_DOUBLE_EQ(m.AxisMax, 1);
    m.Refresh(1.0);
    EXPECT_DOUBLE_EQ(m.AxisMax, 5);
    EXPECT_DOUBLE_EQ(m.AxisStep, 1);
    // The maximum is still 1.0, so the axis stays at 5, while 0.1 is far below nine tenths and
    // turns the bar red.
    m.Refresh(0.1);
    EXPECT_DOUBLE_EQ(m.AxisMax, 5);
    EXPECT_FALSE(m.Lime);
}

TEST(CalibrationMeter, ResetMaximumFollowsPresentLevel) {
    CalibrationMeter m;
    m.Start();
    m.Refresh(4.0);
    m.Refresh(0.3);
    ASSERT_DOUBLE_EQ(m.AxisMax, 5);
    // The maximum falls to the last level at once and the bar is lime again; the smaller axis is
    // looked at only after the next Refresh.
    m.ResetMaximum();
    EXPECT_DOUBLE_EQ(m.CalMax, 0.3);
    EXPECT_TRUE(m.Lime);
    m.Refresh(0.3);
    EXPECT_DOUBLE_EQ(m.AxisMax, 0.5);
    EXPECT_TRUE(m.Lime);
}

// With a maximum of zero the ratio would be 0 / 0, which is not a number and fails every
// comparison with 0.9. The bar has to be lime all the same, both after Start and after a reset.
TEST(CalibrationMeter, ZeroLevelAtZeroMaximumIsLime) {
    CalibrationMeter m;
    m.Start();
    m.Refresh(0);
    EXPECT_DOUBLE_EQ(m.CalMax, 0);
    EXPECT_DOUBLE_EQ(m.AxisMax, 0.1);
    EXPECT_TRUE(m.Lime);
    m.ResetMaximum();
    m.Refresh(0);
    EXPECT_TRUE(m.Lime);
}

TEST(CalibrationMeter, BlankThenAnyReadingRestartsMaximum) {
    CalibrationMeter m;
    m.Start();
    m.Refresh(2.0);
    m.Blank();
    EXPECT_TRUE(m.blanked());
    EXPECT_DOUBLE_EQ(m.CalSignal, -1);
    EXPECT_DOUBLE_EQ(m.CalMax, -1);
    // Had the 2.0 survived the blanking, 0.2 would be a tenth of the maximum: a red bar on an axis
    // of 5.
    m.Refresh(0.2);
    EXPECT_FALSE(m.blanked());
    EXPECT_DOUBLE_EQ(m.CalMax, 0.2);
    EXPECT_DOUBLE_EQ(m.AxisMax, 0.5);
    EXPECT_TRUE(m.Lime);
}

// Only a direct step between 2 and 1 means anything: 2 to 1 loses the signal and 1 to 2 brings it
// back. Steps by way of 0 or 3, and a state that repeats, give None.
TEST(CalibrationMeter, OnlyCalibrationAlarmTransitionsMatter) {
    using C = CalibrationMeter::StateChange;
    struct Case {
        unsigned prev, now;
        C expect;
    } cases[] = {
        {2, 1, C::SignalLost}, {1, 2, C::SignalBack}, {0, 1, C::None}, {1, 0, C::None},
        {2, 2, C::None},       {1, 1, C::None},       {2, 3, C::None}, {3, 2, C::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalibrationMeter::Classify(c.prev, c.now), c.expect) << c.prev << "->" << c.now;
}

} // namespace
