/*
 * Ignores the template's text and gives the running program's folder with backslashes.
 */
#include <QCoreApplication>
#include <QDir>

#include "form/about_dlg_platform.h"

namespace drusk {

QString ReadmeFolder(const QString&) {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

}  // namespace drusk
