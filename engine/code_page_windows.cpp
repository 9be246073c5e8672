#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "engine/code_page.h"
#include "engine/locale_code_page.h"

namespace drusk {

struct CodePageConverter::Handle {
    UINT codePage;
    UINT maxCharSize;  // bytes in the code page's longest character
};

namespace {

// Bytes of the character at in[0, left), as the code page's own tables see
// it: 0 when the input ends inside it. A byte that starts no character at
// all counts as one; converting it fails.
std::size_t CharacterLength(UINT codePage, UINT maxCharSize, const char* in, std::size_t left) {
    if (maxCharSize <= 1) {
        return 1;
    }
    if (maxCharSize == 2) {
        if (!::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(in[0]))) {
            return 1;
        }
        return left >= 2 ? 2 : 0;
    }
    // Longer characters (GB18030): the shortest run of bytes Windows takes
    // for one character.
    const std::size_t longest = std::min<std::size_t>(maxCharSize, left);
    for (std::size_t length = 1; length <= longest; ++length) {
        if (::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in, static_cast<int>(length),
                                  nullptr, 0) > 0) {
            return length;
        }
    }
    return left < maxCharSize ? 0 : 1;
}

// Names of code pages Windows has only a part of: Big5-HKSCS is 950 and the
// Hong Kong characters beside it, which 950 would show as U+FFFD. Read as
// 950, such a file would seem read as named while its letters are lost.
bool WindowsHasOnlyPartOf(const std::string& codePage) {
    constexpr std::string_view kPartlyKnown[] = {"BIG5-HKSCS", "BIG5HKSCS"};
    for (const std::string_view name : kPartlyKnown) {
        if (codePage.size() == name.size() &&
            std::equal(name.begin(), name.end(), codePage.begin(), [](char a, char b) {
                return a == std::toupper(static_cast<unsigned char>(b));
            })) {
            return true;
        }
    }
    return false;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The number Windows knows a code page by, for the names files and iconv
// give it ("windows-1252", "CP1251", "ISO-8859-5", "KOI8-R"): a KVTML file
// declares its encoding so, and glibc takes the same names. 0 for a name
// that is none of these.
int WindowsCodePageNumber(std::string_view codePage) {
    if (IsCodePageNumber(codePage)) {
        return std::atoi(std::string(codePage).c_str());
    }
    if (const int doubleByte = DoubleByteCodePage(codePage); doubleByte != 0) {
        return doubleByte;
    }
    constexpr std::pair<std::string_view, int> kNumbered[] = {
        {"windows-", 0}, {"cp", 0}, {"x-cp", 0}, {"iso-8859-", 28590}, {"iso8859-", 28590}};
    for (const auto& [prefix, base] : kNumbered) {
        const std::string_view number = codePage.substr(std::min(prefix.size(), codePage.size()));
        if (StartsWithIgnoringCase(codePage, prefix) && IsCodePageNumber(number) &&
            number.size() <= 5) {
            return base + std::atoi(std::string(number).c_str());
        }
    }
    constexpr std::pair<std::string_view, int> kNamed[] = {{"koi8-r", 20866}, {"koi8-u", 21866}};
    for (const auto& [name, number] : kNamed) {
        if (codePage.size() == name.size() && StartsWithIgnoringCase(codePage, name)) {
            return number;
        }
    }
    return 0;
}

}  // namespace

CodePageConverter::CodePageConverter() = default;

CodePageConverter::~CodePageConverter() {
    Close();
}

bool CodePageConverter::Open(const std::string& codePage) {
    Close();
    if (WindowsHasOnlyPartOf(codePage)) {
        return false;
    }
    // Windows converts by number only.
    const int number = WindowsCodePageNumber(codePage);
    CPINFO info;
    if (number <= 0 || !::IsValidCodePage(static_cast<UINT>(number)) ||
        !::GetCPInfo(static_cast<UINT>(number), &info)) {
        return false;
    }
    handle_ = std::make_unique<Handle>(Handle{static_cast<UINT>(number), info.MaxCharSize});
    return true;
}

void CodePageConverter::Close() {
    handle_.reset();
}

bool CodePageConverter::IsOpen() const {
    return handle_ != nullptr;
}

// One character at a time, so that it stops where iconv would: Windows
// converts a whole run or fails it as a whole.
CodePageConverter::Stop CodePageConverter::Convert(const char*& in, std::size_t& inLeft, char*& out,
                                                   std::size_t& outLeft) {
    const bool asciiIsAscii = handle_->maxCharSize <= 2;
    while (inLeft > 0) {
        if (asciiIsAscii && static_cast<unsigned char>(in[0]) < 0x80) {
            if (outLeft == 0) {
                return Stop::kFull;
            }
            *out++ = *in++;
            --outLeft;
            --inLeft;
            continue;
        }
        const std::size_t length =
            CharacterLength(handle_->codePage, handle_->maxCharSize, in, inLeft);
        if (length == 0) {
            return Stop::kIncomplete;
        }
        wchar_t wide[4];
        const int wideLength = ::MultiByteToWideChar(handle_->codePage, MB_ERR_INVALID_CHARS, in,
                                                     static_cast<int>(length), wide, 4);
        if (wideLength <= 0) {
            return Stop::kInvalid;
        }
        char utf8[16];
        const int utf8Length = ::WideCharToMultiByte(
            CP_UTF8, 0, wide, wideLength, utf8, static_cast<int>(sizeof utf8), nullptr, nullptr);
        if (utf8Length <= 0) {
            return Stop::kInvalid;
        }
        if (static_cast<std::size_t>(utf8Length) > outLeft) {
            return Stop::kFull;
        }
        std::memcpy(out, utf8, static_cast<std::size_t>(utf8Length));
        out += utf8Length;
        outLeft -= static_cast<std::size_t>(utf8Length);
        in += length;
        inLeft -= length;
    }
    return Stop::kDone;
}

// Windows' conversion holds nothing back between calls.
bool CodePageConverter::Finish(char*&, std::size_t&) {
    return true;
}

std::string DesktopCodePage() {
    return std::to_string(::GetACP());
}

}  // namespace drusk
