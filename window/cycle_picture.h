#pragma once

// The drawing of the cycles as a picture to keep: an image for the
// clipboard, a PNG or SVG file.

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "window/cycle_painting.h"

// What a picture shows and how: the cycles, the size in logical pixels,
// the pixel ratio of the screen it was seen on, and the colours and font.
struct CyclePictureSource {
    CycleLabels Cycles;
    QSize Size;
    qreal PixelRatio = 1;
    QPalette Palette;
    QFont Font;
};

// The drawing as an image of Size times PixelRatio pixels.
QImage CyclePicture(const CyclePictureSource& source);

// The part of the drawing a saved file keeps, in logical pixels: the
// cycles and diagram::PictureMargin around them, within Size; all of it
// when there are no cycles.
QRect SavedPart(const CyclePictureSource& source);

// Whether the program was built with Qt SVG and can save SVG files.
bool CanSaveSvg();

// Writes SavedPart of the drawing to path: SVG when the name ends in ".svg"
// and CanSaveSvg(), PNG at PixelRatio when it ends in ".png" (either in any
// case). The file
// appears only once wholly written, so a failure leaves whatever was
// there. Gives the message for the user when the name or the writing
// fails, nothing when the file is saved.
std::optional<QString> SaveCyclePicture(const QString& path, const CyclePictureSource& source);
