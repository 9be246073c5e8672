#pragma once

#include <QIcon>
#include <QPixmap>

namespace drusk {

// The program's icon (16x16 and 32x32 images) and the toolbar's images,
// loaded once from the resource XPM data.
QIcon ProgramIcon();
QPixmap ToolbarPixmap(int index);

// Toolbar image `index` as shown on buttons of colour `face`: with its
// background clear, so the face shows through, where the images' black
// outlines stand out on that face; else on the light grey the images were
// drawn on, so that a dark or high-contrast scheme keeps their outlines.
QPixmap ToolbarPixmap(int index, const QColor& face);

}  // namespace drusk
