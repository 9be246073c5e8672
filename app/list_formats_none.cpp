// A build without the converter (the Windows one: its toolchain has no XML
// parser): files are drilled as they are written, and --convert says so.
#include "app/list_formats.h"

namespace drusk {

const ListConverter* ListFormats() {
    return nullptr;
}

ConvertResult ConvertCommand(const std::string&, const std::string&, char, std::ostream&,
                             ConvertReports&) {
    ConvertResult result;
    result.status = ConvertStatus::kFailed;
    result.refusal = ConvertRefusal::kUnavailable;
    return result;
}

}  // namespace drusk
