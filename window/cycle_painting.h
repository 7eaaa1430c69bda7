#pragma once

// The picture of the disjoint cycles, painted the same way on screen, into
// an image and into an SVG file.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

// The elements of each disjoint cycle, in the order the analysis gives them.
using TCycleLabels = std::vector<std::vector<QString>>;

// Paints cycles into the rectangle (0, 0, size) with painter: the
// background and the text in the palette's colours (so that a dark theme
// gives a dark picture), each cycle as LayOutCycles places it, in its own
// colour, every node with an arrow to its image, every label elided to fit
// its node. Labels are drawn in font's family. An empty list paints a short
// note instead.
void PaintCycles(QPainter& painter, const QSizeF& size, const TCycleLabels& cycles, const QPalette& palette,
                 const QFont& font);

// The colour of the cycle at index: neighbours differ in hue, and the
// lightness stands out against background, light or dark.
QColor CycleColour(int index, const QColor& background);
