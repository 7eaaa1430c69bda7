#include "window/cycle_colours.h"

#include <algorithm>
#include <cmath>

#include "window/readable_palette.h"

namespace {

// How much of the ring's colour tints a node's inside: enough to tell the
// cycles apart, little enough for the labels to keep the text colour.
constexpr double FillTint = 0.22;

}  // namespace

QColor CycleColour(int index, const QColor& background)
{
    // Steps of the golden angle keep any two neighbours far apart in hue.
    const int hue = static_cast<int>(std::lround(std::fmod(index * 137.508, 360.0)));
    const bool dark = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    const int saturation = dark ? 170 : 190;
    int lightness = dark ? 170 : 90;
    QColor colour = QColor::fromHsl(hue, saturation, lightness);
    // At that lightness a few hues are too close to the background (yellow
    // on white): they move away from it, in small steps, keeping their hue.
    // White or black, the last step, reaches 4.58 on its side.
    while (ContrastRatio(colour, background) < MinimumGraphicContrast && lightness > 0 && lightness < 255) {
        lightness = std::clamp(lightness + (dark ? 5 : -5), 0, 255);
        colour = QColor::fromHsl(hue, saturation, lightness);
    }
    return colour;
}

TCycleColours CycleColours(int index, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor ring = CycleColour(index, base);
    const QColor fill = Mixed(base, ring, FillTint);
    return {ring, fill, ReadableOn(fill, {Over(palette.color(QPalette::Text), fill)})};
}

QColor NoteColour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor placeholder = Over(palette.color(QPalette::PlaceholderText), base);
    const QColor text = ReadableOn(base, {Over(palette.color(QPalette::Text), base)});
    // The placeholder's look where it can be had: a step at a time towards
    // the text colour, which reads.
    QColor note = placeholder;
    for (int step = 1; step <= 20 && ContrastRatio(note, base) < MinimumTextContrast; ++step)
        note = Mixed(placeholder, text, step / 20.0);
    return note;
}
