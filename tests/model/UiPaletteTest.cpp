// The two palettes: indoor keeps the design's colours, outdoor keeps every
// text at 7:1 against its background and its colours apart.
#include "UiPalette.h"
#include "Messages.h"
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double Distance(RgbColor a, RgbColor b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

std::string Hex(RgbColor c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", c.r, c.g, c.b);
    return s;
}

TEST(UiPaletteTest, ContrastRatioIsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(ContrastRatio(ColorBlack, ColorWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(ColorWhite, ColorBlack), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(ColorRed, ColorRed), 1.0);
    // Reference values: #767676 is the lightest grey with 4.5:1 on white,
    // pure red on white is 4.0:1, blue on white 8.59:1.
    EXPECT_NEAR(ContrastRatio({0x76, 0x76, 0x76}, ColorWhite), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(ColorRed, ColorWhite), 4.00, 0.01);
    EXPECT_NEAR(ContrastRatio(ColorBlue, ColorWhite), 8.59, 0.01);
    EXPECT_NEAR(RelativeLuminance({0x80, 0x80, 0x80}), 0.2159, 0.0001);
}

TEST(UiPaletteTest, IndoorKeepsTheDesignColours) {
    const UiPalette& p = PaletteOf(PaletteKind::Indoor);
    EXPECT_TRUE(p.systemWindow);
    for (unsigned s = 0; s < 8; ++s) {
        SCOPED_TRACE(s);
        const StateColor got = StateColorIn(p, s), want = StateColorOf(s);
        EXPECT_EQ(got.system, want.system);
        EXPECT_EQ(got.background, want.background);
        EXPECT_EQ(got.font, want.font);
    }
    for (int m = 0; m < MsgCount; ++m)
        EXPECT_EQ(NoteColorIn(p, MessageColor(MessageId(m))), MessageColor(MessageId(m))) << m;
    const RgbColor series[11] = {ColorBlack,   ColorGreen, ColorLime, ColorLime,
                                 {0, 64, 128}, ColorBlue,  ColorBlue, {255, 128, 128},
                                 ColorRed,     ColorRed,   ColorRed};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(p.series[i], series[i]) << i;
    EXPECT_EQ(p.chartBackground, ColorWhite);
    EXPECT_EQ(p.chartText, ColorBlack);
    EXPECT_EQ(p.thresholdPL, ColorGreen);
    EXPECT_EQ(p.thresholdLL, ColorBlue);
    EXPECT_EQ(p.thresholdHL, ColorRed);
    EXPECT_EQ(p.traceWidth, 2);
    EXPECT_EQ(p.markGrowth, 0);
    // The walk test's results, the mismatch frame, the Calibration page's
    // bar and a dialog's warnings as they were drawn before the table.
    const StateColor walk[3] = {{false, ColorLime, ColorBlack},
                                {false, ColorYellow, ColorBlack},
                                {false, ColorRed, ColorWhite}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.walkResults[i].background, walk[i].background) << i;
        EXPECT_EQ(p.walkResults[i].font, walk[i].font) << i;
    }
    EXPECT_EQ(p.mismatchFrame, ColorRed);
    EXPECT_EQ(p.calibrationNear, ColorLime);
    EXPECT_EQ(p.calibrationLow, ColorRed);
    EXPECT_EQ(p.calibrationMax, ColorBlack);
    EXPECT_EQ(p.warningText, ColorRed);
}

TEST(UiPaletteTest, OutdoorTextsReachSevenToOne) {
    const UiPalette& p = PaletteOf(PaletteKind::Outdoor);
    ASSERT_FALSE(p.systemWindow);
    const struct {
        const char* what;
        RgbColor text, background;
    } pairs[] = {
        {"window text", p.windowText, p.window},
        {"edit text", p.text, p.base},
        {"button text", p.buttonText, p.button},
        {"selection", p.highlightedText, p.highlight},
        {"Normal", p.states[0].font, p.states[0].background},
        {"Alarm", p.states[1].font, p.states[1].background},
        {"Calibration", p.states[2].font, p.states[2].background},
        {"Malfunction", p.states[3].font, p.states[3].background},
        {"blue note", p.noteBlue, p.window},
        {"red note", p.noteRed, p.window},
        {"PL caption", p.thresholdPL, p.window},
        {"LL caption", p.thresholdLL, p.window},
        {"HL caption", p.thresholdHL, p.window},
        {"chart labels", p.chartText, p.chartBackground},
        {"chart period", p.windowText, p.chartBackground},
        {"walk test: detected", p.walkResults[0].font, p.walkResults[0].background},
        {"walk test: marginal", p.walkResults[1].font, p.walkResults[1].background},
        {"walk test: missed", p.walkResults[2].font, p.walkResults[2].background},
        {"dialog warning", p.warningText, p.window},
    };
    for (const auto& c : pairs)
        EXPECT_GE(ContrastRatio(c.text, c.background), 7.0)
            << c.what << ": " << Hex(c.text) << " on " << Hex(c.background);
    // A disabled control's text is exempt from 7:1 but stays readable (4.5:1)
    // and looks unlike an enabled one's.
    for (RgbColor back : {p.window, p.button, p.base}) {
        EXPECT_GE(ContrastRatio(p.disabledText, back), 4.5) << Hex(back);
        EXPECT_LT(ContrastRatio(p.disabledText, back), ContrastRatio(p.buttonText, back) / 2)
            << Hex(back);
    }
}

TEST(UiPaletteTest, OutdoorColoursStayApart) {
    const UiPalette& p = PaletteOf(PaletteKind::Outdoor);
    // Colours of one group must be told apart at a glance: far apart in RGB.
    constexpr double kApart = 100;
    const struct {
        const char* what;
        std::vector<RgbColor> colours;
    } groups[] = {
        {"states",
         {p.states[0].background, p.states[1].background, p.states[2].background,
          p.states[3].background}},
        {"notes", {p.noteBlue, p.noteRed}},
        {"threshold captions", {p.thresholdPL, p.thresholdLL, p.thresholdHL}},
        // A plain mark of each threshold, and each one crossed.
        {"plain marks", {p.series[1], p.series[4], p.series[7]}},
        {"crossed marks", {p.series[2], p.series[5], p.series[8]}},
        {"walk-test results",
         {p.walkResults[0].background, p.walkResults[1].background, p.walkResults[2].background}},
        {"calibration bar", {p.calibrationNear, p.calibrationLow, p.calibrationMax}},
    };
    for (const auto& g : groups)
        for (size_t i = 0; i < g.colours.size(); ++i)
            for (size_t j = i + 1; j < g.colours.size(); ++j)
                EXPECT_GE(Distance(g.colours[i], g.colours[j]), kApart)
                    << g.what << ": " << Hex(g.colours[i]) << " and " << Hex(g.colours[j]);
    // The trace and every mark stand out from the chart's face (3:1, as
    // for any graphic that carries meaning).
    for (int i = 0; i < 11; ++i)
        EXPECT_GE(ContrastRatio(p.series[i], p.chartBackground), 3.0)
            << "series " << i << ": " << Hex(p.series[i]);
    // The mismatch frame and the Calibration page's bar and mark stand out
    // from what they are drawn on, as graphics (3:1).
    const struct {
        const char* what;
        RgbColor colour, background;
    } graphics[] = {{"mismatch frame", p.mismatchFrame, p.button},
                    {"mismatch frame", p.mismatchFrame, p.window},
                    {"calibration bar", p.calibrationNear, p.chartBackground},
                    {"calibration bar, low", p.calibrationLow, p.chartBackground},
                    {"calibration maximum", p.calibrationMax, p.chartBackground}};
    for (const auto& g : graphics)
        EXPECT_GE(ContrastRatio(g.colour, g.background), 3.0)
            << g.what << ": " << Hex(g.colour) << " on " << Hex(g.background);
    // Thicker than indoors.
    EXPECT_GT(p.traceWidth, PaletteOf(PaletteKind::Indoor).traceWidth);
    EXPECT_GT(p.markGrowth, PaletteOf(PaletteKind::Indoor).markGrowth);
    // Beyond the four named states the system's colours, as indoors.
    for (unsigned s = 4; s < 8; ++s)
        EXPECT_TRUE(StateColorIn(p, s).system) << s;
}

TEST(UiPaletteTest, NameInTheSettingsFile) {
    const struct {
        const char* text;
        PaletteKind kind;
    } cases[] = {{"outdoor", PaletteKind::Outdoor}, {" OutDoor ", PaletteKind::Outdoor},
                 {"indoor", PaletteKind::Indoor},   {"", PaletteKind::Indoor},
                 {"sunny", PaletteKind::Indoor},    {"outdoors", PaletteKind::Indoor}};
    for (const auto& c : cases)
        EXPECT_EQ(PaletteFromName(QString::fromLatin1(c.text)), c.kind) << c.text;
    for (PaletteKind k : {PaletteKind::Indoor, PaletteKind::Outdoor})
        EXPECT_EQ(PaletteFromName(QString::fromLatin1(PaletteOf(k).name)), k);
}

} // namespace
