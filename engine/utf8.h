#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drusk {

// UTF-8, the one form of text inside the program: every other file encodes,
// decodes, checks, repairs and measures it by asking here. Well-formed means
// shortest forms only, no surrogates (U+D800 to U+DFFF), nothing past
// U+10FFFF.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;
// The longest sequence of one character.
inline constexpr std::size_t kMaxUtf8Bytes = 4;

// Whether `codePoint` is a Unicode scalar value: a character UTF-8 can hold.
constexpr bool IsScalarValue(char32_t codePoint) {
    return codePoint <= kMaxCodePoint && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Writes the UTF-8 of `codePoint` at `out` (room for kMaxUtf8Bytes) and
// returns the bytes written; U+FFFD stands in for a value that is not a
// scalar value. Inline: the UTF-16 decoder writes every character through it.
template <typename Byte>
inline std::size_t EncodeUtf8(char32_t codePoint, Byte* out) {
    static_assert(sizeof(Byte) == 1, "bytes");
    const char32_t c = IsScalarValue(codePoint) ? codePoint : kReplacementCharacter;
    if (c < 0x80) {
        out[0] = static_cast<Byte>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<Byte>(0xC0 | (c >> 6));
        out[1] = static_cast<Byte>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<Byte>(0xE0 | (c >> 12));
        out[1] = static_cast<Byte>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<Byte>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<Byte>(0xF0 | (c >> 18));
    out[1] = static_cast<Byte>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<Byte>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<Byte>(0x80 | (c & 0x3F));
    return 4;
}

// Appends the UTF-8 of `codePoint`, as EncodeUtf8 writes it.
void AppendUtf8(std::string& out, char32_t codePoint);

// The length of the well-formed sequence `text` starts with: 0 when it starts
// with none (or is empty). With `cutEndAllowed`, a sequence well-formed so far
// but cut short by the end of `text` counts, as the bytes that are there.
std::size_t Utf8SequenceLength(std::string_view text, bool cutEndAllowed = false);

// The character the well-formed sequence at the start of `text` encodes, or
// -1 when `text` does not start with one.
long DecodeFirstUtf8(std::string_view text);

// Whether all of `text` is well-formed UTF-8. With `cutEndAllowed`, a
// sequence that is well-formed so far but cut short by the end of `text`
// counts as well-formed too.
bool IsValidUtf8(std::string_view text, bool cutEndAllowed = false);

// Whether `text` is mostly UTF-8: it holds more well-formed multibyte
// sequences than bytes outside one, so that a byte or two of another
// encoding in it is a stray, not the text's own encoding.
bool IsMostlyUtf8(std::string_view text);

// What a repair does with a C1 control character (U+0080 to U+009F), which
// is well-formed but which no code page means as text.
enum class C1Controls { kKept, kReplaced };

// Copies `text` into `dest` (capacity bytes, capacity >= 1) with each byte
// that is not part of a well-formed sequence replaced by U+FFFD (and, with
// C1Controls::kReplaced, each C1 control too), cut at a character boundary to
// fit, zero-terminated. Returns the bytes stored.
std::size_t CopyRepairedUtf8(std::string_view text, char* dest, std::size_t capacity,
                             C1Controls controls = C1Controls::kKept);

// Whether `text` holds a C1 control character (C2 80 to C2 9F).
bool HasC1Control(std::string_view text);

// Length of the longest prefix of text[0, length) that does not end inside a
// multibyte character: a trailing UTF-8 sequence that is cut short is left out.
// Other bytes that are not well-formed UTF-8 count as single characters, but a
// lead byte (0xC0..0xF7) at the very end is always taken for a cut sequence,
// since the bytes that would complete it are not there to look at.
std::size_t CompleteCharPrefix(const char* text, std::size_t length);

// The bytes the UTF-8 `text` takes in UTF-16: four for a character beyond
// the first plane (a lead byte of four bytes), two for any other. Eight bytes
// a step, as it measures every piece of a UTF-16 file.
std::size_t Utf16BytesOf(std::string_view text);

}  // namespace drusk
