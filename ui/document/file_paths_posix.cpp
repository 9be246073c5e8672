#include "document/file_paths_platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "document/file_paths.h"

namespace drusk {

namespace {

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

}  // namespace

QByteArray PrepareFileName(const QByteArray& name) {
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
}

bool FolderExists(const QByteArray& fullPath) {
    const qsizetype slash = fullPath.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : fullPath.left(slash);
    struct stat info;
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileNamesIgnoreCase() {
    // A Mac's file systems are case-insensitive unless made otherwise.
#ifdef Q_OS_DARWIN
    return true;
#else
    return false;
#endif
}

bool IsQuotaError(int error) {
    return error == EDQUOT;
}

}  // namespace drusk
