#include "diagram/cycle_colours.h"

#include <algorithm>
#include <cmath>

namespace diagram {

namespace {

// How much of the ring's colour tints a node's inside: enough to tell the
// cycles apart, little enough for the labels to keep the text colour.
constexpr double FillTint = 0.22;

}  // namespace

Colour CycleColour(int index, const Colour& background)
{
    // Steps of the golden angle keep any two neighbours far apart in hue.
    const int hue = static_cast<int>(std::lround(std::fmod(index * 137.508, 360.0)));
    const bool dark = ContrastRatio(White, background) > ContrastRatio(Black, background);
    const int saturation = dark ? 170 : 190;
    int lightness = dark ? 170 : 90;
    Colour colour = FromHsl(hue, saturation, lightness);
    // At that lightness a few hues are too close to the background (yellow
    // on white): they move away from it, in small steps, keeping their hue.
    // White or black, the last step, reaches 4.58 on its side.
    while (ContrastRatio(colour, background) < MinimumGraphicContrast && lightness > 0 && lightness < 255) {
        lightness = std::clamp(lightness + (dark ? 5 : -5), 0, 255);
        colour = FromHsl(hue, saturation, lightness);
    }
    return colour;
}

CycleColours ColoursOfCycle(int index, const Colour& background, const Colour& text)
{
    const Colour ring = CycleColour(index, background);
    const Colour fill = Mixed(background, ring, FillTint);
    return {ring, fill, ReadableOn(fill, {Over(text, fill)})};
}

}  // namespace diagram
