/*
 * Picks a font for text in columns.
 */
#include "window/monospace_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QFont MonospaceFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo tells of the font really found, QFont only of the one requested.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
        font.setStyleHint(QFont::TypeWriter);
    }
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
