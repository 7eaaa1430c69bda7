#pragma once

// The layout of the drawing of the cycles (diagram/cycle_layout.h) in Qt's
// geometry types, for the window's painting and its tests.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "diagram/cycle_layout.h"

using diagram::LabelPixelSize;
using diagram::MaxNodeRadius;

inline QPointF ToQt(const diagram::Point& point)
{
    return {point.X, point.Y};
}

inline diagram::Point FromQt(const QPointF& point)
{
    return {point.x(), point.y()};
}

inline diagram::Size FromQt(const QSizeF& size)
{
    return {size.width(), size.height()};
}

struct QtCyclePlace {
    QRectF Bounds;               // everything drawn for the cycle, arrows and loop included
    QPointF Centre;              // the centre of the ring (of the node, for a 1-cycle)
    double RingRadius = 0;       // the distance of the nodes from Centre; 0 for a 1-cycle
    std::vector<QPointF> Nodes;  // the centres of the nodes, in the cycle's order
};

struct QtCycleLayout {
    double NodeRadius = 0;
    std::vector<QtCyclePlace> Cycles;
};

// diagram::LayOutCycles, the same numbers in Qt's types.
QtCycleLayout LayOutCycles(const std::vector<int>& lengths, const QSizeF& area);
