/*
 * Turns a file name into one full path, tests whether that path opens for reading, and words the
 * failure when it does not. The steps feed each other: the prepared path goes to the test, its
 * nonzero error number picks a string id, and id and path make the message. Paths are compared as
 * plain text, so both must have been prepared first. No state is kept between calls.
 */
#include "file_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

#include "resource.h"
#include "string_table.h"

namespace {

// Enough for any sane chain of links, and it ends a loop of them.
constexpr int kMaxLinkHops = 32;

}  // namespace

QString PrepareFileName(const QString& name) {
    QString path = name;
#ifdef Q_OS_WIN
    if (path.startsWith(QLatin1Char('"'))) {
        path.remove(0, 1);
    }
    // With the leading quote gone, "C:\a.txt" /x has become C:\a.txt" /x, and cutting at the last
    // quote leaves C:\a.txt.
    const qsizetype quote = path.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) {
        path.truncate(quote);
    }
#endif
    path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Each pass follows one link, so a chain a -> b -> c ends at c; a loop ends with whichever
    // path the last hop reached.
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink() && !info.isShortcut()) {
            break;
        }
        const QString target = info.symLinkTarget();
        if (target.isEmpty()) {
            break;
        }
        path = QDir::cleanPath(target);
    }
    return path;
}

bool SamePath(const QString& a, const QString& b) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

QString DisplayName(const QString& fullPath) {
    return QFileInfo(fullPath).fileName();
}

int TryOpenForReading(const QString& fullPath) {
    // Checked first because a POSIX open() for reading succeeds on a folder.
    if (QFileInfo(fullPath).isDir()) {
        return EACCES;  // a folder cannot be read as a file
    }
    errno = 0;
#ifdef Q_OS_WIN
    std::FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(fullPath.utf16()), L"rb");
    if (file == nullptr) {
        // Zero means success to the caller, so a failure that left errno unset is reported as EIO.
        return errno != 0 ? errno : EIO;
    }
    std::fclose(file);
#else
    // Without O_NONBLOCK, a named pipe nobody writes to would hold the
    // program here for good; reading it is the drill's business at Start.
    const int descriptor =
        ::open(QFile::encodeName(fullPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno != 0 ? errno : EIO;
    }
    ::close(descriptor);
#endif
    return 0;
}

int FileErrorStringId(int error, bool folderExists) {
    switch (error) {
        case ENOENT:
            // ENOENT covers a missing file and a missing folder alike; only here does folderExists
            // matter.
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

QString FileErrorMessage(int stringId, const QString& fullPath) {
    const QString text = LoadString(stringId);
    // QString::arg() logs a warning when the text has no place marker, so such strings pass
    // unchanged.
    return text.contains(QLatin1String("%1")) ? text.arg(QDir::toNativeSeparators(fullPath)) : text;
}
