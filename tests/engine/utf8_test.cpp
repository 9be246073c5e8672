// UTF-8 as the whole program encodes, decodes, checks, repairs and cuts it:
// the edges of each form (overlong forms, surrogates, the last code point,
// sequences cut short) in tables.
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"

namespace drusk {
namespace {

// A row pairs one code point with the exact bytes that both encoders must write for it. For a
// surrogate or a value past 0x10FFFF these are EF BF BD, the UTF-8 form of U+FFFD. The inner
// braces that open a row initialise the NamedCase base, which comes before the struct's own
// fields.
struct EncodeCase : NamedCase {
    char32_t codePoint;
    std::string utf8;
};

class EncodeUtf8Test : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeUtf8Test, WritesTheShortestFormOrTheReplacement) {
    const EncodeCase& c = GetParam();
    // The buffer has room for the longest form and the returned length says how much of it counts,
    // so no terminator is relied on.
    char bytes[kMaxUtf8Bytes] = {};
    const std::size_t length = EncodeUtf8(c.codePoint, bytes);
    // The length is passed on because U+0000 encodes as one zero byte: built from a bare char
    // pointer, the string would stop there and come out empty.
    EXPECT_EQ(std::string(bytes, length), c.utf8);
    // The text starts as "a" to show that AppendUtf8 adds to what is there and does not overwrite
    // it.
    std::string appended = "a";
    AppendUtf8(appended, c.codePoint);
    EXPECT_EQ(appended, "a" + c.utf8);
    // What is written decodes back to the scalar value it stands for.
    EXPECT_EQ(DecodeFirstUtf8(c.utf8),
              IsScalarValue(c.codePoint) ? static_cast<long>(c.codePoint) : 0xFFFDL);
}

// The rows stand on both sides of each change of length. 0x7F still fits one byte; 0x80 splits
// into 00010 and 000000 and becomes C2 80. 0x7FF fills two bytes as DF BF, and 0x800 needs E0 A0
// 80. The row for zero builds its string by count, since the literal "\0" would convert to an
// empty string.
INSTANTIATE_TEST_SUITE_P(
    CodePoints, EncodeUtf8Test,
    ::testing::Values(EncodeCase{{"zero"}, 0, std::string(1, '\0')},
                      EncodeCase{{"last_of_one_byte"}, 0x7F, "\x7F"},
                      EncodeCase{{"first_of_two_bytes"}, 0x80, "\xC2\x80"},
                      EncodeCase{{"last_of_two_bytes"}, 0x7FF, "\xDF\xBF"},
                      EncodeCase{{"first_of_three_bytes"}, 0x800, "\xE0\xA0\x80"},
                      EncodeCase{{"last_before_the_surrogates"}, 0xD7FF, "\xED\x9F\xBF"},
                      EncodeCase{{"high_surrogate"}, 0xD800, "\xEF\xBF\xBD"},
                      EncodeCase{{"low_surrogate"}, 0xDFFF, "\xEF\xBF\xBD"},
                      EncodeCase{{"first_after_the_surrogates"}, 0xE000, "\xEE\x80\x80"},
                      EncodeCase{{"last_of_three_bytes"}, 0xFFFF, "\xEF\xBF\xBF"},
                      EncodeCase{{"first_of_four_bytes"}, 0x10000, "\xF0\x90\x80\x80"},
                      EncodeCase{{"last_code_point"}, 0x10FFFF, "\xF4\x8F\xBF\xBF"},
                      EncodeCase{{"past_the_last_code_point"}, 0x110000, "\xEF\xBF\xBD"},
                      EncodeCase{{"largest_value"}, 0xFFFFFFFF, "\xEF\xBF\xBD"}),
    CaseName());

// The three expectations concern the first sequence of the text and not the whole of it: "ab"
// gives 'a' and length 1. With a cut end allowed, the length is the number of bytes present, so a
// lone E2 gives 1 and F0 9F gives 2.
struct DecodeCase : NamedCase {
    std::string text;
    long codePoint;            // -1: no character starts the text
    std::size_t length;        // Utf8SequenceLength
    std::size_t cutEndLength;  // the same with a cut end allowed
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, TakesOnlyWellFormedSequences) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(DecodeFirstUtf8(c.text), c.codePoint);
    // Without the second argument a sequence that the text's end cuts short counts as malformed
    // and gives 0.
    EXPECT_EQ(Utf8SequenceLength(c.text), c.length);
    EXPECT_EQ(Utf8SequenceLength(c.text, true), c.cutEndLength);
}

