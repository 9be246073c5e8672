#pragma once

#include <ostream>
#include <string>

#include "engine/list_conversion.h"
#include "engine/list_source.h"

namespace drusk {

// The converter that lets the engine drill the lists of other trainers (a
// file that names its own format is drilled as converted), for the program's
// whole run. nullptr where the program is built without it: files are then
// drilled as they are written.
const ListConverter* ListFormats();

// drusk2-term --convert of `path`, in the format named `from` ("": the file
// names its own), with `separator` (0: the format's own): the pairs go to
// `out`, what is said of records to `reports`. A `from` that names no format
// is refused, and so is every file where the build has no converter.
ConvertResult ConvertCommand(const std::string& path, const std::string& from, char separator,
                             std::ostream& out, ConvertReports& reports);

}  // namespace drusk
