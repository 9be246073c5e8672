/*
 * Turns locale variables and system language names into the names catalogues go by. The
 * environment is copied into a LocaleVariables, whose Languages hands the four values to
 * LanguagesFromLocale; that picks one locale, then splits, strips and de-duplicates the list.
 * CatalogueLanguageName stands apart from that path and rebuilds a single name from its parts.
 */
#include "engine/ui_languages.h"

#include <algorithm>
#include <cstdlib>

namespace drusk {

namespace {

bool IsScript(std::string_view part) {
    // BCP 47: four letters; a country is two letters or three digits.
    return part.size() == 4;
}

}  // namespace

std::vector<std::string> LanguagesFromLocale(std::string_view language, std::string_view lcAll,
                                             std::string_view lcMessages, std::string_view lang) {
    std::string_view locale;
    for (const std::string_view variable : {lcAll, lcMessages, lang}) {
        if (!variable.empty()) {
            locale = variable;
            break;
        }
    }
    // LC_ALL=C with LANG=de_DE stops here too: the loop above took the first variable that is not
    // empty and looked no further.
    if (locale.empty() || locale == "C" || locale.substr(0, 2) == "C." || locale == "POSIX") {
        return {};
    }
    const std::string_view asked = language.empty() ? locale : language;
    std::vector<std::string> languages;
    // `start` may equal the size, where substr still gives an empty name; the last piece moves it
    // past the size and ends the loop. "de::en" gives de, an empty piece that is dropped, and en.
    for (std::size_t start = 0; start <= asked.size();) {
        std::size_t end = asked.find(':', start);
        if (end == std::string_view::npos) {
            end = asked.size();
        }
        // "de_DE.UTF-8@euro" is "de_DE".
        const std::string_view name = asked.substr(start, end - start);
        const std::string plain(name.substr(0, name.find_first_of(".@")));
        // Compared after stripping, so "de_DE.UTF-8:de_DE" yields one entry, at its first place.
        if (!plain.empty() &&
            std::find(languages.begin(), languages.end(), plain) == languages.end()) {
            languages.push_back(plain);
        }
        start = end + 1;
    }
    return languages;
}

bool LocaleVariables::AnySet() const {
    return !language.empty() || !lcAll.empty() || !lcMessages.empty() || !lang.empty();
}

std::vector<std::string> LocaleVariables::Languages() const {
    return LanguagesFromLocale(language, lcAll, lcMessages, lang);
}

LocaleVariables EnvironmentLocale() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // std::string must not be built from a null pointer.
        return value != nullptr ? std::string(value) : std::string();
    };
    // Filled by position: the order must match the members' declaration, and a swap would still
    // compile.
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::string CatalogueLanguageName(std::string_view systemName) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= systemName.size();) {
        std::size_t end = systemName.find_first_of("-_", start);
        if (end == std::string_view::npos) {
            end = systemName.size();
        }
        parts.push_back(systemName.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty() || parts.front().empty()) {
        return {};
    }
    const std::string_view language = parts.front();
    std::string_view script;
    std::string_view country;
    // Ends at the first part that is not four long: "zh-Hans-CN" sets script, then country, and
    // later parts are ignored.
    for (std::size_t i = 1; i < parts.size() && country.empty(); ++i) {
        if (IsScript(parts[i])) {
            script = parts[i];
        } else {
            country = parts[i];
        }
    }
    // A named country wins over the script: "zh-Hant-HK" becomes zh_HK, "zh-Hant" zh_TW.
    if (country.empty() && language == "zh") {
        if (script == "Hans") {
            country = "CN";
        } else if (script == "Hant") {
            country = "TW";
        }
    }
    std::string name(language);
    if (!country.empty()) {
        name += '_';
        name += country;
    }
    return name;
}

}  // namespace drusk
