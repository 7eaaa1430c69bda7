#pragma once

// Where the drawing of the disjoint cycles puts its nodes: geometry only,
// computed without painting, so that the desktop and the page draw the same
// and it can be checked on its own.

#include <functional>
#include <vector>

#include "diagram/geometry.h"

namespace diagram {

// The proportions of the shapes, in node radii. The layout leaves room for
// them; the drawing draws them.
namespace CycleShape {
// A 1-cycle's loop: a circle of this radius, its centre this far above the
// node's centre.
constexpr double LoopRadius = 0.6;
constexpr double LoopRise = 1.35;
// A 2-cycle's two arrows bow this far above and below the line between
// the nodes, whose centres stand PairSpan apart.
constexpr double PairBulge = 1.5;
constexpr double PairSpan = 3.6;
}  // namespace CycleShape

struct CyclePlace {
    Rect Bounds;               // everything drawn for the cycle, arrows and loop included
    Point Centre;              // the centre of the ring (of the node, for a 1-cycle)
    double RingRadius = 0;     // the distance of the nodes from Centre; 0 for a 1-cycle
    std::vector<Point> Nodes;  // the centres of the nodes, in the cycle's order
};

struct CycleLayout {
    double NodeRadius = 0;   // the same for every node, so that labels read alike
    int LabelPixelSize = 0;  // the labels' font size
    double LabelRoom = 0;    // how wide a label may be inside a node, before it is cut short
    std::vector<CyclePlace> Cycles;
};

// The node radius never grows past this for its own sake, however large the
// area: a lone 1-cycle stays a node, not a disc filling the window. Nodes
// grow past it only to hold longer labels.
constexpr double MaxNodeRadius = 22;

// Labels are never made smaller than this to be shown whole (nor larger
// than the nodes' usual size makes them).
constexpr int ReadableLabelPixelSize = 10;

// How wide, in pixels, the widest label is drawn at a font pixel size; the
// width must not shrink as the size grows.
using LabelMeasure = std::function<double(int pixelSize)>;

// Places cycles of the given lengths (each at least 1), in their order,
// left to right and top to bottom, inside area (origin at 0, 0): each
// cycle of 3 or more elements as a ring of nodes, a 2-cycle as two nodes
// side by side, a 1-cycle as a node under its loop. The usual node radius
// is the largest (up to MaxNodeRadius) at which every cycle fits, with
// labels of LabelPixelSize(radius). When widest is given and the widest
// label does not fit such a node, the nodes grow to hold it whole, and if
// the area has no room for that the labels shrink, down to
// ReadableLabelPixelSize; when even that does not fit, the nodes keep their
// usual size and long labels are cut short. Rows are centred across the
// area and the whole block down it. Nodes of one cycle start at the top of
// the ring and go clockwise. No cycles, or an empty area, give an empty
// layout.
CycleLayout LayOutCycles(const std::vector<int>& lengths, const Size& area, const LabelMeasure& widest = {});

// The node under point, as the cycle's index and the node's index in it;
// cycle = -1 when there is none.
struct NodeIndex {
    int Cycle = -1;
    int Node = -1;
};
NodeIndex NodeAt(const CycleLayout& layout, const Point& point);

// The usual pixel size of the labels inside nodes of the given radius.
int LabelPixelSize(double nodeRadius);

// How wide a label may be inside a node of the given radius, before it is
// cut short.
double LabelWidth(double nodeRadius);

// What a picture of the drawing keeps of area: the cycles' bounds and
// margin pixels around them, whole pixels, within area. The whole area
// when there are no cycles.
Rect PictureBounds(const CycleLayout& layout, const Size& area, double margin);

// The margin a picture keeps around the cycles, in pixels.
constexpr double PictureMargin = 12;

}  // namespace diagram
