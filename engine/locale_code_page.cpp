/*
 * Maps locale names and code page names to Windows code page numbers by scanning small constant
 * tables. ResolveCodePage hands back a non-empty override as it stands, and otherwise passes the
 * first non-empty locale value to AnsiCodePageForLocale, whose number it returns as text.
 * DoubleByteCodePage accepts such text, number or name, and picks out the double-byte pages.
 * Nothing is cached between calls.
 */
#include "engine/locale_code_page.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace drusk {

namespace {

// Languages whose Windows desktops use a code page other than 1252. Chinese
// depends on the territory and is handled apart.
struct LanguageCodePage {
    const char* language;
    int codePage;
};
constexpr LanguageCodePage kLanguageCodePages[] = {
    {"ja", 932},  {"ko", 949},  {"th", 874},  {"vi", 1258},  {"ru", 1251}, {"uk", 1251},
    {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251},  {"kk", 1251}, {"tt", 1251},
    {"ky", 1251}, {"mn", 1251}, {"ba", 1251}, {"sah", 1251}, {"pl", 1250}, {"cs", 1250},
    {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250},  {"ro", 1250}, {"bs", 1250},
    {"sq", 1250}, {"tk", 1250}, {"el", 1253}, {"tr", 1254},  {"az", 1254}, {"uz", 1254},
    {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256},  {"et", 1257}, {"lv", 1257},
    {"lt", 1257},
};

// Languages written in two scripts, whose locale names the other one by a
// modifier ("uz_UZ@cyrillic"): the code page Windows uses for that script.
struct ScriptCodePage {
    const char* language;
    const char* modifier;
    int codePage;
};
constexpr ScriptCodePage kScriptCodePages[] = {
    {"sr", "@latin", 1250},
    {"uz", "@cyrillic", 1251},
    {"az", "@cyrillic", 1251},
};

// Names a converter knows the double-byte code pages by, besides their numbers.
struct CodePageName {
    const char* name;
    int codePage;
};
constexpr CodePageName kDoubleByteNames[] = {
    {"SHIFT_JIS", 932},   {"SHIFT-JIS", 932}, {"SJIS", 932},        {"MS_KANJI", 932},
    {"WINDOWS-31J", 932}, {"CP932", 932},     {"MS932", 932},       {"GBK", 936},
    {"CP936", 936},       {"MS936", 936},     {"WINDOWS-936", 936}, {"GB2312", 936},
    {"EUC-CN", 936},      {"EUCCN", 936},     {"UHC", 949},         {"CP949", 949},
    {"EUC-KR", 949},      {"EUCKR", 949},     {"BIG5", 950},        {"BIG-5", 950},
    {"BIG5-HKSCS", 950},  {"BIG5HKSCS", 950}, {"CP950", 950},
};

// The size test comes first because std::equal reads as many characters from b as a holds.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::toupper is undefined for negative values other than EOF, so a plain char
               // above 0x7F must be cast first.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

int AnsiCodePageForLocale(std::string_view locale) {
    // "sr_RS@latin" is cut to "sr"; with no separator the position is npos and substr keeps the
    // whole name.
    const std::size_t languageEnd = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, languageEnd);
    if (EqualsIgnoringCase(language, "zh")) {
        // Traditional characters where they are written: Taiwan, Hong Kong, Macao.
        const std::string_view territory =
            languageEnd != std::string_view::npos && locale[languageEnd] == '_'
                ? locale.substr(languageEnd + 1, 2)
                : std::string_view();
        // "zh_TW.UTF-8" gives "TW" and so 950; a bare "zh" or "zh.UTF-8" has an empty territory
        // and falls to 936.
        const bool traditional = EqualsIgnoringCase(territory, "TW") ||
                                 EqualsIgnoringCase(territory, "HK") ||
                                 EqualsIgnoringCase(territory, "MO");
        return traditional ? 950 : 936;
    }
    // Must run before the plain language table, which lists these languages too: "uz_UZ@cyrillic"
    // gives 1251 here, while "uz_UZ" goes on to 1254. The modifier is matched with its case,
    // unlike the language.
    for (const ScriptCodePage& entry : kScriptCodePages) {
        if (EqualsIgnoringCase(language, entry.language) &&
            locale.find(entry.modifier) != std::string_view::npos) {
            return entry.codePage;
        }
    }
    for (const LanguageCodePage& entry : kLanguageCodePages) {
        if (EqualsIgnoringCase(language, entry.language)) {
            return entry.codePage;
        }
    }
    return 1252;
}

std::string ResolveCodePage(const char* override, const char* lcAll, const char* lcCtype,
                            const char* lang) {
    if (IsSet(override)) {
        return override;
    }
    // The first non-empty value decides even if it names no language: LC_ALL=C gives 1252 although
    // LANG is ja_JP.
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcCtype) ? lcCtype : IsSet(lang) ? lang : "";
    return std::to_string(AnsiCodePageForLocale(locale));
}

std::string CodePageOverride() {
    const char* override = std::getenv("DRUSK_CODEPAGE");
    // Copied at once, since a later change to the environment may invalidate the pointer from
    // getenv.
    return IsSet(override) ? std::string(override) : std::string();
}

int DoubleByteCodePage(std::string_view codePage) {
    if (IsCodePageNumber(codePage)) {
        // A string_view need not end in a zero byte, which atoi relies on, hence the temporary
        // string.
        const int number = std::atoi(std::string(codePage).c_str());
        return number == 932 || number == 936 || number == 949 || number == 950 ? number : 0;
    }
    for (const CodePageName& entry : kDoubleByteNames) {
        if (EqualsIgnoringCase(codePage, entry.name)) {
            return entry.codePage;
        }
    }
    return 0;
}

bool IsCodePageNumber(std::string_view codePage) {
    // all_of is true for an empty range, so emptiness is ruled out separately; signs and spaces
    // fail too.
    return !codePage.empty() && std::all_of(codePage.begin(), codePage.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace drusk
