#include "engine/pair_line.h"

#include "engine/vocab_record.h"

namespace drusk {

namespace {

// Bytes the reader treats as the end of a line's text or of the file.
bool EndsText(std::string_view side) {
    return side.find_first_of(std::string_view("\n\0\x1A", 3)) != std::string_view::npos;
}

}  // namespace

bool SplitPair(std::string_view piece, PairSides& sides) {
    const std::size_t plus = piece.find(kSideSeparator);
    if (plus == std::string_view::npos) {
        return false;
    }
    sides.side1 = piece.substr(0, plus);
    sides.side2 = piece.substr(plus + 1);
    return true;
}

PairLineFault FitPairLine(std::string_view side1, std::string_view side2) {
    if (side1.find(kSideSeparator) != std::string_view::npos) {
        return PairLineFault::kSeparatorInSide1;
    }
    // A carriage return that ends the line would be read with its line feed.
    if (EndsText(side1) || EndsText(side2) || (!side2.empty() && side2.back() == '\r')) {
        return PairLineFault::kEndsText;
    }
    if (side1.size() + 1 + side2.size() >= kPieceBytes) {
        return PairLineFault::kTooLong;
    }
    return PairLineFault::kNone;
}

void AppendPairLine(std::string& out, std::string_view side1, std::string_view side2) {
    out.append(side1);
    out.push_back(kSideSeparator);
    out.append(side2);
    out.push_back('\n');
}

}  // namespace drusk
