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

// A name that would break the "PATH:LINE: " form is quoted; a name the
// system refuses gets the system's words, whatever the task.
TEST(TermFaults, ANameWithALineFeedIsQuoted) {
    TempDir dir;
    const std::string path = dir.Write("new\nlist.txt", "no plus here\n");
    const TermRun run = RunIn(dir, {"--check", path}, Setting());
    const std::string folder = dir.Path("");
    EXPECT_EQ(run.out.substr(0, run.out.find(": ")), "\"" + folder + "new\\nlist.txt\":1")
        << run.out;
}

TEST(TermFaults, ATooLongNameIsSaidAlikeByEveryTask) {
    TempDir dir;
    const std::string name(5000, 'a');
    const std::string said = "drusk2-term: " + name + ": File name too long\n";
    EXPECT_EQ(RunIn(dir, {name}, Setting()).err, said);
    EXPECT_EQ(RunIn(dir, {"--check", name}, Setting()).err, said);
}

// DRUSK_CODEPAGE naming a code page that does not keep ASCII as ASCII
// counts as unset: a plain UTF-8 list still drills.
TEST(TermFaults, ACodePageThatChangesAsciiCountsAsUnset) {
    TempDir dir;
    const std::string path = dir.Write("words.txt", "caf\xC3\xA9+coffee\n");
    ::setenv("DRUSK_CODEPAGE", "UTF-16", 1);
    const TermRun run = RunIn(dir, {path}, Setting(), "coffee\n");
    ::unsetenv("DRUSK_CODEPAGE");
    EXPECT_NE(run.out.find("Question: caf\xC3\xA9\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

}  // namespace drusk
