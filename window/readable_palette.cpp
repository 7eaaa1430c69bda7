/*
 * Derives the window and output palettes from a theme, for each colour group separately.
 * FormPalette works from the theme and OutputPalette from a form's palette; both settle the
 * background first and then let ReadableOn choose a text colour for it. The colour arithmetic is
 * done on plain colours, with QColors converted on the way in and out.
 */
#include "window/readable_palette.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "window/plain_colour.h"

namespace {

// A palette holds separate colours for each group, so a group left out would keep the theme's
// colours.
constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The background, moved towards the text colour in small steps until it
// stands apart from the input field's background.
QColor ApartFrom(const QColor& input, const QColor& background, const QColor& text)
{
    // Each step mixes from the original background, not from the last result, so shares do not add
    // up: step 1 is 2% of the way, step 50 the text colour itself. A background already far enough
    // from the input's is returned untouched.
    QColor moved = background;
    for (int step = 1; step <= 50 && ContrastRatio(moved, input) < MinimumBackgroundContrast; ++step)
        moved = Mixed(background, text, step / 50.0);
    return moved;
}

}  // namespace

QColor ReadableOn(const QColor& background, std::initializer_list<QColor> candidates)
{
    std::vector<diagram::Colour> plain;
    for (const QColor& candidate : candidates)
        plain.push_back(PlainColour(candidate));
    // plain has the candidates' order, so the index found in it also picks the original QColor.
    if (const std::optional<std::size_t> first = diagram::FirstReadable(PlainColour(background), plain))
        return std::data(candidates)[*first];
    return ToQColor(diagram::BlackOrWhiteOn(PlainColour(background)));
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    return ToQColor(diagram::Mixed(PlainColour(from), PlainColour(to), share));
}

QColor Over(const QColor& colour, const QColor& background)
{
    return ToQColor(diagram::Over(PlainColour(colour), PlainColour(background)));
}

double RelativeLuminance(const QColor& colour)
{
    return diagram::RelativeLuminance(PlainColour(colour));
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    return diagram::ContrastRatio(PlainColour(a), PlainColour(b));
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
        // Chosen against the moved background, since moving towards the text colour can lower the
        // contrast with it.
        palette.setColor(group, QPalette::Text,
                         ReadableOn(background, {text, form.color(group, QPalette::ButtonText)}));
    }
    return palette;
}
