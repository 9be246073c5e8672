// A build without the converter (the Windows one: its toolchain has no XML
// parser): files are drilled as they are written, and --convert says so.
#include "app/list_formats.h"

namespace drusk {

void InstallListFormats() {}

int ConvertCommand(const std::string&, const std::string&, char, std::ostream&, std::ostream& err) {
    err << "drusk2-term: --convert is not available in this build\n";
    return 2;
}

}  // namespace drusk
