// drusk2-term --convert, and the drill and the checker on a file in another
// trainer's format, run as real processes.
#include <gtest/gtest.h>

#include "import/list_format.h"
#include "tests/term/term_harness.h"

namespace drusk {
namespace {

// Two pairs on eight lines, the closing tag of the root alone on the last one.
const std::string kKvtml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
    "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers>\n<entries>\n"
    "<entry><translation id=\"0\"><text>one</text></translation>"
    "<translation id=\"1\"><text>eins</text></translation></entry>\n"
    "<entry><translation id=\"0\"><text>two</text></translation>"
    "<translation id=\"1\"><text>zwei</text></translation></entry>\n"
    "</entries>\n</kvtml>\n";
const std::string kBrokenKvtml = kKvtml.substr(0, kKvtml.size() - 9);

// `file` holds the contents of the list, not its name; the test writes them to a file of its own.
struct ConvertRun : NamedCase {
    std::string file;
    std::vector<std::string> options;
    int status;
    std::string out;
    std::string err;  // "F" at a line's start stands for the file's path
};

// The rows show the three statuses: 0 when each record became a pair, 1 when some were left out, 2
// when nothing was converted. In "csv_left_out" the first side is "a+b"; a '+' separates the sides
// in the output, so that record is dropped with its line number while "d,e" is still written.
const ConvertRun kRuns[] = {
    {{"kvtml_all_converted"},
     kKvtml,
     {},
     0,
     "one+eins\ntwo+zwei\n",
     "2 pairs written, 0 left out\n"},
    {{"csv_left_out"},
     "a+b,c\nd,e\n",
     {"--from", "csv"},
     1,
     "d+e\n",
     "F:1: left out: side 1 holds '+'\n1 pair written, 1 left out\n"},
    {{"separator_and_from_with_equals"},
     "a;b\n",
     {"--from=quizlet", "--separator=;"},
     0,
     "a+b\n",
     "1 pair written, 0 left out\n"},
    {{"not_well_formed_writes_nothing"},
     kBrokenKvtml,
     {},
     2,
     "",
     "F:8: not well-formed XML: no element found: nothing written\n"},
    {{"unknown_format"},
     "a,b\n",
     {"--from", "xls"},
     2,
     "",
     "drusk2-term: --from: 'xls' is not a format; the formats are kvtml, anki, csv, tsv, "
     "quizlet, mnemosyne\n"},
};

class TermConvert : public testing::TestWithParam<ConvertRun> {};

// Compares both output streams whole, so an extra line on either one fails the case.
TEST_P(TermConvert, WritesPairsAndReports) {
    const ConvertRun& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("list", row.file);
    std::vector<std::string> args = {"--convert"};
    args.insert(args.end(), row.options.begin(), row.options.end());
    args.push_back(file);
    const TermRun run = RunTerm(dir, args);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, row.out);
    std::string err = row.err;
    if (err.rfind("F:", 0) == 0) {
        err.replace(0, 1, file);
    }
    // Handles the marks at the start of later lines. After a replacement `at` stands on the last
    // character of the path, so the search goes on behind the inserted text.
    for (std::size_t at = 0; (at = err.find("\nF:", at)) != std::string::npos;) {
        err.replace(at + 1, 1, file);
        at += file.size();
    }
    EXPECT_EQ(run.err, err);
    // The source list must come through a conversion byte for byte, whether it succeeded or not.
    EXPECT_EQ(ReadBytes(file), row.file);
}

INSTANTIATE_TEST_SUITE_P(Files, TermConvert, testing::ValuesIn(kRuns), CaseName());

// A conversion whose output cannot be written whole: the failure is said
// instead of the summary, and the status is 2.
struct UnwritableConvertCase : NamedCase {
    Stream output;
    // The largest file the program may write, in bytes; RLIM_INFINITY sets no bound.
    rlim_t fileSize;
    const char* reason;
};

class UnwritableConvert : public testing::TestWithParam<UnwritableConvertCase> {};

TEST_P(UnwritableConvert, SaysSoInsteadOfTheSummary) {
    TempDir dir;
    std::string tsv;
    // Makes 377,780 bytes of input and, with '+' in place of the tab, as many of output. That is
    // far more than the 100,000 bytes the "FullFileSystem" case allows.
    for (int i = 0; i < 20000; ++i) {
        tsv += "word" + std::to_string(i) + "\tWort" + std::to_string(i) + "\n";
    }
    const std::string path = dir.Write("words.tsv", tsv);
    Setting setting;
    setting.output = GetParam().output;
    setting.fileSize = GetParam().fileSize;
    const TermRun run = RunIn(dir, {"--convert", "--from", "tsv", path}, setting);
    // An exact comparison: a summary printed besides the failure would break it.
    EXPECT_EQ(run.err,
              "drusk2-term: cannot write the output: " + std::string(GetParam().reason) + "\n");
    EXPECT_EQ(run.status, 2);
}

// Each case fails with another system error: no space, file too large, bad descriptor. Writing
// past the size limit also raises SIGXFSZ, which by default ends the process, so the expected
// message and status 2 can come only from a program in which that signal is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableConvert,
    testing::Values(
        UnwritableConvertCase{"FullDevice", kFullDevice, RLIM_INFINITY, "No space left on device"},
        UnwritableConvertCase{"FullFileSystem", kFileStream, 100000, "File too large"},
        UnwritableConvertCase{"ClosedOutput", kClosedStream, RLIM_INFINITY, "Bad file descriptor"}),
    CaseName());

