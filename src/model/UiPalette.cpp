/*
 * Holds the two colour tables as compile-time constants and answers questions about them. A
 * settings name becomes a PaletteKind through PaletteFromName, PaletteOf turns the kind into one
 * of the tables, and StateColorIn and NoteColorIn then pick a colour from the table passed in. The
 * luminance and contrast functions stand apart from that path: they work on two plain colours and
 * can measure a text against its background. Nothing here changes after start-up, so no call
 * depends on an earlier one.
 */
#include "UiPalette.h"
#include <QString>
#include <cmath>

namespace {
// Splits a 0xRRGGBB number into its channels; each cast keeps the low 8 bits of the shifted value.
// For example, 0x004080 gives 0x00, 0x40 and 0x80.
constexpr RgbColor Rgb(uint32_t v) {
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// The design's colours; the window roles are the system's.
constexpr UiPalette kIndoor{PaletteKind::Indoor,
                            "indoor",
                            true,
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {StateColors[0], StateColors[1], StateColors[2], StateColors[3]},
                            ColorBlue,
                            ColorRed,
                            ColorGreen,
                            ColorBlue,
                            ColorRed,
                            ColorWhite,
                            ColorBlack,
                            Rgb(0x808080),
                            {ColorBlack, ColorGreen, ColorLime, ColorLime, Rgb(0x004080), ColorBlue,
                             ColorBlue, Rgb(0xFF8080), ColorRed, ColorRed, ColorRed},
                            2,
                            0,
                            {{false, ColorLime, ColorBlack},
                             {false, ColorYellow, ColorBlack},
                             {false, ColorRed, ColorWhite}},
                            ColorRed,
                            ColorLime,
                            ColorRed,
                            ColorBlack,
                            ColorRed};

// Black on white. The green and red of Normal and Alarm are darkened until
// white text on them reaches 7:1; lime and yellow already carry black text.
// Chart marks are darker too, so they stand out from the white face.
// Disabled text stays grey, apart from the black of what can be used.
constexpr UiPalette kOutdoor{PaletteKind::Outdoor,
                             "outdoor",
                             false,
                             ColorWhite,
                             ColorBlack,
                             ColorWhite,
                             ColorBlack,
                             Rgb(0xF0F0F0),
                             ColorBlack,
                             Rgb(0x000080),
                             ColorWhite,
                             Rgb(0x666666),
                             ColorWhite,
                             Rgb(0x808080),
                             Rgb(0x404040),
                             {{false, Rgb(0x005A00), ColorWhite},
                              {false, Rgb(0xA00000), ColorWhite},
                              {false, ColorLime, ColorBlack},
                              {false, ColorYellow, ColorBlack}},
                             Rgb(0x0000A0),
                             Rgb(0xA00000),
                             Rgb(0x006000),
                             Rgb(0x0000C0),
                             Rgb(0xB00000),
                             ColorWhite,
                             ColorBlack,
                             Rgb(0x606060),
                             {ColorBlack, Rgb(0x006000), Rgb(0x00A000), Rgb(0x00A000),
                              Rgb(0x003C78), Rgb(0x0000E0), Rgb(0x0000E0), Rgb(0xD05050),
                              Rgb(0xD00000), Rgb(0xD00000), Rgb(0xD00000)},
                             4,
                             1,
                             // Missed darkened as Alarm; lime and yellow carry black.
                             {{false, ColorLime, ColorBlack},
                              {false, ColorYellow, ColorBlack},
                              {false, Rgb(0xA00000), ColorWhite}},
                             Rgb(0xB00000),
                             // Lime would fade into the white face.
                             Rgb(0x008000),
                             Rgb(0xC00000),
                             ColorBlack,
                             Rgb(0xA00000)};

// Undoes the sRGB transfer curve, since luminance has to be summed from linear light and not from
// the stored channel values.
double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    // Dark channels use the straight part of the curve: 10 / 255 is about 0.039 and is divided,
    // while 11 / 255 is about 0.043 and takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

// The reference is to a constant that lives as long as the program, so a caller may keep it. Every
// kind other than Outdoor yields the indoor table.
const UiPalette& PaletteOf(PaletteKind kind) {
    return kind == PaletteKind::Outdoor ? kOutdoor : kIndoor;
}

PaletteKind PaletteFromName(const QString& name) {
    // Comparing with the table's own name keeps the spelling in one place. Blanks around the name
    // are dropped, so " Outdoor " still matches.
    return name.trimmed().compare(QLatin1String(kOutdoor.name), Qt::CaseInsensitive) == 0
               ? PaletteKind::Outdoor
               : PaletteKind::Indoor;
}

StateColor StateColorIn(const UiPalette& p, unsigned state) {
    // Only the low three bits count, as in StateColorOf: 9 is treated as state 1. This keeps the
    // index within the eight entries of StateColors.
    const unsigned s = state & 7u;
    // A palette stores four states, so the higher ones must come from the shared table, where
    // their `system` flag is set.
    return s < 4 ? p.states[s] : StateColors[s];
}

RgbColor NoteColorIn(const UiPalette& p, RgbColor messageColor) {
    // The match is on the exact value of ColorRed; any other colour, not just blue, gets the blue
    // role.
    return messageColor == ColorRed ? p.noteRed : p.noteBlue;
}

double RelativeLuminance(RgbColor c) {
    // The weights add up to 1, so white gives 1 and black 0; green counts most and blue least.
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(RgbColor a, RgbColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, two equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
