#include "engine/ui_languages.h"
#include "shell/catalogues.h"

namespace drusk {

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
