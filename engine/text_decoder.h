#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code_page.h"

namespace drusk {

// How a vocabulary file's bytes become the UTF-8 text the engine compares.
// Everything here is plain code, the same on every platform; the conversion
// of a code page itself is the platform's (code_page.h).

// The Windows ANSI code page of the language of a locale name such as
// "ru_RU.UTF-8" (1251) or "ja_JP" (932): the code page a Windows desktop in
// that language writes its plain text in. 1252 for C, POSIX, an empty name
// and every language without a code page of its own.
int AnsiCodePageForLocale(std::string_view locale);

// The legacy code page to read with, from the values of DRUSK_CODEPAGE,
// LC_ALL, LC_CTYPE and LANG (nullptr when unset): DRUSK_CODEPAGE when set and
// not empty, else the code page of the first locale variable set and not
// empty. A number names a Windows code page ("1252"); anything else is a name
// the platform's converter may know ("SHIFT_JIS").
std::string ResolveCodePage(const char* override, const char* lcAll, const char* lcCtype,
                            const char* lang);

// The value of DRUSK_CODEPAGE, the code page the user names for the files
// read from now on; empty when it is unset or empty.
std::string CodePageOverride();
// CodePageOverride() when it names one, else DesktopCodePage() (code_page.h):
// on Windows, which has no locale variables, the desktop's ANSI code page
// stands in for them.
std::string CodePageFromEnvironment();

// The double-byte Windows code page (932, 936, 949 or 950) that `codePage`
// names, as a number or as one of its usual names; 0 for any other.
int DoubleByteCodePage(std::string_view codePage);

// Whether `text` is well-formed UTF-8: shortest forms only, no surrogates,
// nothing past U+10FFFF. With `cutEndAllowed`, a sequence that is well-formed
// so far but cut short by the end of `text` counts as well-formed too.
bool IsValidUtf8(std::string_view text, bool cutEndAllowed = false);

// Copies `text` into `dest` (capacity bytes, capacity >= 1) with every byte
// that is not part of a well-formed UTF-8 sequence replaced by U+FFFD, cut at
// a character boundary to fit, zero-terminated. Returns the bytes stored.
std::size_t CopyRepairedUtf8(std::string_view text, char* dest, std::size_t capacity);

// UTF-16 to UTF-8, fed in blocks of any size: a code unit or a surrogate pair
// split between two blocks is carried over. An unpaired surrogate, and an odd
// byte or a high surrogate left at the end, come out as a zero byte.
class Utf16Decoder {
public:
    // Bytes Decode may write for `size` bytes of input.
    static constexpr std::size_t MaxOutput(std::size_t size) { return (size / 2 + 1) * 3 + 1; }

    // Forgets anything carried and sets the byte order.
    void Reset(bool bigEndian);
    // Decodes `in[0, size)` into `out` (at least MaxOutput(size) bytes).
    // Returns the bytes written.
    std::size_t Decode(const unsigned char* in, std::size_t size, unsigned char* out);
    // Ends the input: writes one zero byte when a byte or a high surrogate was
    // still carried. Returns the bytes written (0 or 1).
    std::size_t Finish(unsigned char* out);

private:
    std::size_t DecodeRun(const unsigned char* in, std::size_t size, unsigned char* out,
                          std::size_t& written);
    std::size_t Put(unsigned unit, unsigned char* out);

    bool bigEndian_ = false;
    int carriedByte_ = -1;
    unsigned highSurrogate_ = 0;
};

// Decodes line pieces of one legacy code page into UTF-8. Each piece is
// decoded on its own: a letter the converter holds back for an accent is
// given out at the piece's end, and the next piece starts afresh.
class LegacyDecoder {
public:
    // The longest character of any code page (GB18030), in bytes: the most a
    // piece can end inside of.
    static constexpr std::size_t kMaxCharBytes = 4;

    struct Decoded {
        std::size_t stored;    // bytes of UTF-8 stored in `dest`
        std::size_t consumed;  // bytes of the piece they came from
    };

    // Prepares to decode from `codePage` (as ResolveCodePage gives); keeps
    // the converter when it is already open for that code page. Returns
    // false, and decodes nothing, when the platform does not know it.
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
    };

    bool StartsLongerCharacter(char byte);
    void MakeByteTable();

    CodePageConverter converter_;
    std::string codePageName_;              // what Open was last given, while open
    std::unique_ptr<ByteTable> byteTable_;  // none for other code pages
};

}  // namespace drusk
