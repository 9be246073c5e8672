#pragma once

#include <memory>
#include <string>

#include "import/list_reader.h"

namespace drusk {

// The readers behind OpenListReader; nullptr (with `error`) when the file
// cannot be opened.
std::unique_ptr<ListReader> OpenTextListReader(const std::string& path, const ListOptions& options,
                                               std::string& error);
std::unique_ptr<ListReader> OpenKvtmlReader(const std::string& path, std::string& error);

// The name of the XML document's root element, read from the start of the
// file at `path` (a few blocks at most); "" when the file is not XML or its
// root cannot be reached that soon.
std::string XmlRootName(const std::string& path);

}  // namespace drusk
