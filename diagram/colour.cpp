/*
 * Does colour arithmetic on 16-bit channels: conversion from RGB and HSL, blending, hexadecimal
 * text and the choice of a readable colour. HSL conversion and blending work on fractions from 0
 * to 1 and return to channels through Channel. Readability rests on one chain: linearised channels
 * give a luminance, two luminances give a contrast ratio, and candidates are tested against the
 * threshold in the order given.
 */
#include "diagram/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace diagram {

namespace {

constexpr float ChannelMaximum = 0xffff;

float Fraction(std::uint16_t channel)
{
    return channel / ChannelMaximum;
}

// A fraction from 0 to 1 as a 16-bit channel, rounded as Qt rounds it.
std::uint16_t Channel(float fraction)
{
    return static_cast<std::uint16_t>(static_cast<int>(fraction * ChannelMaximum + 0.5f));
}

// A 16-bit channel as 8 bits, rounded as Qt does (qt_div_257).
int Channel8(std::uint16_t channel)
{
    // For 0xabab, which is 43947, the inner shift gives 172, and 43947 - 172 + 128 shifted gives
    // 171, or 0xab: a channel widened by FromRgb8 comes back unchanged.
    return (channel - ((channel + 128) >> 8) + 128) >> 8;
}

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

Colour FromRgb8(int red, int green, int blue)
{
    const auto wide = [](int channel) {
        // Multiplying by 0x101 repeats the byte, 0xab to 0xabab, so 255 reaches exactly 0xffff.
        // Clamping first keeps the product within 16 bits.
        return static_cast<std::uint16_t>(std::clamp(channel, 0, 255) * 0x101);
    };
    return {wide(red), wide(green), wide(blue)};
}

// The double remainder brings a negative hue into range: -30 becomes 330.
Colour FromHsl(int hue, int saturation, int lightness)
{
    // Stored as Qt stores them: hundredths of a degree, 16-bit fractions.
    const int hundredths = ((hue % 360 + 360) % 360) * 100;
    const auto s16 = static_cast<std::uint16_t>(std::clamp(saturation, 0, 255) * 0x101);
    const auto l16 = static_cast<std::uint16_t>(std::clamp(lightness, 0, 255) * 0x101);
    if (s16 == 0)
        return {l16, l16, l16};
    if (l16 == 0)
        return {};
    const float h = hundredths / 36000.0f;
    const float s = Fraction(s16);
    const float l = Fraction(l16);
    // The largest and smallest channel values. For hue 0, saturation 255 and lightness 128, l is
    // about 0.502, high is 1 and low about 0.004, which ends as #ff0101.
    const float high = l < 0.5f ? l * (1.0f + s) : l + s - (l * s);
    const float low = (2.0f * l) - high;
    std::uint16_t channels[3];
    // Red, green and blue read the same curve a third of the circle apart. As h is below 1, a
    // single wrap brings each t back between 0 and 1.
    const float shifts[3] = {h + (1.0f / 3.0f), h, h - (1.0f / 3.0f)};
    for (int i = 0; i != 3; ++i) {
        float t = shifts[i];
        if (t < 0.0f)
            t += 1.0f;
        else if (t > 1.0f)
            t -= 1.0f;
        const float sixfold = t * 6.0f;
        // The curve climbs from low to high over the first sixth, stays high up to a half, falls
        // until two thirds and stays low after that.
        if (sixfold < 1.0f)
            channels[i] = Channel(low + (high - low) * sixfold);
        else if (t * 2.0f < 1.0f)
            channels[i] = Channel(high);
        else if (t * 3.0f < 2.0f)
            channels[i] = Channel(low + (high - low) * (2.0f / 3.0f - t) * 6.0f);
        else
            channels[i] = Channel(low);
        // Qt rounds a channel that comes out as the least step to nothing.
        if (channels[i] == 1)
            channels[i] = 0;
    }
    return {channels[0], channels[1], channels[2]};
}

std::string HexText(const Colour& colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Channel8(colour.Red), Channel8(colour.Green),
                  Channel8(colour.Blue));
    return text;
}

double RelativeLuminance(const Colour& colour)
{
    return 0.2126 * Linear(Fraction(colour.Red)) + 0.7152 * Linear(Fraction(colour.Green)) +
           0.0722 * Linear(Fraction(colour.Blue));
}

double ContrastRatio(const Colour& a, const Colour& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<std::size_t> FirstReadable(const Colour& background, std::span<const Colour> candidates)
{
    std::size_t index = 0;
    for (const Colour& candidate : candidates) {
        // The first candidate that reaches the threshold wins, even if a later one has more
        // contrast, so callers list them by preference.
        if (ContrastRatio(candidate, background) >= MinimumTextContrast)
            return index;
        ++index;
    }
    return std::nullopt;
}

Colour BlackOrWhiteOn(const Colour& background)
{
    // The two ratios multiply to 21, so the larger is at least the square root of 21, about 4.58;
    // a tie goes to black.
    return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

Colour ReadableOn(const Colour& background, std::initializer_list<Colour> candidates)
{
    const std::span<const Colour> list(candidates.begin(), candidates.size());
    const std::optional<std::size_t> first = FirstReadable(background, list);
    return first ? list[*first] : BlackOrWhiteOn(background);
}

Colour Mixed(const Colour& from, const Colour& to, double share)
{
    // Each channel a float fraction, as QColor's redF() gives it, stored back
    // as QColor::fromRgbF stores it.
    const auto mix = [share](std::uint16_t a, std::uint16_t b) {
        const float start = Fraction(a), stop = Fraction(b);
        return Channel(static_cast<float>(start + (stop - start) * share));
    };
    return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}

Colour Over(const Colour& colour, const Colour& background)
{
    // Alpha serves as the share: 0 leaves the background, 0xffff the colour. Black with alpha
    // 0x8080 over white gives 0x7f7f in each channel.
    return Mixed(background, colour, Fraction(colour.Alpha));
}

}  // namespace diagram
