#pragma once

#include <string>
#include <string_view>

namespace drusk {

// A line of a drill file is split into its two sides at its first one of these.
inline constexpr char kSideSeparator = '+';

// The two sides of a question, as views into its line piece.
struct PairSides {
    std::string_view side1;  // before the first plus sign
    std::string_view side2;  // after it; may hold further plus signs
};

// The format's one rule for a line piece: it is a question when it holds a
// plus sign, split at the first one, nothing trimmed; a piece without one
// (an empty piece too) ends the list. Returns false, leaving `sides` as it
// was, for such a piece.
bool SplitPair(std::string_view piece, PairSides& sides);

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
