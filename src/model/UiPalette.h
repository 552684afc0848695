#pragma once
// The window's two palettes, colours by role: indoor, the design's colours on
// the system's own window colours, and outdoor, for a screen in daylight:
// black on white, darker state and note colours so every text keeps a
// contrast of at least 7:1, and a thicker oscillogram trace and marks. One
// table drives the window, the status panel, the note bar and the chart.
#include "RgbColor.h"
#include "StatusTexts.h"

enum class PaletteKind { Indoor, Outdoor };

struct UiPalette {
    PaletteKind kind;
    // The name the settings file keeps.
    const char* name;
    // Indoor: the window keeps the system's colours and the window roles
    // below are not used.
    bool systemWindow;
    RgbColor window, windowText; // panels, labels, the note bar's face
    RgbColor base, text;         // edit boxes, lists
    RgbColor button, buttonText;
    RgbColor highlight, highlightedText;
    RgbColor disabledText;     // readable, but told apart from the enabled text
    RgbColor light, mid, dark; // bevels and frames
    // lState for the states 0-3 (Normal, Alarm, Calibration, Malfunction).
    StateColor states[4];
    // The note bar's two message colours, for the messages' blue and red.
    RgbColor noteBlue, noteRed;
    // The Settings page's PL, LL and HL captions.
    RgbColor thresholdPL, thresholdLL, thresholdHL;
    // The chart: its face, Y labels and grid, and one colour per series in
    // the oscillogram's order (trace, PL marks, LL marks, HL marks, bars).
    RgbColor chartBackground, chartText, chartGrid;
    RgbColor series[11];
    int traceWidth; // pixels
    int markGrowth; // pixels added above and below every mark
    // The walk test's results, Detected, Marginal and Missed: a cell's face
    // and text (`system` unused).
    StateColor walkResults[3];
    // The Settings page's frame around thresholds the detector does not
    // confirm, drawn on the button face.
    RgbColor mismatchFrame;
    // The Calibration page's bar within reach of the maximum and below it,
    // and the maximum's mark, on the chart's face.
    RgbColor calibrationNear, calibrationLow, calibrationMax;
    // Warnings in a dialog's text (a profile's), on the window colour.
    RgbColor warningText;
};

const UiPalette& PaletteOf(PaletteKind kind);
// By the settings file's name, without regard to case; indoor for anything else.
PaletteKind PaletteFromName(const QString& name);

// lState's colours for a state in this palette; states 4-7 stay on the
// system's colours in both.
StateColor StateColorIn(const UiPalette& p, unsigned state);
// A message's colour (blue or red in the table of messages) in this palette.
RgbColor NoteColorIn(const UiPalette& p, RgbColor messageColor);

// WCAG 2 relative luminance (0 black ... 1 white) and the contrast ratio of
// two colours (1 ... 21).
double RelativeLuminance(RgbColor c);
double ContrastRatio(RgbColor a, RgbColor b);

// Where the palette lives in the settings file: a section of its own.
inline constexpr char PaletteSection[] = "Display";
inline constexpr char PaletteKey[] = "Palette";
