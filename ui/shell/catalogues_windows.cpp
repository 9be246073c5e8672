#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "shell/catalogues.h"

namespace drusk {

// The program's own file as the system loaded it, however long its path.
QString ProgramFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    while (true) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            const QString file = QDir::fromNativeSeparators(
                QString::fromWCharArray(path.data(), static_cast<qsizetype>(length)));
            return QFileInfo(file).absolutePath();
        }
        path.resize(path.size() * 2);
    }
}

// The display languages the user chose in Windows' settings, most wanted
// first, as "de-DE" names; Qt's catalogues are named with "_".
QStringList DesktopLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    QStringList languages;
    for (const wchar_t* name = names.data(); *name != L'\0'; name += wcslen(name) + 1) {
        languages << QString::fromWCharArray(name).replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    return languages;
}

}  // namespace drusk
