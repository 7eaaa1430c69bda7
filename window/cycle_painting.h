#pragma once

// The picture of the disjoint cycles, painted the same way on screen, into
// an image and into an SVG file.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <vector>

#include "diagram/cycle_layout.h"

class QPainter;

// The elements of each disjoint cycle, in the order the analysis gives them.
using CycleLabels = std::vector<std::vector<QString>>;

// Where PaintCycles puts cycles in the rectangle (0, 0, size): LayOutCycles
// with the labels measured in font's family.
diagram::CycleLayout LabelledLayout(const QSizeF& size, const CycleLabels& cycles, const QFont& font);

// Paints cycles into the rectangle (0, 0, size) with painter: the
// background in the palette's Base (so that a dark theme gives a dark
// picture), each cycle as LabelledLayout places it, in the colours
// CycleColours gives it from the palette, every node with an arrow to its
// image, every label elided only where it does not fit its node. Labels are
// drawn in font's family. An empty list paints a short note instead, in
// NoteColour.
void PaintCycles(QPainter& painter, const QSizeF& size, const CycleLabels& cycles, const QPalette& palette,
                 const QFont& font);
