// The settings as an INI file under the user's configuration folder. The file
// is the user's and may hold other programs' groups, so it is never emptied,
// torn or rewritten beyond our own key: the group is appended whole or not
// at all, a changed value goes through a complete new file renamed over the
// old one, and both happen under a lock that a second instance started at
// the same moment waits for, briefly, or gives up on.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "res/resource_ids.h"
#include "shell/profile_store.h"
#include "shell/profile_text.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// How long a start or an exit waits for another instance's lock; then it
// leaves the file alone rather than keep the user waiting.
constexpr int kLockWaitMs = 1000;

// The folder the profile's folder goes in: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config with a home that is a writable folder. Empty
// when there is neither: a missing home must not make the profile land in
// "/.config" (where root could write it).
QByteArray ConfigFolder() {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (xdg.startsWith('/')) {
        return xdg;
    }
    const QByteArray home = qgetenv("HOME");
    struct stat info;
    if (!home.startsWith('/') || ::stat(home.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        ::access(home.constData(), W_OK) != 0) {
        return {};
    }
    return home + "/.config";
}

QString ProfileFile() {
    const QByteArray folder = ConfigFolder();
    if (folder.isEmpty()) {
        return {};
    }
    return QFile::decodeName(folder) + QLatin1Char('/') + QLatin1String(kProfileCompany) +
           QLatin1Char('/') + SourceString(AFX_IDS_APP_TITLE) + QStringLiteral(".conf");
}

// Looks at what is at `file` without opening it: a regular file, or a link
// to one, or nothing at all may be used; opening a named pipe would wait for
// a writer for good.
bool SafeToUse(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        return errno == ENOENT;
    }
    if (S_ISLNK(info.st_mode) && ::stat(path.constData(), &info) != 0) {
        return false;  // a dangling link: writing would create its target
    }
    return S_ISREG(info.st_mode);
}

