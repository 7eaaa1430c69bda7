/*
 * Keeps the labels of the cycles and draws them afresh at each paint, storing no geometry; the
 * tooltip recomputes the layout to find the node under the pointer.
 */
#include "window/cycle_diagram.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "window/cycle_layout.h"

CycleDiagram::CycleDiagram(QWidget* parent) : QWidget(parent)
{
    // The painting covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CycleDiagram::SetCycles(CycleLabels cycles)
{
    // Setting the same cycles again costs no repaint.
    if (cycles == cycles_)
        return;
    cycles_ = std::move(cycles);
    update();
}

CyclePictureSource CycleDiagram::PictureSource() const
{
    return {cycles_, size(), devicePixelRatioF(), palette(), font()};
}

QString CycleDiagram::ElementAt(const QPointF& point) const
{
    // The size, labels and font must be those paintEvent uses, or the tooltip would answer for
    // nodes drawn elsewhere.
    const diagram::NodeIndex node =
        diagram::NodeAt(LabelledLayout(QSizeF(size()), cycles_, font()), FromQt(point));
    // A negative Cycle means no node was hit; it must be ruled out before the casts below, which
    // would turn it into a huge index.
    if (node.Cycle < 0)
        return {};
    return cycles_[static_cast<std::size_t>(node.Cycle)][static_cast<std::size_t>(node.Node)];
}

QSize CycleDiagram::sizeHint() const
{
    return {480, 480};
}

QSize CycleDiagram::minimumSizeHint() const
{
    return {160, 160};
}

void CycleDiagram::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintCycles(painter, size(), cycles_, palette(), font());
}

bool CycleDiagram::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString element = ElementAt(help->pos());
        if (!element.isEmpty()) {
            QToolTip::showText(help->globalPos(), element, this);
            return true;
        }
        // Elsewhere the widget's own tooltip, which says what the drawing
        // shows.
    }
    return QWidget::event(event);
}
