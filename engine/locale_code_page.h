#pragma once

#include <string>
#include <string_view>

namespace drusk {

// Which legacy code page a file without a byte-order mark is read in: the
// user's DRUSK_CODEPAGE, else the one a Windows desktop in the locale's
// language writes. Plain code, the same on every platform; the desktop's own
// code page is the platform's (code_page.h).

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

// Where the legacy code page a file is read in came from.
enum class CodePageSource {
    kDesktop,          // the desktop's language: DRUSK_CODEPAGE is not set
    kVariable,         // DRUSK_CODEPAGE named it
    kVariableUnknown,  // the desktop's language, as DRUSK_CODEPAGE names one not known here
};

struct CodePageChoice {
    std::string name = "1252";  // as DRUSK_CODEPAGE would name it
    CodePageSource source = CodePageSource::kDesktop;
    std::string refused;  // kVariableUnknown: what DRUSK_CODEPAGE says
};

// The value of DRUSK_CODEPAGE, the code page the user names for the files
// read from now on; empty when it is unset or empty.
std::string CodePageOverride();

// The double-byte Windows code page (932, 936, 949 or 950) that `codePage`
// names, as a number or as one of its usual names; 0 for any other.
int DoubleByteCodePage(std::string_view codePage);

// Whether `codePage` names a Windows code page by its number ("1252"), as
// opposed to a name the platform's converter may know ("SHIFT_JIS").
bool IsCodePageNumber(std::string_view codePage);

}  // namespace drusk
