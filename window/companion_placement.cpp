#include "window/companion_placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

// Moves rect, no larger than area, the least that puts it inside area.
QRect MovedInside(QRect rect, const QRect& area)
{
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

qint64 CoveredArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

// The window manager's frame around a window: zero before it is first shown.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// At window's size, the place that covers least of beside.
QRect LeastCovering(const QRect& beside, const QRect& window, const QRect& available)
{
    const QRect candidates[] = {
        window.translated(beside.right() + 1, beside.top()),
        window.translated(beside.left() - window.width(), beside.top()),
        window.translated(beside.left(), beside.bottom() + 1),
        window.translated(beside.left(), beside.top() - window.height()),
        // The area's corners. Along each axis the length covered is least at
        // one end of the window's range, so the area covered, their product,
        // is least at a corner.
        window.translated(available.topLeft()),
        window.translated(available.topRight()),
        window.translated(available.bottomLeft()),
        window.translated(available.bottomRight()),
    };
    QRect best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QRect& candidate : candidates) {
        const QRect placed = MovedInside(candidate, available);
        const qint64 covered = CoveredArea(placed, beside);
        if (covered < leastCovered) {
            best = placed;
            leastCovered = covered;
        }
    }
    return best;
}

// The side of beside with the most room for a window between least and
// window's size, the window level with beside where the side allows; a
// null rectangle when no side has room for least.
QRect RoomiestSide(const QRect& beside, const QRect& window, const QSize& least, const QRect& available)
{
    const QRect sides[] = {
        QRect(QPoint(beside.right() + 1, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(beside.left() - 1, available.bottom())),
        QRect(QPoint(available.left(), beside.bottom() + 1), available.bottomRight()),
        QRect(available.topLeft(), QPoint(available.right(), beside.top() - 1)),
    };
    QRect best;
    qint64 largest = 0;
    for (const QRect& side : sides) {
        const QSize room = side.size().boundedTo(window.size());
        if (room.width() < least.width() || room.height() < least.height())
            continue;
        if (const qint64 area = qint64{room.width()} * room.height(); area > largest) {
            const QPoint level(std::max(side.left(), beside.left()), std::max(side.top(), beside.top()));
            best = MovedInside(QRect(level, room), side);
            largest = area;
        }
    }
    return best;
}

}  // namespace

QRect CompanionPlace(const QRect& beside, const QSize& size, const QRect& available, const QSize& minimum)
{
    const QRect window(QPoint(0, 0), size.boundedTo(available.size()));
    const QRect full = LeastCovering(beside, window, available);
    if (!minimum.isValid() || CoveredArea(full, beside) == 0)
        return full;
    const QRect smaller = RoomiestSide(beside, window, minimum.boundedTo(window.size()), available);
    return smaller.isNull() ? full : smaller;
}

void PlaceBeside(QWidget& window, const QWidget& beside)
{
    QMargins frame = FrameMargins(window);
    if (frame.isNull())
        frame = FrameMargins(beside);  // the same window manager frames both alike
    const QRect place = CompanionPlace(
        beside.frameGeometry(), window.size().grownBy(frame), beside.screen()->availableGeometry(),
        window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame));
    const QSize size = place.size().shrunkBy(frame);
    if (size != window.size())
        window.resize(size);
    // A window's position is that of its frame.
    window.move(place.topLeft());
}
