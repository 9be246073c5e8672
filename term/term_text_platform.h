#pragma once

#include <string>
#include <vector>

// What choosing the terminal's language takes on each platform
// (term_text_posix.cpp, term_text_windows.cpp); the rest is term_text.cpp's.
namespace drusk {

// Makes the language the learner reads the system in the one gettext picks,
// after setlocale(LC_MESSAGES, ""): the locale variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) as the window reads them on a POSIX desktop, whether or
// not the locale is installed; on Windows, where they are usually unset,
// the user's display languages where none of them is set.
void ChooseSystemLanguage();

// Tells gettext where the catalogues of `domain` are: beside the program
// where it has them, else where it was installed to look.
void BindCatalogues(const char* domain);

// The system's display languages `systemLanguages` ("de-DE", "en-US") as a
// value of gettext's LANGUAGE ("de_DE:en_US"), most wanted first, ending at
// the first English one: a language wanted after English is never shown,
// since English needs no catalogue. Empty for an empty list.
std::string GettextLanguageList(const std::vector<std::string>& systemLanguages);

}  // namespace drusk