// Reads that fail (EIO at the first byte: the program's own memory at
// address 0) are said with the line reached, never as a summary.
struct FailingReadCase : NamedCase {
    const char* from;
    std::string err;
};

class FailingConvertRead : public testing::TestWithParam<FailingReadCase> {};

// The path "self" is resolved by the process that opens it, so the program reads its own memory
// and the test's is not involved.
TEST_P(FailingConvertRead, IsSaidWithItsLineAndNoSummary) {
    TempDir dir;
    const TermRun run =
        RunIn(dir, {"--convert", "--from", GetParam().from, "/proc/self/mem"}, Setting());
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingConvertRead,
    testing::Values(FailingReadCase{"Tsv", "tsv",
                                    "/proc/self/mem:1: reading failed: Input/output error\n"},
                    FailingReadCase{"Kvtml", "kvtml",
                                    "/proc/self/mem:1: reading failed: Input/output error: "
                                    "nothing written\n"}),
    CaseName());

TEST(TermConvertFaults, ANameWithALineFeedIsQuotedAsTheCheckerQuotesIt) {
    TempDir dir;
    const std::string path = dir.Write("new\nlist.csv", "a,b\n\"x\n");
    const TermRun run = RunIn(dir, {"--convert", "--from", "csv", path}, Setting());
    // Compares just the part before the first ": ", the quoted name and the line. The line feed in
    // the name has to appear as a backslash and an n, so that the report stays on one line.
    EXPECT_EQ(run.err.substr(0, run.err.find(": ")), "\"" + dir.Path("") + "new\\nlist.csv\":2")
        << run.err;
}

TEST(TermConvertFaults, ATooLongNameIsSaidInTheSystemsWords) {
    TempDir dir;
    // Longer than Linux allows for a single name (255 bytes) and for a whole path (4096), so the
    // system refuses it before it looks for the file.
    const std::string name(5000, 'a');
    EXPECT_EQ(RunIn(dir, {"--convert", name}, Setting()).err,
              "drusk2-term: " + name + ": File name too long\n");
}

TEST(TermConvertUsage, FromNeedsConvert) {
    TempDir dir;
    const TermRun run = RunTerm(dir, {"--from", "csv", dir.Write("list", "a,b\n")});
    EXPECT_EQ(run.status, 2);
    // rfind() with position 0 matches at the start only, so this checks how the output begins and
    // leaves open what follows.
    EXPECT_EQ(run.err.rfind("drusk2-term: --from: only with --convert\n", 0), 0u) << run.err;
}

