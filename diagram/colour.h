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

struct Colour {
    std::uint16_t Red = 0;
    std::uint16_t Green = 0;
    std::uint16_t Blue = 0;
    std::uint16_t Alpha = 0xffff;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{0xffff, 0xffff, 0xffff};

// The colour of 8-bit channels, opaque.
Colour FromRgb8(int red, int green, int blue);

// The colour of hue (degrees, taken modulo 360), saturation and lightness
// (0 to 255), as QColor::fromHsl gives it.
Colour FromHsl(int hue, int saturation, int lightness);

// The 8-bit channels, as QColor::red() and its siblings give them, written
// "#rrggbb".
std::string HexText(const Colour& colour);

// The WCAG 2 relative luminance of a colour, from 0 (black) to 1 (white);
// alpha is ignored.
double RelativeLuminance(const Colour& colour);

// The WCAG 2 contrast ratio of two colours, from 1 (the same luminance) to
// 21 (black and white), whichever is the lighter.
double ContrastRatio(const Colour& a, const Colour& b);

// The index of the first of the candidates with at least
// MinimumTextContrast on the background, if any. Candidates are taken as
// opaque.
std::optional<std::size_t> FirstReadable(const Colour& background, std::span<const Colour> candidates);

// Black or white, whichever reads better on the background: one of the two
// always reaches 4.58.
Colour BlackOrWhiteOn(const Colour& background);

// The first readable candidate (FirstReadable), else BlackOrWhiteOn.
Colour ReadableOn(const Colour& background, std::initializer_list<Colour> candidates);

// The colour share of the way from `from` to `to` (0 gives from, 1 gives
// to), channel by channel; opaque.
Colour Mixed(const Colour& from, const Colour& to, double share);

// A colour as it shows when drawn with its alpha over an opaque background.
Colour Over(const Colour& colour, const Colour& background);

}  // namespace diagram
