#pragma once

// The colours of the drawing of the cycles on a background and with a text
// colour: every label readable on what it is drawn on, every ring and arrow
// distinguishable from the background, in a light, dark or high-contrast
// theme alike.

#include "diagram/colour.h"

namespace diagram {

// The colour of the cycle at index on background: neighbours differ in hue
// (steps of the golden angle), and the colour stands at least
// MinimumGraphicContrast from the background, light on a background that
// white reads better on, dark elsewhere.
Colour CycleColour(int index, const Colour& background);

// How one cycle's nodes are drawn on a background, with the theme's text
// colour (which may be translucent).
struct CycleColours {
    Colour Ring;   // the ring round each node, and the cycle's arrows: CycleColour
    Colour Fill;   // inside each node: a light tint of Ring over the background
    Colour Label;  // the elements, on Fill: the text colour where it reads, else black or white
};
CycleColours ColoursOfCycle(int index, const Colour& background, const Colour& text);

}  // namespace diagram
