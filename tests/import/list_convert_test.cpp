// Telling a file's format, converting it for the terminal, and drilling it
// through the engine as the list it converts to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/drill_engine.h"
#include "import/list_convert.h"
#include "term/console.h"
#include "term/term_reports.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"
#include "tests/support/scoped_environment.h"

namespace drusk {
namespace {

using namespace std::string_literals;

// A conversion as the terminal reports it: its exit status, and its words on `err`.
int ConvertAndReport(const ConvertRequest& request, std::ostream& out, std::ostream& err) {
    // The pairs go to `out` and the words about them to `err`, so a caller can check the list and
    // the report apart. The path is passed in because a report on a line of the file begins with
    // it.
    TermConvertReports reports(request.path, err);
    // The conversion runs first, as the argument, and hands its notices to `reports` on the way;
    // Finish then turns its result into the exit status. A warning alone is enough for
    // kConvertReported, even with no pair left out.
    return reports.Finish(ConvertListFile(request, out, reports));
}

const std::string kKvtml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
    "<kvtml version=\"2.0\">\n<identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
    "</identifiers>\n<entries>\n"
    "<entry id=\"0\"><translation id=\"0\"><text>one</text></translation>"
    "<translation id=\"1\"><text>eins</text></translation></entry>\n"
    "<entry id=\"1\"><translation id=\"0\"><text>two</text></translation>"
    "<translation id=\"1\"><text>zwei</text></translation></entry>\n"
    "</entries>\n</kvtml>\n";

struct DetectCase : NamedCase {
    std::string bytes;
    // Empty in two different cases: the file drills as it stands, or nothing in it names a format.
    // `firstLineDrills` tells them apart.
    std::optional<ListFormat> format;
    bool firstLineDrills;
};

// In each row the inner braces fill the NamedCase base and the rest follows the order of the
// fields. The UTF-16 row needs the `s` suffix: without it the string would end at the first zero
// byte, just after "<".
const DetectCase kDetectCases[] = {
    {{"plain_list"}, "a+b\n", std::nullopt, true},
    {{"plain_list_with_a_comma"}, "Hund, Hunde+dogs\nsep=;\n", std::nullopt, true},
    {{"plain_list_above_anki_headers"}, "a+b\n#separator:tab\n", std::nullopt, true},
    {{"csv_sep_line"}, "sep=;\na;b\n", ListFormat::kCsv, false},
    {{"csv_sep_line_after_mark"}, "\xEF\xBB\xBFsep=,\r\na,b\r\n", ListFormat::kCsv, false},
    {{"csv_without_sep_line"}, "a,b\n", std::nullopt, false},
    {{"anki_separator_header"}, "#separator:tab\n#html:true\na\tb\n", ListFormat::kAnki, false},
    {{"anki_html_header_after_others"},
     "#notetype:Basic\n#html:false\na\tb\n",
     ListFormat::kAnki,
     false},
    {{"csv_sep_line_cr_only"}, "sep=;\ra;b\r", ListFormat::kCsv, false},
    {{"anki_cr_only_headers"},
     "#notetype:Basic\r#deck:x\r#html:true\ra\tb\r",
     ListFormat::kAnki,
     false},
    {{"hash_lines_that_are_no_anki_header"}, "#deck:x\nwords\n", std::nullopt, false},
    {{"kvtml_after_declaration_and_doctype"}, kKvtml, ListFormat::kKvtml, false},
    {{"kvtml_utf16"}, "\xFF\xFE<\0k\0v\0t\0m\0l\0/\0>\0"s, ListFormat::kKvtml, false},
    {{"xml_of_another_root"}, "<?xml version=\"1.0\"?>\n<html/>\n", std::nullopt, false},
    {{"kvtml_whose_first_line_holds_plus"}, "<kvtml><!-- a+b --></kvtml>\n", std::nullopt, true},
    {{"empty_file"}, "", std::nullopt, false},
    {{"plain_text"}, "just words\n", std::nullopt, false},
};

class Detect : public testing::TestWithParam<DetectCase> {};

TEST_P(Detect, NamesTheFormatOnlyWithoutPlusInTheFirstLine) {
    const DetectCase& row = GetParam();
    TempDir dir;
    // The file is called "list", with no extension, so the answer can come only from its bytes.
    const DetectedFormat detected = DetectListFormat(dir.Write("list", row.bytes));
    EXPECT_EQ(detected.format, row.format);
    EXPECT_EQ(detected.firstLineDrills, row.firstLineDrills);
}

INSTANTIATE_TEST_SUITE_P(Files, Detect, testing::ValuesIn(kDetectCases), CaseName());

struct ConvertCase : NamedCase {
    std::string bytes;
    // Empty leaves the format to be told from the file, as when no --from is given; a value
    // overrides that, which is how "a,b" without a sep= line gets converted.
    std::optional<ListFormat> from;
    int status;
    // Empty for each row that fails. The cut KVTML file has two whole entries before the break,
    // and still none of them may reach the output.
    std::string out;
    std::string err;  // "F" stands for the file's path
};

const ConvertCase kConvertCases[] = {
    {{"all_converted"},
     kKvtml,
     std::nullopt,
     kConvertClean,
     "one+eins\ntwo+zwei\n",
     "2 pairs written, 0 left out\n"},
    {{"left_out_and_reported"},
     "sep=,\na+b,c\nd,e\n",
     std::nullopt,
     kConvertReported,
     "d+e\n",
     "F:2: left out: side 1 holds '+'\n1 pair written, 1 left out\n"},
    {{"warning_alone_reports"},
     "#separator:odd\na\tb\n",
     std::nullopt,
     kConvertReported,
     "a+b\n",
     "F:1: warning: unknown separator 'odd': a tab is used\n1 pair written, 0 left out\n"},
    {{"not_well_formed_writes_nothing"},
     kKvtml.substr(0, kKvtml.size() - 9),
     std::nullopt,
     kConvertFailed,
     "",
     "F:9: not well-formed XML: no element found: nothing written\n"},
    {{"format_not_named"},
     "a,b\n",
     std::nullopt,
     kConvertFailed,
     "",
     "drusk2-term: F: the file does not name its format: --from FORMAT says which it is "
     "(FORMAT: kvtml, anki, csv, tsv, quizlet, mnemosyne)\n"},
    {{"plain_list_is_never_taken_for_csv"},
     "Hund, Hunde+dogs\n",
     std::nullopt,
     kConvertFailed,
     "",
     "drusk2-term: F: its first line holds '+', so it drills as it is; --from FORMAT converts "
     "it all the same (FORMAT: kvtml, anki, csv, tsv, quizlet, mnemosyne)\n"},
    {{"from_names_the_format"},
     "a,b\n",
     ListFormat::kCsv,
     kConvertClean,
     "a+b\n",
     "1 pair written, 0 left out\n"},
};

class Convert : public testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, StatusOutputAndReport) {
    const ConvertCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.Write("list", row.bytes);
    std::ostringstream out;
    std::ostringstream err;
    // The 0 means that no separator is given, so the file's own header or the format decides.
    EXPECT_EQ(ConvertAndReport(ConvertRequest{path, row.from, 0}, out, err), row.status);
    EXPECT_EQ(out.str(), row.out);
    std::string expectedErr = row.err;
    // Puts the real path in for each "F". Searching for "F:" with its colon passes over the F of
    // "FORMAT", and only the one letter is replaced, so "F:2: left out" becomes the path followed
    // by ":2: left out".
    for (std::size_t at = 0; (at = expectedErr.find("F:", at)) != std::string::npos;) {
        expectedErr.replace(at, 1, path);
        // The search goes on behind the inserted path, so a path that itself holds "F:", such as
        // one on a drive of that letter, is not replaced again.
        at += path.size();
    }
    EXPECT_EQ(err.str(), expectedErr);
    // Converting must leave its source as it was, whether it succeeds or fails.
    EXPECT_EQ(ReadBytes(path), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, Convert, testing::ValuesIn(kConvertCases), CaseName());

// The format is given, so the failure has to come from the absent file and not from a format that
// could not be told. The last check makes sure that trying to open the path did not leave an empty
// file there.
TEST(Convert, MissingFileIsNeverCreated) {
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    const std::string path = dir.Path("missing.csv");
    EXPECT_EQ(ConvertAndReport(ConvertRequest{path, ListFormat::kCsv, 0}, out, err),
              kConvertFailed);
    EXPECT_EQ(err.str(), "drusk2-term: " + path + ": no such file\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The engine given the converter, as the front ends run it.
class DrillConverted : public testing::Test {
protected:
    // The engine is given the addresses of the converter and the display, so both are declared
    // before it: members are built in this order and destroyed in reverse, and the engine never
    // outlives what it points to.
    ImportingConverter converter_;
    RecordingDisplay display_;
    DrillEngine engine_{display_, FileReading::kOnDemand, &converter_};
    TempDir dir_;
};

TEST_F(DrillConverted, SelfNamingFileDrillsToTheEndAndIsNeverWritten) {
    const std::string path = dir_.Write("words.kvtml", kKvtml);
    engine_.Start(path);
    EXPECT_EQ(display_.shown.question, "one");
    AnswerAndNext(engine_, display_, "eins");
    EXPECT_EQ(display_.shown.question, "two");
    AnswerAndNext(engine_, display_, "zwei");
    // One entry after both pairs were answered: the end of the list is announced once.
    EXPECT_EQ(display_.mastered.size(), 1u);
    // Reset ends the run before the bytes are compared, so the check also covers whatever closing
    // the list does.
    engine_.Reset();
    EXPECT_EQ(ReadBytes(path), kKvtml);
}

TEST_F(DrillConverted, EachStartReadsTheFileAnew) {
    const std::string path = dir_.Write("words.csv", "sep=;\nHund;dog\n");
    engine_.Start(path);
    EXPECT_EQ(display_.shown.question, "Hund");
    engine_.Reset();
    // The same path gets new contents between two runs. A conversion kept from the first Start
    // would still ask "Hund".
    dir_.Write("words.csv", "sep=;\nKatze;cat\n");
    engine_.Start(path);
    EXPECT_EQ(display_.shown.question, "Katze");
    AnswerAndNext(engine_, display_, "cat");
    // Finished after one answer, so the second run holds the new pair alone and nothing of the old
    // list.
    EXPECT_EQ(display_.mastered.size(), 1u);
}

// A KVTML file is read in the encoding it declares, whatever code page the
// environment names; the list made of it is not decoded a second time.
TEST_F(DrillConverted, ConvertedListIsNotDecodedAgainUnderACodePage) {
    std::string kvtml = kKvtml;
    // The first "one" in the string is the text of the first entry. It becomes a word whose umlaut
    // takes two bytes in UTF-8; decoded once more as code page 1251, those two bytes would show as
    // two separate characters.
    kvtml.replace(kvtml.find("one"), 3, "K\xC3\xA4tzchen");
    ScopedEnvironment::Set("DRUSK_CODEPAGE", "1251");
    engine_.Start(dir_.Write("words.kvtml", kvtml));
    // The environment belongs to the whole process, so a code page left set would reach the tests
    // that run after this one.
    ScopedEnvironment::Set("DRUSK_CODEPAGE", nullptr);
    EXPECT_EQ(display_.shown.question, "K\xC3\xA4tzchen");
}

// The second line would name Anki's format if the first had no '+'. Here the file stays a plain
// list, which ends at the first line without a '+', so "a+b" is its one pair and a single answer
// finishes it.
TEST_F(DrillConverted, FileWhoseFirstLineHoldsPlusDrillsAsWritten) {
    engine_.Start(dir_.Write("list.txt", "a+b\n#separator:tab\nc\td\n"));
    EXPECT_EQ(display_.shown.question, "a");
    AnswerAndNext(engine_, display_, "b");
    EXPECT_EQ(display_.mastered.size(), 1u);
}

TEST_F(DrillConverted, NotWellFormedGivesTheFileErrorAndNoQuestion) {
    // Both entries come before the break, so a drill that started on what it had converted so far
    // would ask "one". The whole file has to be refused instead.
    engine_.Start(dir_.Write("broken.kvtml", kKvtml.substr(0, kKvtml.size() - 9)));
    EXPECT_EQ(display_.shown.comments,
              "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !");
    EXPECT_FALSE(display_.answerEnabled);
}

// A list split by tabs or " = " is named by the checker with the command
// that converts it, and that command's conversion gives the pairs meant.
struct SplitListCase : NamedCase {
    // The file's name in the scratch folder. The second row has a space in it so that the
    // suggested command must quote the path.
    std::string name;
    std::string bytes;
    std::string command;  // W and X stand for the file's path and the output's, as words
    // The same conversion as `command`, written as a request. Its path stays empty in the table
    // because the folder is known only once the test runs.
    ConvertRequest request;
};

TEST(CheckSplitList, NamesTheCommandThatConvertsIt) {
    const SplitListCase cases[] = {
        {{"tabs"},
         "words.txt",
         "Hund\tdog\nKatze\tcat\n",
         "drusk2-term --convert --from tsv W > X",
         {"", ListFormat::kTsv, 0}},
        {{"equals_and_a_space_in_the_name"},
         "my words.txt",
         "Hund = dog\nKatze = cat\n",
         "drusk2-term --convert --from quizlet --separator = W > X",
         {"", ListFormat::kQuizlet, '='}},
    };
    ImportingConverter converter;
    for (const SplitListCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir.Write(row.name, row.bytes);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(CheckCommandLine(path, 10, out, err, &converter), kCheckReported);
        std::string command = row.command;
        // X is filled in before W. It stands last in the command, so the path put there lies
        // behind W and cannot disturb the next search; the other way round, a capital X in the
        // path would be found before the placeholder.
        command.replace(command.find('X'), 1, ShellWord(path + ".txt"));
        command.replace(command.find('W'), 1, ShellWord(path));
        EXPECT_NE(out.str().find("(convert it with: " + command + ")"), std::string::npos)
            << out.str();
        ConvertRequest request = row.request;
        request.path = path;
        std::ostringstream pairs;
        EXPECT_EQ(ConvertAndReport(request, pairs, err), kConvertClean) << err.str();
        // Both rows give the same list: the spaces around " = " are trimmed off the sides,
        // although the separator passed is the bare '='.
        EXPECT_EQ(pairs.str(), "Hund+dog\nKatze+cat\n");
    }
}

// A name in a suggested command is one word of the platform's command line.
TEST(CheckSplitList, QuotesANameWhereTheCommandLineNeedsIt) {
    EXPECT_EQ(ShellWord("words.txt"), "words.txt");
#ifdef _WIN32
    EXPECT_EQ(ShellWord("C:\\Lists\\my words.txt"), "\"C:\\Lists\\my words.txt\"");
#else
    EXPECT_EQ(ShellWord("/lists/my words.txt"), "'/lists/my words.txt'");
    // Nothing can be escaped inside single quotes, so the quoted part is closed, an escaped quote
    // is written and the quotes are opened again: it's.txt becomes 'it'\''s.txt'.
    EXPECT_EQ(ShellWord("it's.txt"), "'it'\\''s.txt'");
#endif
}

// Passes what the engine asks of the converter through, counting the lists
// it opens and the bytes read of them.
class CountingConverter : public ListConverter {
public:
    std::unique_ptr<ListSource> Open(const std::string& path) const override {
        // Counted before the inner converter is asked, so an attempt that gives no list counts
        // too.
        ++opens;
        std::unique_ptr<ListSource> list = inner_.Open(path);
        // Null goes back unwrapped, so the engine gets the same answer as from the real converter.
        if (list == nullptr) {
            return nullptr;
        }
        return std::make_unique<CountedList>(std::move(list), bytesRead);
    }
    // Mutable because Open is const in the interface and still has to count.
    mutable int opens = 0;
    mutable std::size_t bytesRead = 0;

private:
    class CountedList : public ListSource {
    public:
        CountedList(std::unique_ptr<ListSource> list, std::size_t& bytesRead)
            : list_(std::move(list)), bytesRead_(bytesRead) {}
        std::size_t Read(unsigned char* buffer, std::size_t size) override {
            const std::size_t count = list_->Read(buffer, size);
            // Adds the bytes handed over, not the size asked for, which may be larger at the end
            // of the list.
            bytesRead_ += count;
            return count;
        }
        std::int64_t Pairs() const override { return list_->Pairs(); }
        std::string Format() const override { return list_->Format(); }
        ListFailure Failure() const override { return list_->Failure(); }
        std::int64_t FailureLine() const override { return list_->FailureLine(); }

    private:
        std::unique_ptr<ListSource> list_;
        // Refers to the converter's counter, so the bytes of several lists add up there. The
        // converter must therefore outlive the lists it opened.
        std::size_t& bytesRead_;
    };
    ImportingConverter inner_;
};

// Bytes the process has read so far through read() and its kin, as Linux
// counts them; -1 where that count is not kept.
long long BytesReadByProcess() {
    // The file holds a name with its colon and a number on each line, which the loop takes as
    // pairs. Where it cannot be opened the first read fails and -1 comes back. Reading it adds to
    // the very count it reports.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

// A list in another format and a plain one, both larger than what telling a
// format reads, with the converter the front ends give the engine.
TEST(ResetWithConverter, ReadsNothingOfTheFile) {
    std::string entries;
    // 4000 entries make about 126 KB, and the 8000 plain lines below about 94 KB.
    for (int k = 0; k < 4000; ++k) {
        entries += "<e><o>w" + std::to_string(k) + "</o><t>t" + std::to_string(k) + "</t></e>\n";
    }
    std::string plain;
    for (int k = 0; k < 8000; ++k) {
        plain += "w" + std::to_string(k) + "+t" + std::to_string(k) + "\n";
    }
    TempDir dir;
    const std::string files[] = {dir.Write("words.kvtml", "<kvtml>\n" + entries + "</kvtml>\n"),
                                 dir.Write("words.txt", plain)};
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        CountingConverter converter;
        RecordingDisplay display;
        DrillEngine engine(display, FileReading::kOnDemand, &converter);
        engine.Start(path);
        ASSERT_EQ(display.shown.question, "w0");
        AnswerAndNext(engine, display, "t0");
        // Taken after a question has been answered, so what Start and the first pair read is
        // already in these numbers and a later rise can come only from Reset.
        const int opens = converter.opens;
        const std::size_t listBytes = converter.bytesRead;
        // Two counts in a row tell what one count itself reads.
        const long long first = BytesReadByProcess();
        // If one count reads 100 bytes, `second - first` is 100; `third - second` is then 100 as
        // well, plus whatever Reset read. The converter's counters see only what goes through it,
        // while this one also sees a file read directly.
        const long long second = BytesReadByProcess();
        engine.Reset();
        const long long third = BytesReadByProcess();
        EXPECT_EQ(converter.opens, opens);
        EXPECT_EQ(converter.bytesRead, listBytes);
        if (first >= 0) {
            // A count of the file's size may take a digit more than the last.
            EXPECT_LE((third - second) - (second - first), 2) << "Reset read the file";
        }
        EXPECT_TRUE(engine.CanStart());
        // Reset has to let go of the file as well as leave it unread, and the engine must be ready
        // to start again.
        EXPECT_FALSE(engine.State().stream.IsOpen());
    }
}

TEST_F(DrillConverted, NoPairsGivesNoQuestionsFound) {
    // The one record has a '+' in its first side and is left out. The conversion itself succeeds
    // with an empty list, so the message is the one for no questions and not the file error.
    engine_.Start(dir_.Write("empty.csv", "sep=;\na+b;c\n"));
    // rfind with position 0 looks only at the start of the text, so this checks what the message
    // begins with.
    EXPECT_EQ(display_.shown.comments.rfind("No questions found!", 0), 0u)
        << display_.shown.comments;
}

// The examples KWordQuiz ships convert to the rows it shows: first, second
// and last pair, and how many (its empty rows are no pairs).
struct ExampleCase : NamedCase {
    const char* file;
    int pairs;
    const char* first;
    const char* second;
    const char* last;
};

// Brackets and parentheses in the examples are plain text and stay in the sides.
const ExampleCase kExamples[] = {
    {{"example"}, "example.kvtml", 9, "one+ein", "two+zwei", "nine+neun"},
    {{"fill_in_the_blank"},
     "fill_in_the_blank.kvtml",
     15,
     "the lawyer reads the newspaper+der Rechtsanwalt liest [die Zeitung]",
     "kids like ice-cream+Kinder m\xC3\xB6gen [Eis]",
     "we own a computer+wir besitzen [einen Computer]"},
    {{"french_verbs"},
     "french_verbs.kvtml",
     32,
     "je suis+I am",
     "tu es+you are (fam)",
     "elles seraient+they would be (f)"},
    {{"us_states_and_capitals"},
     "us_states_and_capitals.kvtml",
     50,
     "Alabama+Montgomery",
     "Alaska+Juneau",
     "Wyoming+Cheyenne"},
};

class KWordQuizExample : public testing::TestWithParam<ExampleCase> {};

TEST_P(KWordQuizExample, ConvertsToTheRowsShown) {
    const ExampleCase& row = GetParam();
    const std::string path = std::string(DRUSK_KVTML_EXAMPLES) + "/" + row.file;
    // The examples come from outside the source tree, so a machine without them skips the test and
    // does not fail it.
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << path << " is fetched by scripts/install-deps.sh";
    }
    std::ostringstream out;
    std::ostringstream err;
    // A clean status means that no record was left out and no warning given, so the empty rows
    // must pass without a word.
    EXPECT_EQ(ConvertAndReport(ConvertRequest{path, std::nullopt, 0}, out, err), kConvertClean)
        << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Stops the test on a wrong count, since the checks below index into `lines` and would read
    // past the end of an empty one.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(row.pairs));
    EXPECT_EQ(lines[0], row.first);
    EXPECT_EQ(lines[1], row.second);
    EXPECT_EQ(lines.back(), row.last);
}

INSTANTIATE_TEST_SUITE_P(Files, KWordQuizExample, testing::ValuesIn(kExamples), CaseName());

}  // namespace
}  // namespace drusk
