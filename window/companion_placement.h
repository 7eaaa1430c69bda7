#pragma once

#include <QRect>

class QWidget;

// Where a window of the given size, frame included, opens beside the
// rectangle `beside` (the main window's frame), inside `available` (the
// screen's area for windows): right of it, else left of it, below, above,
// the first of these where it covers nothing of `beside`, with its top
// (left) edge level with that of `beside` where the area allows; else the
// place in the area where it covers least of `beside`. A size larger than
// the area is cut to it. The result always lies inside `available`.
// With a `minimum` smaller than size, a window that fits on no side at its
// size goes, before covering anything, to the side with the most room,
// made smaller down to minimum to fit there.
QRect CompanionPlace(const QRect& beside, const QSize& size, const QRect& available,
                     const QSize& minimum = {});

// Moves a top-level window, before it is shown, to its CompanionPlace
// beside the shown window `beside`, on that window's screen, and makes it
// smaller where the screen is. Until the window has been shown once, its
// frame is taken to be as wide as that of `beside`. The window may be made
// as small as its layout allows to keep it off `beside`. A Wayland
// compositor places windows itself and ignores this.
void PlaceBeside(QWidget& window, const QWidget& beside);
