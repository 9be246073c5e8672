#include "engine/vocab_record.h"

#include <cstring>

namespace drusk {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes in the UTF-8 sequence that `lead` starts; 1 for anything that is not a lead byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    return 1;
}

}  // namespace

std::size_t CompleteCharPrefix(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t start = length;
    // A sequence is at most four bytes, so its lead byte is among the last four.
    while (start > 0 && length - start < 3 && IsContinuation(bytes[start - 1])) {
        --start;
    }
    if (start == 0) {
        return length;
    }
    const std::size_t lead = start - 1;
    if (SequenceLength(bytes[lead]) > length - lead) {
        return lead;
    }
    return length;
}

std::size_t CopyText(char* dest, std::size_t capacity, std::string_view text) {
    std::size_t count = text.size();
    if (count >= capacity) {
        count = CompleteCharPrefix(text.data(), capacity - 1);
    }
    std::memcpy(dest, text.data(), count);
    dest[count] = '\0';
    return count;
}

}  // namespace drusk
