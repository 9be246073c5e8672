/*
 * Converts paths between bytes and text, compares them, and turns a failed open into a message.
 * The error number from TryOpenForReading goes to FileErrorStringId, and the string id it picks
 * goes to FileErrorMessage for the final text. Letter case and quota errors differ by system, so
 * both are asked of the platform functions.
 */
#include "document/file_paths.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "document/file_paths_platform.h"
#include "engine/raw_file.h"
#include "res/resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

// PrepareFileName and FolderExists are each system's own, whole: they are in
// file_paths_posix.cpp and file_paths_windows.cpp.

QString PathText(const QByteArray& path) {
    return QString::fromUtf8(path);
}

QByteArray PathBytes(const QString& text) {
    return text.toUtf8();
}

bool SamePath(const QByteArray& a, const QByteArray& b) {
    // Ignoring case needs characters, so that branch decodes the bytes; the exact branch compares
    // them raw, which keeps names that are not valid UTF-8 distinct.
    return FileNamesIgnoreCase() ? PathText(a).compare(PathText(b), Qt::CaseInsensitive) == 0
                                 : a == b;
}

QString DisplayName(const QByteArray& fullPath) {
    return QFileInfo(PathText(fullPath)).fileName();
}

int TryOpenForReading(const QByteArray& fullPath) {
    const PathProbe probe = ProbePath(fullPath.toStdString());
    // The kind is tested before openError, so a folder is refused whatever its own open gave.
    if (probe.kind == PathKind::kFolder) {
        return EACCES;  // a folder cannot be read as a file
    }
    return probe.openError;
}

int FileErrorStringId(int error, bool folderExists) {
    if (IsQuotaError(error)) {
        return AFX_IDP_FILE_DISKFULL;  // to its owner a used-up quota is a full disk
    }
    switch (error) {
        case ENOENT:
            // ENOENT alone does not say which part is missing: for /a/b.txt, an existing /a gives
            // "not found", a missing /a "bad path".
            return folderExists ? AFX_IDP_FILE_NOT_FOUND : AFX_IDP_FILE_BAD_PATH;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
        case ELOOP:
            return AFX_IDP_FILE_BAD_PATH;
        case EMFILE:
        case ENFILE:
            return AFX_IDP_FILE_TOO_MANY_OPEN;
        case EACCES:
        case EPERM:
        case EISDIR:
            return AFX_IDP_FILE_ACCESS_DENIED;
        case EBADF:
            return AFX_IDP_FILE_INVALID_FILE;
        case EIO:
        case ENXIO:
            return AFX_IDP_FILE_HARD_IO;
        case ENOSPC:
            return AFX_IDP_FILE_DISKFULL;
        case ENOMEM:
            return AFX_IDP_FAILED_TO_OPEN_DOC;
        default:
            return AFX_IDP_FILE_GENERIC;
    }
}

QString FileErrorMessage(int stringId, const QByteArray& fullPath) {
    const QString text = TableString(stringId);
    // QString::arg warns when the string has no place marker, so a message without one is returned
    // as it is.
    return text.contains(QLatin1String("%1"))
               ? text.arg(QDir::toNativeSeparators(PathText(fullPath)))
               : text;
}

}  // namespace drusk
