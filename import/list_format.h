#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drusk {

// The formats of other trainers' lists that can be read.
enum class ListFormat { kKvtml, kAnki, kCsv, kTsv, kQuizlet, kMnemosyne };

// The name `--from` takes for `format` ("kvtml", "csv", ...).
std::string_view ListFormatName(ListFormat format);
// The name a message uses for it ("KVTML", "Anki", ...).
std::string_view ListFormatTitle(ListFormat format);
// The format of that `--from` name (exactly as ListFormatName writes it), if any.
std::optional<ListFormat> ParseListFormat(std::string_view name);
// Every `--from` name, in order, separated by ", ".
std::string ListFormatNames();

}  // namespace drusk
