/*
 * Runs the Qt-free layout and copies its result, number for number, into Qt's geometry types;
 * unlike LabelledLayout, it hands the layout no function that measures label widths.
 */
#include "window/cycle_layout.h"

QtCycleLayout LayOutCycles(const std::vector<int>& lengths, const QSizeF& area)
{
    const diagram::CycleLayout plain = diagram::LayOutCycles(lengths, FromQt(area));
    QtCycleLayout layout;
    layout.NodeRadius = plain.NodeRadius;
    for (const diagram::CyclePlace& place : plain.Cycles) {
        QtCyclePlace& shown = layout.Cycles.emplace_back();
        shown.Bounds =
            QRectF(ToQt(place.Bounds.Origin), QSizeF(place.Bounds.Size.Width, place.Bounds.Size.Height));
        shown.Centre = ToQt(place.Centre);
        shown.RingRadius = place.RingRadius;
        for (const diagram::Point& node : place.Nodes)
            shown.Nodes.push_back(ToQt(node));
    }
    return layout;
}
