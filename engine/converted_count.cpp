/*
 * Counts a list's lines in one pass through a fixed 4096-byte block, so the buffer does not grow
 * with the list.
 */
#include "engine/converted_count.h"

#include <algorithm>

#include "engine/pair_line.h"

namespace drusk {

ConvertedCount CountConvertedList(ListSource& list) {
    ConvertedCount count;
    bool anyPair = false;
    unsigned char block[4096];
    for (std::size_t length = 0; (length = list.Read(block, sizeof block)) > 0;) {
        count.questions += std::count(block, block + length, '\n');
        // Once a separator is found, later blocks are not searched.
        anyPair = anyPair || std::find(block, block + length, kSideSeparator) != block + length;
    }
    count.questions = anyPair ? count.questions : 0;
    count.failure = list.Failure();
    count.failureLine = list.FailureLine();
    return count;
}

}  // namespace drusk
