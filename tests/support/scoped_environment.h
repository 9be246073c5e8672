#pragma once

// The variables a legacy code page is taken from, set for one test and put
// back afterwards, on POSIX and under Windows alike.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/code_page.h"
#include "engine/legacy_decoder.h"
#include "engine/locale_code_page.h"

namespace drusk {

class ScopedEnvironment {
public:
    // Sets DRUSK_CODEPAGE and LANG (nullptr: unset) and unsets LC_ALL and LC_CTYPE.
    ScopedEnvironment(const char* codePage, const char* lang) {
        for (const char* name : {"DRUSK_CODEPAGE", "LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(
                name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            Set(name, nullptr);
        }
        Set("DRUSK_CODEPAGE", codePage);
        Set("LANG", lang);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            Set(name.c_str(), value ? value->c_str() : nullptr);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    static void Set(const char* name, const char* value) {
#ifdef _WIN32
        _putenv_s(name, value != nullptr ? value : "");
#else
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
#endif
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Whether a case that sets DRUSK_CODEPAGE to `codePageVariable` and LANG to
// `lang` reads in the code page it expects here. Windows takes the code page
// from the desktop, not from LANG, so a case relying on LANG (no override, or
// one the platform's converter does not know) runs there only when the
// desktop's code page is the one LANG names.
inline bool LangPicksTheCodePageHere(const char* codePageVariable, const char* lang) {
#ifdef _WIN32
    LegacyDecoder converter;
    if (codePageVariable != nullptr && converter.Open(codePageVariable)) {
        return true;
    }
    return std::to_string(AnsiCodePageForLocale(lang != nullptr ? lang : "")) == DesktopCodePage();
#else
    (void)codePageVariable;
    (void)lang;
    return true;
#endif
}

}  // namespace drusk
