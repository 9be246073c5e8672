#include "engine/ui_languages.h"

namespace drusk {

namespace {

bool IsScript(std::string_view part) {
    // BCP 47: four letters; a country is two letters or three digits.
    return part.size() == 4;
}

}  // namespace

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
    for (std::size_t i = 1; i < parts.size() && country.empty(); ++i) {
        if (IsScript(parts[i])) {
            script = parts[i];
        } else {
            country = parts[i];
        }
    }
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
