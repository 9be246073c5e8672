/*
 * Decodes the resource XPM data into Qt images.
 */
#include "templates/res_images.h"

#include "resource_access.h"

namespace drusk {

QIcon ProgramIcon() {
    // Built on the first call, because a QPixmap needs the QGuiApplication to exist.
    static const QIcon icon = [] {
        QIcon result;
        result.addPixmap(QPixmap(IconXpm(16)));
        result.addPixmap(QPixmap(IconXpm(32)));
        return result;
    }();
    return icon;
}

QPixmap ToolbarPixmap(int index) {
    return QPixmap(ToolbarImageXpm(index));
}

}  // namespace drusk
