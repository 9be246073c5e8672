// Files as learners keep them: with byte-order marks, in UTF-16, and in the
// old Windows code pages. Each is read as UTF-8 text, and typed UTF-8 answers
// match it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/drill_engine.h"
#include "engine/legacy_decoder.h"
#include "engine/locale_code_page.h"
#include "engine/unicode_form.h"
#include "engine/utf16_decoder.h"
#include "engine/utf8.h"
#include "engine/vocab_stream.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"
#include "tests/support/scoped_environment.h"

namespace drusk {

namespace {

using Encoding = VocabStream::TextEncoding;

// The bytes of `text` in UTF-16, with its byte-order mark first.
std::string Utf16(std::u16string_view text, bool bigEndian = false, bool mark = true) {
    // The result holds raw bytes in a std::string, zero bytes included, so its size and not a
    // terminator tells where it ends. In little-endian order u"a" with the mark becomes FF FE 61
    // 00, four bytes. A surrogate pair is two units here and is written as such, with no check, so
    // a test can also pass in half a pair.
    std::string bytes;
    if (mark) {
        // Neither mark contains a zero byte, so assigning from a plain literal keeps both of its
        // bytes.
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build a string of exactly two characters from the list, so the zero half of
        // an ASCII unit is kept. U+00FC gives 00 FC in big-endian and FC 00 in little-endian
        // order.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A count of zero or less gives an empty string. The size of the result is the length of the text
// times the count, which the tests about piece limits rely on: three bytes repeated 100 times are
// 300.
std::string Repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// Texts of every piece until the stream fails.
std::vector<std::string> ReadTexts(VocabStream& stream) {
    // The bound of 20 reads ends the loop even if a stream never fails, so such a fault shows up
    // as wrong texts and not as a test that hangs. It also means that a file of more than 20
    // pieces would come back cut short, so rows that use this helper have to stay below that.
    std::vector<std::string> texts;
    char buffer[kLineCapacity];
    for (int i = 0; i < 20; ++i) {
        stream.ReadLine(buffer);
        // The check comes after the read because the end of the file shows itself only through a
        // read that fails. What that read leaves in the buffer is not a piece and is dropped.
        if (stream.HasFailed()) {
            break;
        }
        // The buffer is taken as a zero-terminated string, so a zero byte inside a piece hides the
        // rest of it. Several rows below count on this, such as the one where "a+b", a zero and
        // 194 times "x" comes back as just "a+b".
        texts.emplace_back(buffer);
    }
    return texts;
}

// ---- The language's code page ----

struct LocaleCase : NamedCase {
    // A locale name as the environment would hold it: a language, then optionally a territory, a
    // character set after a dot and a modifier after an at sign.
    const char* locale;
    int codePage;
};

class AnsiCodePageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(AnsiCodePageTest, IsTheWindowsCodePageOfTheLanguage) {
    EXPECT_EQ(AnsiCodePageForLocale(GetParam().locale), GetParam().codePage);
}

// The rows pin down which parts of the name matter. The character set does not: "ru_RU.UTF-8"
// still gives 1251. The territory does for Chinese, where zh_SG goes with 936 and zh_HK with 950.
// The modifier picks the script: sr_RS is 1251 but sr_RS@latin is 1250, and uz_UZ is 1254 but
// uz_UZ@cyrillic is 1251. The modifier has to be found after a character set too, as in
// "az_AZ.UTF-8@cyrillic". "C", "POSIX" and an empty name end at 1252.
INSTANTIATE_TEST_SUITE_P(
    Locales, AnsiCodePageTest,
    ::testing::Values(
        LocaleCase{"japanese", "ja_JP.UTF-8", 932},
        LocaleCase{"chinese_simplified", "zh_CN.UTF-8", 936},
        LocaleCase{"chinese_singapore", "zh_SG", 936},
        LocaleCase{"chinese_traditional", "zh_TW.UTF-8", 950},
        LocaleCase{"chinese_hong_kong", "zh_HK.big5hkscs", 950},
        LocaleCase{"korean", "ko_KR.UTF-8", 949}, LocaleCase{"thai", "th_TH", 874},
        LocaleCase{"vietnamese", "vi_VN", 1258}, LocaleCase{"russian", "ru_RU.UTF-8", 1251},
        LocaleCase{"serbian_cyrillic", "sr_RS", 1251},
        LocaleCase{"serbian_latin", "sr_RS@latin", 1250}, LocaleCase{"kazakh", "kk_KZ.UTF-8", 1251},
        LocaleCase{"tatar", "tt_RU", 1251}, LocaleCase{"kyrgyz", "ky_KG", 1251},
        LocaleCase{"mongolian", "mn_MN.UTF-8", 1251}, LocaleCase{"bashkir", "ba_RU", 1251},
        LocaleCase{"yakut", "sah_RU", 1251}, LocaleCase{"uzbek_cyrillic", "uz_UZ@cyrillic", 1251},
        LocaleCase{"uzbek_latin", "uz_UZ.UTF-8", 1254},
        LocaleCase{"azerbaijani_cyrillic", "az_AZ.UTF-8@cyrillic", 1251},
        LocaleCase{"azerbaijani_latin", "az_AZ", 1254}, LocaleCase{"turkmen", "tk_TM", 1250},
        LocaleCase{"polish", "pl_PL.UTF-8", 1250}, LocaleCase{"greek", "el_GR.UTF-8", 1253},
        LocaleCase{"turkish", "tr_TR.UTF-8", 1254}, LocaleCase{"hebrew", "he_IL.UTF-8", 1255},
        LocaleCase{"persian", "fa_IR", 1256}, LocaleCase{"lithuanian", "lt_LT", 1257},
        LocaleCase{"german", "de_DE.UTF-8", 1252}, LocaleCase{"language_only", "fr", 1252},
        LocaleCase{"c", "C", 1252}, LocaleCase{"c_utf8", "C.UTF-8", 1252},
        LocaleCase{"posix", "POSIX", 1252}, LocaleCase{"empty", "", 1252}),
    CaseName());

// The four inputs stand in their order of precedence, the override first and LANG last. In all of
// them nullptr means not set, and an empty string has to count as not set too.
struct ResolveCase : NamedCase {
    const char* override;
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* codePage;
};

class ResolveCodePageTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveCodePageTest, TakesTheFirstVariableThatIsSet) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(ResolveCodePage(c.override, c.lcAll, c.lcCtype, c.lang), c.codePage);
}

// An override comes back as it was given, number or name, so "SHIFT_JIS" is not turned into 932. A
// locale is turned into a number: with LC_ALL at el_GR the answer is 1253, though LC_CTYPE and
// LANG name other languages. With an empty LC_ALL the search goes on to LANG, where ja_JP.UTF-8
// gives 932. With nothing set the answer is 1252.
INSTANTIATE_TEST_SUITE_P(
    Variables, ResolveCodePageTest,
    ::testing::Values(
        ResolveCase{"override_wins_over_the_language", "1251", "de_DE", nullptr, "ja_JP", "1251"},
        ResolveCase{"override_may_be_a_name", "SHIFT_JIS", nullptr, nullptr, nullptr, "SHIFT_JIS"},
        ResolveCase{"empty_override_is_unset", "", nullptr, nullptr, "ru_RU.UTF-8", "1251"},
        ResolveCase{"lc_all_before_lc_ctype", nullptr, "el_GR", "ru_RU", "ja_JP", "1253"},
        ResolveCase{"lc_ctype_before_lang", nullptr, nullptr, "ru_RU", "ja_JP", "1251"},
        ResolveCase{"empty_lc_all_is_unset", nullptr, "", nullptr, "ja_JP.UTF-8", "932"},
        ResolveCase{"nothing_set", nullptr, nullptr, nullptr, nullptr, "1252"}),
    CaseName());

// Where a full piece's last whole character ends, as the converter tells it.
struct LegacyCutCase : NamedCase {
    const char* codePage;
    std::string bytes;
    // How many of the input bytes were used up. It is less than the size of the input when the
    // last character is cut, and the caller has to pass the bytes from here on again in front of
    // the next ones.
    std::size_t consumed;
    std::string text;
    // Whether Windows knows the code page by this name too: it knows only
    // numbers and the usual names of its own double-byte code pages.
    enum Knows { kBoth, kIconv } knows = kBoth;
};

class LegacyCutTest : public ::testing::TestWithParam<LegacyCutCase> {};

TEST_P(LegacyCutTest, LeavesTheCutCharacterForTheNextPiece) {
    const LegacyCutCase& c = GetParam();
#ifdef _WIN32
    // The test is skipped, not passed, so a run on Windows shows which names went untested there.
    if (c.knows == LegacyCutCase::kIconv) {
        GTEST_SKIP() << "Windows does not know " << c.codePage << " by that name";
    }
#endif
    LegacyDecoder decoder;
    ASSERT_TRUE(decoder.Open(c.codePage));
    char text[kLineCapacity];
    // The last argument asks the decoder to leave a cut character at the end alone. Without it the
    // input counts as complete: "a" and 8C in code page 932 then use up both bytes and end in
    // U+FFFD, as a row of LegacyDecoderTest shows, where here only the "a" is taken.
    const LegacyDecoder::Decoded decoded = decoder.Decode(c.bytes, text, sizeof text, true);
    EXPECT_EQ(decoded.consumed, c.consumed);
    // The text is built from the stored length, so a wrong length shows up even if the right bytes
    // are in the buffer.
    EXPECT_EQ(std::string(text, decoded.stored), c.text);
}

// Where a character starts can only be told by reading from the left. In 61 8C A2 8C the pair 8C
// A2 is whole and the last 8C is left, so 3 bytes are consumed. In 8C 8C the second byte looks
// like a lead byte but is the trail byte of the first, so both are consumed. The four-byte
// character 81 30 AC 35 of GB18030 stays behind entirely when cut after two or three bytes: with
// the "a" before it just 1 byte is consumed, and 5 once it is whole.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LegacyCutTest,
    ::testing::Values(
        LegacyCutCase{"single_byte_keeps_all", "1252", "T\xFC", 2, "T\xC3\xBC"},
        LegacyCutCase{"shift_jis_lead_at_the_end", "932", "a\x8C\xA2\x8C", 3, "a\xE7\x8A\xAC"},
        LegacyCutCase{"shift_jis_trail_that_looks_like_a_lead", "932", "\x8C\x8C", 2,
                      "\xE8\xA1\x80"},
        LegacyCutCase{"gbk_lead_at_the_end", "936", "\xC4\xE3\xC4", 2, "\xE4\xBD\xA0"},
        LegacyCutCase{"big5_whole", "950", "\xA4\xA4", 2, "\xE4\xB8\xAD"},
        LegacyCutCase{"euc_jp_lead_at_the_end", "EUC-JP", "a\xB8", 1, "a", LegacyCutCase::kIconv},
        LegacyCutCase{"sjis_win_lead_at_the_end", "SJIS-WIN", "a\x8C", 1, "a",
                      LegacyCutCase::kIconv},
        LegacyCutCase{"shift_jisx0213_lead_at_the_end", "SHIFT_JISX0213", "a\x8C", 1, "a",
                      LegacyCutCase::kIconv},
        LegacyCutCase{"gb18030_four_bytes_cut_after_two", "GB18030", "a\x81\x30", 1, "a",
                      LegacyCutCase::kIconv},
        LegacyCutCase{"gb18030_four_bytes_cut_after_three", "GB18030", "a\x81\x30\xAC", 1, "a",
                      LegacyCutCase::kIconv},
        LegacyCutCase{"gb18030_four_bytes_whole", "GB18030", "a\x81\x30\xAC\x35", 5, "a\xC9\x99",
                      LegacyCutCase::kIconv}),
    CaseName());

// Names match whatever their case, as "shift_jis" shows, and zero is the answer for anything that
// is not a double-byte page, such as 1252. The whole name has to match: "9320" begins with 932 but
// is no code page, so comparing only the start would be wrong.
TEST(DoubleByteCodePageTest, KnowsTheNumbersAndTheUsualNames) {
    EXPECT_EQ(DoubleByteCodePage("932"), 932);
    EXPECT_EQ(DoubleByteCodePage("shift_jis"), 932);
    EXPECT_EQ(DoubleByteCodePage("GBK"), 936);
    EXPECT_EQ(DoubleByteCodePage("EUC-KR"), 949);
    EXPECT_EQ(DoubleByteCodePage("BIG5"), 950);
    EXPECT_EQ(DoubleByteCodePage("1252"), 0);
    EXPECT_EQ(DoubleByteCodePage("9320"), 0);
}

// DRUSK_CODEPAGE naming a code page the platform has only part of (Windows
// has 950 but not the Hong Kong characters of Big5-HKSCS) counts as unset,
// and the stream says which page it read in; where the platform has it
// whole, its own characters decode.
TEST(PartlyKnownCodePage, CountsAsUnsetWhereItsCharactersWouldBeLost) {
    // The first argument is the value of DRUSK_CODEPAGE and the second that of LANG. It has to
    // stand before the stream is opened, since the stream looks up its code page at that point.
    ScopedEnvironment environment("BIG5-HKSCS", "zh_TW.UTF-8");
    TempDir dir;
    VocabStream stream;
    // 88 40 is one character in Big5-HKSCS, U+31C0, whose trail byte 40 is an ASCII "@" when taken
    // alone. The ASCII tail "+a" shows that the character takes nothing after it along.
    stream.Open(dir.Write("hk.txt", "\x88\x40+a\n"));
    char piece[kLineCapacity];
    stream.ReadLine(piece);
    LegacyDecoder decoder;
    // The decoder is asked directly whether this platform has the page, and its answer selects
    // what the stream must have done. The stream and the decoder therefore have to agree,
    // whichever platform the test runs on.
    if (decoder.Open("BIG5-HKSCS")) {
        EXPECT_EQ(stream.ChosenCodePage().source, CodePageSource::kVariable);
        EXPECT_STREQ(piece, "\xE3\x87\x80+a");
    } else {
        // The refused name is kept apart from the name of the page in use, so a message can tell
        // the learner both: which setting was not followed and which page was read instead.
        EXPECT_EQ(stream.ChosenCodePage().source, CodePageSource::kVariableUnknown);
        EXPECT_EQ(stream.ChosenCodePage().refused, "BIG5-HKSCS");
        EXPECT_EQ(stream.ChosenCodePage().name, DesktopCodePage());
    }
#ifdef _WIN32
    EXPECT_FALSE(decoder.Open("big5-hkscs"));
#endif
}

// Python's codecs, as scripts/make-double-byte-table.py wrote them down.
struct DoubleBytePage {
    int codePage;
    // A set of byte values, one bit for each of the 256, spread over four 64-bit words. Byte 0x81
    // is 129, so it is bit 1 of word 2. Has() reads this layout, and the included table has to be
    // written in it.
    std::uint64_t leads[4];
    // The bytes that may follow some lead byte of the page. A pair can pass this set and still be
    // missing from pairs, which makes it a well-formed character that the codec has no meaning
    // for.
    std::uint64_t trails[4];
    // One set of trail bytes for each of the 128 lead values from 0x80 to 0xFF. The index is the
    // lead byte less 0x80, so 0x8C is row 12.
    std::uint64_t pairs[128][4];  // by lead byte - 0x80
};

const DoubleBytePage kDoubleBytePages[] = {
#include "tests/engine/double_byte_table.inc"
};

// The byte has to be from 0 to 255, or the index leaves the four words. That is why it is an int:
// a plain char above 0x7F may be negative. For 0x40, which is 64, the word is 1 and the bit 0.
bool Has(const std::uint64_t (&bits)[4], int byte) {
    return (bits[byte / 64] >> (byte % 64) & 1) != 0;
}

// How many characters `utf8` holds, each a sequence from a lead byte on.
std::size_t Characters(std::string_view utf8) {
    // Continuation bytes have 10 as their top two bits, and the count takes the bytes that do not.
    // E7 8A AC is therefore one character, and so is U+FFFD as EF BF BD. The text is not checked
    // for being valid UTF-8.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every byte from 0x80 up before every byte, then "+a", on both platforms:
// a lead and a trail byte are one character, which is the one Python's codec
// knows where it knows one; a damaged character is one U+FFFD and takes no
// byte after it: a lead byte before a byte that cannot follow it is a U+FFFD
// of its own, and that byte starts what it starts alone.
TEST(DoubleByteTable, OneDamagedCharacterIsOneReplacementAndTakesNothingAfterIt) {
    for (const DoubleBytePage& page : kDoubleBytePages) {
        const std::string name = std::to_string(page.codePage);
        LegacyDecoder decoder;
        if (!decoder.Open(name)) {
            // A page that cannot be opened is a failure and not a skip, since these pages have to
            // be known on both platforms. The loop still goes on, so the other pages are tested in
            // the same run.
            ADD_FAILURE() << "code page " << name << " is not known here";
            continue;
        }
        // One decoder serves all the pairs of a page, so a call must leave nothing behind that
        // changes the next one. The input is never more than four bytes, for which 64 bytes of
        // output are ample. The check inside is an EXPECT because googletest's ASSERT macros
        // cannot be used in a function that returns a value.
        const auto decode = [&decoder](const std::string& bytes) {
            char out[64];
            const LegacyDecoder::Decoded decoded = decoder.Decode(bytes, out, sizeof out);
            EXPECT_EQ(decoded.consumed, bytes.size());
            return std::string(out, decoded.stored);
        };
        // A page has 128 times 256 pairs, which is 32768, so a decoder that is wrong throughout
        // would bury the report. Both loops stop at 20 faults, and the count starts again for the
        // next page.
        int faults = 0;
        for (int first = 0x80; first <= 0xFF && faults < 20; ++first) {
            for (int second = 0; second <= 0xFF && faults < 20; ++second) {
                const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
                const std::string decoded = decode(bytes + "+a");
                // What the second byte gives when it starts a character itself, with the same
                // tail. It is the yardstick for the cases where the first byte must not take the
                // second along. If the second byte is a lead byte, it is damaged here, because "+"
                // cannot follow it.
                const std::string after = decode(bytes.substr(1) + "+a");
                bool ok = false;
                if (!Has(page.leads, first)) {
                    // The decoder's own answer for the single byte is used, so the test only
                    // demands that the byte stands for one character or one U+FFFD and has no
                    // effect on what follows.
                    const std::string alone = decode(bytes.substr(0, 1));
                    // Whether such a byte (0x80, 0xA0, 0xFF) is a character
                    // at all differs from converter to converter.
                    ok = Characters(alone) == 1 && decoded == alone + after;
                } else if (Has(page.trails, second)) {
                    // The two bytes cut off here are the tail "+a", whose presence is checked just
                    // below. What is left has to be a single character, whatever its length in
                    // UTF-8.
                    const std::string_view character(decoded.data(), decoded.size() - 2);
                    ok = Characters(character) == 1 &&
                         decoded.compare(decoded.size() - 2, 2, "+a") == 0 &&
                         (!Has(page.pairs[first - 0x80], second) || character != kReplacementUtf8);
                } else {
                    // In code page 932, 85 before "+" takes this way: the 85 becomes U+FFFD and
                    // the "+" survives. That matters for vocabulary files, where "+" divides the
                    // two sides and a swallowed one would join them.
                    ok = decoded == std::string(kReplacementUtf8) + after;
                }
                if (!ok) {
                    ++faults;
                    ADD_FAILURE() << "code page " << name << ": " << std::hex << first << ' '
                                  << second << " gives '" << decoded << "'";
                }
            }
        }
    }
}

// The converter itself, by code-page number or name: the same on every
// platform.
struct LegacyDecodeCase : NamedCase {
    const char* codePage;
    std::string bytes;
    std::string text;
};

class LegacyDecoderTest : public ::testing::TestWithParam<LegacyDecodeCase> {};

TEST_P(LegacyDecoderTest, DecodesToUtf8) {
    LegacyDecoder decoder;
    ASSERT_TRUE(decoder.Open(GetParam().codePage));
    char text[kLineCapacity];
    const LegacyDecoder::Decoded decoded = decoder.Decode(GetParam().bytes, text, sizeof text);
    // All bytes have to be used up, even a cut lead byte at the end, since the call leaves out the
    // argument that would keep it for a next piece.
    EXPECT_EQ(decoded.consumed, GetParam().bytes.size());
    // Windows gives Vietnamese accents as combining marks where iconv
    // composes them with their letter; both show the same.
    EXPECT_EQ(ComposedForm(std::string(text, decoded.stored)), ComposedForm(GetParam().text));
}

// Some literals are split because a hex escape runs on through any hex digit: "\x81b" would be one
// escape, not 81 and "b". In 1258 an accent is a byte of its own after its letter, so F4 F2
// becomes the single letter U+1ED9, and a letter at the end must not be lost while the converter
// waits for an accent. In 932, 85 40 is a well-formed pair without a meaning and gives one U+FFFD
// for both bytes, while 85 before "+" gives one for the 85 alone.
INSTANTIATE_TEST_SUITE_P(
    CodePages, LegacyDecoderTest,
    ::testing::Values(
        LegacyDecodeCase{"windows_1252", "1252", "T\xFCr\x80", "T\xC3\xBCr\xE2\x82\xAC"},
        LegacyDecodeCase{"undefined_byte_is_a_replacement", "1252",
                         "a\x81"
                         "b",
                         "a\xEF\xBF\xBD"
                         "b"},
        LegacyDecodeCase{"windows_1251", "1251", "\xEA\xEE\xF8\xEA\xE0",
                         "\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0"},
        LegacyDecodeCase{"shift_jis_double_and_single_bytes", "932", "\x8C\xA2\xB1",
                         "\xE7\x8A\xAC\xEF\xBD\xB1"},
        LegacyDecodeCase{"cut_lead_byte_is_a_replacement", "932", "a\x8C", "a\xEF\xBF\xBD"},
        // A converter that holds a letter back for an accent gives it at the end.
        LegacyDecodeCase{"hebrew_last_letter", "1255", "house+\xE1\xE9\xFA",
                         "house+\xD7\x91\xD7\x99\xD7\xAA"},
        LegacyDecodeCase{"vietnamese_last_letter", "1258", "H\xE0 N\xF4\xF2i",
                         "H\xC3\xA0 N\xE1\xBB\x99i"},
        LegacyDecodeCase{"vietnamese_letter_before_an_undefined_byte", "1258",
                         "a\xEC"
                         "b\x81",
                         "\xC3\xA1"
                         "b\xEF\xBF\xBD"},
        LegacyDecodeCase{"big5_0x80_is_one_replacement", "950",
                         "a\x80"
                         "b",
                         "a\xEF\xBF\xBD"
                         "b"},
        LegacyDecodeCase{"shift_jis_undefined_lead_byte_is_one_replacement", "932", "a\x85\x40",
                         "a\xEF\xBF\xBD"},
        LegacyDecodeCase{"bad_lead_byte_never_takes_the_plus_sign", "932", "\x85+b",
                         "\xEF\xBF\xBD+b"},
        // The names a KVTML file declares its encoding by.
        LegacyDecodeCase{"named_windows_1252", "windows-1252", "T\xFCr", "T\xC3\xBCr"},
        LegacyDecodeCase{"named_cp1251", "CP1251", "\xEA\xEE\xF8", "\xD0\xBA\xD0\xBE\xD1\x88"},
        LegacyDecodeCase{"named_iso_8859_5", "ISO-8859-5", "\xDA\xDE", "\xD0\xBA\xD0\xBE"},
        LegacyDecodeCase{"named_koi8_r", "KOI8-R", "\xCB\xCF", "\xD0\xBA\xD0\xBE"}),
    CaseName());

TEST(LegacyDecoderTest, UnknownCodePageDoesNotOpen) {
    LegacyDecoder decoder;
    EXPECT_FALSE(decoder.Open("no-such-code-page"));
    // A failed Open has to leave the decoder closed, so that a caller may ask IsOpen later and
    // need not remember the result.
    EXPECT_FALSE(decoder.IsOpen());
}

TEST(Utf16DecoderTest, GivesTheSameTextFedAByteAtATime) {
    // No mark is written, since the decoder is told the byte order through Reset. The text has six
    // units, 12 bytes, and covers UTF-8 lengths of one, two, three and four bytes.
    const std::string bytes = Utf16(u"a\u00FC\u20AC\U0001F600\n", false, false);
    unsigned char out[Utf16Decoder::MaxOutput(64)];
    Utf16Decoder whole;
    whole.Reset(false);
    std::size_t length =
        whole.Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length),
              "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\n");

