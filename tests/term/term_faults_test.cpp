// drusk2-term in a hostile setting of its own: standard streams closed or on
// a full device, files that fail to read, limits on what it may write.

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

TEST(TermFaults, AClosedInputIsAnEmptyOneAndNeverTheList) {
    TempDir dir;
    std::string list;
    for (int i = 0; i < 200; ++i) {
        list += "word" + std::to_string(i) + "+answer" + std::to_string(i) + "\n";
    }
    const std::string path = dir.Write("words.txt", list);
    Setting closed;
    closed.input = kClosedStream;
    const TermRun run = RunIn(dir, {path}, closed);
    const TermRun empty = RunIn(dir, {path}, Setting());
    EXPECT_EQ(run.out.find("Incorrect!"), std::string::npos) << "the list was read as answers";
    EXPECT_EQ(run.out, empty.out);
    EXPECT_EQ(run.status, empty.status);
}

// Output that cannot be written: one line saying why on standard error and
// status 2, whatever the task; never the success the run did not have.
struct OutputCase : NamedCase {
    std::vector<std::string> args;  // "@": the list
    Stream output;
    rlim_t fileSize;
    std::string input;
    const char* reason;
};

class UnwritableOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(UnwritableOutput, IsSaidAndFails) {
    const OutputCase& row = GetParam();
    TempDir dir;
    std::string list;
    for (int i = 0; i < 2000; ++i) {
        list += "question" + std::to_string(i) + "+answer" + std::to_string(i) + "\n";
    }
    const std::string path = dir.Write("words.txt", list);
    std::vector<std::string> args = row.args;
    for (std::string& arg : args) {
        if (arg == "@") {
            arg = path;
        }
    }
    Setting setting;
    setting.output = row.output;
    setting.fileSize = row.fileSize;
    const TermRun run = RunIn(dir, args, setting, row.input);
    EXPECT_EQ(run.err, "drusk2-term: cannot write the output: " + std::string(row.reason) + "\n");
    EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableOutput,
                         testing::Values(OutputCase{"CheckOnFullDevice",
                                                    {"--check", "@"},
                                                    kFullDevice,
                                                    RLIM_INFINITY,
                                                    "",
                                                    "No space left on device"},
                                         OutputCase{"HelpOnFullDevice",
                                                    {"--help"},
                                                    kFullDevice,
                                                    RLIM_INFINITY,
                                                    "",
                                                    "No space left on device"},
                                         OutputCase{"VersionOnClosedOutput",
                                                    {"--version"},
                                                    kClosedStream,
                                                    RLIM_INFINITY,
                                                    "",
                                                    "Bad file descriptor"},
                                         OutputCase{"CheckOnClosedOutput",
                                                    {"--check", "@"},
                                                    kClosedStream,
                                                    RLIM_INFINITY,
                                                    "",
                                                    "Bad file descriptor"},
                                         OutputCase{"DrillOnFullDevice",
                                                    {"@"},
                                                    kFullDevice,
                                                    RLIM_INFINITY,
                                                    "answer0\n",
                                                    "No space left on device"},
                                         OutputCase{"DrillPastFileSizeLimit",
                                                    {"@"},
                                                    kFileStream,
                                                    1024,
                                                    std::string(5000, '\n'),
                                                    "File too large"}),
                         CaseName());

// A file whose reads fail (EIO at its first byte: the program's own memory
// at address 0): the failure is said with status 2, never a count or a
// "Congratulations!" from what came before it.
struct ReadErrorCase : NamedCase {
    std::vector<std::string> args;
    std::string err;
};

class FailingRead : public testing::TestWithParam<ReadErrorCase> {};

TEST_P(FailingRead, IsSaidAndFails) {
    TempDir dir;
    const TermRun run = RunIn(dir, GetParam().args, Setting(), "answer\n");
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.out.find("Congratulations"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("questions in"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingRead,
    testing::Values(
        ReadErrorCase{
            "Check",
            {"--check", "/proc/self/mem"},
            "drusk2-term: /proc/self/mem: reading failed at line 1: Input/output error\n"},
        ReadErrorCase{"Drill",
                      {"/proc/self/mem"},
                      "drusk2-term: '/proc/self/mem' could not be read to its end: Input/output "
                      "error\n"}),
    CaseName());

}  // namespace

}  // namespace drusk
