#pragma once

#include <QIcon>

// The program's icon, "MAINICON": a 32 x 32 picture in 16 colours.
QIcon ProgramIcon();
