// The checker read in-process, as the drill reads the same file: the exact
// report lines and the status for each fault, on every platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/vocab_check.h"
#include "term/term_reports.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"
#include "tests/support/scoped_environment.h"

namespace drusk {
namespace {

// "F" at the start of a line of `text` stands for the file's path.
std::string WithPath(const std::string& text, const std::string& path) {
    // With the path /tmp/words.txt, "F:2: side 2 is empty" becomes "/tmp/words.txt:2: side 2 is
    // empty". The tables need this because the folder is made anew for each test and its path is
    // not known when they are written.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An "F:" in the middle of a line is left alone. The test for i == 0 comes first so that
        // text[i - 1] is never read before the start.
        const bool atLineStart = i == 0 || text[i - 1] == '\n';
        if (atLineStart && text.compare(i, 2, "F:") == 0) {
            // Only the "F" is swapped for the path. The index moves on by one, so the colon is
            // copied on the next turn.
            result += path;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Every byte of a string literal, zero bytes too.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // N counts the zero that the compiler adds to a literal, hence N - 1. Passing the length keeps
    // the zero bytes inside, at which a plain conversion from the literal would stop.
    return std::string(text, N - 1);
}

// `text` (ASCII) in UTF-16, little-endian, after its byte-order mark.
std::string Utf16Le(const std::string& text) {
    // "a+" becomes FF FE 61 00 2B 00. The mark is put in front on each call, so a text joined from
    // several calls has to drop it from the later ones with substr(2).
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// What one run leaves behind: the status, the report from the first stream and the error text from
// the second, kept apart because a list that cannot be read must leave the report empty.
struct Checked {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the checker on string streams, so a test can compare its whole output without starting a
// process. The default of 10 questions a level is what the summary lines of the encoding tests
// count with.
Checked Check(const std::string& path, int perLevel = 10) {
    std::ostringstream out;
    std::ostringstream err;
    Checked checked;
    checked.status = CheckCommandLine(path, perLevel, out, err);
    checked.out = out.str();
    checked.err = err.str();
    return checked;
}

// A row gives the bytes of a list and the complete report expected for it, down to the summary
// line. As the comparison is exact, an extra report fails the test just as a lost one does.
struct CheckCase : NamedCase {
    std::string file;
    // The number of questions in a level. It affects the summary line, where a last level that is
    // not full still counts: 7 questions by 3 make 3 levels, and 6 make 2.
    int perLevel;
    std::string expected;  // "F" stands for the file's path
    int status;
};

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, ReportsEveryFaultyLine) {
    const CheckCase& row = GetParam();
    TempDir dir;
    // The file is written from the row's string by its full length in mind: several rows hold zero
    // bytes, which are part of what is tested.
    const std::string file = dir.Write("words.txt", row.file);
    const Checked run = Check(file, row.perLevel);
    EXPECT_EQ(run.out, WithPath(row.expected, file));
    // The error text is added to the message, since a wrong status may come from a file that could
    // not be read.
    EXPECT_EQ(run.status, row.status) << run.err;
    // Checking must not change the list: its bytes are compared with those written, so mending a
    // line end or dropping a mark on disk would fail here.
    EXPECT_EQ(ReadBytes(file), row.file);
}

// The reader takes at most 199 bytes of a line as one piece, and these two lines stand at and past
// that limit. Both must be defined above kChecks, which copies them while it is being initialised;
// within one file that happens in order of definition.
const std::string k199 = std::string(190, 'a') + "+" + std::string(8, 'b');  // 199 bytes
// 5 + 245 = 250 bytes. Cut after 199, it leaves a rest of 51 times 'x' without a '+', which ends
// the list when it is read as a line of its own.
const std::string k250 = "Wort+" + std::string(245, 'x');

const CheckCase kChecks[] = {
    {{"utf16_line_measured_in_bytes_of_the_file"},
     Utf16Le("a+" + std::string(250, 'b') + "\r\n"),
     10,
     "F:1: the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read\n"
     "F:1: line of 504 bytes is cut after 398: its rest is read as the next line, and that rest "
     "holds no '+': it ends the list\n"
     "1 question in 1 level of 10\n",
     1},
    {{"utf16_lone_surrogate_is_named"},
     Utf16Le("a+") + std::string("\x00\xD8", 2) + Utf16Le("b\nc+d\n").substr(2),
     10,
     "F:1: the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read\n"
     "F:1: side 2 is empty\n"
     "F:1: lone surrogate (or zero character) in the UTF-16 text: the rest of its piece is lost, "
     "here and on every later line with one\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"utf8_mark_with_bytes_that_are_not_utf8"},
     "\xEF\xBB\xBFHund+dog\nT\xFCr+door\n",
     10,
     "F:1: the file starts with a UTF-8 byte-order mark, which is skipped\n"
     "F:2: bytes that are not UTF-8, in a file whose mark says UTF-8: they show as \xEF\xBF\xBD\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"png_is_not_text"},
     Bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0"),
     10,
     "F:1: not a text file\n",
     1},
    {{"zip_archive_is_not_text"},
     Bytes("PK\x03\x04\x14\0\0\0\x08\0mimetypeapplication/vnd.oasis"),
     10,
     "F:1: not a text file\n",
     1},
    {{"program_is_not_text"},
     Bytes("\x7F"
           "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"),
     10,
     "F:1: not a text file\n",
     1},
    {{"tab_between_the_sides"},
     "Hund\tdog\nKatze\tcat\n",
     10,
     "F:1: line without '+' ends the list, and a tab seems to split its sides: convert the list "
     "to one '+' between the two sides of each line: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"equals_between_the_sides"},
     "a+b\nHund = dog\nKatze = cat\n",
     10,
     "F:2: line without '+' ends the list, and ' = ' seems to split its sides: convert the list "
     "to one '+' between the two sides of each line\n"
     "1 question in 1 level of 10\n",
     1},
    {{"clean"}, "Hund+dog\nKatze+cat\n", 10, "2 questions in 1 level of 10\n", 0},
    {{"clean_crlf_no_final_line_feed"},
     "Hund+dog\r\nKatze+cat",
     10,
     "2 questions in 1 level of 10\n",
     0},
    {{"blank_line_at_end_is_fine"}, "Hund+dog\n\n\n", 10, "1 question in 1 level of 10\n", 0},
    {{"blank_line_3_trailing_space_5"},
     "a+b\nc+d\n\ne+f\ng+h \n",
     10,
     "F:3: blank line ends the list: the 2 pairs after it are never asked\n"
     "F:5: trailing space is part of side 2 (it must be typed)\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"one_pair_after_heading"},
     "a+b\nMore words\nc+d\n",
     10,
     "F:2: line without '+' ends the list: the 1 pair after it is never asked\n"
     "1 question in 1 level of 10\n",
     1},
    {{"title_line_first"},
     "Animals\n",
     10,
     "F:1: line without '+' ends the list: nothing is asked\n0 questions in 0 levels of 10\n",
     1},
    {{"empty_file"},
     "",
     10,
     "F:1: the file holds no line: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"spaces_around_plus"},
     "Hund + dog\n",
     10,
     "F:1: space before '+' is part of side 1 (it must be typed)\n"
     "F:1: space after '+' is part of side 2 (it must be typed)\n"
     "1 question in 1 level of 10\n",
     1},
    {{"leading_tab_and_trailing_space"},
     "\tHund+dog \n",
     10,
     "F:1: tab at the start of the line is part of side 1 (it must be typed)\n"
     "F:1: trailing space is part of side 2 (it must be typed)\n"
     "1 question in 1 level of 10\n",
     1},
    {{"empty_sides"},
     "+dog\nHund+\n+\n",
     10,
     "F:1: side 1 is empty\nF:2: side 2 is empty\nF:3: both sides are empty\n"
     "3 questions in 1 level of 10\n",
     1},
    {{"same_side_1_other_answer"},
     "Bank+bank\nHund+dog\nBank+bench\nBank+bank\n",
     10,
     "F:3: side 1 'Bank' is asked again, with another answer than at line 1\n"
     "4 questions in 1 level of 10\n",
     1},
    {{"same_side_2_other_answer"},
     "Hund+dog\nRüde+dog\n",
     10,
     "F:2: side 2 'dog' is asked again with --reverse, with another answer than at line 1\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"repeat_found_across_thousands_of_pairs"},
     Pairs(3000) + "w5+other\n",
     10,
     "F:3001: side 1 'w5' is asked again, with another answer than at line 5\n"
     "3001 questions in 301 levels of 10\n",
     1},
    {{"zero_byte_cuts_the_text"},
     std::string("Hund+dog\nKatze+c\0at\nMaus+m\0ouse\n", 33),
     10,
     "F:2: zero byte: the rest of its piece is lost, here and on every later line with one (a "
     "file saved as UTF-16 needs its byte-order mark)\n"
     "3 questions in 1 level of 10\n",
     1},
    {{"utf16_without_mark"},
     std::string("H\0+\0d\0\n\0", 8),
     10,
     "F:1: zero byte: the rest of its piece is lost, here and on every later line with one (a "
     "file saved as UTF-16 needs its byte-order mark)\n"
     "F:1: line without '+' ends the list: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"long_line_rest_ends_list"},
     k250 + "\nHund+dog\n",
     10,
     "F:1: line of 250 bytes is cut after 199: its rest is read as the next line, and that rest "
     "holds no '+': it ends the list: the 1 pair after it is never asked\n"
     "1 question in 1 level of 10\n",
     1},
    {{"long_line_plus_after_cut"},
     std::string(200, 'x') + "+y\n",
     10,
     "F:1: line of 202 bytes is cut after 199, and that first piece holds no '+': it ends the "
     "list: nothing is asked\n"
     "0 questions in 0 levels of 10\n",
     1},
    {{"long_line_rest_holds_plus"},
     k250 + "+z\n",
     10,
     "F:1: line of 252 bytes is cut after 199: its rest is read as the next line\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"line_of_199_then_pairs"},
     k199 + "\nHund+dog\n",
     10,
     "F:1: line of 199 bytes fills a whole piece: the empty line read after it ends the list: "
     "the 1 pair after it is never asked\n"
     "1 question in 1 level of 10\n",
     1},
    {{"line_of_199_last"}, k199 + "\n", 10, "1 question in 1 level of 10\n", 0},
    {{"carriage_returns_only"},
     "Hund+dog\rKatze+cat\r",
     10,
     "F:1: carriage returns without line feeds: the whole file is read as one line\n"
     "1 question in 1 level of 10\n",
     1},
    {{"carriage_return_inside_a_line"},
     "Hund+dog\nKatze+cat\r\r\n",
     10,
     "F:2: carriage return without a line feed: it is read as part of the line\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"end_mark_with_text_after"},
     "Hund+dog\nKatze+cat\x1a"
     "Maus+mouse\n",
     10,
     "F:2: byte 0x1A ends the file here: the text after it is never read\n"
     "2 questions in 1 level of 10\n",
     1},
    {{"end_mark_at_line_start"},
     "Hund+dog\n\x1a"
     "Maus+mouse\n",
     10,
     "F:2: byte 0x1A ends the file here: the text after it is never read\n"
     "1 question in 1 level of 10\n",
     1},
    {{"end_mark_last_byte"}, "Hund+dog\n\x1a", 10, "1 question in 1 level of 10\n", 0},
    {{"reports_after_the_end_wait_in_line_order"},
     "a+b\n\nc +d\ne+f\n",
     10,
     "F:2: blank line ends the list: the 2 pairs after it are never asked\n"
     "F:3: space before '+' is part of side 1 (it must be typed)\n"
     "1 question in 1 level of 10\n",
     1},
    {{"levels_of_three"}, Pairs(7), 3, "7 questions in 3 levels of 3\n", 0},
    {{"exact_levels"}, Pairs(6), 3, "6 questions in 2 levels of 3\n", 0},
};

// The row names become part of the test names, which GoogleTest wants unique within a suite and
// made of letters, digits and underscores; a new row has to keep to that.
INSTANTIATE_TEST_SUITE_P(Files, CheckTest, testing::ValuesIn(kChecks), CaseName());

// Adds the two settings that decide how a file that is neither UTF-8 nor marked is read. A usable
// codePage wins; otherwise the language decides, and the rows expect 1252 for de_DE.UTF-8 and 1251
// for ru_RU.UTF-8.
struct EncodingCase : NamedCase {
    std::string file;
    const char* codePage;  // DRUSK_CODEPAGE, or nullptr for none
    const char* lang;
    std::string expected;  // "F" stands for the file's path
    int status;            // the encoding alone is a note: a good file exits 0
};

// Two tables run through this fixture, kEncodings and kStrays, so a change to the test body
// applies to both.
class CheckEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(CheckEncodingTest, NamesTheEncodingOnce) {
    const EncodingCase& row = GetParam();
    // The expected lines name a definite code page. Where the platform would pick another one, the
    // row says nothing about the checker and is skipped before any file is written.
    if (!LangPicksTheCodePageHere(row.codePage, row.lang)) {
        GTEST_SKIP() << "this desktop's code page is not the one LANG names";
    }
    TempDir dir;
    const std::string file = dir.Write("words.txt", row.file);
    // The settings must be in place before Check runs and last until it returns, which is why the
    // object has a name: a temporary would be gone at the end of its own statement.
    const ScopedEnvironment environment(row.codePage, row.lang);
    const Checked run = Check(file);
    EXPECT_EQ(run.out, WithPath(row.expected, file));
    EXPECT_EQ(run.status, row.status) << run.err;
}

// Rows with zero bytes pass the length, such as 30 for a two-byte mark and 14 units. Two rows show
// that limits apply to the file's bytes and not to the decoded text. 66 bytes of 80 in code page
// 1252 are euro signs of three bytes each, so that side grows to 2 + 198 = 200 bytes, yet its line
// has only 70 in the file and is not cut. "a+" and 248 bytes of FC is cut, being 250 bytes long as
// it stands.
const EncodingCase kEncodings[] = {
    {{"utf8_with_mark"},
     "\xEF\xBB\xBFHund+dog\nT\xC3\xBCr+door\n",
     nullptr,
     "C.UTF-8",
     "F:1: the file starts with a UTF-8 byte-order mark, which is skipped\n"
     "2 questions in 1 level of 10\n",
     0},
    {{"utf16_little_endian"},
     std::string("\xFF\xFEH\0u\0n\0d\0+\0d\0o\0g\0\r\0\n\0\n\0a\0+\0b\0", 30),
     nullptr,
     "C.UTF-8",
     "F:1: the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read\n"
     "F:2: blank line ends the list: the 1 pair after it is never asked\n"
     "1 question in 1 level of 10\n",
     1},
    {{"utf16_big_endian"},
     std::string("\xFE\xFF\0H\0+\0d\0\n", 10),
     nullptr,
     "C.UTF-8",
     "F:1: the file is UTF-16, big-endian with a byte-order mark: it is decoded as it is read\n"
     "1 question in 1 level of 10\n",
     0},
    {{"legacy_after_the_language"},
     "Hund+dog\nT\xFCr+door\nB\xE4r+bear\n",
     nullptr,
     "de_DE.UTF-8",
     "F:2: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "3 questions in 1 level of 10\n",
     0},
    {{"legacy_side_grown_past_199_bytes_can_be_typed"},
     // 200 and 199 bytes once decoded: both fit an answer
     "x+ab" + std::string(66, '\x80') + "\na" + std::string(99, '\xFC') + "+y\n",
     nullptr,
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "2 questions in 1 level of 10\n",
     0},
    {{"legacy_as_set"},
     "\xC4\xEE\xEC+house\n",
     "1251",
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1251, as DRUSK_CODEPAGE says\n"
     "1 question in 1 level of 10\n",
     0},
    {{"legacy_unknown_setting_falls_back_to_the_language"},
     "\xC4\xEE\xEC+house\n",
     "no-such-code-page",
     "ru_RU.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1251, after the desktop's language: "
     "DRUSK_CODEPAGE 'no-such-code-page' is no code page this system knows that keeps ASCII "
     "as it is\n"
     "1 question in 1 level of 10\n",
     0},
    // A list is split at '+' and read by lines: a code page that reads ASCII
    // as something else would leave no line of it, and counts as unset.
    {{"code_page_that_changes_ascii_falls_back_to_the_language"},
     "\xC4\xEE\xEC+house\n",
     "UTF-16",
     "ru_RU.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1251, after the desktop's language: "
     "DRUSK_CODEPAGE 'UTF-16' is no code page this system knows that keeps ASCII as it is\n"
     "1 question in 1 level of 10\n",
     0},
    {{"legacy_line_measured_in_bytes_of_the_file"},
     "a+" + std::string(248, '\xFC') + "\n",
     nullptr,
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "F:1: line of 250 bytes is cut after 199: its rest is read as the next line, and that rest "
     "holds no '+': it ends the list\n"
     "1 question in 1 level of 10\n",
     1},
};

// The prefix keeps these tests apart from the second set made from the same fixture further down.
INSTANTIATE_TEST_SUITE_P(Encodings, CheckEncodingTest, testing::ValuesIn(kEncodings), CaseName());

// A byte the code page does not define shows as U+FFFD in the drill, which
// no typed answer matches: the checker names its line.
struct UndefinedByteCase : NamedCase {
    // Set as DRUSK_CODEPAGE for the run and also put into the expected text, so it must be spelled
    // as the report prints it.
    const char* codePage;
    // The bytes that the page leaves undefined: one for a single-byte page, a pair for 932 and
    // 950, where a character can take two bytes.
    std::string bytes;
};

class CheckUndefinedByteTest : public testing::TestWithParam<UndefinedByteCase> {};

TEST_P(CheckUndefinedByteTest, NamesItsLine) {
    const UndefinedByteCase& row = GetParam();
    // LANG is "C" here and in the run below, so the page comes from DRUSK_CODEPAGE and the report
    // must say so. A platform without a decoder for the page skips the row.
    if (!LangPicksTheCodePageHere(row.codePage, "C")) {
        GTEST_SKIP() << "this platform does not decode code page " << row.codePage;
    }
    TempDir dir;
    const std::string file = dir.Write("words.txt", "a+b\nHund" + row.bytes + "+dog\nc+d\n");
    const ScopedEnvironment environment(row.codePage, "C");
    const Checked run = Check(file);
    // Held as a std::string because two char pointers, such as a literal and row.codePage, cannot
    // be joined with '+'.
    const std::string page = row.codePage;
    // Two lines are expected for the same place, in this order: first the note on how the file is
    // read, then the report of the byte itself.
    EXPECT_EQ(run.out, WithPath("F:2: not UTF-8: the file is read in code page " + page +
                                    ", as DRUSK_CODEPAGE says\n"
                                    "F:2: a byte here is no character of code page " +
                                    page +
                                    ": it shows as \xEF\xBF\xBD, which no answer can match\n"
                                    "3 questions in 1 level of 10\n",
                                file));
    // The note on the code page alone would leave the status at 0, as the encoding rows show; it
    // is the byte that cannot be answered that raises it.
    EXPECT_EQ(run.status, kCheckReported);
}

// A row with a pair tests that the two bytes are taken together: the report comes once for 85 40,
// though 40 alone is the ASCII character '@'.
INSTANTIATE_TEST_SUITE_P(CodePages, CheckUndefinedByteTest,
                         testing::Values(UndefinedByteCase{{"cp1252_0x81"}, "1252", "\x81"},
                                         UndefinedByteCase{{"cp1251_0x98"}, "1251", "\x98"},
                                         UndefinedByteCase{{"cp1255_0xd9"}, "1255", "\xD9"},
                                         UndefinedByteCase{{"cp874_0xdb"}, "874", "\xDB"},
                                         UndefinedByteCase{{"cp932_85_40"}, "932", "\x85\x40"},
                                         UndefinedByteCase{{"cp950_a3_c0"}, "950", "\xA3\xC0"}),
                         CaseName());

// Georgian in UTF-8, 10 lines of which one holds a stray byte.
std::string GeorgianWithAStray(int strayLine) {
    // The text is built of whole lines, with the stray byte at the end of side 2 of the chosen
    // one. A strayLine outside 1 to 10 would give a file without any stray.
    std::string file;
    for (int line = 1; line <= 10; ++line) {
        // The line number goes into both sides so that no side repeats. With equal sides and
        // differing answers the checker would add reports that the expected text does not have.
        file += "\xE1\x83\x92\xE1\x83\x90" + std::to_string(line) + "+ga" + std::to_string(line) +
                (line == strayLine ? "\xFF" : "") + "\n";
    }
    return file;
}

std::string Utf8LinesThenAStray() {
    std::string file;
    for (int line = 1; line <= 8000; ++line) {
        // The lines may all be equal because a pair repeated with the same answer is not reported.
        file += "T\xC3\xBCr+door\n";
    }
    return file + "B\xE4r+bear\n";
}

const EncodingCase kStrays[] = {
    // The stray in the first 64 KiB makes the whole file a code-page file:
    // the line to mend is named, not every line it misreads.
    {{"stray_byte_in_a_utf8_file"},
     GeorgianWithAStray(7),
     nullptr,
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "F:7: this line is not UTF-8, though the rest of the file is: for its sake the whole file is "
     "read in code page 1252; mend the line and it is read as UTF-8\n"
     "10 questions in 1 level of 10\n",
     1},
    {{"stray_byte_past_the_start_of_a_utf8_file"},
     Utf8LinesThenAStray(),
     nullptr,
     "de_DE.UTF-8",
     "F:8001: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "F:8001: this line is not UTF-8, though the rest of the file is: it is read in code page "
     "1252\n"
     "8001 questions in 801 levels of 10\n",
     1},
    // A code-page file's own lines are no strays.
    {{"code_page_file_without_strays"},
     "T\xFCr+door\nB\xE4r+bear\n",
     nullptr,
     "de_DE.UTF-8",
     "F:1: not UTF-8: the file is read in code page 1252, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another\n"
     "2 questions in 1 level of 10\n",
     0},
    // Two lists joined where the first had no last line end: said once.
    {{"marks_inside_lines_dropped"},
     "a+b\nc+d\xEF\xBB\xBF"
     "e+f\n\xE0\xA4\x85+\xEF\xBB\xBF\xE0\xA4\x85\n",
     nullptr,
     "de_DE.UTF-8",
     "F:2: a byte-order mark (U+FEFF) inside the line is dropped, here and wherever else one "
     "stands: it is invisible, and no answer could hold it\n"
     "3 questions in 1 level of 10\n",
     0},
};

// Runs the second table through the same test body; GoogleTest needs a prefix that differs from
// the first one's.
INSTANTIATE_TEST_SUITE_P(Strays, CheckEncodingTest, testing::ValuesIn(kStrays), CaseName());

// The path is relative to the test's temporary folder, and the reason is the end of the one line
// expected on the error stream.
struct UnreadableCase : NamedCase {
    std::string path;  // inside the test's folder
    std::string reason;
};

class CheckUnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(CheckUnreadableTest, SaysWhyAndCreatesNothing) {
    const UnreadableCase& row = GetParam();
    TempDir dir;
    // The folder is made for each row, though just one row names it, so the other rows run beside
    // an existing folder too.
    std::filesystem::create_directory(dir.Path("folder"));
    const std::string path = dir.Path(row.path);
    const Checked run = Check(path);
    // A list that cannot be opened has a status of its own and an empty report, so it cannot be
    // mistaken for a list with faults. The message goes to the error stream, with the program's
    // name and the path in front.
    EXPECT_EQ(run.status, kCheckUnreadable);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "drusk2-term: " + path + ": " + row.reason + "\n");
    // Opening a path in a writing mode could create the missing file. After the run the path may
    // exist only in the row where the test itself made it.
    EXPECT_EQ(std::filesystem::exists(path), row.path == "folder");
}

// A missing file and a missing folder on the way to it give the same reason. A folder is told
// apart from both, since it does exist but holds no lines to read.
const UnreadableCase kUnreadable[] = {
    {{"missing"}, "typo.txt", "no such file"},
    {{"in_a_missing_folder"}, "nowhere/typo.txt", "no such file"},
    {{"folder"}, "folder", "is a folder"},
};

INSTANTIATE_TEST_SUITE_P(Paths, CheckUnreadableTest, testing::ValuesIn(kUnreadable), CaseName());

}  // namespace
}  // namespace drusk
