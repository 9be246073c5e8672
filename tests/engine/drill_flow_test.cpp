// A run from Start to its end or Reset, as the drill form sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/drill_engine.h"
#include "engine/drill_texts.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

// Differs from the empty string: a fresh engine shows "", while one that has asked a question or
// been reset shows this text. The tests rely on that difference to tell "untouched" from
// "cleared".
const std::string kBlank(kBlankText);
// Shown at the check that completes a level, while the level number is still the old one. The
// loops below use it as their stopping sign, so it must match the engine's text byte for byte.
const char* const kPassed = "You passed! Try the next level....";
const char* const kReadMe =
    "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !";
// For a first line that was read but holds no plus sign. A file that cannot be opened, is empty or
// begins with an empty line gets kReadMe instead.
const char* const kNoQuestions =
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !";

// The three commands are compared as one value, so that a test cannot check one of them and
// overlook the others. EXPECT_EQ needs the defaulted comparison.
struct Commands {
    bool start, reset, options;
    bool operator==(const Commands&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Commands. Without it a failed comparison would print raw bytes instead of the three flags.
void PrintTo(const Commands& c, std::ostream* out) {
    *out << "{start " << c.start << ", reset " << c.reset << ", options " << c.options << "}";
}

Commands CommandsOf(const DrillEngine& engine) {
    return {engine.CanStart(), engine.CanReset(), engine.CanOpenOptions()};
}

const Commands kIdle{true, true, true};
// Also the state after a first level that could not be read: nothing is being asked, yet Start is
// refused until Reset.
const Commands kRunning{false, true, false};

class DrillFlowTest : public ::testing::Test {
protected:
    // Answers every question right from now on.
    void AnswerRight() { display.answerFor = PairAnswer; }
    // Presses until `done` holds, at most `limit` times.
    template <typename Done>
    void PressUntil(Done done, int limit = 1000) {
        // `done` is tested before each press, so nothing is pressed when it holds already. The
        // limit turns a run that does not get there into a failure instead of an endless loop.
        for (int i = 0; i < limit && !done(); ++i) {
            engine.PressButton();
        }
        // `done` is called once more here, so it must have no side effects. A failed ASSERT leaves
        // only this helper; the test that called it goes on.
        ASSERT_TRUE(done());
    }

    // The order of these members matters: the engine keeps using the display it is given, so it is
    // built after the display and destroyed before it. The folder is destroyed last, when the
    // engine is already gone.
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine{display};
};

TEST_F(DrillFlowTest, FreshEngineIsIdleWithDefaultSettings) {
    EXPECT_EQ(CommandsOf(engine), kIdle);
    // Building the engine tells the form nothing; the form's first call comes from an operation.
    EXPECT_TRUE(display.calls.empty());
    const DisplayValues& values = engine.State().display;
    EXPECT_EQ(values.question, "");
    EXPECT_EQ(values.result, "");
    EXPECT_EQ(values.comments, "");
    // Level 0 means that no run has been prepared yet. After a Reset the level is 1, even with no
    // run going.
    EXPECT_EQ(values.level, 0);
    EXPECT_EQ(values.score, 0);
    const DrillSettings settings = engine.GetSettings();
    EXPECT_EQ(settings.passMark, 60);
    EXPECT_EQ(settings.questionsPerLevel, 10);
    EXPECT_EQ(settings.direction, 0);
    EXPECT_FALSE(settings.randomOrder);
}

TEST_F(DrillFlowTest, StartWithoutAFileOnlyAsksForOne) {
    engine.Start("");
    EXPECT_EQ(display.calls, std::vector<std::string>{"Refresh"});
    EXPECT_EQ(display.shown.comments, "Open a file.");
    EXPECT_EQ(display.shown.question, "");
    // The level stays 0 and the commands idle: an empty path is turned away before any run is
    // prepared, so the user can choose a file and start at once.
    EXPECT_EQ(display.shown.level, 0);
    EXPECT_EQ(CommandsOf(engine), kIdle);
}

TEST_F(DrillFlowTest, AskJudgeAndMoveOn) {
    engine.Start(dir.Write("v.txt", Pairs(3)));
    EXPECT_EQ(display.shown.question, "w1");
    EXPECT_EQ(display.shown.comments, kBlank);
    EXPECT_EQ(display.shown.level, 1);
    EXPECT_TRUE(display.answerEnabled);
    EXPECT_TRUE(display.buttonEnabled);
    EXPECT_EQ(display.focus, "answer");
    EXPECT_EQ(display.buttonText, "OK");
    EXPECT_EQ(CommandsOf(engine), kRunning);

    display.answer = "t1";
    engine.PressButton();
    EXPECT_EQ(display.shown.result, "Correct!");
    EXPECT_FALSE(display.answerEnabled);
    // The typed text stays in view while the answer is judged; it is cleared only when the next
    // question is asked.
    EXPECT_EQ(display.answer, "t1");
    EXPECT_EQ(display.buttonText, "Next");
    EXPECT_EQ(display.focus, "button");
    // One right answer of one asked. The score is the share of right answers among all questions
    // asked so far, repeats included.
    EXPECT_EQ(display.shown.score, 100);

    // The one button has two duties in turn: the first press checks the answer, the second moves
    // on.
    engine.PressButton();
    EXPECT_EQ(display.shown.question, "w2");
    EXPECT_EQ(display.shown.result, kBlank);
    EXPECT_EQ(display.shown.comments, kBlank);
    EXPECT_EQ(display.answer, "");
    EXPECT_TRUE(display.answerEnabled);
    EXPECT_EQ(display.focus, "answer");
    EXPECT_EQ(display.buttonText, "OK");
    EXPECT_EQ(CommandsOf(engine), kRunning);
}

TEST_F(DrillFlowTest, TwentyFivePairsAllRightEndMastered) {
    // With the default of 10 questions, 25 pairs make levels of 10, 10 and 5. A level of n right
    // answers takes n checks and n - 1 moves between them, and one more press reads the next
    // level: 20 + 20 + 9 = 49 presses, well inside the limit of 200.
    engine.Start(dir.Write("v.txt", Pairs(25)));
    AnswerRight();
    std::vector<std::string> levelEnds;
    for (int press = 0; press < 200 && display.mastered.empty(); ++press) {
        engine.PressButton();
        if (display.shown.comments == kPassed) {
            // Noted before the next press, because that press reads the following level and raises
            // the number shown.
            levelEnds.push_back("level " + std::to_string(display.shown.level));
            engine.PressButton();
        }
    }
    // Level 3 is missing here on purpose: its last check finds the file used up and goes straight
    // to the mastered dialog, without the "next level" comment.
    EXPECT_EQ(levelEnds, (std::vector<std::string>{"level 1", "level 2"}));
    ASSERT_EQ(display.mastered.size(), 1u);
    // The recorded entry holds the values as they stood when the dialog opened. It still has level
    // 3 and the full score, although the Reset that follows puts the form back to level 1 and
    // score 0.
    EXPECT_EQ(display.mastered[0].level, 3);
    EXPECT_EQ(display.mastered[0].result, "Correct!");
    EXPECT_EQ(display.mastered[0].score, 100);
    // Reset after the dialog, but the closing comment stays in view.
    EXPECT_EQ(display.shown.level, 1);
    EXPECT_EQ(display.shown.score, 0);
    EXPECT_EQ(display.shown.question, kBlank);
    EXPECT_EQ(display.shown.result, kBlank);
    EXPECT_EQ(display.shown.comments, "Congratulations! You`ve mastered everything in the file!");
    EXPECT_FALSE(display.answerEnabled);
    EXPECT_FALSE(display.buttonEnabled);
    // The check that ends the run sets this label after the Reset, so it stays on the disabled
    // button and is still there when the next run starts.
    EXPECT_EQ(display.buttonText, "Next");
    EXPECT_EQ(CommandsOf(engine), kIdle);
}

// Two full levels, the last pair with or without its line feed: the empty
// third level ends the run, and no file error is shown on the way.
TEST(EmptyNextLevelTest, EndsMastered) {
    // Pairs ends each line with a line feed, so dropping the last character removes just the final
    // one. Twenty pairs fill two levels of the default 10 exactly, leaving nothing for a third.
    const std::string withoutFinalLineFeed = Pairs(20).substr(0, Pairs(20).size() - 1);
    for (const std::string& bytes : {Pairs(20), withoutFinalLineFeed}) {
        SCOPED_TRACE(bytes.back() == '\n' ? "final line feed" : "no final line feed");
        // Built anew for each variant, so that dialogs and refreshes recorded for the first cannot
        // satisfy the checks of the second.
        TempDir dir;
        RecordingDisplay display;
        DrillEngine engine(display);
        engine.Start(dir.Write("v.txt", bytes));
        display.answerFor = PairAnswer;
        // Two loops are needed because the pass comment also closes level 1: a single loop waiting
        // for it would stop there. This one goes on until level 2 is shown, the next until level 2
        // is passed.
        for (int press = 0; press < 100 && display.shown.level < 2; ++press) {
            engine.PressButton();
        }
        for (int press = 0; press < 100 && display.shown.comments != kPassed; ++press) {
            engine.PressButton();
        }
        ASSERT_EQ(display.shown.level, 2);
        // Passing the last full level does not end the run yet. That the file is used up shows
        // only when the next press tries to read a third level.
        EXPECT_TRUE(display.mastered.empty());
        // From here on the log holds just what the press on the empty level causes, which is what
        // the search for a file error below must look at.
        display.ClearLog();
        engine.PressButton();
        ASSERT_EQ(display.mastered.size(), 1u);
        // The number has gone up before the level turns out to be empty, so the dialog shows 3
        // although no question of level 3 exists.
        EXPECT_EQ(display.mastered[0].level, 3);
        EXPECT_EQ(display.mastered[0].comments, kBlank);
        for (const auto& values : display.refreshes) {
            EXPECT_NE(values.comments, "FILE ERROR!!");
        }
        // Sets this ending apart from a file mastered at a check, which shows the same dialog.
        EXPECT_EQ(engine.State().lastResult, CheckResult::kRunEndedOnEmptyLevel);
        EXPECT_EQ(display.shown.level, 1);
        // This ending has a text of its own, not the one shown when a check ends the run, so the
        // two expectations cannot share a constant.
        EXPECT_EQ(display.shown.comments,
                  "Congratulations! You've mastered everything in the file!");
        EXPECT_FALSE(display.buttonEnabled);
        EXPECT_EQ(CommandsOf(engine), kIdle);
    }
}

TEST_F(DrillFlowTest, FailedLevelEndsTheRun) {
    engine.ApplySettings(MakeSettings(60, 5));
    engine.Start(dir.Write("v.txt", Pairs(10)));
    for (int i = 0; i < 5; ++i) {
        AnswerAndNext(engine, display, "miss");
    }
    AnswerRight();
    PressUntil([&] { return !display.failed.empty(); });
    EXPECT_EQ(display.failed[0].result, "Correct!");
    // Five misses, then the same five questions answered right: 5 of 10 asked is 50, below the
    // pass mark of 60. A missed question comes back until it is answered, so the last answer is
    // right even though the level fails.
    EXPECT_EQ(display.failed[0].score, 50);
    EXPECT_EQ(display.failed[0].level, 1);
    EXPECT_TRUE(display.mastered.empty());
    EXPECT_EQ(display.shown.comments, "You failed. Better luck next time!");
    EXPECT_EQ(display.shown.score, 0);
    EXPECT_EQ(CommandsOf(engine), kIdle);
}

TEST_F(DrillFlowTest, LevelCannotEndOnAMiss) {
    // The second call starts numbering at 2, so the file holds w1+t1 and w2+t2, both in level 1.
    engine.Start(dir.Write("v.txt", Pairs(1) + Pairs(1, 2)));
    AnswerAndNext(engine, display, "t1");
    ASSERT_EQ(display.shown.question, "w2");
    display.answer = "miss";
    engine.PressButton();
    EXPECT_TRUE(display.mastered.empty());
    EXPECT_EQ(display.shown.comments, "The correct answer is: t2");
    engine.PressButton();
    // The missed question stays in the queue and is asked again, even as the only one left. A
    // level therefore ends on a right answer, and the pass mark is judged only then.
    EXPECT_EQ(display.shown.question, "w2");
}

TEST_F(DrillFlowTest, FirstPressOfTheNextRunChecksDespiteTheNextLabel) {
    const std::string path = dir.Write("v.txt", Pairs(1));
    engine.Start(path);
    AnswerRight();
    engine.PressButton();
    ASSERT_EQ(display.mastered.size(), 1u);
    engine.Start(path);
    EXPECT_EQ(display.buttonText, "Next");
    EXPECT_EQ(display.shown.comments, kBlank);
    display.ClearLog();
    engine.PressButton();
    // Reading the answer field is the first step of a check, so this shows that the engine goes by
    // its own state and not by the button's label.
    EXPECT_EQ(display.calls.front(), "GetAnswerText");
    // Two, not one: ClearLog empties the list of calls but keeps the recorded dialogs.
    EXPECT_EQ(display.mastered.size(), 2u);
}

TEST_F(DrillFlowTest, ResetReturnsToIdle) {
    engine.Start(dir.Write("v.txt", Pairs(5)));
    AnswerAndNext(engine, display, "t1");
    display.answer = "typed";
    engine.Reset();
    EXPECT_EQ(display.shown.question, kBlank);
    EXPECT_EQ(display.shown.result, kBlank);
    EXPECT_EQ(display.shown.comments, kBlank);
    EXPECT_EQ(display.shown.level, 1);
    EXPECT_EQ(display.shown.score, 0);
    EXPECT_EQ(display.answer, "");
    EXPECT_FALSE(display.answerEnabled);
    EXPECT_FALSE(display.buttonEnabled);
    EXPECT_EQ(CommandsOf(engine), kIdle);
    EXPECT_FALSE(engine.State().stream.IsOpen());
    EXPECT_FALSE(engine.State().stream.HasFailed());
    // Reset sets the count to the questions per level, here the default 10, and not to the 5 lines
    // of the file. The real count is known only once Start has read a level.
    EXPECT_EQ(engine.State().remaining, 10);
    display.ClearLog();
    engine.PressButton();  // the button is disabled: nothing happens
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(DrillFlowTest, ResetCreatesAMissingFileEmpty) {
#ifdef _WIN32
    GTEST_SKIP() << "an open file cannot be deleted; see ResetCreatesAFileDeletedBetweenRuns";
#endif
    const std::string path = dir.Write("v.txt", Pairs(5));
    engine.Start(path);
    // On POSIX systems the name can go while the engine still has the file open. Reset opens the
    // recorded path again, which creates the file.
    std::filesystem::remove(path);
    engine.Reset();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(engine.State().stream.HasFailed());
}

TEST_F(DrillFlowTest, ResetCreatesAFileDeletedBetweenRuns) {
    const std::string path = dir.Write("v.txt", Pairs(5));
    engine.Start(path);
    // The first Reset closes the stream, so the file can be deleted on Windows too. The second one
    // shows that the path is still remembered after a Reset.
    engine.Reset();
    std::filesystem::remove(path);
    engine.Reset();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(engine.State().stream.HasFailed());
}

TEST_F(DrillFlowTest, SettingsLastAcrossRuns) {
    const std::string path = dir.Write("v.txt", "Hund+dog\nKatze+cat\n");
    engine.ApplySettings(MakeSettings(80, 1, 1, false));
    engine.Start(path);
    // Direction 1 asks side 2 and expects side 1, so the first question of "Hund+dog" is "dog".
    EXPECT_EQ(display.shown.question, "dog");
    EXPECT_EQ(engine.State().remaining, 1);
    engine.Reset();
    engine.Start(path);
    EXPECT_EQ(display.shown.question, "dog");
    EXPECT_EQ(engine.GetSettings().passMark, 80);
    EXPECT_EQ(engine.GetSettings().questionsPerLevel, 1);
}

// A Start that reaches the engine during a run (the form greys the command,
// but nothing else stops a caller): it must neither restart the run nor let
// the judged question be judged again.
struct StartDuringRunCase : NamedCase {
    bool emptyPath;  // else another file
};

class StartDuringRunTest : public DrillFlowTest,
                           public ::testing::WithParamInterface<StartDuringRunCase> {};

TEST_P(StartDuringRunTest, ChangesNothing) {
    // The run is brought to a judged question, where a restart would do most harm: if the judged
    // state were lost, the next press would check "t1" a second time.
    engine.Start(dir.Write("v.txt", Pairs(3)));
    display.answer = "t1";
    engine.PressButton();
    ASSERT_EQ(display.shown.score, 100);
    const std::int64_t asked = engine.State().asked;
    display.ClearLog();

    engine.Start(GetParam().emptyPath ? std::string() : dir.Write("other.txt", "x+y\n"));
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(engine.State().filePath, dir.Path("v.txt"));
    EXPECT_EQ(CommandsOf(engine), kRunning);

    engine.PressButton();  // moves on: the right answer is not counted twice
    EXPECT_EQ(display.shown.question, "w2");
    EXPECT_EQ(engine.State().asked, asked + 1);
    display.answer = "t2";
    engine.PressButton();
    // Two right of two asked. A second judging of the first answer would already have shown in the
    // count of questions above.
    EXPECT_EQ(display.shown.score, 100);
}

// Outside a run an empty path only brings up "Open a file.", while another path starts a run. Both
// must be refused before that choice is made.
INSTANTIATE_TEST_SUITE_P(Cases, StartDuringRunTest,
                         testing::Values(StartDuringRunCase{"EmptyPath", true},
                                         StartDuringRunCase{"AnotherFile", false}),
                         CaseName());

TEST_F(DrillFlowTest, SettingsAppliedDuringARunWaitForTheNextStart) {
    const std::string path = dir.Write("v.txt", Pairs(3));
    engine.ApplySettings(MakeSettings(60, 2));
    engine.Start(path);
    engine.ApplySettings(MakeSettings(100, 1, 1, false));
    // The new settings can be read back at once, although the run keeps to those it started with.
    EXPECT_EQ(engine.GetSettings().passMark, 100);
    EXPECT_EQ(engine.GetSettings().questionsPerLevel, 1);
    EXPECT_EQ(engine.GetSettings().direction, 1);

    // The run goes on as it began: side 1 asked, two questions in level 1,
    // and a miss among three asked still passes 60 %.
    AnswerAndNext(engine, display, "miss");
    EXPECT_EQ(display.shown.question, "w2");
    AnswerAndNext(engine, display, "t2");
    display.answer = "t1";
    engine.PressButton();
    // w1 missed, w2 right, w1 right: 2 of 3 is about 67 %, enough for the mark of 60 the run began
    // with but not for the new mark of 100.
    EXPECT_EQ(display.shown.comments, kPassed);
    engine.PressButton();
    EXPECT_EQ(engine.State().remaining, 1) << "level 2 holds the one line left";
    EXPECT_EQ(display.shown.question, "w3");

    engine.Reset();
    engine.Start(path);
    // Only now do the new settings count: direction 1 asks side 2 of the first pair, and a level
    // holds one question.
    EXPECT_EQ(display.shown.question, "t1");
    EXPECT_EQ(engine.State().remaining, 1);
}

TEST_F(DrillFlowTest, SettingsOutsideTheirRangeAreHeldToIt) {
    const struct {
        const char* name;
        int perLevel, direction;
        int expectedPerLevel, expectedDirection;
    } cases[] = {
        {"too_few_questions", 0, 0, 1, 0},       {"too_many_questions", 1000, 0, 30, 0},
        {"negative_questions", -5, 0, 1, 0},     {"direction_above_one", 10, 7, 10, 1},
        {"direction_below_zero", 10, -1, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ApplySettings(MakeSettings(60, c.perLevel, c.direction));
        EXPECT_EQ(engine.GetSettings().questionsPerLevel, c.expectedPerLevel);
        EXPECT_EQ(engine.GetSettings().direction, c.expectedDirection);
    }
    engine.ApplySettings(MakeSettings(60, 1000));
    // Forty pairs, more than the upper limit, so that the 30 below can come only from the held
    // setting and not from the end of the file.
    engine.Start(dir.Write("v.txt", Pairs(40)));
    EXPECT_EQ(engine.State().remaining, 30);
}

// Runs whose first level cannot be read: nothing is asked, only Reset is left.
struct UnreadableCase : NamedCase {
    std::string bytes;  // written as the file; unused when `missingFolder`
    bool missingFolder;
    std::string comments;
    // This text is replaced by the closing comment before Start returns, so it can be seen only
    // among the recorded refreshes.
    bool fileError;  // "FILE ERROR!!" shown on the way
};

class UnreadableFirstLevelTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFirstLevelTest, AsksNothingAndLeavesOnlyReset) {
    const UnreadableCase& c = GetParam();
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    // A previous run leaves its records behind; none of them may be asked.
    engine.Start(dir.Write("old.txt", "old+run\nsecond+one\n"));
    // Needed before the next Start, which the engine would ignore while the old run is going.
    engine.Reset();
    display.ClearLog();

    const std::string path =
        c.missingFolder ? dir.Path("missing/v.txt") : dir.Write("v.txt", c.bytes);
    engine.Start(path);
    EXPECT_EQ(display.shown.comments, c.comments);
    EXPECT_EQ(display.shown.question, kBlank);
    EXPECT_FALSE(display.answerEnabled);
    EXPECT_FALSE(display.buttonEnabled);
    EXPECT_EQ(CommandsOf(engine), kRunning);
    EXPECT_EQ(engine.State().asked, 0);
    bool sawFileError = false;
    for (const auto& values : display.refreshes) {
        sawFileError |= values.comments == "FILE ERROR!!";
    }
    EXPECT_EQ(sawFileError, c.fileError);

    // The button is disabled, but the engine must hold its ground by itself if a press reaches it:
    // nothing is judged and no dialog opens.
    engine.PressButton();
    EXPECT_EQ(display.shown.result, kBlank);
    EXPECT_TRUE(display.mastered.empty());
    EXPECT_TRUE(display.failed.empty());

    engine.Reset();
    EXPECT_EQ(CommandsOf(engine), kIdle);
    EXPECT_EQ(display.shown.comments, kBlank);
}

// An unopenable file is the only row that shows a file error on the way. The 0x1a literal is split
// because "\x1a" followed directly by "a" would be read as one longer hex escape. The UTF-16 row
// gives its length, 8, since the text would otherwise end at its first zero byte. In the last row
// the plus sign comes after 250 other characters, too late for the first piece of the line.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFirstLevelTest,
    ::testing::Values(
        UnreadableCase{"empty_file", "", false, kReadMe, false},
        UnreadableCase{"first_byte_0x1a",
                       "\x1a"
                       "a+b\n",
                       false, kReadMe, false},
        UnreadableCase{"empty_first_line", "\na+b\n", false, kReadMe, false},
        UnreadableCase{"file_cannot_be_opened", "", true, kReadMe, true},
        UnreadableCase{"title_line_without_plus", "My words\na+b\n", false, kNoQuestions, false},
        UnreadableCase{"utf16_file", std::string("a\0+\0b\0\n\0", 8), false, kNoQuestions, false},
        UnreadableCase{"plus_only_after_the_first_piece", std::string(250, 'x') + "+y\n", false,
                       kNoQuestions, false}),
    CaseName());

TEST_F(DrillFlowTest, GoodFileAfterAFailedOpenIsRead) {
    engine.Start(dir.Path("missing/v.txt"));
    engine.Reset();  // the recorded path still cannot be opened: the stream stays failed
    // Makes sure the failure really is carried into the next Start; without it the test would
    // prove nothing about clearing it.
    ASSERT_TRUE(engine.State().stream.HasFailed());
    engine.Start(dir.Write("v.txt", Pairs(3)));
    EXPECT_EQ(display.shown.question, "w1");
    EXPECT_EQ(display.shown.comments, kBlank);
    EXPECT_TRUE(display.buttonEnabled);
}

TEST_F(DrillFlowTest, GoodFileAfterResetWithoutAFileIsRead) {
    engine.Reset();
    // With no path recorded there is nothing Reset could open, so the stream fails here as well,
    // without any Start before it.
    ASSERT_TRUE(engine.State().stream.HasFailed());
    engine.Start(dir.Write("v.txt", Pairs(3)));
    EXPECT_EQ(display.shown.question, "w1");
    EXPECT_EQ(display.shown.comments, kBlank);
}

TEST_F(DrillFlowTest, ResetReadsNothingOfTheFile) {
    const std::string path = dir.Write("v.txt", Pairs(3));
    engine.Start(path);
    engine.Reset();
    EXPECT_FALSE(engine.State().stream.IsOpen());
    EXPECT_FALSE(engine.State().stream.HasFailed());
#if defined(__unix__) || defined(__APPLE__)
    if (std::filesystem::exists("/dev/zero")) {
        engine.Start("/dev/zero");  // an endless file of zero bytes
        // Start must also come back from a file without any line feed; it reports the zero bytes
        // as it does an empty first line.
        EXPECT_EQ(display.shown.comments, kReadMe);
        engine.Reset();  // returns at once instead of reading for ever
        EXPECT_FALSE(engine.State().stream.HasFailed());
        EXPECT_EQ(CommandsOf(engine), kIdle);
    }
#endif
}

TEST_F(DrillFlowTest, DrillNeverChangesTheFile) {
    const std::string bytes = Pairs(12);
    const std::string path = dir.Write("v.txt", bytes);
    const auto written = std::filesystem::last_write_time(path);
    engine.Start(path);
    AnswerRight();
    // Stops after level 1, with two of the 12 pairs still unread, so Reset meets a run that is
    // only partly through the file.
    PressUntil([&] { return display.shown.comments == kPassed; });
    engine.Reset();
    EXPECT_EQ(ReadBytes(path), bytes);
    // Compared besides the bytes, since writing the same contents back would show only in the
    // time.
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

// Presses, restarts (with and without Reset) and resets in every state, on
// good and unreadable files, with right, wrong and over-long answers: the
// queue count stays within the level's buffers throughout.
TEST_F(DrillFlowTest, QueueCountStaysWithinBounds) {
    const std::string paths[] = {dir.Write("v.txt", Pairs(7) + "\n"),
                                 dir.Write("title.txt", "title\n"), dir.Write("empty.txt", "")};
    const std::string answers[] = {"t1", "miss", std::string(300, 'x'), "t2", "t3", "t4"};
    for (int perLevel : {1, 3, 30}) {
        SCOPED_TRACE(perLevel);
        // Random order is used only for 3 per level, so both orders are covered. The size of 1
        // makes levels change often, and 30 puts all of the file's pairs in one level.
        engine.ApplySettings(MakeSettings(50, perLevel, 0, perLevel == 3));
        engine.Start(paths[0]);
        for (int step = 0; step < 600; ++step) {
            display.answer = answers[step % 6];
            // Of every three steps, one offers the right answer to the question shown and one the
            // answer to the first record, right only by chance. The third keeps the listed text,
            // which at step 2 and every sixth step after it is the one of 300 characters.
            if (step % 3 == 0) {
                display.answer = PairAnswer(display.shown.question);
            } else if (step % 3 == 1) {
                display.answer = engine.State().records[0].side2;
            }
            // Steps 96, 193 and 290 restart on the good, the title and the empty file in turn, and
            // then again: 193 / 97 = 1 picks the title file.
            if (step % 97 == 96) {
                engine.Reset();
                engine.Start(paths[(step / 97) % 3]);
            } else if (step % 89 == 88) {
                // Without a Reset, this Start is ignored while a run is going and begins a new one
                // if the last run has ended.
                engine.Start(paths[0]);
            } else {
                engine.PressButton();
            }
            ASSERT_GE(engine.State().remaining, 0);
            // 30 is the most questions a level can hold. An ASSERT, because steps taken after the
            // count has left its range would tell nothing more.
            ASSERT_LE(engine.State().remaining, 30);
        }
        // Ends any run still going, so that the next round's Start is accepted and takes up its
        // settings.
        engine.Reset();
    }
}

}  // namespace

}  // namespace drusk
