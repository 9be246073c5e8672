// An answer is the side when both are the same text in Unicode's composed
// form: files saved with decomposed accents (as macOS and some editors write
// them) are answered with the letters a keyboard types.
#include <gtest/gtest.h>

#include <string>

#include "engine/answer_match.h"
#include "engine/drill_engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

struct MatchCase : NamedCase {
    std::string typed;
    std::string expected;
    bool matches;
};

class AnswerMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatchTest, ComparesTheComposedForms) {
    EXPECT_EQ(AnswerMatches(GetParam().typed, GetParam().expected), GetParam().matches);
}

// "cafe" with U+00E9, and with e and U+0301.
const char* const kCafeComposed = "caf\xC3\xA9";
const char* const kCafeDecomposed = "cafe\xCC\x81";

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerMatchTest,
    ::testing::Values(
        MatchCase{"same_bytes", "Haus", "Haus", true},
        MatchCase{"composed_typed_decomposed_side", kCafeComposed, kCafeDecomposed, true},
        MatchCase{"decomposed_typed_composed_side", kCafeDecomposed, kCafeComposed, true},
        MatchCase{"case_still_counts", "Caf\xC3\xA9", kCafeDecomposed, false},
        MatchCase{"trailing_space_still_counts", "caf\xC3\xA9 ", kCafeDecomposed, false},
        MatchCase{"another_accent_is_wrong", "caf\xC3\xA8", kCafeDecomposed, false},
        MatchCase{"missing_accent_is_wrong", "cafe", kCafeDecomposed, false},
        // Vietnamese: a letter with two marks, in either order of typing.
        MatchCase{"two_marks_composed_and_decomposed", "Vi\xE1\xBB\x87t", "Vie\xCC\x82\xCC\xA3t",
                  true},
        MatchCase{"two_marks_in_the_other_canonical_order", "Vi\xE1\xBB\x87t",
                  "Vie\xCC\xA3\xCC\x82t", true},
        // Korean: a syllable and the jamo it is made of.
        MatchCase{"hangul_syllable_and_its_jamo", "\xED\x82\xA4", "\xE1\x84\x8F\xE1\x85\xB5", true},
        // Compatibility forms are different text: only canonical equivalents match.
        MatchCase{"ligature_is_not_its_letters", "fi", "\xEF\xAC\x81", false},
        MatchCase{"full_width_is_not_ascii", "A", "\xEF\xBC\xA1", false},
        MatchCase{"invalid_utf8_matches_only_itself", "T\xFCr", "T\xFCr", true},
        MatchCase{"invalid_utf8_is_never_normalised", "T\xFCr", "T\xC3\xBCr", false},
        MatchCase{"empty_matches_empty", "", "", true}),
    CaseName());

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t k = 0; k < times; ++k) {
        repeated += text;
    }
    return repeated;
}

// The Hangul syllable U+D55C, composed (3 bytes) and as its three jamo (9 bytes).
const std::string kHanComposed = "\xED\x95\x9C";
const std::string kHanJamo = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB";

// The answer limit counts an answer as it is judged: composed.
struct HeldCase : NamedCase {
    std::string typed;
    std::string held;
};

class HoldAnswerTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HoldAnswerTest, HoldsTheComposedFormToTheLimit) {
    const std::string held = HoldAnswer(GetParam().typed);
    EXPECT_EQ(held, GetParam().held);
    EXPECT_LE(AnswerBytes(held), kMaxAnswerBytes);
    EXPECT_LE(AnswerBytes(GetParam().typed), GetParam().typed.size());
}

constexpr std::size_t kMax = kMaxAnswerBytes;

INSTANTIATE_TEST_SUITE_P(
    Answers, HoldAnswerTest,
    ::testing::Values(
        HeldCase{"ascii_within_the_limit", std::string(kMax, 'x'), std::string(kMax, 'x')},
        HeldCase{"ascii_past_the_limit_cut", std::string(kMax + 9, 'x'), std::string(kMax, 'x')},
        // 95 syllables typed as jamo: 855 bytes, 285 composed.
        HeldCase{"jamo_longer_than_the_limit_held_composed", Repeated(kHanJamo, 95),
                 Repeated(kHanComposed, 95)},
        HeldCase{"jamo_whose_composed_form_is_too_long_cut_between_syllables",
                 Repeated(kHanJamo, kMax / 3 + 5), Repeated(kHanComposed, kMax / 3)},
        HeldCase{"short_jamo_kept_as_typed", Repeated(kHanJamo, 3), Repeated(kHanJamo, 3)},
        HeldCase{"not_utf8_cut_by_its_own_bytes", std::string(kMax + 4, '\xFC'),
                 std::string(kMax, '\xFC')}),
    CaseName());

// Through the engine, in both directions of questioning.
struct JudgedCase : NamedCase {
    std::string line;
    int direction;
    std::string typed;
    std::string comments;
};

class ComposedJudgeTest : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(ComposedJudgeTest, JudgesTheTypedLettersRight) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.ApplySettings(MakeSettings(60, 10, GetParam().direction));
    engine.Start(dir.Write("vocab.txt", GetParam().line + "\nnext+line\n"));
    display.answer = GetParam().typed;
    engine.PressButton();
    EXPECT_EQ(display.shown.result, GetParam().comments.empty() ? "Correct!" : "Incorrect!");
    EXPECT_EQ(display.shown.comments, GetParam().comments.empty() ? "   " : GetParam().comments);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ComposedJudgeTest,
    ::testing::Values(JudgedCase{"decomposed_side_2", std::string("coffee+") + kCafeDecomposed, 0,
                                 kCafeComposed, ""},
                      JudgedCase{"decomposed_side_1", std::string(kCafeDecomposed) + "+coffee", 1,
                                 kCafeComposed, ""},
                      // The correct answer is shown as the file has it.
                      JudgedCase{"wrong_answer_shows_the_side_as_written",
                                 std::string("coffee+") + kCafeDecomposed, 0, "cafe",
                                 std::string("The correct answer is: ") + kCafeDecomposed}),
    CaseName());

}  // namespace

}  // namespace drusk
