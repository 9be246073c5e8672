// Files as learners keep them: with byte-order marks, in UTF-16, and in the
// old Windows code pages. Each is read as UTF-8 text, and typed UTF-8 answers
// match it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drill_engine.h"
#include "engine_test_support.h"
#include "named_case.h"
#include "scoped_environment.h"
#include "text_decoder.h"
#include "vocab_stream.h"

namespace drusk {

namespace {

using Encoding = VocabStream::TextEncoding;

// The bytes of `text` in UTF-16, with its byte-order mark first.
std::string Utf16(std::u16string_view text, bool bigEndian = false, bool mark = true) {
    std::string bytes;
    if (mark) {
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// Texts of every piece until the stream fails.
std::vector<std::string> ReadTexts(VocabStream& stream) {
    std::vector<std::string> texts;
    char buffer[kLineCapacity];
    for (int i = 0; i < 20; ++i) {
        stream.ReadLine(buffer);
        if (stream.HasFailed()) {
            break;
        }
        texts.emplace_back(buffer);
    }
    return texts;
}

// ---- The language's code page ----

struct LocaleCase : NamedCase {
    const char* locale;
    int codePage;
};

class AnsiCodePageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(AnsiCodePageTest, IsTheWindowsCodePageOfTheLanguage) {
    EXPECT_EQ(AnsiCodePageForLocale(GetParam().locale), GetParam().codePage);
}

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
        LocaleCase{"serbian_latin", "sr_RS@latin", 1250}, LocaleCase{"polish", "pl_PL.UTF-8", 1250},
        LocaleCase{"greek", "el_GR.UTF-8", 1253}, LocaleCase{"turkish", "tr_TR.UTF-8", 1254},
        LocaleCase{"hebrew", "he_IL.UTF-8", 1255}, LocaleCase{"persian", "fa_IR", 1256},
        LocaleCase{"lithuanian", "lt_LT", 1257}, LocaleCase{"german", "de_DE.UTF-8", 1252},
        LocaleCase{"language_only", "fr", 1252}, LocaleCase{"c", "C", 1252},
        LocaleCase{"c_utf8", "C.UTF-8", 1252}, LocaleCase{"posix", "POSIX", 1252},
        LocaleCase{"empty", "", 1252}),
    CaseName());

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

// ---- The pure checks ----

struct Utf8Case : NamedCase {
    std::string text;
    bool valid;
    bool validWithCutEnd;
};

class Utf8ValidityTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, AcceptsOnlyWellFormedUtf8) {
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().valid);
    EXPECT_EQ(IsValidUtf8(GetParam().text, true), GetParam().validWithCutEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ValidityTest,
    ::testing::Values(Utf8Case{"ascii", "a+b\t\r", true, true}, Utf8Case{"empty", "", true, true},
                      Utf8Case{"two_three_four_bytes", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", true,
                               true},
                      Utf8Case{"latin1_byte", "T\xFCr", false, false},
                      Utf8Case{"overlong_two_byte", "\xC0\xAF", false, false},
                      Utf8Case{"overlong_three_byte", "\xE0\x80\xAF", false, false},
                      Utf8Case{"surrogate", "\xED\xA0\x80", false, false},
                      Utf8Case{"past_u10ffff", "\xF4\x90\x80\x80", false, false},
                      Utf8Case{"lone_continuation", "a\x80", false, false},
                      Utf8Case{"cut_three_byte_at_the_end", "a\xE2\x82", false, true},
                      Utf8Case{"cut_overlong_is_still_wrong", "a\xE0\x80", false, false},
                      Utf8Case{"cut_sequence_inside",
                               "\xE2\x82"
                               "a",
                               false, false}),
    CaseName());

struct LegacyPrefixCase : NamedCase {
    int codePage;
    std::string bytes;
    std::size_t whole;
};

class LegacyPrefixTest : public ::testing::TestWithParam<LegacyPrefixCase> {};

TEST_P(LegacyPrefixTest, NeverEndsInsideADoubleByteCharacter) {
    EXPECT_EQ(CompleteLegacyPrefix(GetParam().codePage, GetParam().bytes), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LegacyPrefixTest,
    ::testing::Values(
        LegacyPrefixCase{"single_byte_keeps_all", 0, "T\xFC\x81", 3},
        LegacyPrefixCase{"shift_jis_lead_at_the_end", 932, "a\x8C\xA2\x8C", 3},
        LegacyPrefixCase{"shift_jis_trail_that_looks_like_a_lead", 932, "\x8C\x8C", 2},
        LegacyPrefixCase{"shift_jis_half_width_katakana_is_single", 932, "\xB1\xB1", 2},
        LegacyPrefixCase{"gbk_lead_at_the_end", 936, "\xC4\xE3\xC4", 2},
        LegacyPrefixCase{"big5_whole", 950, "\xA4\xA4", 2}),
    CaseName());

TEST(DoubleByteCodePageTest, KnowsTheNumbersAndTheUsualNames) {
    EXPECT_EQ(DoubleByteCodePage("932"), 932);
    EXPECT_EQ(DoubleByteCodePage("shift_jis"), 932);
    EXPECT_EQ(DoubleByteCodePage("GBK"), 936);
    EXPECT_EQ(DoubleByteCodePage("EUC-KR"), 949);
    EXPECT_EQ(DoubleByteCodePage("BIG5"), 950);
    EXPECT_EQ(DoubleByteCodePage("1252"), 0);
    EXPECT_EQ(DoubleByteCodePage("9320"), 0);
}

// The converter itself, by code-page number: the same on every platform.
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
    const std::size_t length = decoder.Decode(GetParam().bytes, text, sizeof text);
    EXPECT_EQ(std::string(text, length), GetParam().text);
}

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
        LegacyDecodeCase{"cut_lead_byte_is_a_replacement", "932", "a\x8C", "a\xEF\xBF\xBD"}),
    CaseName());

