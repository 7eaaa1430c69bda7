#include "window/window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Looks the families up in the list of installed ones, read once: asking
// QFontDatabase::hasFamily about a family that is not installed makes it
// resolve aliases through fontconfig, which costs more than the rest of the
// start-up together.
QString FirstInstalled(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return families.last();
}

QFont FontOf(const QStringList& families, int pixelSize)
{
    QFont font(FirstInstalled(families));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Latin text needs no shaping; skipping it makes each keystroke, which
    // relays out the input and up to 30 steps lines, several times cheaper.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

QFont WindowFont()
{
    return FontOf({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 16);
}

QFont NarrowWindowFont()
{
    QFont font = FontOf({"Liberation Sans Narrow", "DejaVu Sans"}, 16);
    if (!font.family().contains("Narrow"))
        font.setStretch(QFont::Condensed);  // no narrow face: condense the regular one
    return font;
}

QFont SerifFont(int pixelSize)
{
    return FontOf({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, pixelSize);
}
