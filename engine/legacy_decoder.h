#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code_page.h"

namespace drusk {

// Decodes line pieces of one legacy code page into UTF-8. Each piece is
// decoded on its own: a letter the converter holds back for an accent is
// given out at the piece's end, and the next piece starts afresh.
class LegacyDecoder {
public:
    // The longest character of any code page (GB18030), in bytes: the most a
    // piece can end inside of.
    static constexpr std::size_t kMaxCharBytes = 4;

    // Where a double-byte code page's characters start and what they take.
    struct ByteRanges;

    struct Decoded {
        std::size_t stored;    // bytes of UTF-8 stored in `dest`
        std::size_t consumed;  // bytes of the piece they came from
        bool undefined;        // some of them are no character of the code page: U+FFFD
    };

    // Prepares to decode from `codePage` (as ResolveCodePage gives); keeps
    // the converter when it is already open for that code page. Returns
    // false, and decodes nothing, when the platform does not know it, or when
    // it does not read ASCII as ASCII (UTF-16, UTF-7, EBCDIC): a list is
    // split at '+' and read by lines, which such a code page would not keep.
    bool Open(const std::string& codePage);
    bool IsOpen() const;
    // Decodes `bytes` into `dest` (capacity bytes, capacity >= 1), cut at a
    // character boundary to fit, zero-terminated. A byte sequence the code
    // page does not define (an undefined byte, or a lead byte and the byte it
    // takes with it) becomes one U+FFFD, and so does a C1 control character,
    // which no code page means as text. A character cut short by the end of
    // `bytes` is left unconsumed when `cutAtEnd` says the piece goes on (at
    // most kMaxCharBytes of it), else it becomes one U+FFFD. Needs IsOpen().
    Decoded Decode(std::string_view bytes, char* dest, std::size_t capacity, bool cutAtEnd = false);

private:
    // The UTF-8 of every byte, for a code page of single bytes whose
    // converter holds nothing back: asked of the converter once, at Open, so
    // that most pieces need no call of it at all.
    struct ByteTable {
        char utf8[256][3];
        unsigned char length[256];
        unsigned char undefined[256];  // 1: the byte is shown as U+FFFD
    };

    bool StartsLongerCharacter(char byte);
    bool KeepsAscii();
    void MakeByteTable();
    Decoded DecodeDoubleByte(std::string_view bytes, char* dest, std::size_t capacity,
                             bool cutAtEnd);
    // Converts the whole characters `run` into out[0, outLeft), advancing
    // both; one that does not convert becomes one U+FFFD. Returns whether
    // one did not.
    bool ConvertCharacters(std::string_view run, const unsigned char* lengths, char*& out,
                           std::size_t& outLeft);

    CodePageConverter converter_;
    const ByteRanges* ranges_ = nullptr;    // a double-byte code page's, else none
    std::string codePageName_;              // what Open was last given, while open
    std::unique_ptr<ByteTable> byteTable_;  // none for other code pages
};

}  // namespace drusk
