/*
 * Converts a product of disjoint cycles into drawing data: sizes, a picture rectangle and, for
 * each cycle, colours, an SVG path of arrows, node centres and labels. The cycles' lengths and the
 * widest estimated label go to the layout first, because the node radius it returns sets the
 * border and the arrow style used afterwards. The path helpers append to one string per cycle, so
 * the order of their calls is the order of drawing.
 */
#include "web/diagram_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/cycle_arrows.h"
#include "diagram/cycle_colours.h"
#include "diagram/cycle_layout.h"
#include "diagram/label_estimate.h"

using namespace analysis;

namespace web {

namespace {

using Json = nlohmann::ordered_json;

// Hundredths of a pixel are finer than any screen shows.
double Rounded(double value)
{
    // Scaling by 100 before rounding keeps two decimals: 12.3456 becomes 1234.56, then 1235, then
    // 12.35.
    return std::round(value * 100) / 100;
}

void AppendPoint(std::string& path, char command, const diagram::Point& point)
{
    // snprintf cuts the text at the buffer's size instead of overrunning it. No separator is
    // needed before the command letter, which itself ends the previous number.
    char text[48];
    std::snprintf(text, sizeof text, "%c%.2f %.2f", command, point.X, point.Y);
    path += text;
}

// An arc of radius r, clockwise on screen when clockwise, ending at point.
void AppendArc(std::string& path, double r, double sweep, bool clockwise, const diagram::Point& point)
{
    char text[64];
    // The two flags choose among the four arcs that join the same end points. The first is 1 for
    // the longer way round, when the sweep exceeds pi (acos(-1)): 4 radians gives 1, 1.5 gives 0.
    // The second is 1 for clockwise.
    std::snprintf(text, sizeof text, "A%.2f %.2f 0 %d %d %.2f %.2f", r, r, sweep > std::acos(-1.0) ? 1 : 0,
                  clockwise ? 1 : 0, point.X, point.Y);
    path += text;
}

// The band and the head of one arrow, as the desktop fills them.
void AppendArrow(std::string& path, const diagram::ArrowOutline& arrow)
{
    using diagram::OnCircle;
    // The band is one closed contour: along the outer edge from From to End, straight in to the
    // inner edge, then back anticlockwise to From, where Z closes it. Both arcs span the same
    // sweep, so they share the long-arc flag. The head follows as a separate closed triangle.
    const double sweep = arrow.End - arrow.From;
    AppendPoint(path, 'M', OnCircle(arrow.Centre, arrow.Outer, arrow.From));
    AppendArc(path, arrow.Outer, sweep, true, OnCircle(arrow.Centre, arrow.Outer, arrow.End));
    AppendPoint(path, 'L', OnCircle(arrow.Centre, arrow.Inner, arrow.End));
    AppendArc(path, arrow.Inner, sweep, false, OnCircle(arrow.Centre, arrow.Inner, arrow.From));
    path += 'Z';
    AppendPoint(path, 'M', arrow.Tip);
    AppendPoint(path, 'L', arrow.HeadLeft);
    AppendPoint(path, 'L', arrow.HeadRight);
    path += 'Z';
}

}  // namespace

Json DiagramJson(const TCycleList& disjoint, const diagram::Size& area, const diagram::Colour& background,
                 const diagram::Colour& text)
{
    std::vector<int> lengths;
    double widestEms = 0;
    // Cycles and their items are numbered from 1. With no cycles, lengths stays empty and
    // widestEms stays 0.
    for (std::int32_t k = 1; k <= disjoint.Count; ++k) {
        const TCycle& cycle = disjoint.Cycle(k);
        lengths.push_back(cycle.Count);
        for (std::int32_t position = 1; position <= cycle.Count; ++position)
            widestEms = std::max(widestEms, diagram::EstimatedLabelEms(cycle.Item(position).Text()));
    }
    // The browser's font cannot be measured here: an estimate no narrower
    // than it grows the nodes, and the script cuts short only what still
    // does not fit.
    const diagram::CycleLayout layout =
        diagram::LayOutCycles(lengths, area, [widestEms](int pixelSize) { return widestEms * pixelSize; });
    // The width in ems scales with the font size tried: 2.5 ems at 12 pixels counts as 30.
    const double radius = layout.NodeRadius;
    const diagram::Rect picture = diagram::PictureBounds(layout, area, diagram::PictureMargin);
    // "cicli" starts as an empty array, so it is present even when there is nothing to draw.
    Json object{{"raggio", Rounded(radius)},
                {"bordo", Rounded(diagram::NodeBorder(radius))},
                {"carattere", layout.LabelPixelSize},
                {"larghezza", Rounded(layout.LabelRoom)},
                {"riquadro", {picture.Origin.X, picture.Origin.Y, picture.Size.Width, picture.Size.Height}},
                {"cicli", Json::array()}};
    const diagram::ArrowStyle style = diagram::StyleForNodes(radius);
    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        const diagram::CyclePlace& place = layout.Cycles[k];
        const diagram::CycleColours colours = diagram::ColoursOfCycle(static_cast<int>(k), background, text);
        // All of a cycle's arrows share one path: each contour opens with its own M and closes
        // with Z, so they stay separate.
        std::string arrows;
        for (const diagram::ArcArrow& arrow : diagram::CycleArrows(place, radius))
            AppendArrow(arrows, diagram::OutlineOf(arrow, style));
        // Coordinates are flattened as x, y, x, y: node i, from 0, is at 2i and 2i + 1.
        Json nodes = Json::array();
        for (const diagram::Point& node : place.Nodes) {
            nodes.push_back(Rounded(node.X));
            nodes.push_back(Rounded(node.Y));
        }
        Json elements = Json::array();
        // The layout counts from 0 and the cycle list from 1, hence the shift: place 0 belongs to
        // cycle 1.
        const TCycle& cycle = disjoint.Cycle(static_cast<std::int32_t>(k) + 1);
        for (std::int32_t position = 1; position <= cycle.Count; ++position)
            elements.push_back(std::string(cycle.Item(position).Text()));
        object["cicli"].push_back({{"anello", diagram::HexText(colours.Ring)},
                                   {"riempimento", diagram::HexText(colours.Fill)},
                                   {"etichetta", diagram::HexText(colours.Label)},
                                   {"frecce", std::move(arrows)},
                                   {"nodi", std::move(nodes)},
                                   {"elementi", std::move(elements)}});
    }
    return object;
}

}  // namespace web
