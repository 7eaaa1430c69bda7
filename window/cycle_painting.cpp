#include "window/cycle_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "window/cycle_layout.h"

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

QPointF Direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// The arrow of an arc of the circle around centre, from angle `from` to
// angle `to` (radians, clockwise on screen, to > from), ending in a head.
QPainterPath Arc(const QPointF& centre, double radius, double from, double to)
{
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath path;
    // QPainterPath counts angles counter-clockwise, in degrees.
    path.arcMoveTo(circle, -from * Degrees);
    path.arcTo(circle, -from * Degrees, -(to - from) * Degrees);
    return path;
}

struct TPens {
    QPen Line;
    double HeadLength;
};

void DrawArrow(QPainter& painter, const QPainterPath& path, const QPointF& tip, const QPointF& direction,
               const TPens& pens)
{
    painter.setPen(pens.Line);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const QPointF back = -direction * pens.HeadLength;
    const QPointF side = QPointF(-direction.y(), direction.x()) * (pens.HeadLength * 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pens.Line.color());
    painter.drawPolygon(QPolygonF{tip, tip + back + side, tip + back - side});
}

QPointF Unit(const QPointF& vector)
{
    const double length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF(1, 0);
}

// A 1-cycle: a loop over the node, leaving it on the left and coming back
// on the right.
void DrawLoop(QPainter& painter, const QPointF& node, double radius, const TPens& pens)
{
    using namespace CycleShape;
    const double rise = LoopRise * radius, loop = LoopRadius * radius;
    const QPointF centre = node - QPointF(0, rise);
    // Where the loop crosses the node's circle, seen from the node: a above
    // its centre, h to either side.
    const double a = (rise * rise + radius * radius - loop * loop) / (2 * rise);
    const double h = std::sqrt(std::max(0.0, radius * radius - a * a));
    const double left = std::atan2(rise - a, -h), right = std::atan2(rise - a, h) + 2 * std::numbers::pi;
    DrawArrow(painter, Arc(centre, loop, left, right), centre + Direction(right) * loop,
              Direction(right + std::numbers::pi / 2), pens);
}

// A 2-cycle: one arrow over the line between the nodes, one under it.
void DrawPair(QPainter& painter, const QPointF& first, const QPointF& second, double radius,
              const TPens& pens)
{
    const double leave = 50 / Degrees;
    for (const bool above : {true, false}) {
        // Above from first to second, leaving first up to the right; below
        // from second to first, leaving second down to the left.
        const QPointF from = above ? first : second, to = above ? second : first;
        const QPointF start = from + Direction(above ? -leave : std::numbers::pi - leave) * radius;
        const QPointF end = to + Direction(above ? std::numbers::pi + leave : leave) * radius;
        // The curve's middle, halfway between its ends and its control
        // point, bows CycleShape::PairBulge radii off the line.
        const double offset = std::abs(start.y() - first.y());
        const double control = 2 * CycleShape::PairBulge * radius - offset;
        const QPointF controlPoint((start.x() + end.x()) / 2, first.y() + (above ? -control : control));
        QPainterPath path(start);
        path.quadTo(controlPoint, end);
        DrawArrow(painter, path, end, Unit(end - controlPoint), pens);
    }
}

// A cycle of three or more: arcs of the ring from each node to the next.
void DrawRing(QPainter& painter, const TCyclePlace& place, double radius, const TPens& pens)
{
    const int count = static_cast<int>(place.Nodes.size());
    // The angle, seen from the ring's centre, between a node's centre and
    // the point where the ring enters the node.
    const double inside = 2 * std::asin(std::min(1.0, radius / (2 * place.RingRadius)));
    for (int i = 0; i < count; ++i) {
        const double from = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / count + inside;
        const double to = -std::numbers::pi / 2 + 2 * std::numbers::pi * (i + 1) / count - inside;
        DrawArrow(painter, Arc(place.Centre, place.RingRadius, from, to),
                  place.Centre + Direction(to) * place.RingRadius, Direction(to + std::numbers::pi / 2),
                  pens);
    }
}

void DrawNodes(QPainter& painter, const TCyclePlace& place, const std::vector<QString>& labels, double radius,
               const QColor& colour, const QPalette& palette, const QFont& font)
{
    const QColor base = palette.color(QPalette::Base);
    // A tint of the cycle's colour: the label, in the palette's text colour,
    // keeps its contrast.
    const double tint = 0.22;
    const QColor fill = QColor::fromRgbF(base.redF() + (colour.redF() - base.redF()) * tint,
                                         base.greenF() + (colour.greenF() - base.greenF()) * tint,
                                         base.blueF() + (colour.blueF() - base.blueF()) * tint);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    for (std::size_t i = 0; i < place.Nodes.size() && i < labels.size(); ++i) {
        const QRectF disc(place.Nodes[i] - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        painter.setPen(QPen(colour, std::max(1.0, radius / 12)));
        painter.setBrush(fill);
        painter.drawEllipse(disc);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(disc, Qt::AlignCenter, metrics.elidedText(labels[i], Qt::ElideRight, 1.7 * radius));
    }
}

}  // namespace

QColor CycleColour(int index, const QColor& background)
{
    // Steps of the golden angle keep any two neighbours far apart in hue.
    const int hue = static_cast<int>(std::lround(std::fmod(index * 137.508, 360.0)));
    const bool dark = background.lightness() < 128;
    return QColor::fromHsl(hue, dark ? 170 : 190, dark ? 170 : 90);
}

void PaintCycles(QPainter& painter, const QSizeF& size, const TCycleLabels& cycles, const QPalette& palette,
                 const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette.color(QPalette::Base);
    painter.fillRect(QRectF(QPointF(0, 0), size), background);
    if (cycles.empty()) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.setFont(font);
        painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, "Nessun elemento");
        painter.restore();
        return;
    }

    std::vector<int> lengths;
    lengths.reserve(cycles.size());
    for (const std::vector<QString>& cycle : cycles)
        lengths.push_back(static_cast<int>(cycle.size()));
    const TCycleLayout layout = LayOutCycles(lengths, size);
    const double radius = layout.NodeRadius;
    QFont labelFont = font;
    labelFont.setPixelSize(LabelPixelSize(radius));

    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        const TCyclePlace& place = layout.Cycles[k];
        const QColor colour = CycleColour(static_cast<int>(k), background);
        QPen line(colour, std::max(1.0, radius / 10));
        line.setCapStyle(Qt::FlatCap);
        const TPens pens{line, std::clamp(radius * 0.5, 3.0, 12.0)};
        if (place.Nodes.size() == 1)
            DrawLoop(painter, place.Nodes[0], radius, pens);
        else if (place.Nodes.size() == 2)
            DrawPair(painter, place.Nodes[0], place.Nodes[1], radius, pens);
        else
            DrawRing(painter, place, radius, pens);
        DrawNodes(painter, place, cycles[k], radius, colour, palette, labelFont);
    }
    painter.restore();
}
