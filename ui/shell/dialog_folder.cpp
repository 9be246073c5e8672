#include "shell/dialog_folder.h"

#include <QDir>
#include <QFileInfo>

namespace drusk {

namespace {

// `folder`, or the nearest folder above it that exists; empty when none does
// (a drive or share that is gone as a whole).
QString ExistingFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString above = QFileInfo(path).absolutePath();
        if (above == path) {
            return {};  // the root itself is gone
        }
        path = above;
    }
    return path;
}

QString FolderOf(const QString& file) {
    return QFileInfo(file).absolutePath();
}

}  // namespace

QString DialogFolder::Start(const QString& openFile) {
    // Only a file opened since the last look moves the dialog: the open file
    // seen again after a choice the program refused leaves it at the choice.
    if (!openFile.isEmpty() && openFile != m_openFile) {
        m_folder = FolderOf(openFile);
    }
    m_openFile = openFile;
    return ExistingFolder(m_folder);
}

void DialogFolder::Chosen(const QString& file) {
    if (!file.isEmpty()) {
        m_folder = FolderOf(file);
    }
}

}  // namespace drusk
