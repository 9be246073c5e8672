/*
 * Returns the template's text unchanged, so the label keeps its wording.
 */
#include "form/about_dlg_platform.h"

namespace drusk {

QString ReadmeFolder(const QString& templateText) {
    return templateText;
}

}  // namespace drusk