// Opens `path` without ever waiting, and only when it is a regular file;
// -1 with errno set otherwise.
int OpenRegular(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Every byte, or false: a short write is retried until the system refuses.
bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

// The profile's text: empty when there is no file; nullopt when it cannot
// be read whole (acting on part of it could cut the rest off).
std::optional<QByteArray> ReadProfile(const QString& file) {
    const int fd = OpenRegular(QFile::encodeName(file), O_RDONLY);
    if (fd < 0) {
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
    QByteArray content;
    char block[65536];
    ssize_t count;
    while ((count = ::read(fd, block, sizeof block)) != 0) {
        if (count > 0) {
            content.append(block, count);
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return content;
}

// Held from reading the file to the end of writing it, beside it as
// "<file>.lock", so that instances started or ended together neither append
// the group twice nor write over each other.
class ProfileLock {
public:
    explicit ProfileLock(const QString& file)
        : m_path(file + QStringLiteral(".lock")), m_lock(m_path) {}
    bool Take() {
        RemoveAbandoned();
        return m_lock.tryLock(kLockWaitMs);
    }

private:
    // A lock is written whole a moment after it is created. One still empty,
    // or one that cannot be read, a second later was left by an instance
    // ended in between: it names no process that could be asked whether it
    // still runs, and would otherwise hold every start off for half a minute.
    void RemoveAbandoned() const {
        const QByteArray path = QFile::encodeName(m_path);
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            std::time(nullptr) - info.st_mtime < 1) {
            return;
        }
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat opened;
        const bool unreadable = fd < 0 && errno == EACCES;
        const bool empty = fd >= 0 && ::fstat(fd, &opened) == 0 && opened.st_size == 0 &&
                           opened.st_ino == info.st_ino && opened.st_dev == info.st_dev;
        if (fd >= 0) {
            ::close(fd);
        }
        if (unreadable || empty) {
            ::unlink(path.constData());
        }
    }

    QString m_path;
    QLockFile m_lock;
};

// Removes what an earlier write-back left when it was ended between making
// its new file and renaming it: "<name>.XXXXXX" beside `target`, a regular
// file of this user's. Runs under the lock, so that no running write-back's
// new file can be among them.
void RemoveLeftovers(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray("/");
    const QByteArray prefix = target.mid(slash + 1) + '.';
    DIR* entries = ::opendir(folder.constData());
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        const QByteArray suffix = name.mid(prefix.size());
        if (!name.startsWith(prefix) || suffix.size() != 6 ||
            std::any_of(suffix.begin(), suffix.end(),
                        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); })) {
            continue;
        }
        struct stat info;
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

// Why the user's file at `target` must not be replaced by a new one, which
// would drop what protects it or ties it to another name; empty when nothing
// does. Extended attributes of the security namespace are the system's own
// labels, which the new file gets as well.
QString Protection(const QByteArray& target) {
    struct stat info;
    if (::stat(target.constData(), &info) != 0) {
        return {};  // no file yet: a new one is made
    }
    if (info.st_uid != ::geteuid()) {
        return QCoreApplication::translate("Profile", "it belongs to another user");
    }
    // The mode as well: root may write whatever the mode says.
    if ((info.st_mode & S_IWUSR) == 0 || ::access(target.constData(), W_OK) != 0) {
        return QCoreApplication::translate("Profile", "it is read-only");
    }
    if (info.st_nlink > 1) {
        return QCoreApplication::translate("Profile", "it has other hard links");
    }
    const ssize_t size = ::listxattr(target.constData(), nullptr, 0);
    if (size > 0) {
        QByteArray names(size, '\0');
        const ssize_t got = ::listxattr(target.constData(), names.data(), names.size());
        for (const QByteArray& name : names.left(got > 0 ? got : 0).split('\0')) {
            if (!name.isEmpty() && !name.startsWith("security.")) {
                return QCoreApplication::translate("Profile", "it has extended attributes");
            }
        }
    }
    return {};
}

// Appends `bytes` whole or not at all: after a short write, or data that
// does not reach the disk, the file is cut back to its old length, and a
// file this call created is removed again.
void AppendWhole(const QString& file, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(file);
    bool created = false;
    int fd = OpenRegular(path, O_WRONLY | O_APPEND);
    if (fd < 0 && errno == ENOENT) {
        fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL);
        created = fd >= 0;
    }
    struct stat before;
    if (fd < 0 || ::fstat(fd, &before) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        if (created) {
            ::unlink(path.constData());
        } else if (::ftruncate(fd, before.st_size) != 0) {
            // Nothing more can be done: the system refuses even to cut back.
        }
    }
    ::close(fd);
}

// The permissions a new file gets from this process.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a write-back replaces: the settings file, or what a link to it
// points at, so that the link keeps pointing at the settings.
QByteArray ReplacedFile(const QString& file) {
    QByteArray target = QFile::encodeName(file);
    if (char* resolved = ::realpath(target.constData(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    return target;
}

// Writes `bytes` as the file `target` through a new file in the same folder,
// renamed over it only once every byte is written and on the disk; on any
// failure the old file stays as it was and the new one is removed.
void ReplaceWhole(const QByteArray& target, const QByteArray& bytes) {
    struct stat old;
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (::fchmod(fd, mode) != 0) {
        // A file system without permissions keeps its own; the content counts.
    }
    bool complete = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    complete = ::close(fd) == 0 && complete;
    if (!complete || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return;
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

QString Reason(const QString& file, int error) {
    return file + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString ProfileLocation() {
    return ProfileFile();
}

bool PrepareProfile() {
    const QString file = ProfileFile();
    if (file.isEmpty() || !SafeToUse(file)) {
        return false;
    }
    const QByteArray group(kProfileGroup);
    std::optional<QByteArray> text = ReadProfile(file);
    if (!text) {
        return false;  // a file that cannot be read is never written either
    }
    if (HasGroup(*text, group)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(file).path())) {
        return true;  // nothing can be created there: the defaults stand
    }
    ProfileLock lock(file);
    if (!lock.Take()) {
        return true;  // another instance is at it; the file is left to it
    }
    // Another instance may have added the group since the first look.
    text = ReadProfile(file);
    if (!text) {
        return false;
    }
    if (!HasGroup(*text, group)) {
        AppendWhole(file, GroupAppendix(*text, group));
    }
    return SafeToUse(file);
}

std::optional<QByteArray> StoredPreviewPages() {
    const QString file = ProfileFile();
    if (file.isEmpty() || !SafeToUse(file)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> text = ReadProfile(file);
    return text ? IniValue(*text, kProfileGroup, kPreviewPagesKey) : std::nullopt;
}

QString StorePreviewPages(int value) {
    const QString file = ProfileFile();
    if (file.isEmpty() || !SafeToUse(file)) {
        return {};
    }
    ProfileLock lock(file);
    if (!lock.Take()) {
        return {};
    }
    const QByteArray target = ReplacedFile(file);
    RemoveLeftovers(target);
    const std::optional<QByteArray> text = ReadProfile(file);
    if (!text || StoredNumber(IniValue(*text, kProfileGroup, kPreviewPagesKey)) == value) {
        return {};  // unreadable, or nothing changed: the file keeps its own bytes
    }
    const QString protection = Protection(target);
    if (!protection.isEmpty()) {
        //: %1 is the settings file, %2 why it was not replaced ("it is read-only").
        return QCoreApplication::translate("Profile",
                                           "%1 was left as it is (%2): the settings were not saved")
            .arg(QFile::decodeName(target), protection);
    }
    ReplaceWhole(target,
                 WithIniValue(*text, kProfileGroup, kPreviewPagesKey, QByteArray::number(value)));
    return {};
}

ProfileRemoval RemoveProfile() {
    const QString file = ProfileFile();
    if (file.isEmpty()) {
        return {};  // no home: there are no settings anywhere
    }
    const QByteArray path = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).path());
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT) {
            return {false, Reason(file, errno)};
        }
    } else if (!SafeToUse(file)) {
        return {false,
                QCoreApplication::translate("Profile", "%1 is no settings file; it was left alone")
                    .arg(file)};
    } else if (::unlink(path.constData()) != 0) {
        return {false, Reason(file, errno)};
    }
    ::rmdir(folder.constData());  // only succeeds when left empty
    return {};
}

}  // namespace drusk