    Utf16Decoder bytewise;
    bytewise.Reset(false);
    // Output is gathered over the calls while the same buffer is reused from its start. Most calls
    // cannot give anything, as they bring only half a unit, and the four bytes of U+1F600 can come
    // only once both halves of its surrogate pair are in. The decoder therefore has to carry a
    // half unit and a high surrogate from call to call.
    std::string decoded;
    for (const char byte : bytes) {
        const auto in = static_cast<unsigned char>(byte);
        length = bytewise.Decode(&in, 1, out);
        decoded.append(reinterpret_cast<char*>(out), length);
    }
    // Finish deals with what is still held at the end of the input. Zero shows that nothing was:
    // the bytes ended on a whole unit and no surrogate was waiting for its partner.
    EXPECT_EQ(bytewise.Finish(out), 0u);
    EXPECT_EQ(decoded, "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\n");
}

// Long runs are decoded several units a step; whatever unit ends a run, at
// any place within a step, comes out as it does fed a byte at a time.
struct RunEndCase : NamedCase {
    // One unit or a few that interrupt a run of ASCII, with the UTF-8 expected for them.
    std::u16string unit;
    std::string utf8;
};

class Utf16RunEndTest : public ::testing::TestWithParam<RunEndCase> {};

TEST_P(Utf16RunEndTest, DecodesAsAByteAtATimeAtEveryPlace) {
    const RunEndCase& c = GetParam();
    for (const bool bigEndian : {false, true}) {
        // Moving the unit through 19 places puts it at different points of a step and across the
        // border between two steps. The 20 letters after it make the decoder find its way back
        // into a run, at an offset that also changes with the place.
        for (std::size_t before = 0; before <= 18; ++before) {
            SCOPED_TRACE(testing::Message() << (bigEndian ? "big" : "little") << " endian, "
                                            << before << " units before");
            const std::u16string text =
                std::u16string(before, u'a') + c.unit + std::u16string(20, u'z');
            const std::string expected = std::string(before, 'a') + c.utf8 + std::string(20, 'z');
            const std::string bytes = Utf16(text, bigEndian, false);
            // The longest text is 18 letters, four units for the two pairs and 20 letters, 42
            // units or 84 bytes, which stays under the 128 the buffer is sized for.
            unsigned char out[Utf16Decoder::MaxOutput(128)];
            Utf16Decoder whole;
            whole.Reset(bigEndian);
            const std::size_t length = whole.Decode(
                reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length), expected);
            // Ordinary letters follow the unit, so even a high surrogate without a partner has
            // been settled before the end and nothing is left to give.
            EXPECT_EQ(whole.Finish(out), 0u);

            Utf16Decoder bytewise;
            bytewise.Reset(bigEndian);
            std::string decoded;
            for (const char byte : bytes) {
                const auto in = static_cast<unsigned char>(byte);
                // The buffer is filled while the arguments are worked out, before append copies
                // from it, so passing the pointer and the length in one call is sound.
                decoded.append(reinterpret_cast<char*>(out), bytewise.Decode(&in, 1, out));
            }
            EXPECT_EQ(decoded, expected);

            // A byte carried over: the rest starts inside a unit.
            Utf16Decoder split;
            split.Reset(bigEndian);
            const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
            // The first byte alone gives no output but has to be remembered, and assign clears
            // what the run before left in the string. The second call starts at an odd offset in
            // the buffer, so the decoder must first complete the held unit and cannot treat the
            // remaining bytes as whole units.
            decoded.assign(reinterpret_cast<char*>(out), split.Decode(in, 1, out));
            decoded.append(reinterpret_cast<char*>(out),
                           split.Decode(in + 1, bytes.size() - 1, out));
            EXPECT_EQ(decoded, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Units, Utf16RunEndTest,
    ::testing::Values(
        RunEndCase{"last_ascii", u"\u007F", "\x7F"},
        RunEndCase{"zero_unit", std::u16string(1, u'\0'), std::string(1, '\0')},
        RunEndCase{"first_of_two_bytes", u"\u0080", "\xC2\x80"},
        RunEndCase{"u_umlaut", u"\u00FC", "\xC3\xBC"},
        RunEndCase{"last_of_two_bytes", u"\u07FF", "\xDF\xBF"},
        RunEndCase{"first_of_three_bytes", u"\u0800", "\xE0\xA0\x80"},
        RunEndCase{"ascii_low_byte_under_a_high_one", u"\u0161", "\xC5\xA1"},
        RunEndCase{"euro_sign", u"\u20AC", "\xE2\x82\xAC"},
        RunEndCase{"surrogate_pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        RunEndCase{"lone_low_surrogate", std::u16string(1, char16_t{0xDC00}), std::string(1, '\0')},
        RunEndCase{"lone_high_surrogate", std::u16string(1, char16_t{0xD800}),
                   std::string(1, '\0')},
        RunEndCase{"two_pairs", u"\U0001F600\U00010000", "\xF0\x9F\x98\x80\xF0\x90\x80\x80"}),
    CaseName());

// ---- Reading files ----

const char* const kGerman = "de_DE.UTF-8";
// These values go into LANG. German and English both lead to 1252, Russian and Kazakh to 1251,
// Japanese to 932 and Chinese to 936.
const char* const kEnglish = "en_US.UTF-8";
const char* const kRussian = "ru_RU.UTF-8";
const char* const kJapanese = "ja_JP.UTF-8";
const char* const kKazakh = "kk_KZ.UTF-8";
const char* const kChinese = "zh_CN.UTF-8";

struct DecodedReadCase : NamedCase {
    // The whole file as it lies on disk. A literal with zero bytes in it needs its length spelled
    // out, or the string would end at the first one: the mark inside a UTF-16 line is given as 12
    // bytes.
    std::string bytes;
    // Setting it does more than name the page: a file whose bytes happen to be valid UTF-8 is then
    // read in that page all the same, where without it the file would count as UTF-8. Plain ASCII
    // still reports UTF-8.
    const char* codePageVariable;  // DRUSK_CODEPAGE, nullptr for unset
    const char* lang;              // LANG; LC_ALL and LC_CTYPE are unset
    // One text for each successful read, which is not always a line. A code-page piece takes up to
    // 199 bytes of the file, counted before decoding: 100 euro signs, "+" and 98 more fill it and
    // grow to 595 bytes. The line end is then read alone and gives the empty text after it. In
    // UTF-16 the 199 bytes are counted after decoding.
    std::vector<std::string> texts;
    Encoding encoding;
    // The page the stream would use for legacy text. It is reported for UTF-8 and UTF-16 files
    // too, where it plays no part in the decoding.
    const char* codePage;
    bool anyForm = false;  // Windows may give the accents as combining marks
};

// The texts in Unicode's composed form.
std::vector<std::string> Composed(const std::vector<std::string>& texts) {
    std::vector<std::string> composed;
    for (const std::string& text : texts) {
        // Text that is not UTF-8 has no composed form. Marking it keeps the element in its place
        // and makes it differ from the expected text, and the failure message shows why.
        composed.push_back(ComposedForm(text).value_or("(not UTF-8) " + text));
    }
    return composed;
}

class DecodedReadTest : public ::testing::TestWithParam<DecodedReadCase> {};

TEST_P(DecodedReadTest, GivesTheTextAsUtf8) {
    const DecodedReadCase& c = GetParam();
    // Asked before the environment is changed. An override or a language that cannot take effect
    // on this machine would otherwise make the row fail for a reason that has nothing to do with
    // decoding.
    if (!LangPicksTheCodePageHere(c.codePageVariable, c.lang)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    // Only a row that expects the override itself to be used depends on the converter knowing it.
    // The row with "no-such-code-page" expects 1251, so the names differ and it runs, testing the
    // way back to the language's page.
    if (c.codePageVariable != nullptr && std::string(c.codePage) == c.codePageVariable &&
        !LegacyDecoder().Open(c.codePageVariable)) {
        GTEST_SKIP() << "this platform's converter does not know " << c.codePageVariable;
    }
    ScopedEnvironment environment(c.codePageVariable, c.lang);
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", c.bytes));
    // Opening has to succeed even for a file that holds only a byte-order mark. Its lack of text
    // shows at the first read, which gives an empty list.
    ASSERT_FALSE(stream.HasFailed());
    const std::vector<std::string> texts = ReadTexts(stream);
    if (c.anyForm) {
        EXPECT_EQ(Composed(texts), Composed(c.texts));
    } else {
        EXPECT_EQ(texts, c.texts);
    }
    // This also holds for text from damaged input: stray bytes must have become U+FFFD by now and
    // no piece may end inside a character. A piece limit that cut a sequence in two would show
    // here.
    for (const std::string& text : texts) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
    // Asked only after the reading, because the answer can change on the way: a file taken for
    // UTF-8 becomes a legacy one when a later line is not UTF-8.
    EXPECT_EQ(stream.Encoding(), c.encoding);
    EXPECT_EQ(stream.CodePage(), c.codePage);
}

// "koshka" (cat) in Windows-1251 and in UTF-8.
const char* const kCat1251 = "\xEA\xEE\xF8\xEA\xE0";
const char* const kCatUtf8 = "\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0";
// "inu" (dog) in Shift-JIS and in UTF-8; half-width katakana "a" in both.
const char* const kDogShiftJis = "\x8C\xA2";
const char* const kDogUtf8 = "\xE7\x8A\xAC";
const char* const kKatakanaShiftJis = "\xB1";
const char* const kKatakanaUtf8 = "\xEF\xBD\xB1";
// "bayit" (house) in Windows-1255, and "Ha Noi" in Windows-1258: both end
// in a letter the converter holds back for an accent that might follow.
const char* const kHouse1255 = "\xE1\xE9\xFA";
const char* const kHouseUtf8 = "\xD7\x91\xD7\x99\xD7\xAA";
const char* const kHanoi1258 = "H\xE0 N\xF4\xF2i";
const char* const kHanoiUtf8 = "H\xC3\xA0 N\xE1\xBB\x99i";
// "Shveitsariya" (Switzerland) in Windows-1251 and in UTF-8.
const char* const kSwitzerland1251 = "\xD8\xE2\xE5\xE9\xF6\xE0\xF0\xE8\xFF";
const char* const kSwitzerlandUtf8 =
    "\xD0\xA8\xD0\xB2\xD0\xB5\xD0\xB9\xD1\x86\xD0\xB0\xD1\x80\xD0\xB8\xD1\x8F";
// GBK "nihao" (hello), not valid UTF-8, and "zhuangtai" (status), whose
// bytes happen to be valid UTF-8 too (U+05F4 U+032C).
const char* const kHelloGbk = "\xC4\xE3\xBA\xC3";
const char* const kHelloUtf8 = "\xE4\xBD\xA0\xE5\xA5\xBD";
// D7 B4 and CC AC are each a lead byte with one continuation byte, so nothing in this word shows
// that it is GBK. The row that uses it puts the greeting before it, whose C4 E3 cannot be UTF-8,
// and that line decides for the whole file.
const char* const kStatusGbk = "\xD7\xB4\xCC\xAC";
const char* const kStatusUtf8 = "\xE7\x8A\xB6\xE6\x80\x81";
// Windows-1252 "Gauss'sche" with a typographic apostrophe: valid UTF-8 too (U+07D2).
const char* const kGauss1252 =
    "Gau\xDF\x92"
    "sche";
const char* const kGaussUtf8 =
    "Gau\xC3\x9F\xE2\x80\x99"
    "sche";
// The same bytes as in the code page, since text taken for UTF-8 passes through unchanged. DF 92
// then reads as one letter where the code page has two characters.
const char* const kGaussMisread =
    "Gau\xDF\x92"
    "sche";

// Many rows are about a character at the limit of 199 bytes. "a+" and 196 letters are 198 bytes,
// so a Shift-JIS pair would need bytes 199 and 200 and moves whole to the next piece. With 195
// letters it ends at byte 199 and stays. In UTF-16, 100 times U+00FC would be 200 bytes, so the
// first piece holds 99 of them. The limit counts bytes behind a zero as well, though the text
// shown ends at it. Carriage returns vanish only before a line feed.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodedReadTest,
    ::testing::Values(
        DecodedReadCase{"utf8_mark_is_not_part_of_the_first_side",
                        "\xEF\xBB\xBF"
                        "Hund+dog\n",
                        nullptr,
                        kGerman,
                        {"Hund+dog"},
                        Encoding::kUtf8Bom,
                        "1252"},
        DecodedReadCase{"utf8_mark_then_a_stray_byte_shows_a_replacement",
                        "\xEF\xBB\xBF"
                        "T\xFCr+door\n",
                        nullptr,
                        kGerman,
                        {"T\xEF\xBF\xBDr+door"},
                        Encoding::kUtf8Bom,
                        "1252"},
        DecodedReadCase{"utf16_little_endian_with_cr_lf",
                        Utf16(u"T\u00FCr+door\r\nKatze+cat\r\n"),
                        nullptr,
                        kGerman,
                        {"T\xC3\xBCr+door", "Katze+cat"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_big_endian",
                        Utf16(u"T\u00FCr+door\n\u732B+cat", true),
                        nullptr,
                        kGerman,
                        {"T\xC3\xBCr+door", "\xE7\x8C\xAB+cat"},
                        Encoding::kUtf16Be,
                        "1252"},
        DecodedReadCase{"utf16_0x1a_ends_the_file",
                        Utf16(u"a+b\n\x1A"
                              u"c+d\n"),
                        nullptr,
                        kGerman,
                        {"a+b"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_cr_only_is_one_line",
                        Utf16(u"a+b\rc+d\r"),
                        nullptr,
                        kGerman,
                        {"a+b\rc+d\r"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_empty_line_ends_nothing_here",
                        Utf16(u"a+b\n\nc+d\n"),
                        nullptr,
                        kGerman,
                        {"a+b", "", "c+d"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_pieces_are_199_decoded_bytes",
                        Utf16(std::u16string(100, u'\u00FC') + u"+x\n"),
                        nullptr,
                        kGerman,
                        {Repeat("\xC3\xBC", 99), "\xC3\xBC+x"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{
            "utf16_character_across_199_after_a_zero_starts_the_next_piece",
            Utf16(std::u16string(u"a+b\0", 4) + std::u16string(194, u'x') + u"\u732B+cat\n"),
            nullptr,
            kGerman,
            {"a+b", "\xE7\x8C\xAB+cat"},
            Encoding::kUtf16Le,
            "1252"},
        DecodedReadCase{"utf16_surrogate_pair",
                        Utf16(u"a+\U0001F600\n"),
                        nullptr,
                        kGerman,
                        {"a+\xF0\x9F\x98\x80"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_unpaired_surrogate_ends_the_text",
                        Utf16(u"a+b\xD800"
                              u"c\nd+e\xDC00"
                              u"f\n"),
                        nullptr,
                        kGerman,
                        {"a+b", "d+e"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"utf16_odd_last_byte_ends_the_text",
                        Utf16(u"a+b\nc+d") + "e",
                        nullptr,
                        kGerman,
                        {"a+b", "c+d"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{
            "utf16_mark_only", Utf16(u""), nullptr, kGerman, {}, Encoding::kUtf16Le, "1252"},
        DecodedReadCase{"windows_1252_german",
                        "T\xFCr+door\nStra\xDF"
                        "e+street\n\x80+euro\n",
                        nullptr,
                        kGerman,
                        {"T\xC3\xBCr+door",
                         "Stra\xC3\x9F"
                         "e+street",
                         "\xE2\x82\xAC+euro"},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"windows_1252_undefined_byte_shows_a_replacement",
                        "a\x81+b\n",
                        nullptr,
                        kGerman,
                        {"a\xEF\xBF\xBD+b"},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"windows_1252_first_line_empty",
                        "\nT\xFCr+door\n",
                        nullptr,
                        kGerman,
                        {"", "T\xC3\xBCr+door"},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"windows_1252_line_grows_past_199_bytes",
                        Repeat("\x80", 100) + "+" + Repeat("\x80", 98) + "\n",
                        nullptr,
                        kGerman,
                        {Repeat("\xE2\x82\xAC", 100) + "+" + Repeat("\xE2\x82\xAC", 98), ""},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"utf8_is_unchanged_on_a_japanese_desktop",
                        "T\xC3\xBCr+door\n\xE7\x8A\xAC+dog\n",
                        nullptr,
                        kJapanese,
                        {"T\xC3\xBCr+door", "\xE7\x8A\xAC+dog"},
                        Encoding::kUtf8,
                        "932"},
        DecodedReadCase{"windows_1251_on_a_russian_desktop",
                        std::string(kCat1251) + "+cat\n",
                        nullptr,
                        kRussian,
                        {std::string(kCatUtf8) + "+cat"},
                        Encoding::kLegacy,
                        "1251"},
        DecodedReadCase{"windows_1251_set_on_an_english_desktop",
                        std::string(kCat1251) + "+cat\n",
                        "1251",
                        kEnglish,
                        {std::string(kCatUtf8) + "+cat"},
                        Encoding::kLegacy,
                        "1251"},
        DecodedReadCase{"override_wins_over_the_language",
                        "\xEA+e\n",
                        "1252",
                        kRussian,
                        {"\xC3\xAA+e"},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"unknown_override_falls_back_to_the_language",
                        std::string(kCat1251) + "+cat\n",
                        "no-such-code-page",
                        kRussian,
                        {std::string(kCatUtf8) + "+cat"},
                        Encoding::kLegacy,
                        "1251"},
        DecodedReadCase{"override_by_name",
                        std::string(kDogShiftJis) + "+dog\n",
                        "SHIFT_JIS",
                        kEnglish,
                        {std::string(kDogUtf8) + "+dog"},
                        Encoding::kLegacy,
                        "SHIFT_JIS"},
        DecodedReadCase{"shift_jis_on_a_japanese_desktop",
                        std::string(kDogShiftJis) + "+dog\n",
                        nullptr,
                        kJapanese,
                        {std::string(kDogUtf8) + "+dog"},
                        Encoding::kLegacy,
                        "932"},
        DecodedReadCase{"shift_jis_character_across_byte_199",
                        "a+" + std::string(196, 'x') + kDogShiftJis + "+dog\n",
                        nullptr,
                        kJapanese,
                        {"a+" + std::string(196, 'x'), std::string(kDogUtf8) + "+dog"},
                        Encoding::kLegacy,
                        "932"},
        DecodedReadCase{"shift_jis_character_ending_at_byte_199",
                        "a+" + std::string(195, 'x') + kDogShiftJis + "\n",
                        nullptr,
                        kJapanese,
                        {"a+" + std::string(195, 'x') + kDogUtf8, ""},
                        Encoding::kLegacy,
                        "932"},
        DecodedReadCase{"shift_jis_single_bytes_triple_when_decoded",
                        Repeat(kKatakanaShiftJis, 150) + "+" + Repeat(kKatakanaShiftJis, 48) + "\n",
                        nullptr,
                        kJapanese,
                        {Repeat(kKatakanaUtf8, 150) + "+" + Repeat(kKatakanaUtf8, 48), ""},
                        Encoding::kLegacy,
                        "932"},
        DecodedReadCase{"hebrew_1255_keeps_the_last_letter",
                        std::string("house+") + kHouse1255 + "\r\n" + kHouse1255 + "+house\r\n",
                        "1255",
                        kEnglish,
                        {std::string("house+") + kHouseUtf8, std::string(kHouseUtf8) + "+house"},
                        Encoding::kLegacy,
                        "1255"},
        DecodedReadCase{"vietnamese_1258_keeps_the_last_letter",
                        std::string("Hanoi+") + kHanoi1258 + "\n",
                        "1258",
                        kEnglish,
                        {std::string("Hanoi+") + kHanoiUtf8},
                        Encoding::kLegacy,
                        "1258",
                        true},
        DecodedReadCase{"kazakh_desktop_reads_1251",
                        std::string(kSwitzerland1251) + "+Switzerland\n",
                        nullptr,
                        kKazakh,
                        {std::string(kSwitzerlandUtf8) + "+Switzerland"},
                        Encoding::kLegacy,
                        "1251"},
        DecodedReadCase{"code_page_line_that_looks_like_utf8_follows_the_file",
                        std::string(kHelloGbk) + "+hello\n" + kStatusGbk + "+status\n",
                        nullptr,
                        kChinese,
                        {std::string(kHelloUtf8) + "+hello", std::string(kStatusUtf8) + "+status"},
                        Encoding::kLegacy,
                        "936"},
        DecodedReadCase{"override_reads_a_file_that_looks_like_utf8_in_the_code_page",
                        std::string(kGauss1252) + "+x\n",
                        "1252",
                        kEnglish,
                        {std::string(kGaussUtf8) + "+x"},
                        Encoding::kLegacy,
                        "1252"},
        DecodedReadCase{"without_override_a_file_that_is_all_utf8_is_utf8",
                        std::string(kGauss1252) + "+x\n",
                        nullptr,
                        kEnglish,
                        {std::string(kGaussMisread) + "+x"},
                        Encoding::kUtf8,
                        "1252"},
        DecodedReadCase{"override_leaves_ascii_as_it_is",
                        "a+b\\c\n",
                        "SHIFT_JIS",
                        kEnglish,
                        {"a+b\\c"},
                        Encoding::kUtf8,
                        "SHIFT_JIS"},
        DecodedReadCase{"euc_jp_character_across_byte_199",
                        "a+" + std::string(196, 'x') + "\xB8\xA4+dog\n",
                        "EUC-JP",
                        kEnglish,
                        {"a+" + std::string(196, 'x'), "\xE7\x8A\xAC+dog"},
                        Encoding::kLegacy,
                        "EUC-JP"},
        DecodedReadCase{"gb18030_four_byte_character_across_byte_199",
                        "a+" + std::string(195, 'x') + "\x81\x30\xAC\x35+schwa\n",
                        "GB18030",
                        kEnglish,
                        {"a+" + std::string(195, 'x'), "\xC9\x99+schwa"},
                        Encoding::kLegacy,
                        "GB18030"},
        DecodedReadCase{"utf8_mark_at_the_start_of_a_later_line_is_dropped",
                        "\xEF\xBB\xBF"
                        "a+b\r\n\xEF\xBB\xBF"
                        "c+d\r\n",
                        nullptr,
                        kGerman,
                        {"a+b", "c+d"},
                        Encoding::kUtf8Bom,
                        "1252"},
        DecodedReadCase{"utf8_mark_on_a_later_line_of_a_file_without_one",
                        "a+b\n\xEF\xBB\xBF"
                        "c+d\n",
                        nullptr,
                        kGerman,
                        {"a+b", "c+d"},
                        Encoding::kUtf8,
                        "1252"},
        DecodedReadCase{"utf16_mark_at_the_start_of_a_later_line_is_dropped",
                        Utf16(u"a+b\r\n") + Utf16(u"c+d\r\n"),
                        nullptr,
                        kGerman,
                        {"a+b", "c+d"},
                        Encoding::kUtf16Le,
                        "1252"},
        // Two lists joined where the first had no last line end: the mark
        // is invisible, and no answer could hold it.
        DecodedReadCase{"mark_inside_a_line_dropped",
                        "a+b\xEF\xBB\xBF"
                        "c\n\xE0\xA4\x85+\xEF\xBB\xBF\xE0\xA4\x85\n",
                        nullptr,
                        kGerman,
                        {"a+bc", "\xE0\xA4\x85+\xE0\xA4\x85"},
                        Encoding::kUtf8,
                        "1252"},
        DecodedReadCase{"mark_inside_a_utf16_line_dropped",
                        std::string("\xFF\xFE"
                                    "a\0+\0\xFF\xFE"
                                    "b\0\n\0",
                                    12),
                        nullptr,
                        kGerman,
                        {"a+b"},
                        Encoding::kUtf16Le,
                        "1252"},
        DecodedReadCase{"mark_at_a_line_start_dropped_in_a_code_page_file",
                        "caf\xE9+x\n\xEF\xBB\xBFK\xE4tzchen+kitten\n",
                        "1252",
                        kGerman,
                        {"caf\xC3\xA9+x", "K\xC3\xA4tzchen+kitten"},
                        Encoding::kLegacy,
                        "1252"},
        // In a double-byte code page the mark's bytes would also take the
        // next character's lead byte along.
        DecodedReadCase{"mark_at_a_line_start_dropped_in_korean",
                        "a+b\n\xEF\xBB\xBF\xC7\xD1+x\n",
                        "949",
                        kGerman,
                        {"a+b", "\xED\x95\x9C+x"},
                        Encoding::kLegacy,
                        "949"}),
    CaseName());

TEST(DecodedReadTest, CodePageIsReadAgainAtEachOpen) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so nothing below runs on Windows.
    GTEST_SKIP() << "Windows takes the code page from the desktop, not from LANG";
#endif
    TempDir dir;
    // One byte is enough to tell the pages apart: EA is a Cyrillic letter in 1251 and an "e" with
    // a circumflex in 1252.
    const std::string path = dir.Write("vocab.txt", "\xEA+e\n");
    VocabStream stream;
    std::vector<std::string> seen;
    // The same stream object is opened twice with a different LANG, so a page kept from the first
    // time would give the Cyrillic letter again.
    for (const char* lang : {kRussian, kGerman}) {
        ScopedEnvironment environment(nullptr, lang);
        stream.Open(path);
        // at() throws if nothing was read, which fails the test, where plain indexing into an
        // empty vector would be undefined.
        seen.push_back(ReadTexts(stream).at(0));
        stream.Close();
    }
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(seen, (std::vector<std::string>{"\xD0\xBA+e", "\xC3\xAA+e"}));
}

// The encoding of a file without a mark is decided by its first 64 KiB: a
// line that looks like UTF-8 there is read in the code page when another
// line there is not UTF-8, and as UTF-8 when the other line is further on.
struct SniffCase : NamedCase {
    // Has to be a multiple of four, the length of one filler line, because the test divides by
    // four and drops the remainder.
    std::size_t fillerBytes;  // ASCII lines between the two lines
    // The first line without its "+x". It shows what was decided at the start: the apostrophe if
    // the code page was chosen, the single letter U+07D2 if UTF-8 was.
    std::string firstText;
    std::string lastText;
    // The answer at the end of the file, not after the first line. It is the legacy encoding even
    // in the row where the first line was read as UTF-8, since the last line then moves the stream
    // over to the code page.
    Encoding encoding;
};

class SniffTest : public ::testing::TestWithParam<SniffCase> {};

TEST_P(SniffTest, DecidesTheEncodingByTheStartOfTheFile) {
    if (!LangPicksTheCodePageHere(nullptr, kGerman)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    ScopedEnvironment environment(nullptr, kGerman);
    // Twelve bytes that are valid UTF-8 and also make sense in 1252, so only the rest of the file
    // can settle how to read them. The last line, with its FC before "r", can never be UTF-8.
    const std::string first = std::string(kGauss1252) + "+x\n";
    const std::string last = "T\xFCr+door\n";
    const std::string filler = Repeat("a+b\n", static_cast<int>(GetParam().fillerBytes / 4));
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", first + filler + last));
    char buffer[kLineCapacity];
    stream.ReadLine(buffer);
    EXPECT_EQ(std::string(buffer), GetParam().firstText + "+x");
    std::string lastRead;
    // The text is saved before the next read, so when a read fails, lastRead still holds the last
    // good line and not what the failed read left in the buffer.
    while (!stream.HasFailed()) {
        lastRead = buffer;
        stream.ReadLine(buffer);
    }
    EXPECT_EQ(lastRead, GetParam().lastText + "+door");
    EXPECT_EQ(stream.Encoding(), GetParam().encoding);
}

// With 64 KiB as the sniff, the row just inside has 65516 bytes of filler, so the last line starts
// at 12 + 65516 = 65528. Its FC lies at 65529, inside the first 65536 bytes, though the line
// itself ends one byte beyond them. A decision made from whole lines only would miss it. In the
// row past the sniff the last line starts at 65548, and the first line has been given out before
// it is seen.
INSTANTIATE_TEST_SUITE_P(Files, SniffTest,
                         ::testing::Values(SniffCase{"other_line_inside_the_sniff", 4000,
                                                     kGaussUtf8, "T\xC3\xBCr", Encoding::kLegacy},
                                           SniffCase{"other_line_just_inside_the_sniff",
                                                     VocabStream::kSniffBytes - 16 - 4, kGaussUtf8,
                                                     "T\xC3\xBCr", Encoding::kLegacy},
                                           SniffCase{"other_line_past_the_sniff",
                                                     VocabStream::kSniffBytes, kGaussMisread,
                                                     "T\xC3\xBCr", Encoding::kLegacy}),
                         CaseName());

TEST(LineMarkTest, MarkAcrossTwoBlocksIsDropped) {
    // The first read takes 64 KiB, the next ones 512 bytes: this mark starts
    // two bytes before the end of the second block.
    const std::size_t markAt = VocabStream::kSniffBytes + 510;
    // The mark belongs at 65536 + 510 = 66046, which is not a multiple of four. So 16510 lines of
    // four bytes make 66040 and one line of six makes up the rest. It ends in a line feed, which
    // puts the mark at the start of a line.
    const std::string filler = Repeat("a+b\n", static_cast<int>((markAt - 6) / 4)) + "ab+cd\n";
    // Guards the sum above: if kSniffBytes changed so that the division left a remainder, the mark
    // would no longer lie across two blocks and the test would pass without testing anything.
    ASSERT_EQ(filler.size(), markAt);
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", filler + "\xEF\xBB\xBF" + "c+d\n"));
    char buffer[kLineCapacity];
    std::string lastRead;
    for (stream.ReadLine(buffer); !stream.HasFailed(); stream.ReadLine(buffer)) {
        lastRead = buffer;
    }
    // The mark's third byte comes with the next block, so the stream has to recognise it over the
    // gap. A mark let through would stand in front of the "c".
    EXPECT_EQ(lastRead, "c+d");
}

// ---- Drilling such files ----

struct Pair {
    // Both sides in UTF-8, whatever encoding the file of the row is in.
    std::string side1, side2;
};

struct DecodedDrillCase : NamedCase {
    std::string bytes;
    const char* codePageVariable;
    const char* lang;
    // Has to list all the pairs of the file: a question that is not among them gets a wrong
    // answer, and the number of questions asked is compared with the number listed here.
    std::vector<Pair> pairs;  // as typed on a UTF-8 desktop
};

class DecodedDrillTest : public ::testing::TestWithParam<DecodedDrillCase> {};

TEST_P(DecodedDrillTest, DrillsToTheEndInBothDirections) {
    const DecodedDrillCase& c = GetParam();
    if (!LangPicksTheCodePageHere(c.codePageVariable, c.lang)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    ScopedEnvironment environment(c.codePageVariable, c.lang);
    TempDir dir;
    const std::string path = dir.Write("vocab.txt", c.bytes);
    // Each direction gets a new display and a new engine, so no score or question carries over,
    // while both read the same file.
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "side 1 asked" : "side 2 asked");
        RecordingDisplay display;
        DrillEngine engine(display);
        engine.ApplySettings(MakeSettings(60, 2, direction));
        std::map<std::string, std::string> answers;
        // The map goes from the question to its answer, so the sides change places with the
        // direction. Two pairs with the same question side would fall together into one entry, so
        // the rows avoid that.
        for (const Pair& pair : c.pairs) {
            answers[*ComposedForm(direction == 0 ? pair.side1 : pair.side2)] =
                direction == 0 ? pair.side2 : pair.side1;
        }
        // Looked up in composed form: Windows may show an accent as a
        // combining mark, and the learner types the letter that has it.
        std::set<std::string> asked;
        // The lambda refers to answers and asked, which live in this turn of the loop and were
        // made after the display. It may only be called while they exist, so the whole drill has
        // to take place inside the loop body.
        display.answerFor = [&answers, &asked](const std::string& question) {
            asked.insert(question);
            const auto found = answers.find(ComposedForm(question).value_or(question));
            // An unknown question is answered with a text that no row has as a side. The engine
            // then reports it as incorrect, which the loop below catches, and so a wrongly decoded
            // question fails the test as surely as a wrongly decoded answer.
            return found != answers.end() ? found->second : "(not a question of the file)";
        };
        engine.Start(path);
        // The drill is over when the display has been told of mastery. The limit of 100 presses
        // ends a drill that never gets there, and the check after the loop then reports it.
        for (int press = 0; press < 100 && display.mastered.empty(); ++press) {
            engine.PressButton();
            // Checked after each press, since a later right answer would replace the result on the
            // display.
            EXPECT_NE(display.shown.result, "Incorrect!") << display.shown.comments;
        }
        // An ASSERT, because the next line reads the first element and there has to be one.
        ASSERT_EQ(display.mastered.size(), 1u) << display.shown.comments;
        EXPECT_EQ(display.mastered[0].score, 100);
        // Together with the answers being right this shows that all pairs came up: a line lost in
        // decoding would leave fewer questions than the row lists. The questions are gathered as
        // shown, so one that came in two different forms would count twice.
        EXPECT_EQ(asked.size(), answers.size());
    }
}

// One list serves several rows, so the same drill has to come out of 1252, UTF-16 in both byte
// orders and UTF-8 with marks. The literals are split where a letter such as "e" or "d" would be
// taken as part of the hex escape before it.
const std::vector<Pair> kGermanPairs = {{"T\xC3\xBCr", "door"},
                                        {"Stra\xC3\x9F"
                                         "e",
                                         "street"},
                                        {"M\xC3\xA4"
                                         "dchen",
                                         "girl"}};
// The same three pairs with one byte for each German letter: FC, DF and E4.
const char* const kGerman1252 =
    "T\xFCr+door\nStra\xDF"
    "e+street\nM\xE4"
    "dchen+girl\n";

// In the row with grown sides the line is 80 + 1 + 100 = 181 bytes in the file, short enough for
// one piece, but decoded it has sides of 160 and 300 bytes. Both must reach the display and the
// comparison uncut, or the answer would be incorrect. The 1258 row needs both accents on one
// letter: EA F2 has to match the typed U+1EC7.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodedDrillTest,
    ::testing::Values(
        DecodedDrillCase{"german_windows_1252", kGerman1252, nullptr, kEnglish, kGermanPairs},
        DecodedDrillCase{"german_utf16_with_cr_lf",
                         Utf16(u"T\u00FCr+door\r\nStra\u00DFe+street\r\nM\u00E4dchen+girl\r\n"),
                         nullptr, kEnglish, kGermanPairs},
        DecodedDrillCase{"german_utf16_big_endian",
                         Utf16(u"T\u00FCr+door\nStra\u00DFe+street\nM\u00E4dchen+girl\n", true),
                         nullptr, kEnglish, kGermanPairs},
        DecodedDrillCase{"german_utf8_with_mark",
                         "\xEF\xBB\xBF"
                         "T\xC3\xBCr+door\nStra\xC3\x9F"
                         "e+street\nM\xC3\xA4"
                         "dchen+girl\n",
                         nullptr, kEnglish, kGermanPairs},
        DecodedDrillCase{
            "russian_1251_on_a_russian_desktop",
            std::string(kCat1251) + "+cat\n\xF1\xEE\xE1\xE0\xEA\xE0+dog\n",
            nullptr,
            kRussian,
            {{kCatUtf8, "cat"}, {"\xD1\x81\xD0\xBE\xD0\xB1\xD0\xB0\xD0\xBA\xD0\xB0", "dog"}}},
        DecodedDrillCase{"russian_1251_set_on_an_english_desktop",
                         std::string(kCat1251) + "+cat\n",
                         "1251",
                         kEnglish,
                         {{kCatUtf8, "cat"}}},
        DecodedDrillCase{"shift_jis_on_a_japanese_desktop",
                         std::string(kDogShiftJis) + "+dog\n\x94\x4C+cat\n",
                         nullptr,
                         kJapanese,
                         {{kDogUtf8, "dog"}, {"\xE7\x8C\xAB", "cat"}}},
        // A side longer than its field, and one longer than a piece, once decoded.
        DecodedDrillCase{"windows_1252_sides_grown_past_their_fields",
                         Repeat("\xFC", 80) + "+" + Repeat("\x80", 100) + "\n",
                         nullptr,
                         kGerman,
                         {{Repeat("\xC3\xBC", 80), Repeat("\xE2\x82\xAC", 100)}}},
        DecodedDrillCase{"hebrew_1255",
                         std::string("house+") + kHouse1255 + "\r\n",
                         "1255",
                         kEnglish,
                         {{"house", kHouseUtf8}}},
        DecodedDrillCase{"vietnamese_1258",
                         std::string("Hanoi+") + kHanoi1258 + "\r\nVietnam+Vi\xEA\xF2t Nam\r\n",
                         "1258",
                         kEnglish,
                         {{"Hanoi", kHanoiUtf8}, {"Vietnam", "Vi\xE1\xBB\x87t Nam"}}},
        DecodedDrillCase{"kazakh_desktop",
                         std::string(kSwitzerland1251) + "+Switzerland\n",
                         nullptr,
                         kKazakh,
                         {{kSwitzerlandUtf8, "Switzerland"}}},
        DecodedDrillCase{"gbk_line_that_looks_like_utf8",
                         std::string(kHelloGbk) + "+hello\n" + kStatusGbk + "+status\n",
                         nullptr,
                         kChinese,
                         {{kHelloUtf8, "hello"}, {kStatusUtf8, "status"}}},
        DecodedDrillCase{"windows_1252_set_for_a_line_that_looks_like_utf8",
                         std::string(kGauss1252) + "+Gauss\n",
                         "1252",
                         kEnglish,
                         {{kGaussUtf8, "Gauss"}}},
        DecodedDrillCase{"two_lists_with_marks_joined",
                         "\xEF\xBB\xBF"
                         "T\xC3\xBCr+door\r\n\xEF\xBB\xBF"
                         "Stra\xC3\x9F"
                         "e+street\r\nM\xC3\xA4"
                         "dchen+girl\r\n",
                         nullptr, kEnglish, kGermanPairs}),
    CaseName());

// The stream itself gives an empty first line as an empty text and reads on, as a row of
// DecodedReadTest shows. Refusing such a file is the engine's doing, and the need to decode the
// file must not change that.
TEST(DecodedDrillTest, Windows1252FileWithAnEmptyFirstLineGivesTheReadMeMessage) {
    if (!LangPicksTheCodePageHere(nullptr, kGerman)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    ScopedEnvironment environment(nullptr, kGerman);
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", "\nT\xFCr+door\n"));
    EXPECT_EQ(display.shown.comments,
              "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !");
    // No question may have been counted, so the refusal comes before the drill begins and not
    // after a first try at the second line.
    EXPECT_EQ(engine.State().asked, 0);
}

}  // namespace

}  // namespace drusk
