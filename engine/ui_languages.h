#pragma once

#include <string>
#include <string_view>
#include <vector>

// The languages the learner reads the system in, for the front ends to
// choose their catalogues by.
namespace drusk {

// The display languages the user chose in the system's own settings, most
// wanted first, as the system names them ("de-DE", "zh-Hans-CN"). Empty
// where the system keeps no such list: a POSIX desktop names its language in
// the locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) instead.
std::vector<std::string> UserInterfaceLanguages();

// The languages a POSIX locale asks for, most wanted first, each as
// "language[_COUNTRY]" without its code set or modifier: LANGUAGE's list,
// else the locale, the first set of LC_ALL, LC_MESSAGES and LANG. None
// where no locale is set or it is C, C.<code set> or POSIX, whatever
// LANGUAGE says. Both front ends choose their catalogues by this one list.
std::vector<std::string> LanguagesFromLocale(std::string_view language, std::string_view lcAll,
                                             std::string_view lcMessages, std::string_view lang);

// The locale variables as this process's environment has them, empty where
// unset.
struct LocaleVariables {
    std::string language, lcAll, lcMessages, lang;

    // Whether any of them is set and not empty.
    bool AnySet() const;
    // What LanguagesFromLocale makes of them.
    std::vector<std::string> Languages() const;
};
LocaleVariables EnvironmentLocale();

// A system's language name ("pt-BR", "zh-Hans-CN", "de") as gettext and Qt
// name their catalogues: language, then "_" and the country ("pt_BR",
// "zh_CN", "de"). A script between them is left out, but Chinese's, which
// stands for its country where none is named (zh-Hans is zh_CN, zh-Hant
// zh_TW). Empty for an empty name.
std::string CatalogueLanguageName(std::string_view systemName);

}  // namespace drusk
