// Each format read from small files: the pairs, the records left out and the
// warnings, exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "import/list_reader.h"
#include "term/term_reports.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"
#include "tests/support/scoped_environment.h"

namespace drusk {
namespace {

using namespace std::string_literals;

// Collects what a reader hands out as text: pairs as list lines, reports as
// "LINE: left out: reason" and "LINE: warning: message" in the terminal's words.
class TextSink : public PairSink {
public:
    // The line number is not kept, so the rows check line numbers only for reports. The sides are
    // joined as they come: a '+' in side 1 would make the text ambiguous, which is why the readers
    // leave such records out, while "f" with "g+h" is fine and gives "f+g+h".
    void Pair(std::int64_t, std::string_view side1, std::string_view side2) override {
        pairs += std::string(side1) + "+" + std::string(side2) + "\n";
    }
    void LeftOut(std::int64_t line, const ConvertNotice& notice) override {
        reports += std::to_string(line) + ": left out: " + ConvertNoticeText(notice) + "\n";
    }
    void Warning(std::int64_t line, const ConvertNotice& notice) override {
        reports += std::to_string(line) + ": warning: " + ConvertNoticeText(notice) + "\n";
    }
    // Pairs and reports are gathered apart, so a row does not say whether a pair came before or
    // after a report.
    std::string pairs;
    std::string reports;
};

struct ReadCase : NamedCase {
    ListFormat format;
    // 0 leaves the choice to the file or the format. A character given here wins: with '|' the
    // line "sep=;" no longer decides, and "a|b;c" gives the sides "a" and "b;c".
    char separator;
    // Rows with zero bytes carry the `s` suffix, or the string would end at the first of them. A
    // hex escape takes in each hex digit that follows, so where the next character is an "a" or a
    // "c" the literal is broken in two: "\x1A" and "c,d" written together would be read as one
    // longer escape.
    std::string bytes;
    // Sides are expected trimmed, and a line break inside a quoted field becomes a space: a CRLF
    // gives one space, two newlines in a row give two.
    std::string pairs;
    std::string reports;
    // The default lets rows that read to the end leave this field out, so it has to stay the last
    // one. A row may have both pairs and a failure, since pairs read before the break have already
    // been handed over.
    std::string failure = "";  // "LINE: reason"
};

const std::string kKvtmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
    "<kvtml version=\"2.0\">\n";
// Declares three languages. The first two give the sides; the third is there to show that its
// translation, "un" in one of the rows, is passed over although it stands first in its entry.
const std::string kTwoIdentifiers =
    "<identifiers><identifier id=\"0\"><name>English</name></identifier>"
    "<identifier id=\"1\"><name>German</name></identifier>"
    "<identifier id=\"2\"><name>French</name></identifier></identifiers>\n";

// Makes an entry on a single line, so each call moves the line count by one. The comment,
// pronunciation and grade are there to be ignored: a reader that took in all text would give
// "onecp" for "one". The texts go in unescaped, so a caller writes "R&amp;D" itself, and an empty
// argument gives an empty text element.
std::string Entry(const std::string& id0, const std::string& id1) {
    return "<entry id=\"0\"><translation id=\"0\"><text>" + id0 +
           "</text><comment>c</comment><pronunciation>p</pronunciation></translation>"
           "<translation id=\"1\"><text>" +
           id1 + "</text><grade><currentgrade>2</currentgrade></grade></translation></entry>\n";
}

// std::string can repeat a single character by itself; this is for whole tags, as in the row that
// nests a million elements.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int k = 0; k < times; ++k) {
        repeated += text;
    }
    return repeated;
}

// Names code page 1252 because the fixture below sets DRUSK_CODEPAGE to it; the two have to change
// together.
const std::string kLegacyWarning =
    "not UTF-8: the file is read in code page 1252, as the drill reads it; set DRUSK_CODEPAGE "
    "if it was saved in another";
// Expected once for a file, as it speaks for the later lines as well. In "a\0x,b" the rest of the
// piece goes with the zero byte, the separator included, so side 2 comes out empty and the record
// is left out.
const std::string kZeroByteWarning =
    "zero byte: the rest of its piece is lost, here and on every later line with one (a file "
    "saved as UTF-16 needs its byte-order mark)";

