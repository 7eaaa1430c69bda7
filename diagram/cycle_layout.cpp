#include "diagram/cycle_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace diagram {

namespace {

// Room around each cycle, in node radii: half the gap between neighbours.
constexpr double Padding = 0.6;
// Along a ring, the centres of neighbouring nodes stand at least this many
// node radii apart, leaving room for the arrow between them.
constexpr double RingStep = 3.0;
// Small rings are widened to this radius so that their arrows show.
constexpr double MinRingRadius = 2.3;
// The room for a label across a node, in node radii.
constexpr double LabelRoomPerRadius = 1.7;
// A label grows its node a pixel more than it measures, so that the
// painting's own measure, rounded its own way, finds it fits.
constexpr double LabelSlack = 1;

double RingRadius(int length)
{
    return std::max(RingStep / 2 / std::sin(std::numbers::pi / length), MinRingRadius);
}

// The size of a cycle's drawing, in node radii, padding left out.
Size ShapeSize(int length)
{
    using namespace CycleShape;
    if (length == 1)
        return {2, 1 + LoopRise + LoopRadius};
    if (length == 2)
        return {2 + PairSpan, 2 * std::max(1.0, PairBulge)};
    const double side = 2 * (RingRadius(length) + 1);
    return {side, side};
}

struct LayoutRow {
    std::size_t First = 0;  // the first cycle in the row
    std::size_t End = 0;    // one past the last
    double Width = 0;       // in node radii, padding included
    double Height = 0;
};

// The cycles broken into rows no wider than width (in node radii), each
// row taking as many cycles as fit. Empty when some cycle alone is too
// wide.
std::vector<LayoutRow> Rows(const std::vector<Size>& cells, double width)
{
    std::vector<LayoutRow> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].Width > width)
            return {};
        if (rows.empty() || rows.back().Width + cells[i].Width > width)
            rows.push_back({i, i, 0, 0});
        LayoutRow& row = rows.back();
        row.End = i + 1;
        row.Width += cells[i].Width;
        row.Height = std::max(row.Height, cells[i].Height);
    }
    return rows;
}

bool Fits(const std::vector<Size>& cells, const Size& area, double radius)
{
    const std::vector<LayoutRow> rows = Rows(cells, area.Width / radius);
    if (rows.empty())
        return false;
    double height = 0;
    for (const LayoutRow& row : rows)
        height += row.Height;
    return height * radius <= area.Height;
}

// The largest radius from low, which fits, to high at which the cells
// fit: a larger radius makes every cell larger and never lets a row hold
// more, so fitting is monotone and a bisection finds the limit.
double LargestFitting(const std::vector<Size>& cells, const Size& area, double low, double high)
{
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (Fits(cells, area, middle) ? low : high) = middle;
    }
    return low;
}

// The usual node radius: the largest up to MaxNodeRadius at which the
// cells fit.
double LargestRadius(const std::vector<Size>& cells, const Size& area)
{
    if (Fits(cells, area, MaxNodeRadius))
        return MaxNodeRadius;
    return LargestFitting(cells, area, 0, MaxNodeRadius);
}

struct NodeSize {
    double Radius = 0;
    int LabelPixelSize = 0;
};

// The node radius and label size that show the widest label whole, the
// radius no smaller than usual and the labels no larger than usual makes
// them; usual and its labels when no such pair fits the area.
NodeSize FitNodes(const std::vector<Size>& cells, const Size& area, double usual, const LabelMeasure& widest)
{
    const int usualSize = LabelPixelSize(usual);
    const auto needed = [&](int size) {
        return std::max(usual, (widest(size) + LabelSlack) / LabelRoomPerRadius);
    };
    double roomiest = usual;
    if (usual == MaxNodeRadius && needed(usualSize) > usual) {
        // No cell can be wider or taller than the area.
        double high = std::numeric_limits<double>::max();
        for (const Size& cell : cells)
            high = std::min({high, area.Width / cell.Width, area.Height / cell.Height});
        roomiest = Fits(cells, area, high) ? high : LargestFitting(cells, area, usual, high);
    }
    for (int size = usualSize; size >= std::min(usualSize, ReadableLabelPixelSize); --size) {
        if (const double radius = needed(size); radius <= roomiest)
            return {radius, size};
    }
    return {usual, usualSize};
}

