// Judging answers and keeping the run's score.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/drill_engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"
#include "tests/support/scoped_environment.h"

namespace drusk {

namespace {

struct JudgeCase : NamedCase {
    std::string line;
    std::string typed;
    std::string result;
    std::string comments;
};

class JudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTest, ComparesByteForByte) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    // A second line keeps the level from ending on a right answer.
    engine.Start(dir.Write("vocab.txt", GetParam().line + "\nnext+line\n"));
    display.answer = GetParam().typed;
    engine.PressButton();
    EXPECT_EQ(display.shown.result, GetParam().result);
    EXPECT_EQ(display.shown.comments, GetParam().comments);
}

// Longer than any answer can be: the field and the terminal hold answers to
// kMaxAnswerBytes, and a side is never longer.
const std::string kLongAnswer = std::string(kMaxAnswerBytes, 'a') + std::string(60, 'b');
// 197 bytes: the longest side 2 a 199-byte line piece can hold after "x+".
const std::string kLongSide(197, 'a');

INSTANTIATE_TEST_SUITE_P(
    Answers, JudgeTest,
    ::testing::Values(
        JudgeCase{"exact_answer", "Hund+Haus", "Haus", "Correct!", "   "},
        JudgeCase{"case_counts", "Hund+Haus", "haus", "Incorrect!", "The correct answer is: Haus"},
        JudgeCase{"trailing_space_counts", "Hund+Haus ", "Haus", "Incorrect!",
                  "The correct answer is: Haus "},
        JudgeCase{"nothing_is_trimmed_from_the_answer", "Hund+Haus", " Haus", "Incorrect!",
                  "The correct answer is: Haus"},
        JudgeCase{"empty_side_wants_an_empty_answer", "Hund+", "", "Correct!", "   "},
        JudgeCase{"every_byte_of_a_multibyte_character_counts", "inu+\xE7\x8A\xAC", "\xE7\x8A\xAD",
                  "Incorrect!", "The correct answer is: \xE7\x8A\xAC"},
        JudgeCase{"answer_longer_than_its_copy_is_wrong", "Hund+Haus", kLongAnswer, "Incorrect!",
                  "The correct answer is: Haus"},
        // Cut back to a character boundary this answer would read as the
        // side itself; the whole typed text is what counts.
        JudgeCase{"answer_whose_cut_copy_equals_the_side_is_wrong", "x+" + kLongSide,
                  kLongSide + "\xE2\x82\xAC", "Incorrect!", "The correct answer is: " + kLongSide}),
    CaseName());

// An answer past the limit, with a character across it, is judged as typed
// and the side it missed is shown whole.
TEST(ScoringTest, AnswerPastTheLimitIsJudgedAsTyped) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", "a+b\nc+d\n"));
    display.answer = std::string(kMaxAnswerBytes - 2, 'x') + "\xE2\x82\xAC" + std::string(300, 'y');
    engine.PressButton();
    EXPECT_EQ(display.shown.result, "Incorrect!");
    EXPECT_EQ(display.shown.comments, "The correct answer is: b");
    display.answer = "b";
    engine.PressButton();
    engine.PressButton();
    EXPECT_EQ(display.shown.question, "c");
}

// A side that decoding makes longer than 199 bytes (150 letters of code
// page 1252, 300 bytes of UTF-8) fits an answer, so it can be typed.
TEST(ScoringTest, SideGrownByDecodingCanBeAnswered) {
    const ScopedEnvironment environment("1252", "C.UTF-8");
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", "x+" + std::string(150, '\xFC') + "\nnext+line\n"));
    std::string typed;
    for (int i = 0; i < 150; ++i) {
        typed += "\xC3\xBC";  // U+00FC
    }
    ASSERT_GT(typed.size(), 199u);
    ASSERT_LE(typed.size(), kMaxAnswerBytes);
    display.answer = typed;
    engine.PressButton();
    EXPECT_EQ(display.shown.result, "Correct!");
}

