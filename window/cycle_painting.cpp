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

#include "diagram/cycle_arrows.h"
#include "window/cycle_colours.h"
#include "window/cycle_layout.h"

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

QFont LabelFont(const QFont& font, int pixelSize)
{
    QFont labelFont = font;
    labelFont.setPixelSize(std::max(1, pixelSize));
    // Labels are short; most need no shaping, which would cost more than
    // the rest of the label's drawing.
    labelFont.setStyleStrategy(QFont::PreferNoShaping);
    return labelFont;
}

// An arrow filled as a band between two arcs and its head, rather than
// stroked: the raster engine strokes a thick curve at several times the
// cost.
void FillArrow(QPainter& painter, const diagram::ArrowOutline& arrow, const QColor& colour)
{
    const QPointF centre = ToQt(arrow.Centre);
    const auto circle = [&centre](double r) { return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)); };
    QPainterPath band;
    // QPainterPath counts angles counter-clockwise, in degrees.
    band.arcMoveTo(circle(arrow.Outer), -arrow.From * Degrees);
    band.arcTo(circle(arrow.Outer), -arrow.From * Degrees, -(arrow.End - arrow.From) * Degrees);
    band.arcTo(circle(arrow.Inner), -arrow.End * Degrees, (arrow.End - arrow.From) * Degrees);
    band.closeSubpath();
    band.addPolygon(QPolygonF{ToQt(arrow.Tip), ToQt(arrow.HeadLeft), ToQt(arrow.HeadRight)});
    band.setFillRule(Qt::WindingFill);
    painter.fillPath(band, colour);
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

void DrawNodes(QPainter& painter, const diagram::CyclePlace& place, const std::vector<QString>& labels,
               const diagram::CycleLayout& layout, const QtCycleColours& colours, const QFont& font)
{
    const double radius = layout.NodeRadius;
    const double border = diagram::NodeBorder(radius);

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

    // The metrics the layout measured the labels with, whatever the device:
    // a label the layout made room for is drawn whole.
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (std::size_t i = 0; i < place.Nodes.size() && i < labels.size(); ++i) {
        const QPointF node = ToQt(place.Nodes[i]);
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
        painter.drawText(disc, Qt::AlignCenter,
                         metrics.elidedText(labels[i], Qt::ElideRight, layout.LabelRoom));
    }
}

}  // namespace

diagram::CycleLayout LabelledLayout(const QSizeF& size, const CycleLabels& cycles, const QFont& font)
{
    std::vector<int> lengths;
    lengths.reserve(cycles.size());
    for (const std::vector<QString>& cycle : cycles)
        lengths.push_back(static_cast<int>(cycle.size()));
    const auto widest = [&cycles, &font](int pixelSize) {
        const QFontMetricsF metrics(LabelFont(font, pixelSize));
        double width = 0;
        for (const std::vector<QString>& cycle : cycles)
            for (const QString& label : cycle)
                width = std::max(width, metrics.horizontalAdvance(label));
        return width;
    };
    return diagram::LayOutCycles(lengths, FromQt(size), widest);
}

void PaintCycles(QPainter& painter, const QSizeF& size, const CycleLabels& cycles, const QPalette& palette,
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

    const diagram::CycleLayout layout = LabelledLayout(size, cycles, font);
    const double radius = layout.NodeRadius;
    const QFont labelFont = LabelFont(font, layout.LabelPixelSize);

    for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
        const diagram::CyclePlace& place = layout.Cycles[k];
        const QtCycleColours colours = ColoursOfCycle(static_cast<int>(k), palette);
        const diagram::ArrowStyle style = diagram::StyleForNodes(radius);
        for (const diagram::ArcArrow& arrow : diagram::CycleArrows(place, radius))
            FillArrow(painter, diagram::OutlineOf(arrow, style), colours.Ring);
        DrawNodes(painter, place, cycles[k], layout, colours, labelFont);
    }
    painter.restore();
}
