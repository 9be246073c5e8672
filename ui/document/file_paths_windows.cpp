/*
 * Prepares and checks paths through Qt's file classes: UTF-8 bytes come in, the work is done on
 * text, and UTF-8 bytes go out.
 */
#include "document/file_paths_platform.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "document/file_paths.h"

namespace drusk {

QByteArray PrepareFileName(const QByteArray& name) {
    QString path = PathText(name);
    if (path.startsWith(QLatin1Char('"'))) {
        path.remove(0, 1);
    }
    // With the leading quote gone, "C:\a.txt" x has become C:\a.txt" x; its last quote is at index
    // 8, so C:\a.txt remains.
    const qsizetype quote = path.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) {
        path.truncate(quote);
    }
    QFileInfo info(path);
    if (info.isShortcut() && !info.symLinkTarget().isEmpty()) {
        info.setFile(info.symLinkTarget());
    }
    // canonicalFilePath is empty for a missing file, so existence is tested first.
    if (info.exists()) {
        return PathBytes(info.canonicalFilePath());
    }
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir()) {
        return PathBytes(folder.canonicalFilePath() + QLatin1Char('/') + info.fileName());
    }
    return PathBytes(info.absoluteFilePath());
}

bool FolderExists(const QByteArray& fullPath) {
    return QFileInfo(PathText(fullPath)).dir().exists();
}

bool FileNamesIgnoreCase() {
    return true;
}

bool IsQuotaError(int) {
    return false;  // the C library on Windows has no number for it
}

}  // namespace drusk