TEST(ScoringTest, FirstAnswerWrongScoresZero) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", Pairs(3)));
    display.answer = "wrong";
    engine.PressButton();
    EXPECT_EQ(display.shown.score, 0);
    EXPECT_EQ(engine.State().asked, 1);
    EXPECT_EQ(engine.State().correct, 0);
}

TEST(ScoringTest, TenRightAtTheFirstTryScoreHundred) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", Pairs(20)));
    display.answerFor = PairAnswer;
    for (int i = 0; i < 9; ++i) {
        AnswerAndNext(engine, display, "");
    }
    engine.PressButton();
    EXPECT_EQ(engine.State().asked, 10);
    EXPECT_EQ(engine.State().correct, 10);
    EXPECT_EQ(display.shown.score, 100);
    EXPECT_EQ(display.shown.comments, "You passed! Try the next level....");
}

struct PassCase : NamedCase {
    int passMark;
    int misses;  // in a level of 5, before any question is answered right
    int score;
    bool passes;
};

class PassMarkTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassMarkTest, LevelEndComparesTheRunScoreWithThePassMark) {
    const PassCase& c = GetParam();
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.ApplySettings(MakeSettings(c.passMark, 5));
    engine.Start(dir.Write("vocab.txt", Pairs(10)));
    for (int i = 0; i < c.misses; ++i) {
        AnswerAndNext(engine, display, "miss");
    }
    display.answerFor = PairAnswer;
    for (int i = 0; i < 4; ++i) {
        AnswerAndNext(engine, display, "");
    }
    engine.PressButton();  // the level's last question, answered right
    if (c.passes) {
        EXPECT_EQ(display.shown.comments, "You passed! Try the next level....");
        EXPECT_EQ(display.shown.score, c.score);
        EXPECT_TRUE(display.failed.empty());
    } else {
        ASSERT_EQ(display.failed.size(), 1u);
        EXPECT_EQ(display.failed[0].score, c.score);
        EXPECT_EQ(display.shown.comments, "You failed. Better luck next time!");
    }
    EXPECT_EQ(engine.State().asked, c.passes ? 5 + c.misses : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, PassMarkTest,
    ::testing::Values(PassCase{"three_misses_pass_at_62", 60, 3, 62, true},
                      PassCase{"five_misses_fail_at_50", 60, 5, 50, false},
                      PassCase{"score_equal_to_the_mark_passes", 50, 5, 50, true},
                      PassCase{"one_below_the_mark_fails", 51, 5, 50, false},
                      PassCase{"mark_zero_always_passes", 0, 20, 20, true},
                      PassCase{"mark_hundred_needs_no_miss", 100, 1, 83, false},
                      // 5 of 8 is 62.5 and 5 of 9 is 55.6: shown cut down, never
                      // rounded, and a fraction below the mark fails.
                      PassCase{"fraction_is_cut_not_rounded_and_fails_above_it", 63, 3, 62, false},
                      PassCase{"fraction_just_below_the_mark_fails", 56, 4, 55, false},
                      PassCase{"fraction_above_the_mark_passes", 55, 4, 55, true}),
    CaseName());

// 583 right of 1100 asked is exactly 53 percent; single-precision division
// makes it 52.999996, which would show 52 and fail a pass mark of 53.
TEST(ScoringTest, ScoreStaysExactPastAThousandQuestions) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.ApplySettings(MakeSettings(53, 1));
    engine.Start(dir.Write("vocab.txt", Pairs(600)));
    display.answerFor = PairAnswer;
    for (int level = 1; level < 583; ++level) {
        AnswerAndNext(engine, display, "");
    }
    display.answerFor = nullptr;
    for (int miss = 0; miss < 517; ++miss) {
        AnswerAndNext(engine, display, "miss");
    }
    display.answerFor = PairAnswer;
    engine.PressButton();
    EXPECT_EQ(engine.State().asked, 1100);
    EXPECT_EQ(engine.State().correct, 583);
    EXPECT_EQ(display.shown.score, 53);
    EXPECT_EQ(display.shown.comments, "You passed! Try the next level....");
}

}  // namespace

}  // namespace drusk
