#include "engine/text_decoder.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/vocab_record.h"

namespace drusk {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr std::size_t kReplacementLength = 3;

// No double-byte code page has a trail byte below 0x40: a byte under it (a
// digit, a space, the plus sign) is a character of its own, never taken
// along by a bad lead byte.
constexpr unsigned char kLowestTrailByte = 0x40;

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

// CopyRepairedUtf8, and with `noControls` a C1 control character (U+0080 to
// U+009F) also becomes U+FFFD.
std::size_t CopyWellFormed(std::string_view text, char* dest, std::size_t capacity,
                           bool noControls) {
    std::size_t stored = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = Utf8SequenceAt(text.substr(i), false);
        const bool control = noControls && length == 2 &&
                             static_cast<unsigned char>(text[i]) == 0xC2 &&
                             static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        const bool replaced = length == 0 || control;
        const char* from = replaced ? kReplacement : text.data() + i;
        const std::size_t count = replaced ? kReplacementLength : length;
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
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcCtype) ? lcCtype : IsSet(lang) ? lang : "";
    return std::to_string(AnsiCodePageForLocale(locale));
}

std::string CodePageOverride() {
    const char* override = std::getenv("DRUSK_CODEPAGE");
    return IsSet(override) ? std::string(override) : std::string();
}

std::string CodePageFromEnvironment() {
    std::string override = CodePageOverride();
    return !override.empty() ? override : DesktopCodePage();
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
    return CopyWellFormed(text, dest, capacity, false);
}

