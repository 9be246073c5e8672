/*
 * Builds the importing converter into the program: one shared object for drilling, and a one-shot
 * conversion that resolves the format's name before the list is converted.
 */
#include "app/list_formats.h"
#include "import/list_convert.h"

namespace drusk {

const ListConverter* ListFormats() {
    // Built once, on the first call; callers share it and must not delete it.
    static const ImportingConverter converter;
    return &converter;
}

ConvertResult ConvertCommand(const std::string& path, const std::string& from, char separator,
                             std::ostream& out, ConvertReports& reports) {
    ConvertRequest request;
    request.path = path;
    request.separator = separator;
    if (!from.empty()) {
        request.from = ParseListFormat(from);
        if (!request.from) {
            // Returns before anything reaches `out` or `reports`; the result carries the rejected
            // name and the list of format names.
            ConvertResult result;
            result.status = ConvertStatus::kFailed;
            result.refusal = ConvertRefusal::kUnknownFormat;
            result.reason = from;
            result.formats = ListFormatNames();
            return result;
        }
    }
    return ConvertListFile(request, out, reports);
}

}  // namespace drusk
