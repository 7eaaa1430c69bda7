#include "window/cycle_layout.h"

TCycleLayout LayOutCycles(const std::vector<int>& lengths, const QSizeF& area)
{
    const diagram::TCycleLayout plain = diagram::LayOutCycles(lengths, FromQt(area));
    TCycleLayout layout;
    layout.NodeRadius = plain.NodeRadius;
    for (const diagram::TCyclePlace& place : plain.Cycles) {
        TCyclePlace& shown = layout.Cycles.emplace_back();
        shown.Bounds =
            QRectF(ToQt(place.Bounds.Origin), QSizeF(place.Bounds.Size.Width, place.Bounds.Size.Height));
        shown.Centre = ToQt(place.Centre);
        shown.RingRadius = place.RingRadius;
        for (const diagram::TPoint& node : place.Nodes)
            shown.Nodes.push_back(ToQt(node));
    }
    return layout;
}
