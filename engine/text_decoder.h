#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drusk {

// How a vocabulary file's bytes become the UTF-8 text the engine compares.
// Everything here is plain code, the same on every platform, except
// LegacyDecoder and CodePageFromEnvironment(): those use glibc's iconv and the
// locale variables on POSIX, and the Windows code-page calls on Windows.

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

// ResolveCodePage over the current environment. On Windows, which has no
// locale variables, the desktop's ANSI code page stands in for them.
std::string CodePageFromEnvironment();
// The same, leaving DRUSK_CODEPAGE out: the desktop's own code page.
std::string DesktopCodePage();

// The double-byte Windows code page (932, 936, 949 or 950) that `codePage`
// names, as a number or as one of its usual names; 0 for any other.
int DoubleByteCodePage(std::string_view codePage);

// Length of the longest prefix of `bytes` that does not end inside a
// double-byte character of `doubleByteCodePage` (as DoubleByteCodePage gives;
// 0 means single-byte, where every prefix is whole).
std::size_t CompleteLegacyPrefix(int doubleByteCodePage, std::string_view bytes);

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
    std::size_t Put(unsigned unit, unsigned char* out);

    bool bigEndian_ = false;
    int carriedByte_ = -1;
    unsigned highSurrogate_ = 0;
};

// Decodes text of one legacy code page into UTF-8.
class LegacyDecoder {
public:
    LegacyDecoder() = default;
    ~LegacyDecoder();
    LegacyDecoder(const LegacyDecoder&) = delete;
    LegacyDecoder& operator=(const LegacyDecoder&) = delete;

    // Prepares to decode from `codePage` (as ResolveCodePage gives); keeps
    // the converter when it is already open for that code page. Returns
    // false, and decodes nothing, when the platform does not know it.
    bool Open(const std::string& codePage);
    bool IsOpen() const;
    // Decodes `bytes` into `dest` (capacity bytes, capacity >= 1), cut at a
    // character boundary to fit, zero-terminated; a byte the code page does
    // not define, or a character cut short at the end, becomes U+FFFD.
    // Returns the bytes stored. Needs IsOpen().
    std::size_t Decode(std::string_view bytes, char* dest, std::size_t capacity);

private:
    void Close();

    std::string codePageName_;  // what Open was last given, while open

#ifdef _WIN32
    unsigned codePage_ = 0;
#else
    void* converter_ = nullptr;  // an iconv_t; kept opaque so that no header needs iconv.h
#endif
};

}  // namespace drusk
