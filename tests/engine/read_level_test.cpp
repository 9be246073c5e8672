// Reading a level: which lines become questions and how they are split.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/drill_engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

using Sides = std::vector<std::pair<std::string, std::string>>;

// The base is filled first when a case is brace-initialised, so the string that opens each case
// goes to NamedCase and the next one is `bytes`.
struct LevelCase : NamedCase {
    std::string bytes;
    Sides sides;  // the queue of level 1, head first
    // True when the lines ran out, or a line ended the vocabulary, before the level was full. A
    // level that is exactly full gives false even at the end of the file.
    bool lastLevel;
};

class LevelOneTest : public ::testing::TestWithParam<LevelCase> {};

// Each case must queue at least one question: WalkQueue needs one on screen, and front() on an
// empty list is undefined. The checks after the walk also show that the form is back at the first
// question with its comment blank.
TEST_P(LevelOneTest, QueuesTheLinesBeforeTheFirstLineWithoutPlus) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("vocab.txt", GetParam().bytes));
    EXPECT_EQ(WalkQueue(engine, display), GetParam().sides);
    EXPECT_EQ(engine.State().lastLevel, GetParam().lastLevel);
    EXPECT_EQ(display.shown.comments, "   ");
    EXPECT_EQ(display.shown.question, GetParam().sides.front().first);
}

// 99 + 1 + 99 = 199 bytes, so each side fills its 99-byte field to the last byte.
const std::string k199 = std::string(99, 'x') + "+" + std::string(99, 'y');

// Only a line feed ends a line, and a carriage return is dropped just before one; elsewhere it
// stays in the text, which is why the file with carriage returns alone is one question. In the
// 0x1a case the bytes after the mark contain a plus, so the missing plus can't be what stops the
// reading. That literal is written in two pieces because the c and d after \x1a would otherwise be
// read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelOneTest,
    ::testing::Values(
        LevelCase{"two_pairs_end_the_vocabulary", "a+b\nc+d\n", {{"a", "b"}, {"c", "d"}}, true},
        LevelCase{"first_plus_splits", "a+b+c\n", {{"a", "b+c"}}, true},
        LevelCase{"spaces_are_kept", " a + b \n", {{" a ", " b "}}, true},
        LevelCase{
            "empty_sides_are_questions", "a+\n+b\n+\n", {{"a", ""}, {"", "b"}, {"", ""}}, true},
        LevelCase{"cr_lf_same_as_lf", "a+b\r\nc+d\r\n", {{"a", "b"}, {"c", "d"}}, true},
        LevelCase{"cr_only_file_is_one_question", "a+b\rc+d\r", {{"a", "b\rc+d\r"}}, true},
        LevelCase{"no_final_line_feed", "a+b\nc+d", {{"a", "b"}, {"c", "d"}}, true},
        LevelCase{"blank_line_ends_the_vocabulary", "a+b\n\nc+d\n", {{"a", "b"}}, true},
        LevelCase{"line_without_plus_ends_the_vocabulary", "a+b\ntitle\nc+d\n", {{"a", "b"}}, true},
        LevelCase{"nothing_after_0x1a_is_asked",
                  "a+b\n\x1a"
                  "c+d\n",
                  {{"a", "b"}},
                  true},
        LevelCase{"line_of_199_bytes_is_a_question",
                  k199 + "\n",
                  {{std::string(99, 'x'), std::string(99, 'y')}},
                  true},
        LevelCase{"tabs_and_utf8_pass_through",
                  "\tHaus+\xE5\xAE\xB6\n",
                  {{"\tHaus", "\xE5\xAE\xB6"}},
                  true},
        LevelCase{"exactly_a_full_level_is_not_the_last",
                  Pairs(10),
                  {{"w1", "t1"},
                   {"w2", "t2"},
                   {"w3", "t3"},
                   {"w4", "t4"},
                   {"w5", "t5"},
                   {"w6", "t6"},
                   {"w7", "t7"},
                   {"w8", "t8"},
                   {"w9", "t9"},
                   {"w10", "t10"}},
                  false}),
    CaseName());

