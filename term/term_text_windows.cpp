// The terminal's catalogue through GNU libintl, built for Windows with the
// other libraries (scripts/build-qt-windows.sh).
#include <libintl.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/program_file.h"
#include "engine/ui_languages.h"
#include "term/term_text_platform.h"

namespace drusk {

void ChooseSystemLanguage() {
    // A locale variable set by the learner (in a POSIX-like shell, say) has
    // the last word, read as on a POSIX desktop. Else libintl would go by
    // the locale of the region's formats, which need not be the language the
    // learner reads Windows in.
    const LocaleVariables locale = EnvironmentLocale();
    const bool named = locale.AnySet();
    const std::string languages =
        GettextLanguageList(named ? locale.Languages() : UserInterfaceLanguages());
    if (!languages.empty()) {
        _putenv_s("LANGUAGE", languages.c_str());
    } else if (named) {
        // Under C libintl would still read LANGUAGE: it goes.
        _putenv_s("LANGUAGE", "");
    }
}

// Beside the program in locale\ (an installed program's folder), else in
// ..\share\locale from it (a build's folder); named in UTF-16, so that a
// folder whose name the ANSI code page cannot spell is found too.
void BindCatalogues(const char* domain) {
    const std::filesystem::path program = ProgramFile();
    if (program.empty()) {
        return;
    }
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / L"locale", folder.parent_path() / L"share" / L"locale"}) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            wbindtextdomain(domain, candidate.c_str());
            return;
        }
    }
}

}  // namespace drusk
