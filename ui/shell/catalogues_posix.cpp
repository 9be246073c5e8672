/*
 * Decodes the environment's locale variables from the local 8-bit encoding and lets
 * LanguagesFromLocale decide which languages they ask for, and in what order.
 */
#include "engine/ui_languages.h"
#include "shell/catalogues.h"

namespace drusk {

QStringList DesktopLanguages() {
    const LocaleVariables locale = EnvironmentLocale();
    return LanguagesFromLocale(QString::fromLocal8Bit(locale.language.c_str()),
                               QString::fromLocal8Bit(locale.lcAll.c_str()),
                               QString::fromLocal8Bit(locale.lcMessages.c_str()),
                               QString::fromLocal8Bit(locale.lang.c_str()));
}

}  // namespace drusk
