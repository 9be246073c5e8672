// The Windows build has no gettext (the cross toolchain carries no libintl):
// the terminal speaks its English source there.
#include "term/term_text.h"

namespace drusk {

void StartTermLanguage() {}

const char* Tr(const char* english) {
    return english;
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
    return n == 1 ? singular : plural;
}

}  // namespace drusk
