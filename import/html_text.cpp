/*
 * Turns a piece of HTML into one run of plain text in a single pass from left to right. At each
 * position HtmlToText either recognises a construct and jumps past it, or copies one byte and
 * moves on. Tags and sound markers are dropped, references are decoded through DecodeReference,
 * and line breaks and no-break spaces become plain spaces. Spaces are neither merged nor trimmed
 * here.
 */
#include "import/html_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/utf8.h"

namespace drusk {

namespace {

struct NamedEntity {
    const char* name;
    unsigned long first;
    unsigned long second;
};

// Must stay sorted by name in byte order, since DecodeReference searches it by halves. A second of
// 0 marks a name that stands for one code point.
constexpr NamedEntity kNamedEntities[] = {
#include "import/html_entities.inc"
};

constexpr unsigned long kNoBreakSpace = 0xA0;
// No name of HTML's is longer; past it a '&' is only a character.
constexpr std::size_t kLongestEntityName = 32;

// The cast matters: a byte of a UTF-8 sequence can be a negative char, which the ctype functions
// do not accept.
bool IsAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

char AsciiLower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The tag's name, lower case, without a leading '/'.
std::string TagName(std::string_view tag) {
    // tag[0] is the '<'. The name ends at the first character that is not alphanumeric, so "<br/>"
    // gives "br" and "<!--" gives an empty name.
    std::size_t at = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
    std::string name;
    while (at < tag.size() && IsAsciiAlnum(tag[at])) {
        name.push_back(AsciiLower(tag[at++]));
    }
    return name;
}

void AppendCodePoint(std::string& out, unsigned long codePoint) {
    if (codePoint == kNoBreakSpace) {
        out.push_back(' ');
    } else {
        AppendUtf8(out, static_cast<char32_t>(codePoint));
    }
}

// Decodes the reference at html[at] ('&'); returns its length, or 0 when
// there is none (the '&' is then a character).
std::size_t DecodeReference(std::string_view html, std::size_t at, std::string& out) {
    const std::size_t semicolon = html.find(';', at);
    if (semicolon == std::string_view::npos || semicolon - at - 1 > kLongestEntityName ||
        semicolon == at + 1) {
        return 0;
    }
    const std::string_view body = html.substr(at + 1, semicolon - at - 1);
    if (body[0] == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        // Eight hex digits reach 0xFFFFFFFF at most, so value cannot overflow even a 32-bit
        // unsigned long.
        if (digits.empty() || digits.size() > 8) {
            return 0;
        }
        unsigned long value = 0;
        for (const char c : digits) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(c))
                                  ? AsciiLower(c) - 'a' + 10
                                  : -1;
            if (digit < 0) {
                return 0;
            }
            // For "&#x41;" this runs 4, then 4 * 16 + 1 = 65, which appends 'A' and returns length
            // 6.
            value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
        }
        // A browser shows U+FFFD for a zero or a value past Unicode.
        AppendCodePoint(out, value == 0 ? kReplacementCharacter : value);
        return semicolon - at + 1;
    }
    // The match is exact and case-sensitive; an unknown name leaves out untouched.
    const auto found =
        std::lower_bound(std::begin(kNamedEntities), std::end(kNamedEntities), body,
                         [](const NamedEntity& e, std::string_view name) { return e.name < name; });
    if (found == std::end(kNamedEntities) || found->name != body) {
        return 0;
    }
    AppendCodePoint(out, found->first);
    if (found->second != 0) {
        AppendCodePoint(out, found->second);
    }
    return semicolon - at + 1;
}

}  // namespace

std::string HtmlToText(std::string_view html) {
    constexpr std::string_view kSound = "[sound:";
    std::string out;
    out.reserve(html.size());
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<') {
            const std::size_t close = html.find('>', at);
            // A '<' with no '>' after it, or followed by a space or digit as in "a < b", stays as
            // text.
            const bool isTag = close != std::string_view::npos && at + 1 < html.size() &&
                               (std::isalpha(static_cast<unsigned char>(html[at + 1])) ||
                                html[at + 1] == '/' || html[at + 1] == '!');
            if (isTag) {
                const std::string name = TagName(html.substr(at, close - at + 1));
                // Only the opening tag adds a space, so "<div>a</div>" gives " a", while
                // "a<b>b</b>" joins to "ab".
                if ((name == "br" || name == "div") && html[at + 1] != '/') {
                    out.push_back(' ');
                }
                at = close + 1;
                continue;
            }
        } else if (c == '&') {
            // Decoded text goes straight to out and is not scanned again, so "&#60;b&#62;" stays
            // as the literal text "<b>".
            const std::size_t length = DecodeReference(html, at, out);
            if (length > 0) {
                at += length;
                continue;
            }
        } else if (c == '[' && html.substr(at, kSound.size()) == kSound) {
            const std::size_t close = html.find(']', at);
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        } else if (c == '\n' || c == '\r') {
            out.push_back(' ');
            ++at;
            continue;
        } else if (c == '\xC2' && at + 1 < html.size() && html[at + 1] == '\xA0') {
            out.push_back(' ');
            at += 2;
            continue;
        }
        // Unrecognised '<', '&' and '[' land here too, so every turn of the loop advances.
        out.push_back(c);
        ++at;
    }
    return out;
}

}  // namespace drusk
