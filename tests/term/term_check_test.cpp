// drusk2-term --check as a script calls it: the options it takes, where its
// reports go and the status it ends with. What each report says is tested
// in-process with the checker itself.

#include <sys/stat.h>

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

struct CheckCommandCase : NamedCase {
    std::string file;
    std::vector<std::string> options;  // before the file's name
    std::string expected;              // "F" at the start stands for the file's path
    int status;
};

class CheckCommandTest : public testing::TestWithParam<CheckCommandCase> {};

TEST_P(CheckCommandTest, WritesTheReportAndEndsWithItsStatus) {
    const CheckCommandCase& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("words.txt", row.file);
    std::vector<std::string> args = {"--check"};
    args.insert(args.end(), row.options.begin(), row.options.end());
    args.push_back(file);
    const TermRun run = RunTerm(dir, args);
    std::string expected = row.expected;
    if (expected.compare(0, 2, "F:") == 0) {
        expected.replace(0, 1, file);
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, row.status);
}

const CheckCommandCase kCommands[] = {
    {{"clean"}, "Hund+dog\nKatze+cat\n", {}, "2 questions in 1 level of 10\n", 0},
    {{"reported"},
     "Hund +dog\n",
     {},
     "F:1: space before '+' is part of side 1 (it must be typed)\n1 question in 1 level of 10\n",
     1},
    {{"per_level_as_two_arguments"},
     Pairs(7),
     {"--per-level", "3"},
     "7 questions in 3 levels of 3\n",
     0},
    {{"per_level_with_equals"}, Pairs(6), {"--per-level=3"}, "6 questions in 2 levels of 3\n", 0},
    {{"options_after_the_file_end_marker"},
     Pairs(2),
     {"--per-level=1", "--"},
     "2 questions in 2 levels of 1\n",
     0},
};

INSTANTIATE_TEST_SUITE_P(Commands, CheckCommandTest, testing::ValuesIn(kCommands), CaseName());

struct UnreadableCase : NamedCase {
    std::string path;  // inside the test's folder unless absolute
    std::string reason;
};

class CheckUnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(CheckUnreadableTest, SaysWhyOnStandardErrorAndExits2) {
    const UnreadableCase& row = GetParam();
    TempDir dir;
    const std::string path = row.path.front() == '/' ? row.path : dir.Path(row.path);
    const TermRun run = RunTerm(dir, {"--check", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "drusk2-term: " + path + ": " + row.reason + "\n");
}

const UnreadableCase kUnreadable[] = {
    {{"missing"}, "typo.txt", "no such file"},
    {{"dev_null_is_a_device"}, "/dev/null", "is a device, not a file"},
};

INSTANTIATE_TEST_SUITE_P(Paths, CheckUnreadableTest, testing::ValuesIn(kUnreadable), CaseName());

TEST(CheckPermissions, UnreadableFileExits2) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    TempDir dir;
    const std::string file = dir.Write("secret.txt", "Hund+dog\n");
    chmod(file.c_str(), 0);
    const TermRun run = RunTerm(dir, {"--check", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "drusk2-term: " + file + ": cannot be opened for reading\n");
}

// A pipe whose writer is slower than the reader is read to its end.
TEST(CheckPipe, SlowWriterIsWaitedFor) {
    TempDir dir;
    const TermRun run = RunTermOnSlowPipe(dir, {"--check"}, Pairs(5), Pairs(54, 6), 300);
    EXPECT_EQ(run.out, "59 questions in 6 levels of 10\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

}  // namespace drusk
