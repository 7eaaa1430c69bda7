#include "window/cycle_painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "window/cycle_colours.h"
#include "window/cycle_layout.h"

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

QPointF Direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

struct TArrowStyle {
    QColor Colour;
    double Width;       // of the line
    double HeadLength;  // from the head's base to its tip
};

// An arrow along the circle around centre, from angle `from` to angle `to`
// (radians, clockwise on screen, to > from), its head's tip at `to`. The
// line is filled as a band between two arcs rather than stroked: the
// raster engine strokes a thick curve at several times the cost.
void DrawArcArrow(QPainter& painter, const QPointF& centre, double radius, double from, double to,
                  const TArrowStyle& style)
{
    const QPointF tip = centre + Direction(to) * radius;
    const QPointF direction = Direction(to + std::numbers::pi / 2);
    // The band stops under the head, whose tip is narrower than the line.
    const double end = std::max(from, to - 0.7 * style.HeadLength / radius);
    const double outer = radius + style.Width / 2, inner = std::max(0.0, radius - style.Width / 2);
    const auto circle = [&centre](double r) { return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)); };
    QPainterPath band;
    // QPainterPath counts angles counter-clockwise, in degrees.
    band.arcMoveTo(circle(outer), -from * Degrees);
    band.arcTo(circle(outer), -from * Degrees, -(end - from) * Degrees);
    band.arcTo(circle(inner), -end * Degrees, (end - from) * Degrees);
    band.closeSubpath();
    const QPointF back = -direction * style.HeadLength;
    const QPointF side = QPointF(-direction.y(), direction.x()) * (style.HeadLength * 0.45);
    band.addPolygon(QPolygonF{tip, tip + back + side, tip + back - side});
    band.setFillRule(Qt::WindingFill);
    painter.fillPath(band, style.Colour);
}

// A 1-cycle: a loop over the node, leaving it on the left and coming back
// on the right.
void DrawLoop(QPainter& painter, const QPointF& node, double radius, const TArrowStyle& style)
{
    using namespace CycleShape;
    const double rise = LoopRise * radius, loop = LoopRadius * radius;
    const QPointF centre = node - QPointF(0, rise);
    // Where the loop crosses the node's circle, seen from the node: a above
    // its centre, h to either side.
    const double a = (rise * rise + radius * radius - loop * loop) / (2 * rise);
    const double h = std::sqrt(std::max(0.0, radius * radius - a * a));
    const double left = std::atan2(rise - a, -h), right = std::atan2(rise - a, h) + 2 * std::numbers::pi;
    DrawArcArrow(painter, centre, loop, left, right, style);
}

// A 2-cycle: one arrow over the line between the nodes, one under it, each
// an arc of a circle.
void DrawPair(QPainter& painter, const QPointF& first, const QPointF& second, double radius,
              const TArrowStyle& style)
{
    const double leave = 50 / Degrees;
    for (const bool above : {true, false}) {
        // Above from first to second, leaving first up to the right; below
        // from second to first, leaving second down to the left.
        const QPointF from = above ? first : second, to = above ? second : first;
        const QPointF start = from + Direction(above ? -leave : std::numbers::pi - leave) * radius;
        const QPointF end = to + Direction(above ? std::numbers::pi + leave : leave) * radius;
        // The arc's middle lies CycleShape::PairBulge radii off the line
        // between the nodes: its height over the chord from start to end
        // gives the circle.
        const double chord = QLineF(start, end).length();
        const double height = CycleShape::PairBulge * radius - std::abs(start.y() - first.y());
        const double circle = (chord * chord / 4 + height * height) / (2 * height);
        const QPointF middle = (start + end) / 2;
        const QPointF centre = middle + QPointF(0, above ? circle - height : height - circle);
        const double fromAngle = std::atan2(start.y() - centre.y(), start.x() - centre.x());
        double toAngle = std::atan2(end.y() - centre.y(), end.x() - centre.x());
        if (toAngle < fromAngle)
            toAngle += 2 * std::numbers::pi;
        DrawArcArrow(painter, centre, circle, fromAngle, toAngle, style);
    }
}

