// drusk2-term --check on faulty files: the exact report lines and status.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "term_harness.h"

namespace drusk {

namespace {

struct CheckCase : NamedCase {
    std::string file;
    std::vector<std::string> options;
    std::string expected;  // "F" stands for the file's path
    int status;
};

std::string WithPath(const std::string& text, const std::string& path) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool atLineStart = i == 0 || text[i - 1] == '\n';
        if (atLineStart && text.compare(i, 2, "F:") == 0) {
            result += path;
        } else {
            result += text[i];
        }
    }
    return result;
}

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, ReportsEveryFaultyLine) {
    const CheckCase& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("words.txt", row.file);
    std::vector<std::string> args = {"--check"};
    args.insert(args.end(), row.options.begin(), row.options.end());
    args.push_back(file);
    const TermRun run = RunTerm(dir, args);
    EXPECT_EQ(run.out, WithPath(row.expected, file));
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(ReadBytes(file), row.file);
}

const std::string k199 = std::string(190, 'a') + "+" + std::string(8, 'b');  // 199 bytes
const std::string k250 = "Wort+" + std::string(245, 'x');

const CheckCase kChecks[] = {
    {{"clean"}, "Hund+dog\nKatze+cat\n", {}, "2 questions in 1 levels of 10\n", 0},
    {{"clean_crlf_no_final_line_feed"},
     "Hund+dog\r\nKatze+cat",
     {},
     "2 questions in 1 levels of 10\n",
     0},
    {{"blank_line_at_end_is_fine"}, "Hund+dog\n\n\n", {}, "1 questions in 1 levels of 10\n", 0},
    {{"blank_line_3_trailing_space_5"},
     "a+b\nc+d\n\ne+f\ng+h \n",
     {},
     "F:3: blank line ends the list: the 2 pairs after it are never asked\n"
     "F:5: trailing space is part of side 2 (it must be typed)\n"
     "2 questions in 1 levels of 10\n",
     1},
    {{"one_pair_after_heading"},
     "a+b\nMore words\nc+d\n",
     {},
     "F:2: line without '+' ends the list: the 1 pair after it is never asked\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"title_line_first"},
     "Animals\n",
     {},
     "F:1: line without '+' ends the list: nothing is asked\n0 questions in 0 levels of 10\n",
     1},
    {{"empty_file"},
     "",
     {},
     "F:1: the file holds no line: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"spaces_around_plus"},
     "Hund + dog\n",
     {},
     "F:1: space before '+' is part of side 1 (it must be typed)\n"
     "F:1: space after '+' is part of side 2 (it must be typed)\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"leading_tab_and_trailing_space"},
     "\tHund+dog \n",
     {},
     "F:1: tab at the start of the line is part of side 1 (it must be typed)\n"
     "F:1: trailing space is part of side 2 (it must be typed)\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"empty_sides"},
     "+dog\nHund+\n+\n",
     {},
     "F:1: side 1 is empty\nF:2: side 2 is empty\nF:3: both sides are empty\n"
     "3 questions in 1 levels of 10\n",
     1},
    {{"same_side_1_other_answer"},
     "Bank+bank\nHund+dog\nBank+bench\nBank+bank\n",
     {},
     "F:3: side 1 'Bank' is asked again, with another answer than at line 1\n"
     "4 questions in 1 levels of 10\n",
     1},
    {{"same_side_2_other_answer"},
     "Hund+dog\nRüde+dog\n",
     {},
     "F:2: side 2 'dog' is asked again with --reverse, with another answer than at line 1\n"
     "2 questions in 1 levels of 10\n",
     1},
    {{"repeat_found_across_thousands_of_pairs"},
     Pairs(3000) + "w5+other\n",
     {},
     "F:3001: side 1 'w5' is asked again, with another answer than at line 5\n"
     "3001 questions in 301 levels of 10\n",
     1},
    {{"zero_byte_cuts_the_text"},
     std::string("Hund+dog\nKatze+c\0at\nMaus+m\0ouse\n", 33),
     {},
     "F:2: zero byte: the rest of its piece is lost, here and on every later line with one (a "
     "file saved as UTF-16 needs its byte-order mark)\n"
     "3 questions in 1 levels of 10\n",
     1},
    {{"utf16_without_mark"},
     std::string("H\0+\0d\0\n\0", 8),
     {},
     "F:1: zero byte: the rest of its piece is lost, here and on every later line with one (a "
     "file saved as UTF-16 needs its byte-order mark)\n"
     "F:1: line without '+' ends the list: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"long_line_rest_ends_list"},
     k250 + "\nHund+dog\n",
     {},
     "F:1: line of 250 bytes is cut after 199: its rest is read as the next line, and that rest "
     "holds no '+': it ends the list: the 1 pair after it is never asked\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"long_line_plus_after_cut"},
     std::string(200, 'x') + "+y\n",
     {},
     "F:1: line of 202 bytes is cut after 199, and that first piece holds no '+': it ends the "
     "list: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"long_line_rest_holds_plus"},
     k250 + "+z\n",
     {},
     "F:1: line of 252 bytes is cut after 199: its rest is read as the next line\n"
     "2 questions in 1 levels of 10\n",
     1},
    {{"line_of_199_then_pairs"},
     k199 + "\nHund+dog\n",
     {},
     "F:1: line of 199 bytes fills a whole piece: the empty line read after it ends the list: "
     "the 1 pair after it is never asked\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"line_of_199_last"}, k199 + "\n", {}, "1 questions in 1 levels of 10\n", 0},
    {{"carriage_returns_only"},
     "Hund+dog\rKatze+cat\r",
     {},
     "F:1: carriage returns without line feeds: the whole file is read as one line\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"carriage_return_inside_a_line"},
     "Hund+dog\nKatze+cat\r\r\n",
     {},
     "F:2: carriage return without a line feed: it is read as part of the line\n"
     "2 questions in 1 levels of 10\n",
     1},
    {{"end_mark_with_text_after"},
     "Hund+dog\nKatze+cat\x1a"
     "Maus+mouse\n",
     {},
     "F:2: byte 0x1A ends the file here: the text after it is never read\n"
     "2 questions in 1 levels of 10\n",
     1},
    {{"end_mark_at_line_start"},
     "Hund+dog\n\x1a"
     "Maus+mouse\n",
     {},
     "F:2: byte 0x1A ends the file here: the text after it is never read\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"end_mark_last_byte"}, "Hund+dog\n\x1a", {}, "1 questions in 1 levels of 10\n", 0},
    {{"reports_after_the_end_wait_in_line_order"},
     "a+b\n\nc +d\ne+f\n",
     {},
     "F:2: blank line ends the list: the 2 pairs after it are never asked\n"
     "F:3: space before '+' is part of side 1 (it must be typed)\n"
     "1 questions in 1 levels of 10\n",
     1},
    {{"levels_of_three"}, Pairs(7), {"--per-level", "3"}, "7 questions in 3 levels of 3\n", 0},
    {{"exact_levels"}, Pairs(6), {"--per-level=3"}, "6 questions in 2 levels of 3\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Files, CheckTest, testing::ValuesIn(kChecks), CaseName());

// The environment variables that choose a legacy code page, set for one test
// and put back afterwards.
class CodePageEnvironment {
public:
    CodePageEnvironment(const char* codePage, const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(
                name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (codePage != nullptr) {
            setenv("DRUSK_CODEPAGE", codePage, 1);
        }
        setenv("LANG", lang, 1);
    }
    ~CodePageEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

private:
    static constexpr const char* kNames[] = {"DRUSK_CODEPAGE", "LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct EncodingCase : NamedCase {
    std::string file;
    const char* codePage;  // DRUSK_CODEPAGE, or nullptr for none
    const char* lang;
    std::string expected;  // "F" stands for the file's path
};

class CheckEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(CheckEncodingTest, NamesTheEncodingOnce) {
    const EncodingCase& row = GetParam();
    TempDir dir;
    const std::string file = dir.Write("words.txt", row.file);
    const CodePageEnvironment environment(row.codePage, row.lang);
    const TermRun run = RunTerm(dir, {"--check", file});
    EXPECT_EQ(run.out, WithPath(row.expected, file));
    EXPECT_EQ(run.status, 1) << run.err;
}

const EncodingCase kEncodings[] = {
    {{"utf8_with_mark"},
     "\xEF\xBB\xBFHund+dog\nT\xC3\xBCr+door\n",
     nullptr,
     "C.UTF-8",
     "F:1: the file starts with a UTF-8 byte-order mark, which is skipped\n"
     "2 questions in 1 levels of 10\n"},
    {{"utf16_little_endian"},
     std::string("\xFF\xFEH\0u\0n\0d\0+\0d\0o\0g\0\r\0\n\0\n\0a\0+\0b\0", 30),
     nullptr,
     "C.UTF-8",
     "F:1: the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read\n"
     "F:2: blank line ends the list: the 1 pair after it is never asked\n"
     "1 questions in 1 levels of 10\n"},
    {{"utf16_big_endian"},
     std::string("\xFE\xFF\0H\0+\0d\0\n", 10),
     nullptr,
     "C.UTF-8",
     "F:1: the file is UTF-16, big-endian with a byte-order mark: it is decoded as it is read\n"
     "1 questions in 1 levels of 10\n"},
    {{"legacy_after_the_language"},
     "Hund+dog\nT\xFCr+door\nB\xE4r+bear\n",
     nullptr,
     "de_DE.UTF-8",
     "F:2: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "3 questions in 1 levels of 10\n"},
    {{"legacy_side_grown_past_an_answer"},
     // 200 and 199 bytes once decoded
     "x+ab" + std::string(66, '\x80') + "\na" + std::string(99, '\xFC') + "+y\n",
     nullptr,
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "F:1: side 2 takes 200 bytes as UTF-8, more than the 199 an answer holds: it can never be "
     "typed\n"
     "2 questions in 1 levels of 10\n"},
    {{"legacy_as_set"},
     "\xC4\xEE\xEC+house\n",
     "1251",
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1251, as DRUSK_CODEPAGE says\n"
     "1 questions in 1 levels of 10\n"},
    {{"legacy_unknown_setting_falls_back_to_the_language"},
     "\xC4\xEE\xEC+house\n",
     "no-such-code-page",
     "ru_RU.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1251, after the desktop's language: "
     "DRUSK_CODEPAGE 'no-such-code-page' is not a code page this system knows\n"
     "1 questions in 1 levels of 10\n"},
};

INSTANTIATE_TEST_SUITE_P(Encodings, CheckEncodingTest, testing::ValuesIn(kEncodings), CaseName());

struct UnreadableCase : NamedCase {
    std::string path;  // inside the test's folder unless absolute
    std::string reason;
};

class CheckUnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(CheckUnreadableTest, SaysWhyAndExits2) {
    const UnreadableCase& row = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir.Path("folder"));
    const std::string path = row.path.front() == '/' ? row.path : dir.Path(row.path);
    const TermRun run = RunTerm(dir, {"--check", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "drusk2-term: " + path + ": " + row.reason + "\n");
    if (row.path.front() != '/') {
        EXPECT_EQ(std::filesystem::exists(path), row.path == "folder");
    }
}

const UnreadableCase kUnreadable[] = {
    {{"missing"}, "typo.txt", "no such file"},
    {{"folder"}, "folder", "is a folder"},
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

}  // namespace

}  // namespace drusk
