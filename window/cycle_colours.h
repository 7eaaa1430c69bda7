#pragma once

// The colours of the drawing of the cycles, from the palette it is drawn
// with: every text readable on what it is drawn on, every ring and arrow
// distinguishable from the background, in a light, dark or high-contrast
// theme alike.

#include <QColor>
#include <QPalette>

#include "diagram/cycle_colours.h"

// The WCAG 2 threshold for the parts of a graphic that must be seen: the
// rings and arrows against the background.
using diagram::MinimumGraphicContrast;

// diagram::CycleColour on a QColor.
QColor CycleColour(int index, const QColor& background);

// How one cycle's nodes are drawn on the palette's Base, with its Text:
// diagram::CycleColours.
struct QtCycleColours {
    QColor Ring;   // the ring round each node, and the cycle's arrows: CycleColour
    QColor Fill;   // inside each node: a light tint of Ring over Base
    QColor Label;  // the elements, on Fill: the palette's Text where it reads, else black or white
};
QtCycleColours ColoursOfCycle(int index, const QPalette& palette);

// The colour of the note the empty drawing shows on the palette's Base: the
// palette's PlaceholderText as it shows over Base, moved towards the Text
// colour just far enough to read (at least MinimumTextContrast).
QColor NoteColour(const QPalette& palette);
