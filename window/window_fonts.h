#pragma once

#include <QFont>

// The window's fonts, each in its original family where installed and in
// the nearest installed substitute otherwise. Sizes are in pixels so that
// the layout holds whatever the screen's resolution.

QFont WindowFont();              // "MS Sans Serif", 16 px
QFont NarrowWindowFont();        // a narrower sans face, 16 px
QFont SerifFont(int pixelSize);  // "Times New Roman"
