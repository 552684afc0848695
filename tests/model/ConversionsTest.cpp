/*
 * Pins the conversions from detector codes and ADC levels to units with expected values worked out
 * by hand, at the ends of each range, on both sides of each step and, for the millivolts, at
 * indices outside the tables.
 */
#include "Conversions.h"

#include <gtest/gtest.h>

namespace {

// The expected values lie on 100 - 2 x code: code 18 gives 100 - 36 = 64.
TEST(Conversions, CodesAtTheirEnds) {
    EXPECT_EQ(SensCodeToPercent(0), 100);
    EXPECT_EQ(SensCodeToPercent(1), 98);
    EXPECT_EQ(SensCodeToPercent(18), 64);
    EXPECT_EQ(SensCodeToPercent(31), 38);

    // Codes 0 and 1 both mean 0 m; from code 2 on it is (code - 1) x 10, so 31 gives 300.
    const int meters[][2] = {{0, 0}, {1, 0}, {2, 10}, {6, 50}, {11, 100}, {31, 300}};
    for (const auto& m : meters)
        EXPECT_EQ(DistCodeToMeters(m[0]), m[1]) << "code " << m[0];

    const double minMps[] = {0.1, 0.2, 0.3, 0.4};
    const int maxMps[] = {4, 6, 8, 10};
    for (int c = 0; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(VelMinCodeToMps(c), minMps[c]);
        EXPECT_EQ(VelMaxCodeToMps(c), maxMps[c]);
    }
}

// The result is level / 1023 x reference / gain: 512 / 1023 x 2500 / 375 = 3.3365917. Dividing by
// 1024 would give 3.3333333, far outside the tolerance.
TEST(Conversions, AdcToMillivoltsAtTellingLevels) {
    const struct {
        int ref, level, amplif;
        double mv;
    } cases[] = {
        // clang-format off
        {0, 1023, 3, 500.0},
        {0, 1023, 0, 2.1857923},
        {1, 1023, 3, 250.0},
        {0, 0, 2, 0.0},
        {1, 512, 1, 3.3365917},  // half the 2.5-V reference over gain 375
        {0, 1023, 1, 13.3333333}, // 5 V over gain 375
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AdcToMillivolts(c.ref, c.level, c.amplif), c.mv, 1e-7)
            << c.ref << "/" << c.level << "/" << c.amplif;
    // Indices outside the tables read nothing beyond them.
    EXPECT_EQ(AdcToMillivolts(2, 1023, 0), 0.0);
    EXPECT_EQ(AdcToMillivolts(0, 1023, 4), 0.0);
    EXPECT_EQ(AdcToMillivolts(-1, 1023, -1), 0.0);
}

// Full scale is 2.5 x Kdc + Urd: 2.5 x 14.33 + 1.5 = 37.325. Level 0 leaves Urd alone.
TEST(Conversions, PowerAdcToVoltsFollowsItsFactors) {
    EXPECT_DOUBLE_EQ(PowerAdcToVolts(1023, DefaultKdc, DefaultUrd), 37.325);
    EXPECT_DOUBLE_EQ(PowerAdcToVolts(0, DefaultKdc, DefaultUrd), 1.5);
    EXPECT_DOUBLE_EQ(PowerAdcToVolts(1023, 10.0, -1.0), 24.0);
}

// Sixty-fourths are exact in binary, so plain equality holds without a tolerance; one code adds
// 100 / 64 = 1.5625.
TEST(Conversions, ThresholdDefaultsAreExactSixtyFourths) {
    const struct {
        int n;
        double pp, bp;
    } rows[] = {{0, 10.9375, 23.4375}, {1, 12.5, 25},  {5, 18.75, 31.25},
                {9, 25, 37.5},         {25, 50, 62.5}, {31, 59.375, 71.875}};
    for (const auto& r : rows) {
        EXPECT_EQ(DefaultPPThreshold(r.n), r.pp) << r.n;
        EXPECT_EQ(DefaultMPThreshold(r.n), r.pp) << r.n;
        EXPECT_EQ(DefaultBPThreshold(r.n), r.bp) << r.n;
    }
    for (int n = 1; n < SensCodeCount; ++n)
        EXPECT_EQ(DefaultPPThreshold(n) - DefaultPPThreshold(n - 1), 1.5625);
}

TEST(Conversions, DefaultZoneSensStepsAtTheirBorders) {
    const int cases[][2] = {{0, 15}, {1, 15}, {6, 15}, {7, 10}, {10, 10}, {11, 7}, {16, 7},
                            {17, 6}, {20, 6}, {21, 5}, {25, 5}, {26, 3},  {31, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(DefaultZoneSens(c[0]), c[1]) << "code " << c[0];
}

} // namespace
