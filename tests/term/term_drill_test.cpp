// drusk2-term driven as a learner or a script drives it: answers on standard
// input, the run read back from standard output.

#include <filesystem>

#include "tests/support/scoped_environment.h"
#include "tests/term/term_harness.h"

namespace drusk {

namespace {

// The terminal has no Reset: it says what its learner can do instead.
const std::string kReadMe =
    "Comments: FILE ERROR !  See the 'Read_Me' file for possible causes, mend the file and run "
    "drusk2-term on it again.\n";

std::string Repeat(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

// One whole run: the word file's contents, the options before its name, the answers typed, and the
// exact output.
struct RunCase : NamedCase {
    std::string file;
    std::vector<std::string> options;
    std::string input;
    std::string expected;
    // 0 when the file was mastered, 1 when a level was failed, 2 when the file gives nothing to
    // drill, 3 when the input ended first.
    int status;
};

class TermRunTest : public testing::TestWithParam<RunCase> {};

// Compares the output whole, so the order of the lines, the places where a score is printed and
// even the quote marks in the comments are fixed by the rows.
TEST_P(TermRunTest, PrintsTheRunAndEndsWithItsStatus) {
    const RunCase& row = GetParam();
    TempDir dir;
    std::vector<std::string> args = row.options;
    args.push_back(dir.Write("words.txt", row.file));
    const TermRun run = RunTerm(dir, args, row.input);
    EXPECT_EQ(run.out, row.expected);
    EXPECT_EQ(run.status, row.status) << run.err;
}

// The score is the share of right answers in percent, rounded down: 2 of 3 gives 66. It is printed
// only when it changes, so a second right answer at 100 adds no line. A missed question comes back
// after the others of its level. Without --pass-mark a score of 50 fails and 66 passes. Two pairs
// at one per level fill both levels exactly, and the run then reaches an empty level 3, whose
// closing comment has an apostrophe where the others have a backtick.
const RunCase kRuns[] = {
    {{"mastered"},
     "Hund+dog\nKatze+cat\n",
     {},
     "dog\ncat\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: dog\nResult: Correct!\nScore: 100\n"
     "Question: Katze\nYour answer: cat\nResult: Correct!\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 2 of 2 answers right, score 100\n",
     0},
    {{"miss_comes_round_again"},
     "Hund+dog\nKatze+cat\n",
     {"--pass-mark", "50"},
     "Dog\ncat\ndog\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: Dog\nResult: Incorrect!\n"
     "Comments: The correct answer is: dog\n"
     "Question: Katze\nYour answer: cat\nResult: Correct!\nScore: 50\n"
     "Question: Hund\nYour answer: dog\nResult: Correct!\nScore: 66\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 2 of 3 answers right, score 66\n",
     0},
    {{"failed"},
     "Hund+dog\n",
     {},
     "cat\ndog\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: cat\nResult: Incorrect!\n"
     "Comments: The correct answer is: dog\n"
     "Question: Hund\nYour answer: dog\nResult: Correct!\nScore: 50\n"
     "Comments: You failed. Better luck next time!\n"
     "Failed at level 1: 1 of 2 answers right, score 50\n",
     1},
    {{"levels_then_an_empty_one"},
     "a+b\nc+d\n",
     {"--per-level", "1"},
     "b\nd\n",
     "Level: 1\nScore: 0\nQuestion: a\nYour answer: b\nResult: Correct!\nScore: 100\n"
     "Comments: You passed! Try the next level....\n"
     "Level: 2\nQuestion: c\nYour answer: d\nResult: Correct!\n"
     "Comments: You passed! Try the next level....\n"
     "Level: 3\nComments: Congratulations! You've mastered everything in the file!\n"
     "Mastered: 2 of 2 answers right, score 100\n",
     0},
    {{"reverse"},
     "Hund+dog\n",
     {"--reverse"},
     "Hund\n",
     "Level: 1\nScore: 0\nQuestion: dog\nYour answer: Hund\nResult: Correct!\nScore: 100\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 1 of 1 answer right, score 100\n",
     0},
    {{"answer_judged_byte_for_byte"},
     "Hund+dog \n",
     {"--pass-mark=0"},
     "dog\ndog \n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: dog\nResult: Incorrect!\n"
     "Comments: The correct answer is: dog \n"
     "Question: Hund\nYour answer: dog \nResult: Correct!\nScore: 50\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 1 of 2 answers right, score 50\n",
     0},
    {{"crlf_answer_line_end"},
     "Hund+dog\n",
     {},
     "dog\r\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: dog\nResult: Correct!\nScore: 100\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 1 of 1 answer right, score 100\n",
     0},
    {{"endless_answer_is_cut_and_judged"},
     "Hund+dog\n",
     {"--pass-mark", "0"},
     std::string(100000, 'x') + "\ndog\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: " + std::string(kMaxAnswerBytes, 'x') +
         "\nResult: Incorrect!\nComments: The correct answer is: dog\n"
         "Question: Hund\nYour answer: dog\nResult: Correct!\nScore: 50\n"
         "Comments: Congratulations! You`ve mastered everything in the file!\n"
         "Mastered: 1 of 2 answers right, score 50\n",
     0},
    {{"stopped_at_level_two_sums_up_the_run"},
     "a+b\nc+d\ne+f\n",
     {"--per-level", "2"},
     "b\nx\nd\n",
     "Level: 1\nScore: 0\nQuestion: a\nYour answer: b\nResult: Correct!\nScore: 100\n"
     "Question: c\nYour answer: x\nResult: Incorrect!\nComments: The correct answer is: d\n"
     "Score: 50\nQuestion: c\nYour answer: d\nResult: Correct!\nScore: 66\n"
     "Comments: You passed! Try the next level....\n"
     "Level: 2\nQuestion: e\nYour answer: \n"
     "Stopped at level 2: 2 of 3 answers right, score 66\n",
     3},
    // 1 + 297 x 2 bytes fit the limit; the next two-byte letter would not.
    {{"endless_answer_is_cut_between_characters"},
     "Hund+dog\n",
     {"--pass-mark", "0"},
     "x" + Repeat("\xC3\xA9", 1000) + "\ndog\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: x" + Repeat("\xC3\xA9", 297) +
         "\nResult: Incorrect!\nComments: The correct answer is: dog\n"
         "Question: Hund\nYour answer: dog\nResult: Correct!\nScore: 50\n"
         "Comments: Congratulations! You`ve mastered everything in the file!\n"
         "Mastered: 1 of 2 answers right, score 50\n",
     0},
    {{"last_answer_without_line_end"},
     "Hund+dog\n",
     {},
     "dog",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: dog\nResult: Correct!\nScore: 100\n"
     "Comments: Congratulations! You`ve mastered everything in the file!\n"
     "Mastered: 1 of 1 answer right, score 100\n",
     0},
    {{"input_ends_before_the_run"},
     "Hund+dog\nKatze+cat\n",
     {},
     "dog\n",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: dog\nResult: Correct!\nScore: 100\n"
     "Question: Katze\nYour answer: \nStopped at level 1: 1 of 1 answer right, score 100\n",
     3},
    {{"no_input_at_all"},
     "Hund+dog\n",
     {},
     "",
     "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: \n"
     "Stopped at level 1: 0 of 0 answers right, score 0\n",
     3},
    {{"empty_file"}, "", {}, "", "Level: 1\nScore: 0\n" + kReadMe, 2},
    {{"blank_first_line"}, "\nHund+dog\n", {}, "", "Level: 1\nScore: 0\n" + kReadMe, 2},
    {{"title_line_first"},
     "Animals\nHund+dog\n",
     {},
     "",
     "Level: 1\nScore: 0\nComments: No questions found! Every line needs a plus sign (+) "
     "between its two sides.  Mend the file and run drusk2-term on it again.\n",
     2},
};

INSTANTIATE_TEST_SUITE_P(Runs, TermRunTest, testing::ValuesIn(kRuns), CaseName());

// 95 Hangul syllables are 190 bytes of a CP949 line and 285 of UTF-8; typed
// as jamo they take 855 bytes, past the answer limit, but it counts them
// composed, as they are judged.
TEST(TermAnswerLimit, CountsATypedAnswerComposed) {
    // Set in the test's own process before the program starts, which inherits it. The destructor
    // puts the old values back, also when the test is skipped below.
    ScopedEnvironment environment("949", "ko_KR.UTF-8");
    LegacyDecoder decoder;
    // Which code pages the converter knows depends on the platform. Without this one the file
    // could not be read as Korean, and the test would fail for a reason that has nothing to do
    // with the limit.
    if (!decoder.Open("949")) {
        GTEST_SKIP() << "this platform's converter does not know code page 949";
    }
    TempDir dir;
    // One syllable spelled as three jamo of three bytes each, so 95 of them make 855 bytes.
    // Composed, each is a single character of three bytes, 285 in all.
    const std::string jamo = Repeat("\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 95);
    const TermRun run =
        RunTerm(dir, {dir.Write("words.txt", "x+" + Repeat("\xC7\xD1", 95) + "\n")}, jamo + "\n");
    EXPECT_NE(run.out.find("Result: Correct!"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0) << run.err;
}

// The questions of a run in the order they were asked, each answered right.
std::vector<std::string> AskedInOrder(const TermRun& run) {
    std::vector<std::string> asked;
    const std::string label = "Question: ";
    // Walks from one label to the next and takes the text up to the line end: from "Question:
    // w4\n" the 10 characters of the label are skipped and "w4" is kept. A question that was
    // missed and asked again would be listed twice.
    for (std::size_t at = run.out.find(label); at != std::string::npos;
         at = run.out.find(label, at + 1)) {
        const std::size_t end = run.out.find('\n', at);
        asked.push_back(run.out.substr(at + label.size(), end - at - label.size()));
    }
    return asked;
}

struct OrderCase : NamedCase {
    // The file holds the pairs w1+t1, w2+t2 and so on up to this number.
    int pairs;
    std::vector<std::string> options;
    // Serves twice: the answers to type are made from it, and the questions found in the output
    // are compared with it.
    std::vector<std::string> expected;  // questions asked, all answered right at once
};

class TermOrderTest : public testing::TestWithParam<OrderCase> {};

// The window's generator starts afresh with every program start, and so does
// this program's: its shuffled order is the engine's known one.
TEST_P(TermOrderTest, AsksInTheEnginesOrder) {
    const OrderCase& row = GetParam();
    TempDir dir;
    std::vector<std::string> args = row.options;
    args.push_back(dir.Write("words.txt", Pairs(row.pairs)));
    // The answers are written in the expected order before the program runs. Should it ask in
    // another order, they no longer fit, the missed questions come round again, and the lists
    // differ.
    std::string answers;
    for (const std::string& question : row.expected) {
        // Pairs() writes wK+tK: the answer is the other letter with the same number.
        answers += (question[0] == 'w' ? "t" : "w") + question.substr(1) + "\n";
    }
    const TermRun run = RunTerm(dir, args, answers);
    // Checked before the status, so that a wrong order is shown as two lists and not just as a
    // failed run.
    EXPECT_EQ(AskedInOrder(run), row.expected);
    EXPECT_EQ(run.status, 0) << run.out;
}

// The shuffled orders are fixed values that hold as long as the generator starts from the same
// state and is drawn from in the same way. With three pairs the order is 2, 3, 1 both with
// --per-level 3 and with --reverse at the default level size: turning the pairs round does not
// change the draw, only which side is asked.
const OrderCase kOrders[] = {
    {{"random_ten"},
     10,
     {"--random"},
     {"w4", "w1", "w6", "w8", "w3", "w9", "w10", "w2", "w7", "w5"}},
    {{"random_three"}, 3, {"--random", "--per-level", "3"}, {"w2", "w3", "w1"}},
    {{"reverse_file_order"}, 3, {"--reverse"}, {"t1", "t2", "t3"}},
    {{"reverse_random"}, 3, {"--reverse", "--random"}, {"t2", "t3", "t1"}},
};

INSTANTIATE_TEST_SUITE_P(Orders, TermOrderTest, testing::ValuesIn(kOrders), CaseName());

struct UsageCase : NamedCase {
    // The mark is replaced only where it is the whole argument; in `message` the word FILE is
    // meant literally.
    std::vector<std::string> args;  // "FILE" stands for a good vocabulary file
    std::string message;            // the first line on standard error
};

class TermUsageTest : public testing::TestWithParam<UsageCase> {};

// A fault in the arguments must end the program before the drill begins. An answer is supplied all
// the same, so a run that started anyway would leave its questions on standard output, which has
// to be empty.
TEST_P(TermUsageTest, NamesTheFaultAndShowsTheUsage) {
    const UsageCase& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("words.txt", "Hund+dog\n");
    std::vector<std::string> args;
    for (const std::string& arg : row.args) {
        args.push_back(arg == "FILE" ? file : arg);
    }
    const TermRun run = RunTerm(dir, args, "dog\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Takes the first line with its line feed. If there is none, npos + 1 wraps to 0, the text
    // taken is empty and the comparison fails as it should.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "drusk2-term: " + row.message + "\n");
    // The line feed in front makes sure that the usage starts on a line of its own after the
    // message.
    EXPECT_NE(run.err.find("\nUsage: drusk2-term [--pass-mark N]"), std::string::npos) << run.err;
}

// The numbers lie just outside the ranges: 101 and -1 for the pass mark, 0 and 31 for the level
// size. "10x" shows that the whole argument has to be a number, not just its beginning. Values are
// given both as a separate argument and after '=', and the message names the option in the same
// way for both.
const UsageCase kUsages[] = {
    {{"pass_mark_too_high"},
     {"--pass-mark", "101", "FILE"},
     "--pass-mark: '101' is not a number from 0 to 100"},
    {{"pass_mark_negative"},
     {"--pass-mark=-1", "FILE"},
     "--pass-mark: '-1' is not a number from 0 to 100"},
    {{"per_level_zero"},
     {"--per-level", "0", "FILE"},
     "--per-level: '0' is not a number from 1 to 30"},
    {{"per_level_31"},
     {"--per-level", "31", "FILE"},
     "--per-level: '31' is not a number from 1 to 30"},
    {{"per_level_not_a_number"},
     {"--per-level", "ten", "FILE"},
     "--per-level: 'ten' is not a number from 1 to 30"},
    {{"per_level_trailing_junk"},
     {"--per-level", "10x", "FILE"},
     "--per-level: '10x' is not a number from 1 to 30"},
    {{"value_missing"}, {"FILE", "--pass-mark"}, "--pass-mark: a number must follow it"},
    {{"unknown_option"}, {"--shuffle", "FILE"}, "'--shuffle': unknown option"},
    {{"no_file"}, {"--reverse"}, "no FILE given"},
    {{"two_files"}, {"FILE", "other.txt"}, "'other.txt': only one FILE can be given"},
};

INSTANTIATE_TEST_SUITE_P(Usage, TermUsageTest, testing::ValuesIn(kUsages), CaseName());

TEST(TermProgram, MissingFileIsReportedAndNotCreated) {
    TempDir dir;
    const std::string missing = dir.Path("typo.txt");
    const TermRun run = RunTerm(dir, {missing}, "dog\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "drusk2-term: " + missing + ": no such file\n");
    // Opening a file in a mode that also writes could leave an empty one behind under the mistyped
    // name.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A name that starts with "-" is reachable only after "--" (the run is in
// the file's folder, so the name is passed as it stands).
TEST(TermProgram, DoubleDashEndsTheOptions) {
    TempDir dir;
    dir.Write("-words.txt", "Hund+dog\n");
    // With --reverse the second side is asked, so the question "dog" also proves that the option
    // before "--" still counted.
    const TermRun drill = RunTerm(dir, {"--reverse", "--", "-words.txt"}, "Hund\n");
    EXPECT_EQ(drill.status, 0) << drill.err;
    EXPECT_NE(drill.out.find("Question: dog\n"), std::string::npos) << drill.out;
    const TermRun check = RunTerm(dir, {"--check", "--", "-words.txt"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, "1 question in 1 level of 10\n");
    // The file exists in the folder, yet without "--" its name is read as an option and refused.
    const TermRun option = RunTerm(dir, {"-words.txt"});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.err.rfind("drusk2-term: '-words.txt': unknown option\n", 0), 0u) << option.err;
}

TEST(TermProgram, HelpAndVersionExitZero) {
    TempDir dir;
    // The unknown option comes after --help and must not turn the request for help into an error.
    const TermRun help = RunTerm(dir, {"--help", "--no-such-option"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: drusk2-term", 0), 0u) << help.out;
    const TermRun version = RunTerm(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    // DRUSK_VERSION is a string literal that the compiler joins with its neighbours, so the
    // expected text follows the version of the build.
    EXPECT_EQ(version.out, "drusk2-term (The Drusk v2.0) " DRUSK_VERSION
                           "\n"
                           "Copyright (C) 2026 The Drusk developers\n"
                           "License MIT: <https://opensource.org/licenses/MIT>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(TermProgram, DrillLeavesTheFileAsItWas) {
    TempDir dir;
    // Bytes that reading or writing in text mode might change: a CR LF pair, the control character
    // 1A, which DOS programs took for the end of a file, and a last line without a line end.
    const std::string bytes = "Hund+dog\r\nKatze+cat\x1a tail";
    const std::string file = dir.Write("words.txt", bytes);
    // The result of the run does not matter here, only what it leaves on disk.
    RunTerm(dir, {file}, "dog\ncat\n");
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(TermProgram, CtrlCEndsTheRunWithStatus3) {
    TempDir dir;
    // The interrupt has to come while the program waits for an answer; the expected output depends
    // on that, with one question asked and none judged.
    const TermRun run = InterruptAtFirstPrompt({dir.Write("words.txt", "Hund+dog\n")});
    EXPECT_EQ(run.status, 3);
    // The same text and status as when the input ends before the first answer: an interrupted run
    // still sums up, and the open prompt line is ended first.
    EXPECT_EQ(run.out,
              "Level: 1\nScore: 0\nQuestion: Hund\nYour answer: \n"
              "Stopped at level 1: 0 of 0 answers right, score 0\n");
}

// A drill on a pipe whose writer is slow to start waits for its words.
TEST(TermPipe, SlowWriterIsWaitedFor) {
    TempDir dir;
    // The first piece written to the pipe is empty, so the program finds no data when it starts
    // and must not take that for an empty file. The answers come on standard input, apart from the
    // pipe with the words.
    const TermRun run = RunTermOnSlowPipe(dir, {"--per-level", "1"}, "", "Hund+dog\nKatze+cat\n",
                                          200, "dog\ncat\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // One pair per level puts this question in level 2, so the words from the pipe must still be
    // there after the first level, although a pipe cannot be read a second time.
    EXPECT_NE(run.out.find("Question: Katze\n"), std::string::npos) << run.out;
}

}  // namespace

}  // namespace drusk