// The nodes of a cycle whose drawing has its top left corner at origin.
CyclePlace Place(int length, const Point& origin, double radius)
{
    using namespace CycleShape;
    CyclePlace place;
    const Size size = ShapeSize(length) * radius;
    place.Bounds = {origin, size};
    if (length == 1) {
        place.Centre = origin + Point{radius, (LoopRise + LoopRadius) * radius};
        place.Nodes.push_back(place.Centre);
    } else if (length == 2) {
        place.Centre = place.Bounds.Centre();
        const Point half{PairSpan / 2 * radius, 0};
        place.Nodes = {place.Centre - half, place.Centre + half};
        place.RingRadius = PairSpan / 2 * radius;
    } else {
        place.Centre = place.Bounds.Centre();
        place.RingRadius = RingRadius(length) * radius;
        for (int i = 0; i < length; ++i) {
            const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / length;
            place.Nodes.push_back(place.Centre + Point{std::cos(angle), std::sin(angle)} * place.RingRadius);
        }
    }
    return place;
}

}  // namespace

CycleLayout LayOutCycles(const std::vector<int>& lengths, const Size& area, const LabelMeasure& widest)
{
    CycleLayout layout;
    if (lengths.empty() || area.IsEmpty())
        return layout;
    std::vector<Size> cells;
    cells.reserve(lengths.size());
    for (const int length : lengths)
        cells.push_back(ShapeSize(length) + Size{2 * Padding, 2 * Padding});

    const double usual = LargestRadius(cells, area);
    if (usual <= 0)
        return layout;
    const NodeSize node =
        widest ? FitNodes(cells, area, usual, widest) : NodeSize{usual, LabelPixelSize(usual)};
    const double radius = node.Radius;
    layout.NodeRadius = radius;
    layout.LabelPixelSize = node.LabelPixelSize;
    layout.LabelRoom = LabelWidth(radius);
    const std::vector<LayoutRow> rows = Rows(cells, area.Width / radius);
    double blockHeight = 0;
    for (const LayoutRow& row : rows)
        blockHeight += row.Height * radius;

    double top = (area.Height - blockHeight) / 2;
    for (const LayoutRow& row : rows) {
        double left = (area.Width - row.Width * radius) / 2;
        for (std::size_t i = row.First; i < row.End; ++i) {
            const Size cell = cells[i] * radius;
            // Each cycle in the middle of its cell, the cell in the middle of
            // its row's height.
            const Point origin{left + Padding * radius,
                               top + (row.Height * radius - cell.Height) / 2 + Padding * radius};
            layout.Cycles.push_back(Place(lengths[i], origin, radius));
            left += cell.Width;
        }
        top += row.Height * radius;
    }
    return layout;
}

NodeIndex NodeAt(const CycleLayout& layout, const Point& point)
{
    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        const std::vector<Point>& nodes = layout.Cycles[k].Nodes;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Point offset = point - nodes[i];
            if (offset.X * offset.X + offset.Y * offset.Y <= layout.NodeRadius * layout.NodeRadius)
                return {static_cast<int>(k), static_cast<int>(i)};
        }
    }
    return {};
}

int LabelPixelSize(double nodeRadius)
{
    return std::clamp(static_cast<int>(std::lround(nodeRadius * 0.8)), 1, 20);
}

double LabelWidth(double nodeRadius)
{
    return LabelRoomPerRadius * nodeRadius;
}

Rect PictureBounds(const CycleLayout& layout, const Size& area, double margin)
{
    if (layout.Cycles.empty())
        return {{0, 0}, area};
    double left = area.Width, top = area.Height, right = 0, bottom = 0;
    for (const CyclePlace& place : layout.Cycles) {
        left = std::min(left, place.Bounds.Origin.X);
        top = std::min(top, place.Bounds.Origin.Y);
        right = std::max(right, place.Bounds.Origin.X + place.Bounds.Size.Width);
        bottom = std::max(bottom, place.Bounds.Origin.Y + place.Bounds.Size.Height);
    }
    left = std::max(0.0, std::floor(left - margin));
    top = std::max(0.0, std::floor(top - margin));
    right = std::min(area.Width, std::ceil(right + margin));
    bottom = std::min(area.Height, std::ceil(bottom + margin));
    return {{left, top}, {right - left, bottom - top}};
}

}  // namespace diagram
