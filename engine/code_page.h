#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace drusk {

// The platform's own converter from a legacy code page to UTF-8: glibc's
// iconv on POSIX, the Windows code-page tables on Windows. It only converts;
// what a bad or cut byte becomes is LegacyDecoder's rule.
class CodePageConverter {
public:
    // Why Convert stopped.
    enum class Stop {
        kDone,        // the whole input was converted
        kInvalid,     // `in` starts a byte sequence the code page does not define
        kIncomplete,  // the input ends inside a character, which starts at `in`
        kFull,        // `out` has no room for the next character
    };

    CodePageConverter();
    ~CodePageConverter();
    CodePageConverter(const CodePageConverter&) = delete;
    CodePageConverter& operator=(const CodePageConverter&) = delete;

    // Opens for `codePage`: a Windows code-page number ("1252") or a name the
    // platform knows ("SHIFT_JIS"). Returns false, and stays closed, when it
    // knows no such code page.
    bool Open(const std::string& codePage);
    void Close();
    bool IsOpen() const;
    // Converts in[0, inLeft) into out[0, outLeft), advancing all four past
    // what it converted, until the input is used up or it meets a reason to
    // stop. Needs IsOpen().
    Stop Convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft);
    // Writes what the converter holds back (a letter waiting for an accent
    // that may follow) and puts it back in its initial state. Returns false
    // when `out` had no room for it, which is then dropped. Needs IsOpen().
    bool Finish(char*& out, std::size_t& outLeft);

private:
    struct Handle;  // the platform's converter
    std::unique_ptr<Handle> handle_;
};

// The code page of the desktop, before DRUSK_CODEPAGE is looked at: the
// Windows code page of the locale variables' language on POSIX, the system's
// ANSI code page on Windows.
std::string DesktopCodePage();

}  // namespace drusk
