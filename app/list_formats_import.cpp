#include "app/list_formats.h"
#include "import/list_convert.h"

namespace drusk {

void InstallListFormats() {
    static const ImportingConverter converter;
    SetListConverter(&converter);
}

int ConvertCommand(const std::string& path, const std::string& from, char separator,
                   std::ostream& out, std::ostream& err) {
    ConvertRequest request;
    request.path = path;
    request.separator = separator;
    if (!from.empty()) {
        request.from = ParseListFormat(from);
        if (!request.from) {
            err << "drusk2-term: --from: '" << from << "' is not a format; the formats are "
                << ListFormatNames() << '\n';
            return kConvertFailed;
        }
    }
    return ConvertListFile(request, out, err);
}

}  // namespace drusk
