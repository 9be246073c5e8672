#include "document/file_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

#include "raw_file.h"
#include "resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

#ifndef Q_OS_WIN
// The canonical path of `path`, or an empty array when it cannot be resolved.
QByteArray RealPath(const QByteArray& path) {
    char* resolved = ::realpath(path.constData(), nullptr);
    if (resolved == nullptr) {
        return {};
    }
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

QByteArray CurrentFolder() {
    // getcwd with no buffer allocates one of the size needed (glibc, BSD, macOS).
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) {
        return QFile::encodeName(QDir::currentPath());
    }
    QByteArray result(folder);
    std::free(folder);
    return result;
}
#endif

}  // namespace

QByteArray PrepareFileName(const QByteArray& name) {
#ifdef Q_OS_WIN
    QString path = QFile::decodeName(name);
    if (path.startsWith(QLatin1Char('"'))) {
        path.remove(0, 1);
    }
    const qsizetype quote = path.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) {
        path.truncate(quote);
    }
    QFileInfo info(path);
    if (info.isShortcut() && !info.symLinkTarget().isEmpty()) {
        info.setFile(info.symLinkTarget());
    }
    if (info.exists()) {
        return QFile::encodeName(info.canonicalFilePath());
    }
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir()) {
        return QFile::encodeName(folder.canonicalFilePath() + QLatin1Char('/') + info.fileName());
    }
    return QFile::encodeName(info.absoluteFilePath());
#else
    if (name.isEmpty() || name.contains('\0')) {
        return name;
    }
    const QByteArray absolute = name.startsWith('/') ? name : CurrentFolder() + '/' + name;
    QByteArray resolved = RealPath(absolute);
    if (!resolved.isEmpty()) {
        return resolved;
    }
    // Nothing to resolve at the name itself. Its folder is resolved alone and
    // the last part kept as given: "/dev/stdin" stays itself rather than the
    // "/proc/self/fd/pipe:[...]" its link names, and "words.txt/" keeps the
    // slash that makes the system refuse it.
    const qsizetype slash = absolute.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArray("/") : absolute.left(slash);
    resolved = RealPath(folder);
    if (resolved.isEmpty()) {
        return absolute;
    }
    if (!resolved.endsWith('/')) {
        resolved += '/';
    }
    return resolved + absolute.mid(slash + 1);
#endif
}

bool SamePath(const QByteArray& a, const QByteArray& b) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return QFile::decodeName(a).compare(QFile::decodeName(b), Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

QString DisplayName(const QByteArray& fullPath) {
    return QFileInfo(QFile::decodeName(fullPath)).fileName();
}

int TryOpenForReading(const QByteArray& fullPath) {
    const PathProbe probe = ProbePath(fullPath.toStdString());
    if (probe.kind == PathKind::kFolder) {
        return EACCES;  // a folder cannot be read as a file
    }
    return probe.openError;
}

bool FolderExists(const QByteArray& fullPath) {
#ifdef Q_OS_WIN
    return QFileInfo(QFile::decodeName(fullPath)).dir().exists();
#else
    const qsizetype slash = fullPath.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : fullPath.left(slash);
    struct stat info;
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

int FileErrorStringId(int error, bool folderExists) {
    switch (error) {
        case ENOENT:
            return folderExists ? AFX_IDP_FILE_NOT_FOUND : AFX_IDP_FILE_BAD_PATH;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
#ifdef ELOOP
        case ELOOP:
#endif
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
#ifdef EDQUOT
        case EDQUOT:
#endif
            return AFX_IDP_FILE_DISKFULL;
        case ENOMEM:
            return AFX_IDP_FAILED_TO_OPEN_DOC;
        default:
            return AFX_IDP_FILE_GENERIC;
    }
}

QString FileErrorMessage(int stringId, const QByteArray& fullPath) {
    const QString text = TableString(stringId);
    return text.contains(QLatin1String("%1"))
               ? text.arg(QDir::toNativeSeparators(QFile::decodeName(fullPath)))
               : text;
}

}  // namespace drusk
