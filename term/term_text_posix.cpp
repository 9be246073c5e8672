// The terminal's catalogue through gettext, which the C library holds.
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/program_file.h"
#include "engine/ui_languages.h"
#include "term/term_text_platform.h"

namespace drusk {

void ChooseSystemLanguage() {
    // The locale variables are the desktop's own choice, read as the window
    // reads them, so that both programs speak one language. gettext's own
    // reading would differ: it passes over an English named first for a
    // language named after it, and reads LANGUAGE under C.UTF-8.
    const std::string languages = GettextLanguageList(EnvironmentLocale().Languages());
    if (languages.empty()) {
        unsetenv("LANGUAGE");
        return;
    }
    setenv("LANGUAGE", languages.c_str(), 1);
    // gettext translates only under a locale other than C. Where the
    // desktop's locale is not installed, the C library's own UTF-8 locale
    // stands in: the messages are all this locale decides.
    const char* messages = setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0) {
        setlocale(LC_MESSAGES, "C.UTF-8");
    }
}

// In ../share/locale from the program's folder (an installed
// /usr/bin/drusk2-term finds /usr/share/locale, a build finds its own), else
// where the build was configured to install them.
void BindCatalogues(const char* domain) {
    const std::filesystem::path program = ProgramFile();
    if (!program.empty()) {
        const std::filesystem::path beside =
            program.parent_path().parent_path() / "share" / "locale";
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) {
            bindtextdomain(domain, beside.c_str());
            return;
        }
    }
    bindtextdomain(domain, DRUSK_LOCALE_DIR);
}

}  // namespace drusk