// Levels one and two are full, and the third gets the five lines left over, so it is known to be
// the last as soon as it is read.
TEST(ReadLevelTest, TwentyFivePairsGiveLevelsOfTenTenAndFive) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("25.txt", Pairs(25)));
    display.answerFor = PairAnswer;
    struct Level {
        int remaining;
        bool lastLevel;
        std::string head;
    };
    const Level levels[] = {{10, false, "w1"}, {10, false, "w11"}, {5, true, "w21"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        EXPECT_EQ(engine.State().level, k + 1);
        EXPECT_EQ(engine.State().remaining, levels[k].remaining);
        EXPECT_EQ(engine.State().lastLevel, levels[k].lastLevel);
        EXPECT_EQ(display.shown.question, levels[k].head);
        // The count comes from the table because the engine's own `remaining` falls with each
        // right answer. The last press of a full level reads the next one. In the last level the
        // dialog already opens when the final answer is judged, and the press after that must not
        // open a second one.
        for (int q = 0; q < levels[k].remaining; ++q) {
            engine.PressButton();
            engine.PressButton();
        }
    }
    EXPECT_EQ(display.mastered.size(), 1u);
}

TEST(ReadLevelTest, LaterLevelsContinueWhereTheLastStopped) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.ApplySettings(MakeSettings(60, 2));
    engine.Start(dir.Write("v.txt", "a+1\nb+2\nc+3\n\nd+4\n"));
    const auto answers = [](const std::string& question) {
        // Turns the letter into its digit: 'a' gives "1" and 'b' gives "2", as in the file.
        return std::string(1, static_cast<char>(question[0] - 'a' + '1'));
    };
    display.answerFor = answers;
    // Four presses: judge a, move on, judge b, read level 2.
    for (int i = 0; i < 4; ++i) {
        engine.PressButton();
    }
    EXPECT_EQ(engine.State().level, 2);
    // Level 2 has room for two but takes only c, because the blank line ends the vocabulary there;
    // d is never queued. WalkQueue sets `answerFor` aside while it types misses and puts it back
    // afterwards.
    EXPECT_EQ(WalkQueue(engine, display), (Sides{{"c", "3"}}));
    EXPECT_TRUE(engine.State().lastLevel);
}

// A side longer than its 99-byte field is asked and judged whole.
TEST(ReadLevelTest, OverLongSidesAreAskedAndJudgedWhole) {
    // The two-byte character takes bytes 99 and 100, across the end of a 99-byte field, so a
    // question cut to that field would differ from the one expected on screen.
    const std::string longQuestion = std::string(98, 'x') +
                                     "\xC3\xA4"
                                     "yyyyy";  // 105 bytes
    const std::string longAnswer = std::string(98, 'z') +
                                   "\xE2\x82\xAC"
                                   "!";  // 102 bytes
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("long.txt", longQuestion + "+short\nb+" + longAnswer + "\n"));

    EXPECT_EQ(display.shown.question, longQuestion);
    AnswerAndNext(engine, display, "short");

    // These 98 letters are what a 99-byte field would keep of the long answer. Judging them wrong
    // shows that the comparison uses the whole side and not a cut copy.
    display.answer = std::string(98, 'z');
    engine.PressButton();
    EXPECT_EQ(display.shown.result, "Incorrect!");
    EXPECT_EQ(display.shown.comments, "The correct answer is: " + longAnswer);
    // This is the only question left, so the miss brings it straight back.
    engine.PressButton();
    display.answer = longAnswer;
    engine.PressButton();
    ASSERT_EQ(display.mastered.size(), 1u);
    // The right answer ends the last level, so the result is taken from the values the form held
    // when the dialog opened.
    EXPECT_EQ(display.mastered[0].result, "Correct!");
}

// What a fixed field keeps of a longer text (a side in its 99-byte field):
// as much as fits, never ending inside a character.
TEST(CopyTextTest, KeepsWhatFitsNeverEndingInsideACharacter) {
    const struct {
        const char* name;
        std::string text;
        std::string kept;
    } cases[] = {
        {"two_byte_character_across_the_end", std::string(98, 'x') + "\xC3\xA4yyyyy",
         std::string(98, 'x')},
        {"three_byte_character_across_the_end", std::string(98, 'z') + "\xE2\x82\xAC!",
         std::string(98, 'z')},
        {"character_ending_at_the_end", std::string(97, 'x') + "\xC3\xA4yy",
         std::string(97, 'x') + "\xC3\xA4"},
        {"short_text_whole", "Hund", "Hund"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Left unset on purpose: reading it back as a string works only if CopyText ends the text
        // with a zero byte.
        char field[kSideCapacity];
        // The capacity counts the ending zero and the returned length doesn't, which leaves 99
        // bytes for text. After 98 letters a two-byte character doesn't fit, so 98 bytes are kept;
        // after 97 it ends exactly at 99 and stays.
        EXPECT_EQ(CopyText(field, kSideCapacity, c.text), c.kept.size());
        EXPECT_EQ(std::string(field), c.kept);
    }
}

}  // namespace

}  // namespace drusk
