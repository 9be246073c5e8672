#pragma once

#include <string>
#include <string_view>

namespace drusk {

// A line of a drill file is split into its two sides at its first one of these.
inline constexpr char kSideSeparator = '+';

// Why the line `side1+side2` would not drill back as exactly these two sides.
enum class PairLineFault {
    kNone,
    kSeparatorInSide1,  // the line would be split at side 1's own separator
    kTooLong,           // the line fills a whole piece: the empty piece after it ends the list
    kEndsText,          // a side holds a byte that ends the line or the file when read
};

// Whether `side1` and `side2` written as one line of a drill file come back
// as the same pair, and as a question that does not end the list.
PairLineFault FitPairLine(std::string_view side1, std::string_view side2);

// The bytes of that line, ended by a line feed.
void AppendPairLine(std::string& out, std::string_view side1, std::string_view side2);

}  // namespace drusk
