#include <windows.h>

#include "engine/ui_languages.h"

namespace drusk {

// The display languages of Windows' settings (Time & language), most wanted
// first; the names are ASCII.
std::vector<std::string> UserInterfaceLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    std::vector<std::string> languages;
    for (const wchar_t* name = names.data(); *name != L'\0'; name += wcslen(name) + 1) {
        std::string ascii;
        for (const wchar_t* c = name; *c != L'\0'; ++c) {
            ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
        }
        languages.push_back(ascii);
    }
    return languages;
}

}  // namespace drusk
