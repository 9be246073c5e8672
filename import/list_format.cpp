/*
 * Maps each list format to its `--from` name and its message title through one table, kFormats,
 * which the lookups search from the top.
 */
#include "import/list_format.h"

#include <iterator>

namespace drusk {

namespace {

struct FormatNames {
    ListFormat format;
    std::string_view name;
    std::string_view title;
};

// ListFormatNames gives the names in this order. A format without a row here would be taken for
// the first one, KVTML.
constexpr FormatNames kFormats[] = {
    {ListFormat::kKvtml, "kvtml", "KVTML"},
    {ListFormat::kAnki, "anki", "Anki"},
    {ListFormat::kCsv, "csv", "CSV"},
    {ListFormat::kTsv, "tsv", "TSV"},
    {ListFormat::kQuizlet, "quizlet", "Quizlet"},
    {ListFormat::kMnemosyne, "mnemosyne", "Mnemosyne"},
};

const FormatNames& Names(ListFormat format) {
    for (const FormatNames& names : kFormats) {
        if (names.format == format) {
            return names;
        }
    }
    return kFormats[0];
}

}  // namespace

std::string_view ListFormatName(ListFormat format) {
    return Names(format).name;
}

std::string_view ListFormatTitle(ListFormat format) {
    return Names(format).title;
}

std::optional<ListFormat> ParseListFormat(std::string_view name) {
    for (const FormatNames& names : kFormats) {
        if (names.name == name) {
            return names.format;
        }
    }
    return std::nullopt;
}

std::string ListFormatNames() {
    std::string names;
    for (const FormatNames& format : kFormats) {
        // The comma goes before each name but the first, so the list ends without one.
        names += names.empty() ? "" : ", ";
        names += format.name;
    }
    return names;
}

}  // namespace drusk