const ReadCase kReadCases[] = {
    // CSV
    {{"csv_quotes"},
     ListFormat::kCsv,
     0,
     "word,\"Wort, das\"\n\"say \"\"hi\"\"\",sag\n",
     "word+Wort, das\nsay \"hi\"+sag\n",
     ""},
    {{"csv_line_break_in_quoted_field"},
     ListFormat::kCsv,
     0,
     "\"a\r\nb\",c\r\nd,\"e\n\nf\"\n",
     "a b+c\nd+e  f\n",
     ""},
    // Old Mac spreadsheets end lines with a lone carriage return.
    {{"csv_cr_only_rows_and_quoted_break"},
     ListFormat::kCsv,
     0,
     "sep=;\ra;\"b\rc\"\r;;\rd;e\r\rf;\r",
     "a+b c\nd+e\n",
     "7: left out: side 2 is empty\n"},
    {{"tsv_cr_only_rows_gnumeric_eol_mac"},
     ListFormat::kTsv,
     0,
     "Akwizgran\tAachen\rantropologia\tanthropology\rkot\tcat\r",
     "Akwizgran+Aachen\nantropologia+anthropology\nkot+cat\n",
     ""},
    {{"anki_cr_only_headers_and_notes"},
     ListFormat::kAnki,
     0,
     "#separator:tab\r#html:true\r#tags column:3\rHund<br>x\tdog\tt\rKatze\tcat\tt\r",
     "Hund x+dog\nKatze+cat\n",
     ""},
    {{"mnemosyne_cr_only"}, ListFormat::kMnemosyne, 0, "a\tb\rc\td", "a+b\nc+d\n", ""},
    {{"quizlet_mixed_line_ends"},
     ListFormat::kQuizlet,
     0,
     "a\tb\r\nc\td\re\tf\ng\t\r",
     "a+b\nc+d\ne+f\n",
     "4: left out: side 2 is empty\n"},
    {{"csv_crlf_rows_and_extra_columns"},
     ListFormat::kCsv,
     0,
     "a,b,x\r\nc,d\r\n",
     "a+b\nc+d\n",
     ""},
    {{"csv_sides_trimmed_spaces_before_quote"},
     ListFormat::kCsv,
     0,
     "  a  ,  \" b, c \" \n",
     "a+b, c\n",
     ""},
    {{"csv_sep_line"}, ListFormat::kCsv, 0, "sep=;\na;b,c\n", "a+b,c\n", ""},
    {{"csv_sep_line_after_mark"}, ListFormat::kCsv, 0, "\xEF\xBB\xBFsep=;\r\na;b\r\n", "a+b\n", ""},
    {{"csv_separator_option_wins_over_sep_line"},
     ListFormat::kCsv,
     '|',
     "sep=;\na|b;c\n",
     "a+b;c\n",
     ""},
    {{"csv_html_stays_literal"},
     ListFormat::kCsv,
     0,
     "&amp;,<b>x</b><br>\n",
     "&amp;+<b>x</b><br>\n",
     ""},
    {{"csv_blank_rows_are_no_records"},
     ListFormat::kCsv,
     0,
     "a,b\n\n,,\n  ,\nc,d\n",
     "a+b\nc+d\n",
     ""},
    {{"csv_left_out_records"},
     ListFormat::kCsv,
     0,
     "a+b,c\n,d\ne,\nf,g+h\n",
     "f+g+h\n",
     "1: left out: side 1 holds '+'\n2: left out: side 1 is empty\n3: left out: side 2 is "
     "empty\n"},
    {{"csv_record_lines_after_a_multiline_field"},
     ListFormat::kCsv,
     0,
     "\"x\ny\",z\nq,\n",
     "x y+z\n",
     "3: left out: side 2 is empty\n"},
    {{"csv_198_byte_line_kept_199_left_out"},
     ListFormat::kCsv,
     0,
     std::string(100, 'a') + "," + std::string(97, 'b') + "\n" + std::string(100, 'c') + "," +
         std::string(98, 'd') + "\n",
     std::string(100, 'a') + "+" + std::string(97, 'b') + "\n",
     "2: left out: the pair takes 199 bytes as a line; a line of 199 or more ends the list\n"},
    {{"csv_huge_field_left_out_not_cut"},
     ListFormat::kCsv,
     0,
     "a," + std::string(100000, 'x') + "\nb,c\n",
     "b+c\n",
     "1: left out: side 2 takes more than 4096 bytes: a line of a list holds far less\n"},
    {{"csv_unclosed_quote"},
     ListFormat::kCsv,
     0,
     "a,b\n\"c,d\ne,f\n",
     "a+b\n",
     "2: left out: its quoted field is not closed before the end of the file\n"},
    {{"csv_legacy_code_page"},
     ListFormat::kCsv,
     0,
     "caf\xE9,coffee\n",
     "caf\xC3\xA9+coffee\n",
     "1: warning: " + kLegacyWarning + "\n"},
    {{"csv_utf16_with_mark"},
     ListFormat::kCsv,
     0,
     "\xFF\xFE"
     "a\0,\0\xE9\0\r\0\n\0"s,
     "a+\xC3\xA9\n",
     ""},
    {{"csv_zero_byte_cuts_piece"},
     ListFormat::kCsv,
     0,
     "a\0x,b\nc,d\n"s,
     "c+d\n",
     "1: warning: " + kZeroByteWarning + "\n1: left out: side 2 is empty\n"},
    {{"csv_end_mark_ends_file"},
     ListFormat::kCsv,
     0,
     "a,b\n\x1A"
     "c,d\n",
     "a+b\n",
     "2: warning: byte 0x1A ends the file here: the text after it is never read\n"},
    // TSV and Excel's Unicode Text
    {{"tsv_quoted_tab"},
     ListFormat::kTsv,
     0,
     "a\t\"b\tc\"\n\"d\"\"\"\te,f\n",
     "a+b\tc\nd\"+e,f\n",
     ""},
    {{"tsv_excel_unicode_text"},
     ListFormat::kTsv,
     0,
     "\xFF\xFE"
     "H\0u\0n\0d\0\t\0\"\0d\0\n\0o\0g\0\"\0\r\0\n\0"s,
     "Hund+d og\n",
     ""},
    // Quizlet
    {{"quizlet_quote_is_a_character"}, ListFormat::kQuizlet, 0, "\"a\"\tb\"\n", "\"a\"+b\"\n", ""},
    {{"quizlet_definition_keeps_later_separators"},
     ListFormat::kQuizlet,
     0,
     "a\tb\tc\n",
     "a+b\tc\n",
     ""},
    {{"quizlet_separator_option"},
     ListFormat::kQuizlet,
     ',',
     "a,b,c\nd\te\n",
     "a+b,c\n",
     "2: left out: side 2 is empty\n"},
    // Mnemosyne
    {{"mnemosyne_html_and_no_quoting"},
     ListFormat::kMnemosyne,
     0,
     "a<br>b\t&lt;c&gt;&nbsp;d\n\"q\"\t<i>x</i>\n",
     "a b+<c> d\n\"q\"+x\n",
     ""},
    // Anki
    {{"anki_header_html_and_tags_column"},
     ListFormat::kAnki,
     0,
     "#separator:tab\n#html:true\n#tags column:3\n"
     "Front<div>x</div>\tBack [sound:b.mp3]&amp;\ttag1\n",
     "Front x+Back &\n",
     ""},
    {{"anki_html_false_is_literal"},
     ListFormat::kAnki,
     0,
     "#separator:Comma\n#html:false\n<b>a</b>,&amp;\n",
     "<b>a</b>+&amp;\n",
     ""},
    {{"anki_claimed_columns_skipped"},
     ListFormat::kAnki,
     0,
     "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
     "abc\tBasic\tDeck\tFront\tBack\ttags\n",
     "Front+Back\n",
     ""},
    {{"anki_before_headers_tab_html_tags_last"},
     ListFormat::kAnki,
     0,
     "a<br/>b\tc&#x263A;&#9731;\ttags\n",
     "a b+c\xE2\x98\xBA\xE2\x98\x83\n",
     ""},
    {{"anki_quoted_field_with_line_break"},
     ListFormat::kAnki,
     0,
     "#separator:tab\n#html:true\n\"a\nb\"\tc\nd+e\tf\n",
     "a b+c\n",
     "5: left out: side 1 holds '+'\n"},
    {{"anki_entities_and_what_is_no_entity"},
     ListFormat::kAnki,
     0,
     "&eacute;&#233;&#xE9;&NotNestedLessLess;\t&unknown; &amp 1<2\n",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\xAA\xA1\xCC\xB8+&unknown; &amp 1<2\n",
     ""},
    // A card whose side is only an image or a sound is lost: said so.
    {{"anki_markup_only_sides_left_out"},
     ListFormat::kAnki,
     0,
     "#separator:tab\n#html:true\n<img src=\"a.jpg\">\t[sound:b.mp3]\nc\t<img src=\"d.png\">\n"
     "\t\n<b></b>\tx\ne\tf\n",
     "e+f\n",
     "3: left out: side 1 holds only markup (an image or a sound)\n"
     "4: left out: side 2 holds only markup (an image or a sound)\n"
     "6: left out: side 1 holds only markup (an image or a sound)\n"},
    {{"mnemosyne_sound_beside_an_empty_side"},
     ListFormat::kMnemosyne,
     0,
     "\t[sound:x.mp3]\n",
     "",
     "1: left out: side 2 holds only markup (an image or a sound)\n"},
    {{"anki_unknown_separator"},
     ListFormat::kAnki,
     0,
     "#separator:weird\na\tb\n",
     "a+b\n",
     "1: warning: unknown separator 'weird': a tab is used\n"},
    // KVTML
    {{"kvtml2_sides_by_identifier_order"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead + kTwoIdentifiers +
         "<entries>\n"
         "<entry id=\"0\"><translation id=\"2\"><text>un</text></translation>"
         "<translation id=\"1\"><text>eins</text></translation>"
         "<translation id=\"0\"><text>one</text></translation></entry>\n" +
         Entry("two", "zwei") +
         "</entries>\n<lessons><container><entry id=\"1\"/>"
         "<entry id=\"0\"/></container></lessons></kvtml>\n",
     "one+eins\ntwo+zwei\n",
     ""},
    {{"kvtml2_identifiers_declared_in_another_order"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead +
         "<identifiers><identifier id=\"1\"/><identifier id=\"0\"/></identifiers>"
         "<entries>" +
         Entry("one", "eins") + "</entries></kvtml>",
     "eins+one\n",
     ""},
    {{"kvtml2_one_identifier_takes_ids_as_they_appear"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead + "<identifiers><identifier id=\"0\"/></identifiers>\n<entries>\n" +
         Entry("one", "eins") + Entry("two", "zwei") + "</entries></kvtml>",
     "one+eins\ntwo+zwei\n",
     "6: warning: only one identifier is declared: the sides are translations 0 and 1, as they "
     "appear\n"},
    {{"kvtml2_left_out_and_empty_entries"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead + kTwoIdentifiers + "<entries>\n" + Entry("a+b", "c") + Entry("", "") +
         Entry("d", "") + Entry("R&amp;D &lt;x&gt;", " two\n lines ") + "</entries></kvtml>",
     "R&D <x>+two  lines\n",
     "6: left out: side 1 holds '+'\n8: left out: side 2 is empty\n"},
    {{"kvtml1_original_and_first_translation"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\">\n<lesson><desc "
     "no=\"1\">L</desc></lesson>\n"
     "<e m=\"1\"><o>a</o><t>b</t><t>c</t></e>\n<e><o>d</o></e>\n</kvtml>\n",
     "a+b\n",
     "5: left out: side 2 is empty\n"},
    {{"kvtml1_cr_only_lines_counted"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\"?>\r<kvtml>\r<e><o>a</o><t>b</t></e>\r<e><o>d</o></e>\r</kvtml>\r",
     "a+b\n",
     "4: left out: side 2 is empty\n"},
    {{"kvtml_declared_windows_1252"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<kvtml version=\"2.0\">"
     "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers><entries>" +
         Entry("caf\xE9", "\x80") + "</entries></kvtml>",
     "caf\xC3\xA9+\xE2\x82\xAC\n",
     ""},
    {{"kvtml_declared_shift_jis"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<kvtml version=\"2.0\">"
     "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers><entries>" +
         Entry("\x93\xfa\x96\x7b", "Japan") + "</entries></kvtml>",
     "\xE6\x97\xA5\xE6\x9C\xAC+Japan\n",
     ""},
    {{"kvtml_utf16_with_mark"},
     ListFormat::kKvtml,
     0,
     "\xFF\xFE<\0k\0v\0t\0m\0l\0>\0<\0e\0>\0<\0o\0>\0\xE9\0<\0/\0o\0>\0<\0t\0>\0x\0<\0/\0t\0>\0"
     "<\0/\0e\0>\0<\0/\0k\0v\0t\0m\0l\0>\0"s,
     "\xC3\xA9+x\n",
     ""},
    {{"kvtml_not_well_formed"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead + kTwoIdentifiers + "<entries>\n" + Entry("a", "b") + "<entry></entries>\n</kvtml>",
     "a+b\n",
     "",
     "7: not well-formed XML: mismatched tag"},
    {{"kvtml_cut_short"},
     ListFormat::kKvtml,
     0,
     kKvtmlHead + kTwoIdentifiers + "<entries>\n",
     "",
     "",
     "6: not well-formed XML: no element found"},
    // Expat keeps an unfinished token whole and scans it again at every
    // block: one longer than a MiB is refused where it starts.
    {{"kvtml_comment_under_a_mib_is_read"},
     ListFormat::kKvtml,
     0,
     "<kvtml>\n<!--" + std::string((1 << 20) - 8, '.') + "-->\n<e><o>a</o><t>b</t></e>\n" +
         "<e note=\"" + std::string((1 << 20) - 16, 'x') + "\"><o>c</o><t>d</t></e></kvtml>",
     "a+b\nc+d\n",
     ""},
    {{"kvtml_comment_longer_than_a_mib"},
     ListFormat::kKvtml,
     0,
     "<kvtml>\n<e><o>a</o><t>b</t></e>\n\n<!--" + std::string(3 << 20, '.') + "-->\n</kvtml>",
     "a+b\n",
     "",
     "4: a comment longer than 1 MiB: no list holds one so long"},
    {{"kvtml_attribute_longer_than_a_mib"},
     ListFormat::kKvtml,
     0,
     "<kvtml>\n<e note=\"" + std::string(3 << 20, 'x') + "\"><o>a</o><t>b</t></e>\n</kvtml>",
     "",
     "",
     "2: a tag with its attributes longer than 1 MiB: no list holds one so long"},
    {{"kvtml_million_deep_elements"},
     ListFormat::kKvtml,
     0,
     "<kvtml>\n<e><o>a</o><t>b</t></e>\n" + Repeated("<x>", 1000000) + "\n" +
         Repeated("</x>", 1000000) + "</kvtml>",
     "a+b\n",
     "",
     "3: elements nested more than 64 deep: a list needs fewer than 10"},
    {{"kvtml_other_root"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\"?>\n<html><e/></html>",
     "",
     "",
     "2: the root element is <html>, not <kvtml>"},
    {{"kvtml_unknown_encoding"},
     ListFormat::kKvtml,
     0,
     "<?xml version=\"1.0\" encoding=\"no-such-code\"?>\n<kvtml/>",
     "",
     "",
     "1: not well-formed XML: unknown encoding"},
};

class ReadFormat : public testing::TestWithParam<ReadCase> {
protected:
    // Runs once before the first row. It fixes the code page for bytes that are not UTF-8, so
    // "caf\xE9" reads as an e with an acute accent whatever the machine's own environment says.
    static void SetUpTestSuite() { ScopedEnvironment::Set("DRUSK_CODEPAGE", "1252"); }
    // The variable is shared by the whole process, so the setting is taken back when the last row
    // is done.
    static void TearDownTestSuite() { ScopedEnvironment::Set("DRUSK_CODEPAGE", nullptr); }
};

TEST_P(ReadFormat, PairsReportsAndFailure) {
    const ReadCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.Write("list", row.bytes);
    ListFailure error;
    // A file that cannot be opened gives null and puts the reason in `error`. Failures found
    // later, while reading, are asked of the reader itself.
    std::unique_ptr<ListReader> reader =
        OpenListReader(path, ListOptions{row.format, row.separator}, error);
    // Has to stop the test, since the reader is used right below.
    ASSERT_NE(reader, nullptr) << ListFailureText(error);
    TextSink sink;
    // The work is done in the condition: each Step hands what it finds to the sink. It returns
    // false both at the end of the file and on a failure, so the loop alone does not tell which it
    // was; the failure check below does.
    while (reader->Step(sink)) {
    }
    EXPECT_EQ(sink.pairs, row.pairs);
    EXPECT_EQ(sink.reports, row.reports);
    // Builds the text that the rows use, such as "7: not well-formed XML: mismatched tag". Without
    // a failure it is empty, which matches the field's default.
    const std::string failure =
        !reader->Failure().Failed()
            ? ""
            : std::to_string(reader->FailureLine()) + ": " + ListFailureText(reader->Failure());
    EXPECT_EQ(failure, row.failure);
    // Reading must not change the file, even one refused halfway.
    EXPECT_EQ(ReadBytes(path), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadFormat, testing::ValuesIn(kReadCases), CaseName());

// Rows and entries that are no record (every cell empty) hand the sink
// nothing, so a Step that reads one must read on: one that goes on has
// always handed over something.
struct StepCase : NamedCase {
    ListFormat format;
    std::string bytes;
    // Counts the calls that return true; the one that returns false and ends the loop is not among
    // them.
    int steps;  // Steps that go on
};

// In the first row Step one gives "a+b", and step two reads over three empty rows to give "c+d".
// The third finds one more empty row and then the end, so it returns false and the count is 2. A
// row with nothing but tags is empty too, as the tags column belongs to neither side. The row of
// pure markup counts as one step, because leaving that record out is reported.
const StepCase kStepCases[] = {
    {{"csv_empty_rows_between_pairs"}, ListFormat::kCsv, "a,b\n,\n,,\n\nc,d\n,\n", 2},
    {{"csv_only_empty_rows"}, ListFormat::kCsv, ",\n,\n\" \",\n", 0},
    {{"tsv_empty_quoted_cells"}, ListFormat::kTsv, "\"\"\t\"\"\na\tb\n", 1},
    {{"anki_row_with_only_tags"},
     ListFormat::kAnki,
     "#separator:tab\n#tags column:3\n\t\tsome tags\na\tb\ttag\n",
     1},
    {{"mnemosyne_empty_cells"}, ListFormat::kMnemosyne, "\t\n \t \n", 0},
    {{"mnemosyne_markup_only"}, ListFormat::kMnemosyne, "<br>\t[sound:x.mp3]\n", 1},
    {{"kvtml_entries_without_text"},
     ListFormat::kKvtml,
     kKvtmlHead + kTwoIdentifiers +
         "<entries><entry id=\"0\"/><entry id=\"1\"/></entries></kvtml>\n",
     0},
};

class StepHandsOver : public testing::TestWithParam<StepCase> {};

TEST_P(StepHandsOver, SomethingWheneverItGoesOn) {
    const StepCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.Write("list", row.bytes);
    ListFailure error;
    std::unique_ptr<ListReader> reader = OpenListReader(path, ListOptions{row.format, 0}, error);
    ASSERT_NE(reader, nullptr) << ListFailureText(error);
    TextSink sink;
    // Starts at 0 with an empty sink, so the first step has to hand something over too.
    std::size_t before = 0;
    int steps = 0;
    while (reader->Step(sink)) {
        // Both strings only ever grow, so a larger sum means that this step added a pair or a
        // report. The sum is enough, as either one will do.
        const std::size_t now = sink.pairs.size() + sink.reports.size();
        EXPECT_GT(now, before) << "step " << steps;
        before = now;
        ++steps;
    }
    // The loop ends in the same way on a failure, and a reader that gave up early could still
    // reach the right count.
    EXPECT_EQ(ListFailureText(reader->Failure()), "");
    // Catches the opposite fault to the check in the loop: a reader that stops at an empty row
    // would pass that check and miss the pairs behind it, giving 1 and not 2 in the first row.
    EXPECT_EQ(steps, row.steps) << sink.pairs << sink.reports;
}

INSTANTIATE_TEST_SUITE_P(EmptyRecords, StepHandsOver, testing::ValuesIn(kStepCases), CaseName());

// A plain TEST, so it runs without the fixture above and its code page setting; the rows run under
// the name Formats/ReadFormat.
TEST(ReadFormat, MissingFileCannotBeOpened) {
    TempDir dir;
    ListFailure error;
    // The folder "none" does not exist either, so the path cannot be opened. The failure must show
    // at once, as a null reader, and not at the first Step.
    EXPECT_EQ(OpenListReader(dir.Path("none/list"), ListOptions{ListFormat::kKvtml, 0}, error),
              nullptr);
    EXPECT_EQ(ListFailureText(error), "cannot be opened for reading");
}

}  // namespace
}  // namespace drusk
