#pragma once

// Colours and their contrast, without Qt. A colour is kept as Qt keeps it,
// 16 bits a channel, and converted with Qt's own arithmetic, so that the
// desktop (which hands its QColors over) and the page choose the same
// colours to the bit.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace diagram {

// The WCAG 2 threshold for normal text.
inline constexpr double MinimumTextContrast = 4.5;

// The WCAG 2 threshold for the parts of a graphic that must be seen: the
// rings and arrows against the background.
inline constexpr double MinimumGraphicContrast = 3;

struct TColour {
    std::uint16_t Red = 0;
    std::uint16_t Green = 0;
    std::uint16_t Blue = 0;
    std::uint16_t Alpha = 0xffff;

    bool operator==(const TColour&) const = default;
};

inline constexpr TColour Black{0, 0, 0};
inline constexpr TColour White{0xffff, 0xffff, 0xffff};

// The colour of 8-bit channels, opaque.
TColour FromRgb8(int red, int green, int blue);

// The colour of hue (degrees, taken modulo 360), saturation and lightness
// (0 to 255), as QColor::fromHsl gives it.
TColour FromHsl(int hue, int saturation, int lightness);

// The 8-bit channels, as QColor::red() and its siblings give them, written
// "#rrggbb".
std::string HexText(const TColour& colour);

// The WCAG 2 relative luminance of a colour, from 0 (black) to 1 (white);
// alpha is ignored.
double RelativeLuminance(const TColour& colour);

// The WCAG 2 contrast ratio of two colours, from 1 (the same luminance) to
// 21 (black and white), whichever is the lighter.
double ContrastRatio(const TColour& a, const TColour& b);

// The index of the first of the candidates with at least
// MinimumTextContrast on the background, if any. Candidates are taken as
// opaque.
std::optional<std::size_t> FirstReadable(const TColour& background, std::span<const TColour> candidates);

// Black or white, whichever reads better on the background: one of the two
// always reaches 4.58.
TColour BlackOrWhiteOn(const TColour& background);

// The first readable candidate (FirstReadable), else BlackOrWhiteOn.
TColour ReadableOn(const TColour& background, std::initializer_list<TColour> candidates);

// The colour share of the way from `from` to `to` (0 gives from, 1 gives
// to), channel by channel; opaque.
TColour Mixed(const TColour& from, const TColour& to, double share);

// A colour as it shows when drawn with its alpha over an opaque background.
TColour Over(const TColour& colour, const TColour& background);

}  // namespace diagram
