#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/list_conversion.h"
#include "engine/list_source.h"
#include "import/list_format.h"

namespace drusk {

// What the start of a file says about its format.
struct DetectedFormat {
    std::optional<ListFormat> format;  // set when the file names its own
    bool firstLineDrills = false;      // the first line holds '+': the file drills as it is
};

// Looks at the start of the file at `path` only (its first line as the drill
// reads it, its header lines, an XML root element): a `sep=` first line is
// CSV, `#separator:` or `#html:` header lines are Anki, XML whose root is
// <kvtml> is KVTML. Nothing is named when the first line holds '+'.
DetectedFormat DetectListFormat(const std::string& path);

struct ConvertRequest {
    std::string path;
    std::optional<ListFormat> from;  // unset: the file must name its format
    char separator = 0;              // 0: the format's own
};

// Writes the pairs of the list file as `side1+side2` lines (UTF-8, LF) to
// `out`, hands each record left out and each warning to `reports`, and
// returns what came of it, with the pairs written and left out. A file that
// cannot be read or parsed is refused and writes nothing. Memory stays
// bounded however long the file is.
ConvertResult ConvertListFile(const ConvertRequest& request, std::ostream& out,
                              ConvertReports& reports);

// The converter the front ends hand to the engine and the checker: a regular
// file whose first line has no '+' and that names its own format is drilled
// as the list it converts to, read anew at every Open. A KVTML file is parsed
// through once before its first pair, so that one that is not well-formed
// gives no pair.
class ImportingConverter : public ListConverter {
public:
    std::unique_ptr<ListSource> Open(const std::string& path) const override;
};

}  // namespace drusk
