#pragma once

#include <QIcon>
#include <QPixmap>

namespace drusk {

// The program's icon (16x16 and 32x32 images) and the toolbar's images,
// loaded once from the resource XPM data.
QIcon ProgramIcon();
QPixmap ToolbarPixmap(int index);

}  // namespace drusk
