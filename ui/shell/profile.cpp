#include "shell/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

const QString kCompany = QStringLiteral("Local AppWizard-Generated Applications");
const QString kSection = QStringLiteral("Settings");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

QString AppName() {
    return TableString(AFX_IDS_APP_TITLE);
}

// The stored number, or 0 when it is none an int can hold: a value the
// program cannot keep as read is dropped, never replaced by another number.
int ReadPreviewPages(const QSettings& settings) {
    bool ok = false;
    const int value = settings.value(kPreviewPages).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)

QSettings OpenProfile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kCompany, AppName());
}

// The group must exist after every start even when it holds nothing; the
// registry and property lists keep an empty group once a value was put in
// and taken out again.
void EnsureSection(QSettings& settings) {
    if (!settings.childGroups().contains(kSection)) {
        const QString probe = kSection + QStringLiteral("/_");
        settings.setValue(probe, 0);
        settings.remove(probe);
        settings.sync();
    }
}

#else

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
    return QFile::decodeName(folder) + QLatin1Char('/') + kCompany + QLatin1Char('/') + AppName() +
           QStringLiteral(".conf");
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

// Opens `path` without ever waiting, and only when it is a regular file.
int OpenRegular(const QString& path, int flags) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray ReadAll(int fd) {
    QByteArray content;
    char block[4096];
    ssize_t count;
    while ((count = ::read(fd, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) {
            content.append(block, count);
        }
    }
    return content;
}

// QSettings writes no group without keys, so the empty group is kept as a
// bare header line, which QSettings reads without complaint. The line is
// added after everything already there, on a line of its own, and only when
// no such header exists yet.
void EnsureSection(const QString& file) {
    const QByteArray header = QByteArray("[") + kSection.toUtf8() + "]";
    QByteArray content;
    if (QFileInfo::exists(file)) {
        const int fd = OpenRegular(file, O_RDONLY);
        if (fd < 0) {
            return;
        }
        content = ReadAll(fd);
        ::close(fd);
        QByteArray lines = content;
        for (const QByteArray& line : lines.replace('\r', '\n').split('\n')) {
            if (line.trimmed() == header) {
                return;
            }
        }
    } else if (!QDir().mkpath(QFileInfo(file).path())) {
        return;
    }
    QByteArray addition;
    if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r')) {
        addition = "\n";
    }
    addition += header + "\n";
    const int fd = OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT);
    if (fd >= 0) {
        const ssize_t written = ::write(fd, addition.constData(), addition.size());
        Q_UNUSED(written);  // a profile that cannot be written leaves the defaults
        ::close(fd);
    }
}

#endif

}  // namespace

void CProfile::Load() {
    m_previewPages = 0;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    QSettings settings = OpenProfile();
    EnsureSection(settings);
    m_loaded = true;
#else
    const QString file = ProfileFile();
    m_loaded = !file.isEmpty() && SafeToUse(file);
    if (!m_loaded) {
        return;
    }
    EnsureSection(file);
    if (!SafeToUse(file)) {
        return;
    }
    const QSettings settings(file, QSettings::IniFormat);
#endif
    m_previewPages = ReadPreviewPages(settings);
}

void CProfile::Save() const {
    if (!m_loaded || m_previewPages == 0) {
        return;
    }
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    QSettings settings = OpenProfile();
#else
    const QString file = ProfileFile();
    if (file.isEmpty() || !SafeToUse(file)) {
        return;
    }
    QSettings settings(file, QSettings::IniFormat);
#endif
    if (ReadPreviewPages(settings) == m_previewPages) {
        return;  // nothing changed: the file keeps its own bytes
    }
    settings.setValue(kPreviewPages, m_previewPages);
    settings.sync();
}

bool CProfile::Unregister() {
#ifdef Q_OS_WIN
    {
        QSettings settings = OpenProfile();
        settings.clear();
        settings.sync();
    }
    QSettings company(QSettings::NativeFormat, QSettings::UserScope, kCompany);
    company.remove(AppName());
    company.sync();
    if (company.childGroups().isEmpty() && company.childKeys().isEmpty()) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(kCompany);
    }
    return true;
#else
#ifdef Q_OS_DARWIN
    QString location;
    {
        QSettings settings = OpenProfile();
        settings.clear();
        settings.sync();
        location = settings.fileName();
    }
#else
    const QString location = ProfileFile();
    if (location.isEmpty()) {
        return true;  // no home: there is no profile anywhere
    }
    if (!SafeToUse(location)) {
        return false;
    }
#endif
    QFile::remove(location);
    QDir().rmdir(QFileInfo(location).path());  // only succeeds when left empty
    return !QFileInfo::exists(location);
#endif
}

QString CProfile::Location() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return OpenProfile().fileName();
#else
    return ProfileFile();
#endif
}

}  // namespace drusk
