#pragma once

#include <memory>
#include <string>

#include "import/list_reader.h"

namespace drusk {

// The readers behind OpenListReader, not yet opened.
std::unique_ptr<ListReader> MakeTextListReader(const ListOptions& options);
std::unique_ptr<ListReader> MakeKvtmlReader();

// The name of the XML document's root element, read from the start of the
// file at `path` (a few blocks at most); "" when the file is not XML or its
// root cannot be reached that soon.
std::string XmlRootName(const std::string& path);

}  // namespace drusk
