// Files that never end or never deliver: the program must return at once
// (ctest stops this program after a few seconds if it does not).

#include <sys/stat.h>

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

struct EndlessCase : NamedCase {
    bool fifo;  // a FIFO nobody writes to; else /dev/zero
    std::vector<std::string> options;
    int status;
    std::string out;  // expected standard output, "F" for the path
};

class NeverBlocksTest : public testing::TestWithParam<EndlessCase> {};

TEST_P(NeverBlocksTest, Returns) {
    const EndlessCase& row = GetParam();
    TempDir dir;
    std::string path = "/dev/zero";
    if (row.fifo) {
        path = dir.Path("fifo");
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    std::vector<std::string> args = row.options;
    args.push_back(path);
    const TermRun run = RunTerm(dir, args, "dog\n");
    EXPECT_EQ(run.status, row.status) << run.err;
    std::string expected = row.out;
    if (expected.rfind("F:", 0) == 0) {
        expected = path + expected.substr(1);
    }
    EXPECT_EQ(run.out, expected);
}

const std::string kReadMe =
    "Level: 1\nScore: 0\n"
    "Comments: FILE ERROR !  See the 'Read_Me' file for possible causes, mend the file and run "
    "drusk2-term on it again.\n";

const EndlessCase kEndless[] = {
    {{"drill_fifo_without_writer"}, true, {}, 2, kReadMe},
    {{"drill_dev_zero"}, false, {}, 2, kReadMe},
    {{"check_fifo_without_writer"},
     true,
     {"--check"},
     1,
     "F:1: the file holds no line: nothing is asked\n0 questions in 0 levels of 10\n"},
    {{"check_dev_zero"}, false, {"--check"}, 2, ""},
};

INSTANTIATE_TEST_SUITE_P(Files, NeverBlocksTest, testing::ValuesIn(kEndless), CaseName());

}  // namespace

}  // namespace drusk
