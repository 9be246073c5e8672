// The terminal's catalogue through gettext, which the C library holds.
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "term/term_text.h"

namespace drusk {

namespace {

constexpr char kDomain[] = "drusk2-term";

// The catalogues beside the program, in ../share/locale from its folder (an
// installed /usr/bin/drusk2-term finds /usr/share/locale, a build finds its
// own), else where the build was configured to install them.
std::string CatalogueFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside =
            program.parent_path().parent_path() / "share" / "locale";
        if (std::filesystem::is_directory(beside, error)) {
            return beside.string();
        }
    }
    return DRUSK_LOCALE_DIR;
}

}  // namespace

void StartTermLanguage() {
    std::setlocale(LC_MESSAGES, "");
    const std::string folder = CatalogueFolder();
    bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
}

const char* Tr(const char* english) {
    return dgettext(kDomain, english);
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
    return dngettext(kDomain, singular, plural, n);
}

}  // namespace drusk
