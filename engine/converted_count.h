#pragma once

#include <cstdint>

#include "engine/list_source.h"

namespace drusk {

// What a converted list comes to, read through once.
struct ConvertedCount {
    std::int64_t questions = 0;  // its pairs; 0 for a list without one
    ListFailure failure;         // the list's Failure(), none when it converted whole
    std::int64_t failureLine = 0;
};

// Reads `list` to its end, counting its lines; a list without a '+' anywhere
// is the one line a list without a pair converts to, and counts none.
ConvertedCount CountConvertedList(ListSource& list);

}  // namespace drusk
