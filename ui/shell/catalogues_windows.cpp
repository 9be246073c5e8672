#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "engine/ui_languages.h"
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
// first, named as the catalogues are ("de-DE" is de_DE).
QStringList DesktopLanguages() {
    QStringList languages;
    for (const std::string& name : UserInterfaceLanguages()) {
        const QString language = QString::fromStdString(CatalogueLanguageName(name));
        if (!language.isEmpty() && !languages.contains(language)) {
            languages << language;
        }
    }
    return languages;
}

}  // namespace drusk