TEST(TermConvertUsage, SeparatorIsOneCharacterOrTab) {
    TempDir dir;
    const std::string file = dir.Write("list", "a\tb\n");
    // The word "tab" stands for the character, and the option replaces the comma a csv list would
    // be split at.
    EXPECT_EQ(RunTerm(dir, {"--convert", "--from", "csv", "--separator", "tab", file}).out,
              "a+b\n");
    const TermRun run = RunTerm(dir, {"--convert", "--separator", "ab", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("drusk2-term: --separator: 'ab' is not one character", 0), 0u)
        << run.err;
}

TEST(TermConvertUsage, HelpNamesEveryFormat) {
    TempDir dir;
    const std::string help = RunTerm(dir, {"--help"}).out;
    // The added ", " lets the loop find the last name like the others. With "kvtml, anki, " it
    // takes 0 to 5, then 7 to 11, then starts at 13, finds no comma and ends.
    const std::string names = ListFormatNames() + ", ";
    for (std::size_t at = 0, comma = 0; (comma = names.find(", ", at)) != std::string::npos;
         at = comma + 2) {
        const std::string name = names.substr(at, comma - at);
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

TEST(TermDrillConverted, KvtmlFileDrillsAsConverted) {
    TempDir dir;
    const std::string file = dir.Write("words.kvtml", kKvtml);
    // The first side of each pair is asked, so "one" is answered with "eins" as in a file of plain
    // pairs.
    const TermRun run = RunTerm(dir, {file}, "eins\nzwei\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("one"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Congratulations!"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(file), kKvtml);
}

struct CheckRun : NamedCase {
    std::string file;
    std::string out;
};

// In the second row the pairs before the break are not counted: a list that cannot be read to its
// end gives 0 questions.
const CheckRun kChecks[] = {
    {{"names_format_and_counts_pairs"},
     kKvtml,
     "F:1: a list in the kvtml format: it is drilled as converted; 'drusk2-term --convert F' "
     "writes its pairs "
     "and tells which records it leaves out\n2 questions in 1 level of 10\n"},
    {{"tells_why_it_cannot_be_drilled"},
     kBrokenKvtml,
     "F:1: a list in the kvtml format: it is drilled as converted; 'drusk2-term --convert F' "
     "writes its pairs "
     "and tells which records it leaves out\nF:8: not well-formed XML: no element found: it "
     "cannot be drilled\n0 questions in 0 levels of 10\n"},
};

class TermCheckConverted : public testing::TestWithParam<CheckRun> {};

TEST_P(TermCheckConverted, PointsToConvert) {
    const CheckRun& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("words.kvtml", row.file);
    const TermRun run = RunTerm(dir, {"--check", file});
    // Status 1 even for the list that can be drilled, since the hint about its format is itself a
    // report.
    EXPECT_EQ(run.status, 1);
    std::string out = row.out;
    for (std::size_t at = 0; (at = out.find("F", at)) != std::string::npos;) {
        // Takes an F for the path only after a line start or a space and before ':' or a quote, as
        // in "F:1:" and "--convert F'". Other capitals F in the text stay. Reading one past the
        // last character is allowed in a std::string and gives a zero character.
        const bool isPath = (at == 0 || out[at - 1] == '\n' || out[at - 1] == ' ') &&
                            (out[at + 1] == ':' || out[at + 1] == '\'');
        if (isPath) {
            out.replace(at, 1, file);
            at += file.size();
        } else {
            ++at;
        }
    }
    EXPECT_EQ(run.out, out);
}

INSTANTIATE_TEST_SUITE_P(Files, TermCheckConverted, testing::ValuesIn(kChecks), CaseName());

}  // namespace
}  // namespace drusk
