#include "window/readable_palette.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The background, moved towards the text colour in small steps until it
// stands apart from the input field's background.
QColor ApartFrom(const QColor& input, const QColor& background, const QColor& text)
{
    QColor moved = background;
    for (int step = 1; step <= 50 && ContrastRatio(moved, input) < MinimumBackgroundContrast; ++step)
        moved = Mixed(background, text, step / 50.0);
    return moved;
}

}  // namespace

QColor ReadableOn(const QColor& background, std::initializer_list<QColor> candidates)
{
    for (const QColor& candidate : candidates)
        if (ContrastRatio(candidate, background) >= MinimumTextContrast)
            return candidate;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor Over(const QColor& colour, const QColor& background)
{
    return Mixed(background, colour, colour.alphaF());
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette FormPalette(const QPalette& theme)
{
    QPalette palette = theme;
    for (const QPalette::ColorGroup group : Groups) {
        const QColor background = theme.color(group, QPalette::Base);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText,
                         ReadableOn(background, {theme.color(group, QPalette::WindowText),
                                                 theme.color(group, QPalette::Text)}));
    }
    return palette;
}

QPalette OutputPalette(const QPalette& form)
{
    QPalette palette = form;
    for (const QPalette::ColorGroup group : Groups) {
        const QColor text = form.color(group, QPalette::Text);
        const QColor background =
            ApartFrom(form.color(group, QPalette::Base), form.color(group, QPalette::Button), text);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Text,
                         ReadableOn(background, {text, form.color(group, QPalette::ButtonText)}));
    }
    return palette;
}
