/*
 * Converts palette colours for the diagram namespace's choice of cycle colours and back to QColor,
 * and works out the note's colour here.
 */
#include "window/cycle_colours.h"

#include "window/plain_colour.h"
#include "window/readable_palette.h"

QColor CycleColour(int index, const QColor& background)
{
    return ToQColor(diagram::CycleColour(index, PlainColour(background)));
}

QtCycleColours ColoursOfCycle(int index, const QPalette& palette)
{
    const diagram::CycleColours colours = diagram::ColoursOfCycle(
        index, PlainColour(palette.color(QPalette::Base)), PlainColour(palette.color(QPalette::Text)));
    return {ToQColor(colours.Ring), ToQColor(colours.Fill), ToQColor(colours.Label)};
}

QColor NoteColour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    // The placeholder may be translucent, so it is laid over the base before its contrast is
    // measured.
    const QColor placeholder = Over(palette.color(QPalette::PlaceholderText), base);
    const QColor text = ReadableOn(base, {Over(palette.color(QPalette::Text), base)});
    // The placeholder's look where it can be had: a step at a time towards
    // the text colour, which reads.
    QColor note = placeholder;
    // Each step adds a twentieth: step 5 mixes at 0.25. The limit of 20 ends the loop whatever
    // contrast is reached.
    for (int step = 1; step <= 20 && ContrastRatio(note, base) < MinimumTextContrast; ++step)
        note = Mixed(placeholder, text, step / 20.0);
    return note;
}