TEST(LegacyDecoderTest, UnknownCodePageDoesNotOpen) {
    LegacyDecoder decoder;
    EXPECT_FALSE(decoder.Open("no-such-code-page"));
    EXPECT_FALSE(decoder.IsOpen());
}

TEST(Utf16DecoderTest, GivesTheSameTextFedAByteAtATime) {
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
    std::string decoded;
    for (const char byte : bytes) {
        const auto in = static_cast<unsigned char>(byte);
        length = bytewise.Decode(&in, 1, out);
        decoded.append(reinterpret_cast<char*>(out), length);
    }
    EXPECT_EQ(bytewise.Finish(out), 0u);
    EXPECT_EQ(decoded, "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\n");
}

// ---- Reading files ----

const char* const kGerman = "de_DE.UTF-8";
const char* const kEnglish = "en_US.UTF-8";
const char* const kRussian = "ru_RU.UTF-8";
const char* const kJapanese = "ja_JP.UTF-8";

struct DecodedReadCase : NamedCase {
    std::string bytes;
    const char* codePageVariable;  // DRUSK_CODEPAGE, nullptr for unset
    const char* lang;              // LANG; LC_ALL and LC_CTYPE are unset
    std::vector<std::string> texts;
    Encoding encoding;
    const char* codePage;
};

class DecodedReadTest : public ::testing::TestWithParam<DecodedReadCase> {};

TEST_P(DecodedReadTest, GivesTheTextAsUtf8) {
    const DecodedReadCase& c = GetParam();
    if (!LangPicksTheCodePageHere(c.codePageVariable, c.lang)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    ScopedEnvironment environment(c.codePageVariable, c.lang);
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", c.bytes));
    ASSERT_FALSE(stream.HasFailed());
    const std::vector<std::string> texts = ReadTexts(stream);
    EXPECT_EQ(texts, c.texts);
    for (const std::string& text : texts) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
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
                        "932"}),
    CaseName());

TEST(DecodedReadTest, CodePageIsReadAgainAtEachOpen) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the code page from the desktop, not from LANG";
#endif
    TempDir dir;
    const std::string path = dir.Write("vocab.txt", "\xEA+e\n");
    VocabStream stream;
    std::vector<std::string> seen;
    for (const char* lang : {kRussian, kGerman}) {
        ScopedEnvironment environment(nullptr, lang);
        stream.Open(path);
        seen.push_back(ReadTexts(stream).at(0));
        stream.Close();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"\xD0\xBA+e", "\xC3\xAA+e"}));
}

// ---- Drilling such files ----

struct Pair {
    std::string side1, side2;
};

struct DecodedDrillCase : NamedCase {
    std::string bytes;
    const char* codePageVariable;
    const char* lang;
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
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "side 1 asked" : "side 2 asked");
        RecordingDisplay display;
        DrillEngine engine(display);
        engine.ApplySettings(MakeSettings(60, 2, direction));
        std::map<std::string, std::string> answers;
        for (const Pair& pair : c.pairs) {
            answers[direction == 0 ? pair.side1 : pair.side2] =
                direction == 0 ? pair.side2 : pair.side1;
        }
        std::set<std::string> asked;
        display.answerFor = [&answers, &asked](const std::string& question) {
            asked.insert(question);
            const auto found = answers.find(question);
            return found != answers.end() ? found->second : "(not a question of the file)";
        };
        engine.Start(path);
        for (int press = 0; press < 100 && display.mastered.empty(); ++press) {
            engine.PressButton();
            EXPECT_NE(display.shown.result, "Incorrect!") << display.shown.comments;
        }
        ASSERT_EQ(display.mastered.size(), 1u) << display.shown.comments;
        EXPECT_EQ(display.mastered[0].score, 100);
        EXPECT_EQ(asked.size(), answers.size());
    }
}

const std::vector<Pair> kGermanPairs = {{"T\xC3\xBCr", "door"},
                                        {"Stra\xC3\x9F"
                                         "e",
                                         "street"},
                                        {"M\xC3\xA4"
                                         "dchen",
                                         "girl"}};
const char* const kGerman1252 =
    "T\xFCr+door\nStra\xDF"
    "e+street\nM\xE4"
    "dchen+girl\n";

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
                         {{Repeat("\xC3\xBC", 80), Repeat("\xE2\x82\xAC", 100)}}}),
    CaseName());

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
    EXPECT_EQ(engine.State().asked, 0);
}

}  // namespace

}  // namespace drusk
