#include "diagram/cycle_arrows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace diagram {

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

Point Direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

ArcArrow Loop(const Point& node, double radius)
{
    using namespace CycleShape;
    const double rise = LoopRise * radius, loop = LoopRadius * radius;
    const Point centre = node - Point{0, rise};
    // Where the loop crosses the node's circle, seen from the node: a above
    // its centre, h to either side.
    const double a = (rise * rise + radius * radius - loop * loop) / (2 * rise);
    const double h = std::sqrt(std::max(0.0, radius * radius - a * a));
    const double left = std::atan2(rise - a, -h), right = std::atan2(rise - a, h) + 2 * std::numbers::pi;
    return {centre, loop, left, right};
}

// One arrow over the line between the nodes, one under it, each an arc of
// a circle.
void AddPair(std::vector<ArcArrow>& arrows, const Point& first, const Point& second, double radius)
{
    const double leave = 50 / Degrees;
    for (const bool above : {true, false}) {
        // Above from first to second, leaving first up to the right; below
        // from second to first, leaving second down to the left.
        const Point from = above ? first : second, to = above ? second : first;
        const Point start = from + Direction(above ? -leave : std::numbers::pi - leave) * radius;
        const Point end = to + Direction(above ? std::numbers::pi + leave : leave) * radius;
        // The arc's middle lies CycleShape::PairBulge radii off the line
        // between the nodes: its height over the chord from start to end
        // gives the circle.
        const double chord = std::hypot(end.X - start.X, end.Y - start.Y);
        const double height = CycleShape::PairBulge * radius - std::abs(start.Y - first.Y);
        const double circle = (chord * chord / 4 + height * height) / (2 * height);
        const Point middle = (start + end) / 2;
        const Point centre = middle + Point{0, above ? circle - height : height - circle};
        const double fromAngle = std::atan2(start.Y - centre.Y, start.X - centre.X);
        double toAngle = std::atan2(end.Y - centre.Y, end.X - centre.X);
        if (toAngle < fromAngle)
            toAngle += 2 * std::numbers::pi;
        arrows.push_back({centre, circle, fromAngle, toAngle});
    }
}

// Arcs of the ring from each node to the next.
void AddRing(std::vector<ArcArrow>& arrows, const CyclePlace& place, double radius)
{
    const int count = static_cast<int>(place.Nodes.size());
    // The angle, seen from the ring's centre, between a node's centre and
    // the point where the ring enters the node.
    const double inside = 2 * std::asin(std::min(1.0, radius / (2 * place.RingRadius)));
    for (int i = 0; i < count; ++i) {
        const double from = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / count + inside;
        const double to = -std::numbers::pi / 2 + 2 * std::numbers::pi * (i + 1) / count - inside;
        arrows.push_back({place.Centre, place.RingRadius, from, to});
    }
}

}  // namespace

std::vector<ArcArrow> CycleArrows(const CyclePlace& place, double nodeRadius)
{
    std::vector<ArcArrow> arrows;
    if (place.Nodes.size() == 1)
        arrows.push_back(Loop(place.Nodes[0], nodeRadius));
    else if (place.Nodes.size() == 2)
        AddPair(arrows, place.Nodes[0], place.Nodes[1], nodeRadius);
    else
        AddRing(arrows, place, nodeRadius);
    return arrows;
}

ArrowStyle StyleForNodes(double nodeRadius)
{
    return {std::max(1.0, nodeRadius / 10), std::clamp(nodeRadius * 0.5, 3.0, 12.0)};
}

ArrowOutline OutlineOf(const ArcArrow& arrow, const ArrowStyle& style)
{
    ArrowOutline outline;
    outline.Centre = arrow.Centre;
    outline.Tip = arrow.Centre + Direction(arrow.To) * arrow.Radius;
    const Point direction = Direction(arrow.To + std::numbers::pi / 2);
    outline.From = arrow.From;
    outline.End = std::max(arrow.From, arrow.To - 0.7 * style.HeadLength / arrow.Radius);
    outline.Outer = arrow.Radius + style.Width / 2;
    outline.Inner = std::max(0.0, arrow.Radius - style.Width / 2);
    const Point back = -direction * style.HeadLength;
    const Point side = Point{-direction.Y, direction.X} * (style.HeadLength * 0.45);
    outline.HeadLeft = outline.Tip + back + side;
    outline.HeadRight = outline.Tip + back - side;
    return outline;
}

double NodeBorder(double nodeRadius)
{
    return std::max(1.0, nodeRadius / 12);
}

Point OnCircle(const Point& centre, double radius, double angle)
{
    return centre + Direction(angle) * radius;
}

}  // namespace diagram
