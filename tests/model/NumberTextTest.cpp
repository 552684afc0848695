/*
 * Checks conversion between doubles and text in both directions under a comma and a period locale.
 * Parameterised tests take the locale from GetParam() and write expectations with a period, which
 * Num adapts to that locale. Formatting is covered by patterns and shorthands, parsing by round
 * trips and by refused input, where the caller's default comes back.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include "TestLocales.h"

#include <cmath>
#include <limits>

namespace {

class NumberTextTest : public ::testing::TestWithParam<LocaleCase> {};

// A "#" drops a zero digit and a "0" keeps it, so 0 gives empty text under "#.####" but "0.0"
// under "0.0". Halves move away from zero: 12.5 gives 13 and -12.5 gives -13, where rounding to
// even would give 12. A negative that rounds to zero loses its sign, as -0.04 does.
TEST_P(NumberTextTest, PatternsRoundHalvesAwayFromZeroAndUseTheLocaleSeparator) {
    const struct {
        const char* pattern;
        double value;
        const char* expected; // "." stands for the locale separator
    } cases[] = {
        // Table cells: up to four decimals, no trailing zeros or bare separator.
        {"#.####", 10.9375, "10.9375"},
        {"#.####", 12.5, "12.5"},
        {"#.####", 25, "25"},
        {"#.####", 10.90, "10.9"},
        {"#.####", 1.23456, "1.2346"},
        {"#.####", 1.00004, "1"},
        {"#.####", 1.00005, "1.0001"},
        {"#.####", 99.99995, "100"},
        {"#.####", 0.5, ".5"},
        {"#.####", 0, ""},
        {"#.####", -0.00001, ""},
        {"#.####", -18.75, "-18.75"},
        // Whole numbers.
        {"#", 12.5, "13"},
        {"#", 37.5, "38"},
        {"#", -12.5, "-13"},
        {"#", 10.9375, "11"},
        {"#", 14.0625, "14"},
        {"#", 0.4, ""},
        {"#", 0.5, "1"},
        {"#", 0, ""},
        {"#", -0.4, ""},
        {"#", 1e20, "100000000000000000000"},
        // Fixed decimals.
        {"0.0", 0, "0.0"},
        {"0.0", -0.04, "0.0"},
        {"0.0", 499.96, "500.0"},
        {"0.0", 0.05, "0.1"},
        {"0.0", 37.325, "37.3"},
        {"0.000", 2.1857923497, "2.186"},
        {"0.000", 37.325, "37.325"},
        {"0.000", 2.0005, "2.001"},
        {"0.000", 2.675, "2.675"},
        {"0.000", 0.0004, "0.000"},
        {"0.000", -1.5, "-1.500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value, GetParam().locale), Num(GetParam(), c.expected))
            << c.pattern << " of " << c.value;
}

TEST_P(NumberTextTest, ShorthandsMatchTheirPatterns) {
    const QLocale& l = GetParam().locale;
    EXPECT_EQ(FormatCell(14.0625, l), Num(GetParam(), "14.0625"));
    EXPECT_EQ(FormatWhole(59.375, l), "59");
    // 0.25 is exact in binary, so this is a true half; rounding to even would give 0.2.
    EXPECT_EQ(Format1(0.25, l), Num(GetParam(), "0.3"));
    EXPECT_EQ(Format3(500, l), Num(GetParam(), "500.000"));
}

TEST_P(NumberTextTest, GeneralFormatRoundTripsThroughTextToFloat) {
    const double values[] = {14.33,         1.5,        -0.25, 10.9375,          1e-5,
                             9.87654321e-7, 123456.789, 1e15,  99999999999999.9, 2.5e300,
                             -3e-300};
    for (double v : values) {
        const QString text = FloatToText(v, GetParam().locale);
        double back = 0;
        // Stops the test on failure, since the comparison below needs a converted value.
        ASSERT_TRUE(TextToFloat(text, back, GetParam().locale)) << text.toStdString();
        // The tolerance scales with the value because the magnitudes run from 1e-300 to 1e300. It
        // leaves room for text of 15 significant digits, whose relative error is at most 5e-15.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << text.toStdString();
    }
}

TEST_P(NumberTextTest, NonFiniteValuesHaveTextButNeverConvertBack) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FloatToText(inf, GetParam().locale), "INF");
    EXPECT_EQ(FloatToText(-inf, GetParam().locale), "-INF");
    EXPECT_EQ(FormatFloat("#", std::nan(""), GetParam().locale), "NAN");
    // Getting 3 back shows the text was refused, although FloatToText itself writes "INF".
    EXPECT_EQ(TextToFloatDef("INF", 3, GetParam().locale), 3);
    EXPECT_EQ(TextToFloatDef("NAN", 3, GetParam().locale), 3);
}

// Runs each TEST_P above once per locale.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTextTest, ::testing::Values(CommaLocale(), PeriodLocale()),
                         LocaleName);

TEST(NumberText, AnotherLocaleSeparatorAndSignsInText) {
    const QLocale comma = CommaLocale().locale;
    // The period is refused here, not skipped, which would have given 125.
    EXPECT_EQ(TextToFloatDef("12.5", -1, comma), -1);
    EXPECT_EQ(TextToFloatDef("12,5", -1, comma), 12.5);
    EXPECT_EQ(TextToFloatDef("+12,5", -1, comma), 12.5);
    EXPECT_EQ(TextToFloatDef("--1", -1, comma), -1);
    EXPECT_EQ(TextToFloatDef("1.000,5", -1, comma), -1); // no thousands separators
    // A separator with no digit on either side is not a number.
    EXPECT_EQ(TextToFloatDef(",", -1, comma), -1);
    // The exponent may carry a sign: 1.5 times 100 is 150.
    EXPECT_EQ(TextToFloatDef("1,5e+2", -1, comma), 150);
}

} // namespace