// A cycle of three or more: arcs of the ring from each node to the next.
void DrawRing(QPainter& painter, const TCyclePlace& place, double radius, const TArrowStyle& style)
{
    const int count = static_cast<int>(place.Nodes.size());
    // The angle, seen from the ring's centre, between a node's centre and
    // the point where the ring enters the node.
    const double inside = 2 * std::asin(std::min(1.0, radius / (2 * place.RingRadius)));
    for (int i = 0; i < count; ++i) {
        const double from = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / count + inside;
        const double to = -std::numbers::pi / 2 + 2 * std::numbers::pi * (i + 1) / count - inside;
        DrawArcArrow(painter, place.Centre, place.RingRadius, from, to, style);
    }
}

// A node's disc: a ring in the cycle's colour around a tint of it. Two
// fills cost a fraction of a stroke.
void DrawDisc(QPainter& painter, const QPointF& centre, double radius, double border, const QColor& colour,
              const QColor& fill)
{
    const QRectF disc(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc.adjusted(-border / 2, -border / 2, border / 2, border / 2));
    painter.setBrush(fill);
    painter.drawEllipse(disc.adjusted(border / 2, border / 2, -border / 2, -border / 2));
}

void DrawNodes(QPainter& painter, const TCyclePlace& place, const std::vector<QString>& labels, double radius,
               const TCycleColours& colours, const QFont& font)
{
    const double border = std::max(1.0, radius / 12);

    // On screen and in images every disc of a cycle is the same picture:
    // drawn once and copied, it costs a fraction of drawing each (an
    // antialiased disc is the dearest thing in the drawing). Vector output
    // such as SVG keeps real circles.
    QImage sprite;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const double half = radius + border;
    if (painter.paintEngine()->type() == QPaintEngine::Raster && place.Nodes.size() > 1) {
        const int side = static_cast<int>(std::ceil(2 * half * ratio)) + 2;
        sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter spritePainter(&sprite);
        spritePainter.setRenderHint(QPainter::Antialiasing);
        const double centre = side / ratio / 2;
        DrawDisc(spritePainter, QPointF(centre, centre), radius, border, colours.Ring, colours.Fill);
    }

    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    for (std::size_t i = 0; i < place.Nodes.size() && i < labels.size(); ++i) {
        const QPointF& node = place.Nodes[i];
        if (sprite.isNull()) {
            DrawDisc(painter, node, radius, border, colours.Ring, colours.Fill);
        } else {
            // Whole device pixels: the copy stays sharp.
            const double offset = sprite.width() / ratio / 2;
            painter.drawImage(QPointF(std::round((node.x() - offset) * ratio) / ratio,
                                      std::round((node.y() - offset) * ratio) / ratio),
                              sprite);
        }
        const QRectF disc(node - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        painter.setPen(colours.Label);
        painter.drawText(disc, Qt::AlignCenter, metrics.elidedText(labels[i], Qt::ElideRight, 1.7 * radius));
    }
}

}  // namespace

void PaintCycles(QPainter& painter, const QSizeF& size, const TCycleLabels& cycles, const QPalette& palette,
                 const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette.color(QPalette::Base);
    painter.fillRect(QRectF(QPointF(0, 0), size), background);
    if (cycles.empty()) {
        painter.setPen(NoteColour(palette));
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
    // Labels are short; most need no shaping, which would cost more than
    // the rest of the label's drawing.
    labelFont.setStyleStrategy(QFont::PreferNoShaping);

    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        const TCyclePlace& place = layout.Cycles[k];
        const TCycleColours colours = CycleColours(static_cast<int>(k), palette);
        const TArrowStyle style{colours.Ring, std::max(1.0, radius / 10),
                                std::clamp(radius * 0.5, 3.0, 12.0)};
        if (place.Nodes.size() == 1)
            DrawLoop(painter, place.Nodes[0], radius, style);
        else if (place.Nodes.size() == 2)
            DrawPair(painter, place.Nodes[0], place.Nodes[1], radius, style);
        else
            DrawRing(painter, place, radius, style);
        DrawNodes(painter, place, cycles[k], radius, colours, labelFont);
    }
    painter.restore();
}