// The rejected rows are one step outside the legal range. F4 90 80 80 would be 0x110000, C1 BF
// would be 0x7F in two bytes, E0 9F BF 0x7FF in three and F0 8F BF BF 0xFFFF in four. E0 80 is
// refused even as a cut end, because after E0 a second byte below A0 is overlong whatever follows.
// The last row splits its literal because "a" is a hex digit and would join the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(DecodeCase{{"empty"}, "", -1, 0, 0},
                      DecodeCase{{"ascii_then_more"}, "ab", 'a', 1, 1},
                      DecodeCase{{"two_bytes"}, "\xC3\xBC!", 0xFC, 2, 2},
                      DecodeCase{{"three_bytes"}, "\xE2\x82\xAC", 0x20AC, 3, 3},
                      DecodeCase{{"four_bytes"}, "\xF0\x9F\x98\x80", 0x1F600, 4, 4},
                      DecodeCase{{"last_code_point"}, "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, 4},
                      DecodeCase{{"past_the_last_code_point"}, "\xF4\x90\x80\x80", -1, 0, 0},
                      DecodeCase{{"lead_past_f4"}, "\xF5\x80\x80\x80", -1, 0, 0},
                      DecodeCase{{"overlong_two_bytes"}, "\xC1\xBF", -1, 0, 0},
                      DecodeCase{{"overlong_three_bytes"}, "\xE0\x9F\xBF", -1, 0, 0},
                      DecodeCase{{"overlong_four_bytes"}, "\xF0\x8F\xBF\xBF", -1, 0, 0},
                      DecodeCase{{"high_surrogate"}, "\xED\xA0\x80", -1, 0, 0},
                      DecodeCase{{"low_surrogate"}, "\xED\xBF\xBF", -1, 0, 0},
                      DecodeCase{{"last_before_the_surrogates"}, "\xED\x9F\xBF", 0xD7FF, 3, 3},
                      DecodeCase{{"lone_continuation"}, "\x80", -1, 0, 0},
                      DecodeCase{{"cut_after_the_lead"}, "\xE2", -1, 0, 1},
                      DecodeCase{{"cut_after_two_of_four"}, "\xF0\x9F", -1, 0, 2},
                      DecodeCase{{"cut_overlong_is_never_taken"}, "\xE0\x80", -1, 0, 0},
                      DecodeCase{{"ascii_where_a_continuation_belongs"},
                                 "\xE2\x82"
                                 "a",
                                 -1,
                                 0,
                                 0}),
    CaseName());

// Here the whole text is judged, so a fault after good characters counts too, as in "a" followed
// by 80.
struct Utf8Case : NamedCase {
    std::string text;
    bool valid;
    bool validWithCutEnd;
};

class Utf8ValidityTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, AcceptsOnlyWellFormedUtf8) {
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().valid);
    // The flag forgives a sequence only where the text ends. E2 82 as the last bytes passes, but
    // E2 82 followed by "a" fails with the flag and without it.
    EXPECT_EQ(IsValidUtf8(GetParam().text, true), GetParam().validWithCutEnd);
}

// The empty text is valid. A cut end is forgiven only if more bytes could still complete it: "a"
// and E2 82 may become a character, while "a" and E0 80 is already overlong and stays invalid.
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

