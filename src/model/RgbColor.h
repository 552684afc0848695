#pragma once
// A fixed RGB colour without QtGui, so the model layer can name the colours of
// messages and states. Argb() is the 0xAARRGGBB value that QColor and QRgb use,
// so a widget turns one into a QColor with QColor::fromRgb(c.Argb()).
#include <cstdint>

struct RgbColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr uint32_t Argb() const {
        return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
    friend constexpr bool operator==(RgbColor x, RgbColor y) {
        return x.r == y.r && x.g == y.g && x.b == y.b;
    }
    friend constexpr bool operator!=(RgbColor x, RgbColor y) { return !(x == y); }
};

// The named colours the program uses (the system colours button face and
// window text are the GUI's business and are not here).
inline constexpr RgbColor ColorGreen{0x00, 0x80, 0x00};
inline constexpr RgbColor ColorLime{0x00, 0xFF, 0x00};
inline constexpr RgbColor ColorRed{0xFF, 0x00, 0x00};
inline constexpr RgbColor ColorYellow{0xFF, 0xFF, 0x00};
inline constexpr RgbColor ColorBlue{0x00, 0x00, 0xFF};
inline constexpr RgbColor ColorWhite{0xFF, 0xFF, 0xFF};
inline constexpr RgbColor ColorBlack{0x00, 0x00, 0x00};
