#include "text_decoder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <iconv.h>
#endif

#include "vocab_record.h"

namespace drusk {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr std::size_t kReplacementLength = 3;

// Languages whose Windows desktops use a code page other than 1252. Chinese
// depends on the territory and is handled apart.
struct LanguageCodePage {
    const char* language;
    int codePage;
};
constexpr LanguageCodePage kLanguageCodePages[] = {
    {"ja", 932},  {"ko", 949},  {"th", 874},  {"vi", 1258}, {"ru", 1251}, {"uk", 1251},
    {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251}, {"pl", 1250}, {"cs", 1250},
    {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250}, {"bs", 1250},
    {"sq", 1250}, {"el", 1253}, {"tr", 1254}, {"az", 1254}, {"he", 1255}, {"ar", 1256},
    {"fa", 1256}, {"ur", 1256}, {"et", 1257}, {"lv", 1257}, {"lt", 1257},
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

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

bool IsLeadByte(int doubleByteCodePage, unsigned char byte) {
    if (doubleByteCodePage == 932) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    return doubleByteCodePage != 0 && byte >= 0x81 && byte <= 0xFE;
}

// Length of the well-formed UTF-8 sequence at text[0]: 0 when it is not one,
// or, with `cutEndAllowed`, the bytes left when they are a sequence cut short.
std::size_t Utf8SequenceAt(std::string_view text, bool cutEndAllowed) {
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

int AnsiCodePageForLocale(std::string_view locale) {
    const std::size_t languageEnd = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, languageEnd);
    if (EqualsIgnoringCase(language, "zh")) {
        // Traditional characters where they are written: Taiwan, Hong Kong, Macao.
        const std::string_view territory =
            languageEnd != std::string_view::npos && locale[languageEnd] == '_'
                ? locale.substr(languageEnd + 1, 2)
                : std::string_view();
        const bool traditional = EqualsIgnoringCase(territory, "TW") ||
                                 EqualsIgnoringCase(territory, "HK") ||
                                 EqualsIgnoringCase(territory, "MO");
        return traditional ? 950 : 936;
    }
    if (EqualsIgnoringCase(language, "sr") && locale.find("@latin") != std::string_view::npos) {
        return 1250;  // Serbian written in Latin letters, as Windows has it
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
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcCtype) ? lcCtype : IsSet(lang) ? lang : "";
    return std::to_string(AnsiCodePageForLocale(locale));
}

std::string CodePageFromEnvironment() {
    const char* override = std::getenv("DRUSK_CODEPAGE");
    return IsSet(override) ? std::string(override) : DesktopCodePage();
}

std::string DesktopCodePage() {
#ifdef _WIN32
    return std::to_string(::GetACP());
#else
    return ResolveCodePage(nullptr, std::getenv("LC_ALL"), std::getenv("LC_CTYPE"),
                           std::getenv("LANG"));
#endif
}

int DoubleByteCodePage(std::string_view codePage) {
    if (IsDigits(codePage)) {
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

std::size_t CompleteLegacyPrefix(int doubleByteCodePage, std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        i += IsLeadByte(doubleByteCodePage, static_cast<unsigned char>(bytes[i])) ? 2 : 1;
    }
    // Past the end: the last byte is a lead byte whose trail byte is not there.
    return i > bytes.size() ? bytes.size() - 1 : bytes.size();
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
        const std::size_t length = Utf8SequenceAt(text.substr(i), cutEndAllowed);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t CopyRepairedUtf8(std::string_view text, char* dest, std::size_t capacity) {
    std::size_t stored = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8SequenceAt(text.substr(i), false);
        const char* from = length > 0 ? text.data() + i : kReplacement;
        const std::size_t count = length > 0 ? length : kReplacementLength;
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

void Utf16Decoder::Reset(bool bigEndian) {
    bigEndian_ = bigEndian;
    carriedByte_ = -1;
    highSurrogate_ = 0;
}

std::size_t Utf16Decoder::Decode(const unsigned char* in, std::size_t size, unsigned char* out) {
    std::size_t written = 0;
    std::size_t i = 0;
    if (carriedByte_ >= 0 && size > 0) {
        const unsigned first = static_cast<unsigned>(carriedByte_);
        const unsigned unit = bigEndian_ ? (first << 8) | in[0] : first | (in[0] << 8);
        carriedByte_ = -1;
        written += Put(unit, out + written);
        i = 1;
    }
    for (; i + 1 < size; i += 2) {
        const unsigned unit = bigEndian_ ? (in[i] << 8) | in[i + 1] : in[i] | (in[i + 1] << 8);
        written += Put(unit, out + written);
    }
    if (i < size) {
        carriedByte_ = in[i];
    }
    return written;
}

std::size_t Utf16Decoder::Finish(unsigned char* out) {
    const bool carried = carriedByte_ >= 0 || highSurrogate_ != 0;
    carriedByte_ = -1;
    highSurrogate_ = 0;
    if (carried) {
        out[0] = 0;
        return 1;
    }
    return 0;
}

std::size_t Utf16Decoder::Put(unsigned unit, unsigned char* out) {
    std::size_t written = 0;
    if (highSurrogate_ != 0) {
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            const unsigned code = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
            highSurrogate_ = 0;
            out[0] = static_cast<unsigned char>(0xF0 | (code >> 18));
            out[1] = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            out[3] = static_cast<unsigned char>(0x80 | (code & 0x3F));
            return 4;
        }
        // The high surrogate stands alone: it ends the text like a zero byte.
        highSurrogate_ = 0;
        out[written++] = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        out[written++] = 0;
    } else if (unit < 0x80) {
        out[written++] = static_cast<unsigned char>(unit);
    } else if (unit < 0x800) {
        out[written++] = static_cast<unsigned char>(0xC0 | (unit >> 6));
        out[written++] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    } else {
        out[written++] = static_cast<unsigned char>(0xE0 | (unit >> 12));
        out[written++] = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
        out[written++] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    }
    return written;
}

LegacyDecoder::~LegacyDecoder() {
    Close();
}

#ifdef _WIN32

bool LegacyDecoder::Open(const std::string& codePage) {
    if (IsOpen() && codePage == codePageName_) {
        return true;
    }
    Close();
    // Windows converts by number only; the usual names of the double-byte
    // code pages are the ones it can still be given by name.
    const int number =
        IsDigits(codePage) ? std::atoi(codePage.c_str()) : DoubleByteCodePage(codePage);
    if (number <= 0 || !::IsValidCodePage(static_cast<UINT>(number))) {
        return false;
    }
    codePage_ = static_cast<unsigned>(number);
    codePageName_ = codePage;
    return true;
}

bool LegacyDecoder::IsOpen() const {
    return codePage_ != 0;
}

void LegacyDecoder::Close() {
    codePage_ = 0;
}

std::size_t LegacyDecoder::Decode(std::string_view bytes, char* dest, std::size_t capacity) {
    // A line piece is at most a few hundred bytes, so one wide character a byte fits here.
    wchar_t wide[kLineCapacity * 2];
    const int inLength = static_cast<int>(std::min(bytes.size(), kLineCapacity * 2));
    const int capacityWide = static_cast<int>(std::size(wide));
    int wideLength = inLength == 0
                         ? 0
                         : ::MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data(),
                                                 inLength, wide, capacityWide);
    if (wideLength == 0 && inLength > 0) {
        // Some character is not in the code page: one character at a time,
        // so that only the bad ones become U+FFFD (Windows would put its own
        // default character there, a different one for each code page).
        const int doubleByte = DoubleByteCodePage(std::to_string(codePage_));
        for (int i = 0; i < inLength && wideLength < capacityWide;) {
            const bool pair =
                IsLeadByte(doubleByte, static_cast<unsigned char>(bytes[i])) && i + 1 < inLength;
            const int length = pair ? 2 : 1;
            const int written =
                ::MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data() + i, length,
                                      wide + wideLength, capacityWide - wideLength);
            if (written > 0) {
                wideLength += written;
            } else {
                wide[wideLength++] = 0xFFFD;
            }
            i += length;
        }
    }
    // Windows gives the bytes its single-byte tables lack the C1 control
    // characters of the same number; no code page defines a byte as one,
    // so they are shown as U+FFFD, as iconv does.
    for (int i = 0; i < wideLength; ++i) {
        if (wide[i] >= 0x80 && wide[i] <= 0x9F) {
            wide[i] = 0xFFFD;
        }
    }
    char utf8[kLineCapacity * 6];
    const int utf8Length =
        wideLength <= 0 ? 0
                        : ::WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8,
                                                static_cast<int>(sizeof utf8), nullptr, nullptr);
    return CopyRepairedUtf8(std::string_view(utf8, utf8Length > 0 ? utf8Length : 0), dest,
                            capacity);
}

#else

bool LegacyDecoder::Open(const std::string& codePage) {
    // Every Start opens the file again; the converter is only made anew when
    // the code page changed.
    if (IsOpen() && codePage == codePageName_) {
        return true;
    }
    Close();
    const std::string name = IsDigits(codePage) ? "CP" + codePage : codePage;
    iconv_t converter = ::iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    converter_ = converter;
    codePageName_ = codePage;
    return true;
}

bool LegacyDecoder::IsOpen() const {
    return converter_ != nullptr;
}

void LegacyDecoder::Close() {
    if (converter_ != nullptr) {
        ::iconv_close(static_cast<iconv_t>(converter_));
        converter_ = nullptr;
    }
}

std::size_t LegacyDecoder::Decode(std::string_view bytes, char* dest, std::size_t capacity) {
    const auto converter = static_cast<iconv_t>(converter_);
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);  // each piece starts afresh
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = dest;
    std::size_t outLeft = capacity - 1;
    while (inLeft > 0) {
        if (::iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno == E2BIG || outLeft < kReplacementLength) {
            break;  // full: iconv stops on a character boundary
        }
        // An undefined byte (EILSEQ) or a character cut short at the end
        // (EINVAL) is shown, not dropped.
        std::memcpy(out, kReplacement, kReplacementLength);
        out += kReplacementLength;
        outLeft -= kReplacementLength;
        ++in;
        --inLeft;
    }
    *out = '\0';
    return static_cast<std::size_t>(out - dest);
}

#endif

}  // namespace drusk
