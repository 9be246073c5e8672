#include <cstdlib>

#include "shell/catalogues.h"

namespace drusk {

namespace {

QString Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

}  // namespace

QStringList DesktopLanguages() {
    return LanguagesFromLocale(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                               Variable("LANG"));
}

}  // namespace drusk
