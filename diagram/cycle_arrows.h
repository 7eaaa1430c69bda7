#pragma once

// The arrows of the drawing of the cycles, from each node to its image, and
// the sizes of what is drawn around a node: geometry only, shared by the
// desktop's painting and the page's SVG.

#include <vector>

#include "diagram/cycle_layout.h"

namespace diagram {

// An arrow along the circle around Centre, from angle From to angle To
// (radians, clockwise on screen, To > From), its head's tip at To.
struct ArcArrow {
    Point Centre;
    double Radius = 0;
    double From = 0;
    double To = 0;
};

// The arrows of the cycle at place, whose nodes have the given radius: a
// 1-cycle's loop, leaving the node on the left and coming back on the
// right; a 2-cycle's arc over the line between its nodes, from the first to
// the second, and the one under it, back; a ring's arcs from each node to
// the next.
std::vector<ArcArrow> CycleArrows(const CyclePlace& place, double nodeRadius);

// How thick the arrows are drawn at a node radius.
struct ArrowStyle {
    double Width = 0;       // of the line
    double HeadLength = 0;  // from the head's base to its tip
};
ArrowStyle StyleForNodes(double nodeRadius);

// What an arrow's drawing fills: the band between two arcs around Centre,
// radii Outer and Inner, from angle From to angle End, which stops under
// the head (the tip is narrower than the line); and the head, a triangle.
struct ArrowOutline {
    Point Centre;
    double Outer = 0;
    double Inner = 0;
    double From = 0;
    double End = 0;
    Point Tip;
    Point HeadLeft;
    Point HeadRight;
};
ArrowOutline OutlineOf(const ArcArrow& arrow, const ArrowStyle& style);

// The width of the ring in the cycle's colour around each node's disc.
double NodeBorder(double nodeRadius);

// The point at angle (radians, clockwise on screen) on the circle of the
// given radius around centre.
Point OnCircle(const Point& centre, double radius, double angle);

}  // namespace diagram