// Decodes from `in[0, size)` for as long as whole blocks of eight code
// units are left and no high surrogate is carried, into `out` from `written`
// on (moved on past what it writes). Returns the input bytes used. Needs a
// little-endian machine.
std::size_t Utf16Decoder::DecodeRun(const unsigned char* in, std::size_t size, unsigned char* out,
                                    std::size_t& written) {
    // The bits of a unit that must be clear for it to be ASCII: the whole
    // high byte and the low byte's top bit. A big-endian file has the high
    // byte first.
    const std::uint64_t mask = bigEndian_ ? 0x80FF80FF80FF80FFu : 0xFF80FF80FF80FF80u;
    const unsigned shift = bigEndian_ ? 8 : 0;
    // The low bytes of four units, moved together into the lowest four bytes.
    const auto pack = [shift](std::uint64_t units) {
        units = (units >> shift) & 0x00FF00FF00FF00FFu;
        units = (units | (units >> 8)) & 0x0000FFFF0000FFFFu;
        return (units | (units >> 16)) & 0xFFFFFFFFu;
    };
    const std::size_t high = bigEndian_ ? 0 : 1;
    const std::size_t low = 1 - high;
    std::size_t i = 0;
    while (i + 16 <= size && highSurrogate_ == 0) {
        std::uint64_t first;
        std::uint64_t second;
        std::memcpy(&first, in + i, 8);
        std::memcpy(&second, in + i + 8, 8);
        // All eight low bytes are written; only those of the leading ASCII
        // units are kept, the rest is written over. The output has room: each
        // unit may take up to three bytes.
        const std::uint64_t eight = pack(first) | (pack(second) << 32);
        std::memcpy(out + written, &eight, 8);
        const std::uint64_t firstStop = first & mask;
        const std::uint64_t secondStop = second & mask;
        if ((firstStop | secondStop) == 0) {
            i += 16;
            written += 8;
            continue;
        }
        const std::size_t ascii =
            firstStop != 0 ? static_cast<std::size_t>(std::countr_zero(firstStop)) / 16
                           : 4 + static_cast<std::size_t>(std::countr_zero(secondStop)) / 16;
        i += 2 * ascii;
        written += ascii;
        const unsigned unit = (in[i + high] << 8) | in[i + low];
        if (unit < 0x800) {
            out[written] = static_cast<unsigned char>(0xC0 | (unit >> 6));
            out[written + 1] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
            written += 2;
        } else {
            written += Put(unit, out + written);
        }
        i += 2;
    }
    return i;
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
    // The high and the low byte of each code unit.
    const std::size_t high = bigEndian_ ? 0 : 1;
    const std::size_t low = 1 - high;
    while (i + 1 < size) {
        // Most text is ASCII, and the rest mostly below U+0800: those are
        // written without the general case's questions, ASCII eight at a time.
        if constexpr (std::endian::native == std::endian::little) {
            i += DecodeRun(in + i, size - i, out, written);
            if (i + 1 >= size) {
                break;
            }
        }
        if (highSurrogate_ == 0) {
            if (i + 7 < size &&
                (in[i + high] | in[i + 2 + high] | in[i + 4 + high] | in[i + 6 + high]) == 0 &&
                ((in[i + low] | in[i + 2 + low] | in[i + 4 + low] | in[i + 6 + low]) & 0x80) == 0) {
                out[written] = in[i + low];
                out[written + 1] = in[i + 2 + low];
                out[written + 2] = in[i + 4 + low];
                out[written + 3] = in[i + 6 + low];
                written += 4;
                i += 8;
                continue;
            }
            if (in[i + high] < 0x08) {
                const unsigned unit = (in[i + high] << 8) | in[i + low];
                if (unit < 0x80) {
                    out[written++] = static_cast<unsigned char>(unit);
                } else {
                    out[written++] = static_cast<unsigned char>(0xC0 | (unit >> 6));
                    out[written++] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
                }
                i += 2;
                continue;
            }
        }
        written += Put((in[i + high] << 8) | in[i + low], out + written);
        i += 2;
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

bool LegacyDecoder::Open(const std::string& codePage) {
    // Every Start opens the file again; the converter is only made anew when
    // the code page changed.
    if (IsOpen() && codePage == codePageName_) {
        return true;
    }
    codePageName_.clear();
    byteTable_.reset();
    if (!converter_.Open(codePage)) {
        return false;
    }
    codePageName_ = codePage;
    MakeByteTable();
    return true;
}

void LegacyDecoder::MakeByteTable() {
    auto table = std::make_unique<ByteTable>();
    for (int byte = 0; byte < 256; ++byte) {
        const char in[1] = {static_cast<char>(byte)};
        const char* from = in;
        std::size_t inLeft = 1;
        char utf8[16];
        char* out = utf8;
        std::size_t outLeft = sizeof utf8;
        const CodePageConverter::Stop stop = converter_.Convert(from, inLeft, out, outLeft);
        const std::size_t given = static_cast<std::size_t>(out - utf8);
        const bool heldNothing = converter_.Finish(out, outLeft) && out == utf8 + given;
        if (stop == CodePageConverter::Stop::kInvalid) {
            std::memcpy(table->utf8[byte], kReplacement, kReplacementLength);
            table->length[byte] = kReplacementLength;
            continue;
        }
        // A lead byte, a letter held for an accent, or ASCII that is not
        // ASCII: the converter must be asked each time.
        if (stop != CodePageConverter::Stop::kDone || !heldNothing || given == 0 || given > 3 ||
            (byte < 0x80 && (given != 1 || utf8[0] != in[0]))) {
            return;
        }
        char shown[4];
        const std::size_t length =
            CopyWellFormed(std::string_view(utf8, given), shown, sizeof shown, true);
        std::memcpy(table->utf8[byte], shown, length);
        table->length[byte] = static_cast<unsigned char>(length);
    }
    byteTable_ = std::move(table);
}

bool LegacyDecoder::IsOpen() const {
    return converter_.IsOpen();
}

LegacyDecoder::Decoded LegacyDecoder::Decode(std::string_view bytes, char* dest,
                                             std::size_t capacity, bool cutAtEnd) {
    if (byteTable_ != nullptr) {
        std::size_t stored = 0;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            const std::size_t length = byteTable_->length[byte];
            if (stored + length > capacity - 1) {
                break;  // full: the rest of the piece is lost, as text cut to fit
            }
            if (length == 1) {
                dest[stored] = byteTable_->utf8[byte][0];
            } else {
                std::memcpy(dest + stored, byteTable_->utf8[byte], length);
            }
            stored += length;
        }
        dest[stored] = '\0';
        return {stored, bytes.size()};
    }
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = dest;
    std::size_t outLeft = capacity - 1;
    std::size_t consumed = bytes.size();
    while (inLeft > 0) {
        const CodePageConverter::Stop stop = converter_.Convert(in, inLeft, out, outLeft);
        if (stop == CodePageConverter::Stop::kDone || stop == CodePageConverter::Stop::kFull) {
            break;  // full: the rest of the piece is lost, as text cut to fit
        }
        if (stop == CodePageConverter::Stop::kIncomplete && cutAtEnd && inLeft <= kMaxCharBytes) {
            consumed = static_cast<std::size_t>(in - bytes.data());
            break;  // the character goes on in the next piece
        }
        // A letter held for an accent comes before the replacement.
        converter_.Finish(out, outLeft);
        std::size_t skip = 1;
        if (stop == CodePageConverter::Stop::kIncomplete) {
            skip = inLeft;
        } else if (inLeft >= 2 && static_cast<unsigned char>(in[1]) >= kLowestTrailByte &&
                   StartsLongerCharacter(in[0])) {
            skip = 2;  // an undefined double-byte character is one character
        }
        if (outLeft < kReplacementLength) {
            break;
        }
        std::memcpy(out, kReplacement, kReplacementLength);
        out += kReplacementLength;
        outLeft -= kReplacementLength;
        in += skip;
        inLeft -= skip;
    }
    converter_.Finish(out, outLeft);
    std::size_t stored = static_cast<std::size_t>(out - dest);
    dest[stored] = '\0';
    // A C1 control (C2 80 to C2 9F) is rare: only then is the text copied.
    for (const char* c1 = dest;
         (c1 = static_cast<const char*>(std::memchr(c1, 0xC2, stored - (c1 - dest)))) != nullptr;
         ++c1) {
        if (c1 + 1 < out && static_cast<unsigned char>(c1[1]) <= 0x9F) {
            const std::string decoded(dest, stored);
            stored = CopyWellFormed(decoded, dest, capacity, true);
            break;
        }
    }
    return {stored, consumed};
}

// Whether the converter takes `byte` alone for the start of a character that
// needs more bytes: a lead byte of a multibyte code page.
bool LegacyDecoder::StartsLongerCharacter(char byte) {
    const char* in = &byte;
    std::size_t inLeft = 1;
    char scratch[16];
    char* out = scratch;
    std::size_t outLeft = sizeof scratch;
    const bool lead =
        converter_.Convert(in, inLeft, out, outLeft) == CodePageConverter::Stop::kIncomplete;
    out = scratch;
    outLeft = sizeof scratch;
    converter_.Finish(out, outLeft);
    return lead;
}

}  // namespace drusk