// The capacity includes the terminating zero, so at most capacity - 1 bytes of repaired text fit.
// With capacity 1 the result is the empty string.
struct RepairCase : NamedCase {
    std::string text;
    std::size_t capacity;
    C1Controls controls;
    std::string repaired;
};

class RepairUtf8Test : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairUtf8Test, ReplacesEachBadByteAndCutsOnACharacter) {
    const RepairCase& c = GetParam();
    // The '#' filling makes sure that the zero looked for at dest[stored] was written by the copy
    // and was not there before.
    std::string dest(c.capacity, '#');
    const std::size_t stored = CopyRepairedUtf8(c.text, dest.data(), c.capacity, c.controls);
    EXPECT_EQ(dest.substr(0, stored), c.repaired);
    EXPECT_EQ(dest[stored], '\0');
    // This catches a cut in the middle of a character or of a replacement, whatever bytes the row
    // expects.
    EXPECT_TRUE(IsValidUtf8(dest.substr(0, stored)));
}

constexpr auto kKept = C1Controls::kKept;
constexpr auto kReplaced = C1Controls::kReplaced;

// A replacement takes three bytes where the bad byte took one, so repaired text can outgrow its
// source: ED A0 80 turns into nine bytes. The capacity rows count this. "ab" plus a three-byte
// character plus the zero needs 6 bytes, so with 5 only "ab" is kept; "abc" plus a replacement
// plus the zero needs 7, so with 6 only "abc" is. C2 85 is replaced as one character, giving one
// replacement and not two.
INSTANTIATE_TEST_SUITE_P(
    Texts, RepairUtf8Test,
    ::testing::Values(
        RepairCase{{"well_formed_is_copied"},
                   "T\xC3\xBCr\xF0\x9F\x98\x80",
                   16,
                   kKept,
                   "T\xC3\xBCr\xF0\x9F\x98\x80"},
        RepairCase{{"latin1_byte"}, "T\xFCr", 16, kKept, "T\xEF\xBF\xBDr"},
        // Each byte of a bad sequence is replaced on its own.
        RepairCase{
            {"overlong_is_two_replacements"}, "\xC0\xAF", 16, kKept, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        RepairCase{{"surrogate_is_three_replacements"},
                   "\xED\xA0\x80",
                   16,
                   kKept,
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        RepairCase{{"truncated_before_ascii"},
                   "\xE2\x82"
                   "a",
                   16,
                   kKept,
                   "\xEF\xBF\xBD\xEF\xBF\xBD"
                   "a"},
        RepairCase{{"truncated_at_the_end"},
                   "a\xF0\x9F\x98",
                   16,
                   kKept,
                   "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        RepairCase{{"c1_control_kept"}, "a\xC2\x85", 16, kKept, "a\xC2\x85"},
        RepairCase{{"c1_control_replaced"}, "a\xC2\x85", 16, kReplaced, "a\xEF\xBF\xBD"},
        RepairCase{{"no_break_space_is_no_control"}, "\xC2\xA0", 16, kReplaced, "\xC2\xA0"},
        RepairCase{{"cut_before_a_character_that_does_not_fit"}, "ab\xE2\x82\xAC", 5, kKept, "ab"},
        RepairCase{{"cut_before_a_replacement_that_does_not_fit"}, "abc\xFF", 6, kKept, "abc"},
        RepairCase{{"room_for_the_terminator_only"}, "abc", 1, kKept, ""}),
    CaseName());

struct C1Case : NamedCase {
    std::string text;
    bool holds;
};

class C1ControlTest : public ::testing::TestWithParam<C1Case> {};

// The C1 controls are U+0080 to U+009F, which UTF-8 writes as C2 followed by 80 to 9F. C2 alone
// proves nothing, since it also leads U+00A0 to U+00BF.
TEST_P(C1ControlTest, FindsC2Then80To9F) {
    EXPECT_EQ(HasC1Control(GetParam().text), GetParam().holds);
}

// C2 A0 is the first pair past the range. A C2 that ends the text has no second byte to test and
// counts as no control. In the last row the search must go on after C2 A9, which is harmless, to
// find C2 81.
INSTANTIATE_TEST_SUITE_P(
    Texts, C1ControlTest,
    ::testing::Values(C1Case{{"none"}, "T\xC3\xBCr", false},
                      C1Case{{"first_control"}, "a\xC2\x80", true},
                      C1Case{{"last_control"}, "\xC2\x9F", true},
                      C1Case{{"no_break_space"}, "\xC2\xA0", false},
                      C1Case{{"lead_at_the_end"}, "a\xC2", false},
                      C1Case{{"control_after_a_letter_with_c2"}, "\xC2\xA9\xC2\x81", true}),
    CaseName());

struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t expected;
};

// The result is the number of leading bytes to keep: "a" with E2 82 after it gives 1, and once AC
// follows as well it gives 4.
TEST(CompleteCharPrefixTest, DropsOnlyATrailingCutSequence) {
    // Bytes that cannot belong to a cut sequence are kept as single bytes, so "a" and four stray
    // continuations give 5. E9 leads a three-byte form: at the end of "caf" it looks cut and is
    // dropped, giving 3, but with "s" after it nothing can complete it and all 5 bytes stay.
    const PrefixCase cases[] = {
        {"ascii", "abc", 3},
        {"empty", "", 0},
        {"whole_two_byte", "a\xC3\xA9", 3},
        {"cut_two_byte", "a\xC3", 1},
        {"cut_three_byte_after_lead", "a\xE2", 1},
        {"cut_three_byte_after_two", "a\xE2\x82", 1},
        {"whole_three_byte", "a\xE2\x82\xAC", 4},
        {"cut_four_byte_after_three", "a\xF0\x9F\x98", 1},
        {"whole_four_byte", "a\xF0\x9F\x98\x80", 5},
        {"stray_continuations_are_single_bytes", "a\x80\x80\x80\x80", 5},
        {"trailing_latin1_byte_reads_as_a_cut_lead_byte", "caf\xE9", 3},
        {"latin1_byte_inside_is_single", "caf\xE9s", 5},
    };
    for (const auto& c : cases) {
        // One test runs all the rows, so the trace puts the row's name into a failure message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompleteCharPrefix(c.text.data(), c.text.size()), c.expected);
    }
}

struct Utf16LengthCase : NamedCase {
    std::string text;
    // This counts bytes of UTF-16, not units: two for a character up to U+FFFF and four for one
    // beyond, which takes a surrogate pair.
    std::size_t bytes;
};

class Utf16LengthTest : public ::testing::TestWithParam<Utf16LengthCase> {};

// Eight bytes a step and then one by one: each form is measured in both.
TEST_P(Utf16LengthTest, CountsTwoBytesAUnitAndFourBeyondThePlane) {
    EXPECT_EQ(Utf16BytesOf(GetParam().text), GetParam().bytes);
}

// Texts longer than eight bytes leave a rest after the first step. In the last row the four-byte
// character covers offsets 6 to 9 and so straddles the step's end at 8; the sum is 6 * 2 + 4 + 3 *
// 2 = 22, and counting the character in both parts or in neither would show.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16LengthTest,
    ::testing::Values(
        Utf16LengthCase{{"empty"}, "", 0}, Utf16LengthCase{{"ascii_short"}, "abc", 6},
        Utf16LengthCase{{"ascii_long"}, "abcdefghij", 20},
        Utf16LengthCase{{"two_byte_forms"}, "\xC3\xBC\xC3\xB6\xC3\xA4\xC3\x9F\xC3\xA9", 10},
        Utf16LengthCase{{"three_byte_forms"}, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 6},
        Utf16LengthCase{{"four_byte_forms"}, "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", 8},
        Utf16LengthCase{{"four_byte_form_across_a_step"}, "abcdef\xF0\x9F\x98\x80xyz", 22}),
    CaseName());

}  // namespace
}  // namespace drusk
