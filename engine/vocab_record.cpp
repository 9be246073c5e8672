/*
 * Bounded copying of text into fixed, zero-terminated buffers.
 */
#include "engine/vocab_record.h"

#include <cstring>

#include "engine/utf8.h"

namespace drusk {

std::size_t CopyText(char* dest, std::size_t capacity, std::string_view text) {
    std::size_t count = text.size();
    // Equality cuts too, leaving room for the zero: capacity 100 stores at most 99 bytes.
    if (count >= capacity) {
        count = CompleteCharPrefix(text.data(), capacity - 1);
    }
    std::memcpy(dest, text.data(), count);
    dest[count] = '\0';
    return count;
}

}  // namespace drusk
