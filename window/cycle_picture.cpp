/*
 * Renders the cycle drawing to an image or a file, each time by running PaintCycles afresh over
 * the full source size. A trimmed output comes from shifting the painter so that the wanted part
 * starts at the origin, the rest falling outside. CyclePicture takes the whole area, saving takes
 * SavedPart, and files go through a QSaveFile that replaces the target on commit.
 */
#include "window/cycle_picture.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

#include "window/cycle_layout.h"

#ifdef CICLOMASTRO_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace {

QString CannotWrite(const QString& path)
{
    return QString("Impossibile salvare l'immagine nel file \"%1\": la cartella non esiste, non vi si può "
                   "scrivere, oppure il disco è pieno.")
        .arg(QDir::toNativeSeparators(path));
}

// part of the drawing, as an image at the source's pixel ratio.
QImage Picture(const CyclePictureSource& source, const QRect& part)
{
    // Rounded up so that a fractional ratio cuts nothing off: 101 logical pixels at 1.5 need
    // 151.5, so 152.
    const QSize pixels(static_cast<int>(std::ceil(part.width() * source.PixelRatio)),
                       static_cast<int>(std::ceil(part.height() * source.PixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting stays in logical pixels.
    image.setDevicePixelRatio(source.PixelRatio);
    QPainter painter(&image);
    // PaintCycles still gets the full size, which keeps the layout equal to the one SavedPart
    // measured.
    painter.translate(-part.topLeft());
    PaintCycles(painter, source.Size, source.Cycles, source.Palette, source.Font);
    return image;
}

bool WritePng(QSaveFile& file, const CyclePictureSource& source)
{
    QImageWriter writer(&file, "png");
    return writer.write(Picture(source, SavedPart(source)));
}

#ifdef CICLOMASTRO_HAVE_SVG
bool WriteSvg(QSaveFile& file, const CyclePictureSource& source)
{
    const QRect part = SavedPart(source);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(part.size());
    // The same size as above, so one unit in the SVG is one logical pixel.
    generator.setViewBox(QRect(QPoint(0, 0), part.size()));
    generator.setTitle("Diagramma dei cicli");
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    painter.translate(-part.topLeft());
    PaintCycles(painter, source.Size, source.Cycles, source.Palette, source.Font);
    return painter.end();
}
#endif

}  // namespace

QImage CyclePicture(const CyclePictureSource& source)
{
    return Picture(source, QRect(QPoint(0, 0), source.Size));
}

QRect SavedPart(const CyclePictureSource& source)
{
    const QSizeF size(source.Size);
    const diagram::Rect part = diagram::PictureBounds(LabelledLayout(size, source.Cycles, source.Font),
                                                      FromQt(size), diagram::PictureMargin);
    // Grows outwards to whole pixels: 10.4 to 50.2 becomes 10 to 51.
    return QRectF(ToQt(part.Origin), QSizeF(part.Size.Width, part.Size.Height)).toAlignedRect();
}

bool CanSaveSvg()
{
#ifdef CICLOMASTRO_HAVE_SVG
    return true;
#else
    return false;
#endif
}

std::optional<QString> SaveCyclePicture(const QString& path, const CyclePictureSource& source)
{
    // Without SVG support a .svg name counts as unknown and is refused below, before the disk is
    // touched.
    const bool svg = CanSaveSvg() && path.endsWith(".svg", Qt::CaseInsensitive);
    if (!svg && !path.endsWith(".png", Qt::CaseInsensitive)) {
        return CanSaveSvg() ? QString("Il nome del file deve finire in .png o in .svg.")
                            : QString("Il nome del file deve finire in .png.");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(path);
#ifdef CICLOMASTRO_HAVE_SVG
    const bool written = svg ? WriteSvg(file, source) : WritePng(file, source);
#else
    const bool written = WritePng(file, source);
#endif
    if (!written) {
        file.cancelWriting();
        return CannotWrite(path);
    }
    // Also fails when an earlier write to the file did.
    if (!file.commit())
        return CannotWrite(path);
    return std::nullopt;
}
