#include "engine/utf8.h"

#include <cstdint>
#include <cstring>

namespace drusk {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes in the sequence that `lead` starts by its form alone, well-formed or
// not; 1 for anything that is not a lead byte.
std::size_t LeadLength(unsigned char lead) {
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

// The length of the well-formed sequence at text[0] of a text that is not
// empty, as Utf8SequenceLength gives it: apart, so that the loops over a
// whole text inline it.
std::size_t SequenceAt(std::string_view text, bool cutEndAllowed) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) {
            return cutEndAllowed ? i : 0;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high) {
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t codePoint) {
    char bytes[kMaxUtf8Bytes];
    out.append(bytes, EncodeUtf8(codePoint, bytes));
}

std::size_t Utf8SequenceLength(std::string_view text, bool cutEndAllowed) {
    return text.empty() ? 0 : SequenceAt(text, cutEndAllowed);
}

long DecodeFirstUtf8(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
        return -1;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    long value = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return value;
}

bool IsValidUtf8(std::string_view text, bool cutEndAllowed) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Most text is ASCII: step over it eight bytes at a time.
        std::uint64_t eight;
        if (text.size() - i >= sizeof eight) {
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceAt(text.substr(i), cutEndAllowed);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsMostlyUtf8(std::string_view text) {
    std::size_t sequences = 0;
    std::size_t strays = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceAt(text.substr(i), false);
        if (length == 0) {
            ++strays;
            ++i;
        } else {
            ++sequences;
            i += length;
        }
    }
    return sequences > strays;
}

std::size_t CopyRepairedUtf8(std::string_view text, char* dest, std::size_t capacity,
                             C1Controls controls) {
    std::size_t stored = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceAt(text.substr(i), false);
        const bool control = controls == C1Controls::kReplaced && length == 2 &&
                             static_cast<unsigned char>(text[i]) == 0xC2 &&
                             static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        const bool replaced = length == 0 || control;
        const char* from = replaced ? kReplacementUtf8.data() : text.data() + i;
        const std::size_t count = replaced ? kReplacementUtf8.size() : length;
        if (stored + count > capacity - 1) {
            break;
        }
        std::memcpy(dest + stored, from, count);
        stored += count;
        i += length > 0 ? length : 1;
    }
    dest[stored] = '\0';
    return stored;
}

bool HasC1Control(std::string_view text) {
    for (std::size_t at = text.find('\xC2'); at != std::string_view::npos;
         at = text.find('\xC2', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            return true;
        }
    }
    return false;
}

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
    if (LeadLength(bytes[lead]) > length - lead) {
        return lead;
    }
    return length;
}

std::size_t Utf16BytesOf(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    // The count of the high bits set in `bits`, which has no others: summed
    // into the top byte by one multiplication.
    const auto count = [](std::uint64_t bits) {
        return static_cast<std::size_t>(((bits >> 7) * kOnes) >> 56);
    };
    const std::size_t length = text.size();
    std::size_t continuations = 0;
    std::size_t longLeads = 0;
    std::size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + at, 8);
        // Each byte that is not a continuation byte counts two, and each
        // lead byte of four bytes two more. Within each byte, shifting left
        // moves bit 6 (and 5, 4) up to bit 7.
        continuations += count(eight & ~(eight << 1) & (kOnes * 0x80));
        longLeads += count(eight & (eight << 1) & (eight << 2) & (eight << 3) & (kOnes * 0x80));
    }
    for (; at < length; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        continuations += IsContinuation(byte) ? 1 : 0;
        longLeads += byte >= 0xF0 ? 1 : 0;
    }
    return 2 * (length - continuations) + 2 * longLeads;
}

}  // namespace drusk
