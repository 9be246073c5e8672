// The terminal's catalogue through gettext, which the C library holds.
#include <libintl.h>

#include <filesystem>
#include <system_error>

#include "engine/program_file.h"
#include "term/term_text_platform.h"

namespace drusk {

void ChooseSystemLanguage() {
    // The locale variables are the desktop's own choice; gettext reads them.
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
