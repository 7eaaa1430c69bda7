#pragma once

// The window's QColors as the drawing's plain colours and back, channel for
// channel: no rounding on either way.

#include <QColor>
#include <QRgba64>

#include "diagram/colour.h"

inline diagram::Colour PlainColour(const QColor& colour)
{
    const QRgba64 channels = colour.rgba64();
    return {channels.red(), channels.green(), channels.blue(), channels.alpha()};
}

inline QColor ToQColor(const diagram::Colour& colour)
{
    return QColor::fromRgba64(colour.Red, colour.Green, colour.Blue, colour.Alpha);
}
