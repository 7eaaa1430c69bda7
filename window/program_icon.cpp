#include "window/program_icon.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    // The resource name has no extension; naming the format spares probing
    // every image plugin for it.
    return QIcon(QPixmap(":/MAINICON", "BMP"));
}
