#pragma once

#include <QFont>

// The desktop's fixed-pitch font, for texts laid out in columns; where the
// platform names none that is installed (Qt's offscreen platform), an
// installed monospace family.
QFont MonospaceFont();
