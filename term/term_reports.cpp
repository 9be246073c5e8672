/*
 * Puts what the list checker and the converter find into sentences of the learner's language and
 * writes them as report lines. Findings, notices and failures come as identities with values; the
 * identity picks a row of a constant table, whose sentence is filled with the values the row
 * names. CheckCommandLine hands a TermCheckReports to the checker and adds the totals, while
 * TermConvertReports writes the converter's notices and closes with Finish. The issue, failure and
 * note tables are indexed by identity, so their rows must keep the enum's order, which
 * static_asserts enforce.
 */
#include "term/term_reports.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <system_error>

#include "engine/vocab_check.h"
#include "term/console.h"
#include "term/term_text.h"

namespace drusk {
namespace {

// Every sentence the checker and the converter are given in the terminal,
// by the identity of what the library found. Each is whole, with numbered
// placeholders for its values, so that a translation may order them as its
// language needs; where a count decides the form, the row has both forms.
// The "PATH:LINE: " and "drusk2-term: " fronts are no sentence's part: the
// shape of a line stays the same in every language.

// The values a sentence's placeholders stand for, %1$s first.
enum class Value { kNone, kLineBytes, kKeptBytes, kFirstLine, kText, kRefused, kPath, kFailure };

// Whether `table` holds its identities in their order, from `first` to just
// before `end`, every one of them: a new identity cannot be left without
// its sentence.
template <typename Row, std::size_t N, typename Id>
constexpr bool InOrder(const Row (&table)[N], Id Row::*id, int first, int end) {
    // The identity the next row must hold: with first 0 and end 3 the rows must be 0, 1, 2. A gap,
    // a double or a swap fails inside the loop; rows missing at the end, or one too many, fail at
    // the last comparison.
    int at = first;
    for (const Row& row : table) {
        if (static_cast<int>(row.*id) != at++) {
            return false;
        }
    }
    return at == end;
}

// One finding's sentence with the values it names. The texts stand here untranslated, because the
// table is a compile-time constant; ForCount looks up the translation when a finding is printed.
struct IssueText {
    CheckIssue issue;
    const char* one;              // the sentence, or its form for a count of one
    // FindingText picks between the two forms by finding.lineBytes, so a row with a second form
    // needs kLineBytes as its first value. DRUSK_NN_ fills both members at once.
    const char* many;             // its form for any other count; nullptr: no count
    // The place in the array is the placeholder's number: {kText, kFirstLine} puts the text at
    // %1$s and the line at %2$s. Elements a row leaves out are zero-initialized, which means kNone
    // only as long as kNone stays the first enumerator.
    std::array<Value, 2> values;  // kNone where fewer
};

// TextOf uses the identity as the index, so a new CheckIssue needs its row at the same place as in
// the enum. A sentence that names a value must list it in values, in the order of the placeholder
// numbers.
constexpr IssueText kIssueTexts[] = {
    {CheckIssue::kUtf8Mark,
     DRUSK_N_("the file starts with a UTF-8 byte-order mark, which is skipped"),
     nullptr,
     {}},
    {CheckIssue::kUtf16LittleEndian,
     DRUSK_N_(
         "the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read"),
     nullptr,
     {}},
    {CheckIssue::kUtf16BigEndian,
     DRUSK_N_("the file is UTF-16, big-endian with a byte-order mark: it is decoded as it is read"),
     nullptr,
     {}},
    {CheckIssue::kCodePageOfVariable,
     DRUSK_N_("not UTF-8: the file is read in code page %1$s, as DRUSK_CODEPAGE says"),
     nullptr,
     {Value::kText}},
    {CheckIssue::kCodePageOfDesktop,
     DRUSK_N_("not UTF-8: the file is read in code page %1$s, after the desktop's language; set "
              "DRUSK_CODEPAGE if it was saved in another"),
     nullptr,
     {Value::kText}},
    {CheckIssue::kCodePageVariableUnknown,
     DRUSK_N_("not UTF-8: the file is read in code page %1$s, after the desktop's language: "
              "DRUSK_CODEPAGE '%2$s' is no code page this system knows that keeps ASCII as it "
              "is"),
     nullptr,
     {Value::kText, Value::kRefused}},
    {CheckIssue::kTextAfterEndMark,
     DRUSK_N_("byte 0x1A ends the file here: the text after it is never read"),
     nullptr,
     {}},
    {CheckIssue::kNoLine, DRUSK_N_("the file holds no line: nothing is asked"), nullptr, {}},
    {CheckIssue::kCarriageReturnsOnly,
     DRUSK_N_("carriage returns without line feeds: the whole file is read as one line"),
     nullptr,
     {}},
    {CheckIssue::kCarriageReturn,
     DRUSK_N_("carriage return without a line feed: it is read as part of the line"),
     nullptr,
     {}},
    {CheckIssue::kUtf16ZeroCharacter,
     DRUSK_N_("lone surrogate (or zero character) in the UTF-16 text: the rest of its piece is "
              "lost, here "
              "and on every later line with one"),
     nullptr,
     {}},
    {CheckIssue::kZeroByte,
     DRUSK_N_(
         "zero byte: the rest of its piece is lost, here and on every later line with one (a file "
         "saved as UTF-16 needs its byte-order mark)"),
     nullptr,
     {}},
    {CheckIssue::kNotUtf8UnderMark,
     DRUSK_N_(
         "bytes that are not UTF-8, in a file whose mark says UTF-8: they show as \xEF\xBF\xBD"),
     nullptr,
     {}},
    {CheckIssue::kNotUtf8InUtf8File,
     DRUSK_N_("this line is not UTF-8, though the rest of the file is: for its sake the whole "
              "file is read in code page %1$s; mend the line and it is read as UTF-8"),
     nullptr,
     {Value::kText}},
    {CheckIssue::kNotUtf8Line,
     DRUSK_N_("this line is not UTF-8, though the rest of the file is: it is read in code page "
              "%1$s"),
     nullptr,
     {Value::kText}},
    {CheckIssue::kUndefinedByte,
     DRUSK_N_("a byte here is no character of code page %1$s: it shows as \xEF\xBF\xBD, which "
              "no answer can match"),
     nullptr,
     {Value::kText}},
    {CheckIssue::kInnerMarkDropped,
     DRUSK_N_("a byte-order mark (U+FEFF) inside the line is dropped, here and wherever else one "
              "stands: it is invisible, and no answer could hold it"),
     nullptr,
     {}},
    {CheckIssue::kLineCut,
     DRUSK_NN_("line of %1$s byte is cut after %2$s: its rest is read as the next line",
               "line of %1$s bytes is cut after %2$s: its rest is read as the next line"),
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAfterFullPiece,
     DRUSK_NN_(
         "line of %1$s byte fills a whole piece: the empty line read after it ends the list",
         "line of %1$s bytes fills a whole piece: the empty line read after it ends the list"),
     {Value::kLineBytes}},
    {CheckIssue::kListEndsAtCutRest,
     DRUSK_NN_("line of %1$s byte is cut after %2$s: its rest is read as the next line, and that "
               "rest holds "
               "no '+': it ends the list",
               "line of %1$s bytes is cut after %2$s: its rest is read as the next line, and that "
               "rest holds "
               "no '+': it ends the list"),
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAtCutStart,
     DRUSK_NN_(
         "line of %1$s byte is cut after %2$s, and that first piece holds no '+': it ends the "
         "list",
         "line of %1$s bytes is cut after %2$s, and that first piece holds no '+': it ends "
         "the list"),
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAtBlankLine, DRUSK_N_("blank line ends the list"), nullptr, {}},
    {CheckIssue::kListEndsTabSplit,
     DRUSK_N_("line without '+' ends the list, and a tab seems to split its sides: convert the "
              "list to one "
              "'+' between the two sides of each line"),
     nullptr,
     {}},
    {CheckIssue::kListEndsEqualsSplit,
     DRUSK_N_("line without '+' ends the list, and ' = ' seems to split its sides: convert the "
              "list to one "
              "'+' between the two sides of each line"),
     nullptr,
     {}},
    {CheckIssue::kListEndsWithoutPlus, DRUSK_N_("line without '+' ends the list"), nullptr, {}},
    {CheckIssue::kBothSidesEmpty, DRUSK_N_("both sides are empty"), nullptr, {}},
    {CheckIssue::kSide1Empty, DRUSK_N_("side 1 is empty"), nullptr, {}},
    {CheckIssue::kSide2Empty, DRUSK_N_("side 2 is empty"), nullptr, {}},
    {CheckIssue::kSpaceStartsSide1,
     DRUSK_N_("space at the start of the line is part of side 1 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kTabStartsSide1,
     DRUSK_N_("tab at the start of the line is part of side 1 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kSpaceEndsSide1,
     DRUSK_N_("space before '+' is part of side 1 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kTabEndsSide1,
     DRUSK_N_("tab before '+' is part of side 1 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kSpaceStartsSide2,
     DRUSK_N_("space after '+' is part of side 2 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kTabStartsSide2,
     DRUSK_N_("tab after '+' is part of side 2 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kSpaceEndsSide2,
     DRUSK_N_("trailing space is part of side 2 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kTabEndsSide2,
     DRUSK_N_("trailing tab is part of side 2 (it must be typed)"),
     nullptr,
     {}},
    {CheckIssue::kSide1AskedAgain,
     DRUSK_N_("side 1 '%1$s' is asked again, with another answer than at line %2$s"),
     nullptr,
     {Value::kText, Value::kFirstLine}},
    {CheckIssue::kSide2AskedAgain,
     DRUSK_N_("side 2 '%1$s' is asked again with --reverse, with another answer than at line %2$s"),
     nullptr,
     {Value::kText, Value::kFirstLine}},
    {CheckIssue::kNotText, DRUSK_N_("not a text file"), nullptr, {}},
    {CheckIssue::kConvertedList,
     DRUSK_N_("a list in the %1$s format: it is drilled as converted; 'drusk2-term --convert %2$s' "
              "writes "
              "its pairs and tells which records it leaves out"),
     nullptr,
     {Value::kText, Value::kPath}},
    {CheckIssue::kConvertedListFails,
     DRUSK_N_("%1$s: it cannot be drilled"),
     nullptr,
     {Value::kFailure}},
};

// The finding that ends a list, with what that end does to the pairs after it.
constexpr const char* kEndWithTail = DRUSK_N_("%1$s: %2$s");
// Two elements, singular first, from one DRUSK_NN_; ForCount takes them as separate arguments.
constexpr const char* kPairsAfterNeverAsked[] = {
    DRUSK_NN_("the %1$s pair after it is never asked", "the %1$s pairs after it are never asked")};
constexpr const char* kNothingAsked = DRUSK_N_("nothing is asked");
// For a tail whose pairs were not counted, so the sentence has no number and needs no plural
// forms.
constexpr const char* kUncountedNeverAsked = DRUSK_N_("the pairs after it are never asked");

// The checker's last line; the levels are a phrase of their own, so that
// each count has its own plural form.
constexpr const char* kQuestionsInLevels[] = {
    DRUSK_NN_("%1$s question in %2$s", "%1$s questions in %2$s")};
// %2$s takes the questions per level, so "3 levels of 20" speaks of the size of a level, not of a
// total. The number of levels picks the form.
constexpr const char* kLevelsOf[] = {DRUSK_NN_("%1$s level of %2$s", "%1$s levels of %2$s")};

struct RefusalText {
    PathRefusal refusal;
    const char* text;
};

// Searched by PathRefusalText, not indexed, so the order of the rows is free. kReadFailed has no
// row because that function builds its sentence from the line and the error before it comes to the
// table.
constexpr RefusalText kRefusalTexts[] = {
    {PathRefusal::kMissing, DRUSK_N_("no such file")},
    {PathRefusal::kFolder, DRUSK_N_("is a folder")},
    {PathRefusal::kDevice, DRUSK_N_("is a device, not a file")},
    {PathRefusal::kNotRegular, DRUSK_N_("is not a regular file")},
    {PathRefusal::kUnknown, DRUSK_N_("cannot be read")},
    {PathRefusal::kUnopenable, DRUSK_N_("cannot be opened for reading")},
};

// How a conversion's refusal is put: its line's front, and its sentence
// with the values it names.
enum class Front { kProgram, kProgramAndPath, kPathAndLine };
// Names the parts of a ConvertResult that a refusal's sentence can hold. kNone has to stay first,
// as in Value, for the slots a row leaves out.
enum class ConvertValue { kNone, kReason, kFormats, kFailure };

// A refusal's whole message in two parts: what stands before the sentence, and the sentence with
// its values. Finish puts them together.
struct ConvertText {
    ConvertRefusal refusal;
    // Keeps the untranslated start of the line out of the sentence: the program's name, that name
    // with the path, or the path with the line number.
    Front front;
    const char* text;
    std::array<ConvertValue, 2> values;  // kNone where fewer
};

// Finish searches this table, yet the check below still asks for the enum's order, since that is
// how it proves that no refusal lacks a row. A text of just "%1$s" has no wording to translate:
// the failure's own sentence, translated by ListFailureText, is the message.
constexpr ConvertText kConvertTexts[] = {
    {ConvertRefusal::kMissing, Front::kProgramAndPath, DRUSK_N_("no such file"), {}},
    {ConvertRefusal::kNotRegular, Front::kProgramAndPath, DRUSK_N_("is not a regular file"), {}},
    {ConvertRefusal::kFormatUnnamed,
     Front::kProgramAndPath,
     DRUSK_N_("the file does not name its format: --from FORMAT says which it is (FORMAT: %1$s)"),
     {ConvertValue::kFormats}},
    {ConvertRefusal::kFirstLineDrills,
     Front::kProgramAndPath,
     DRUSK_N_(
         "its first line holds '+', so it drills as it is; --from FORMAT converts it all the same "
         "(FORMAT: %1$s)"),
     {ConvertValue::kFormats}},
    {ConvertRefusal::kUnknownFormat,
     Front::kProgram,
     DRUSK_N_("--from: '%1$s' is not a format; the formats are %2$s"),
     {ConvertValue::kReason, ConvertValue::kFormats}},
    {ConvertRefusal::kUnavailable,
     Front::kProgram,
     DRUSK_N_("--convert is not available in this build"),
     {}},
    {ConvertRefusal::kUnopenable, Front::kProgramAndPath, "%1$s", {ConvertValue::kFailure}},
    {ConvertRefusal::kUnparsable,
     Front::kPathAndLine,
     DRUSK_N_("%1$s: nothing written"),
     {ConvertValue::kFailure}},
    {ConvertRefusal::kStopped, Front::kPathAndLine, "%1$s", {ConvertValue::kFailure}},
};

// Why a list in another trainer's format cannot be read, by its identity.
// The parser's own message stays in English: expat has no translations.
enum class FailureValue { kNone, kSystemReason, kLimit, kText };

// A list fault, its sentence, and the kind of the one value it can name. That kind tells
// ListFailureText which member of the ListFailure to read.
struct FailureText {
    ListFault fault;
    const char* text;
    FailureValue value;
};

// Indexed by the fault's number, so kNone needs a row as well, with an empty text. A kLimit value
// is printed without conversion: failure.limit must come in the unit the sentence names, MiB for
// the lengths and levels for the nesting.
constexpr FailureText kFailureTexts[] = {
    {ListFault::kNone, "", FailureValue::kNone},
    {ListFault::kUnopenable, DRUSK_N_("cannot be opened for reading"), FailureValue::kNone},
    {ListFault::kNoMemory, DRUSK_N_("not enough memory to read the file"), FailureValue::kNone},
    {ListFault::kReadFailed, DRUSK_N_("reading failed: %1$s"), FailureValue::kSystemReason},
    {ListFault::kNotWellFormed, DRUSK_N_("not well-formed XML: %1$s"), FailureValue::kText},
    {ListFault::kCommentTooLong,
     DRUSK_N_("a comment longer than %1$s MiB: no list holds one so long"), FailureValue::kLimit},
    {ListFault::kCdataTooLong,
     DRUSK_N_("a CDATA section longer than %1$s MiB: no list holds one so long"),
     FailureValue::kLimit},
    {ListFault::kDeclarationTooLong,
     DRUSK_N_("a declaration longer than %1$s MiB: no list holds one so long"),
     FailureValue::kLimit},
    {ListFault::kProcessingInstructionTooLong,
     DRUSK_N_("a processing instruction longer than %1$s MiB: no list holds one so long"),
     FailureValue::kLimit},
    {ListFault::kEndTagTooLong,
     DRUSK_N_("an end tag longer than %1$s MiB: no list holds one so long"), FailureValue::kLimit},
    {ListFault::kTagTooLong,
     DRUSK_N_("a tag with its attributes longer than %1$s MiB: no list holds one so long"),
     FailureValue::kLimit},
    {ListFault::kReferenceTooLong,
     DRUSK_N_("a reference longer than %1$s MiB: no list holds one so long"), FailureValue::kLimit},
    {ListFault::kMarkupTooLong,
     DRUSK_N_("a piece of markup longer than %1$s MiB: no list holds one so long"),
     FailureValue::kLimit},
    {ListFault::kNestedTooDeep,
     DRUSK_N_("elements nested more than %1$s deep: a list needs fewer than 10"),
     FailureValue::kLimit},
    {ListFault::kOtherRoot, DRUSK_N_("the root element is <%1$s>, not <kvtml>"),
     FailureValue::kText},
};

// Breaks the build when a fault is added, dropped or moved without its row. Otherwise the lookup
// by index would give another fault's sentence or read past the table's end.
static_assert(InOrder(kFailureTexts, &FailureText::fault, 0, kListFaultCount));

// The same guard for TextOf, which has no bounds check of its own.
static_assert(InOrder(kIssueTexts, &IssueText::issue, 0, kCheckIssueCount));

// kNone is no refusal and has no sentence.
static_assert(InOrder(kConvertTexts, &ConvertText::refusal,
                      static_cast<int>(ConvertRefusal::kNone) + 1,
                      static_cast<int>(ConvertRefusal::kStopped) + 1));

// What the converter says of a record or a stretch of the file, by its
// identity; a counted sentence takes its form from its first value.
enum class NoteValue { kNone, kBytes, kLimit, kText, kOther };

// The counterpart of IssueText for the converter, with its values read from a ConvertNotice.
struct NoteText {
    ConvertNote note;
    const char* one;
    const char* many;
    // Filled from the front: ConvertNoticeText takes a first slot of kNone to mean that the
    // sentence has no values at all.
    std::array<NoteValue, 2> values;
};

// ConvertNoticeText finds a row by the note's number. In a row with two forms the first value has
// to be kBytes or kLimit, because those are the two numbers that function can count by.
constexpr NoteText kNoteTexts[] = {
    {ConvertNote::kSide1Empty, DRUSK_N_("side 1 is empty"), nullptr, {}},
    {ConvertNote::kSide2Empty, DRUSK_N_("side 2 is empty"), nullptr, {}},
    {ConvertNote::kSide1OnlyMarkup,
     DRUSK_N_("side 1 holds only markup (an image or a sound)"),
     nullptr,
     {}},
    {ConvertNote::kSide2OnlyMarkup,
     DRUSK_N_("side 2 holds only markup (an image or a sound)"),
     nullptr,
     {}},
    {ConvertNote::kSide1TooLong,
     DRUSK_NN_("side 1 takes more than %1$s byte: a line of a list holds far less",
               "side 1 takes more than %1$s bytes: a line of a list holds far less"),
     {NoteValue::kLimit}},
    {ConvertNote::kSide2TooLong,
     DRUSK_NN_("side 2 takes more than %1$s byte: a line of a list holds far less",
               "side 2 takes more than %1$s bytes: a line of a list holds far less"),
     {NoteValue::kLimit}},
    {ConvertNote::kSeparatorInSide1, DRUSK_N_("side 1 holds '+'"), nullptr, {}},
    {ConvertNote::kPairTooLong,
     DRUSK_NN_("the pair takes %1$s byte as a line; a line of %2$s or more ends the list",
               "the pair takes %1$s bytes as a line; a line of %2$s or more ends the list"),
     {NoteValue::kBytes, NoteValue::kLimit}},
    {ConvertNote::kEndsText,
     DRUSK_N_("a side holds a zero byte or byte 0x1A, which would end the list"),
     nullptr,
     {}},
    {ConvertNote::kQuoteNotClosed,
     DRUSK_N_("its quoted field is not closed before the end of the file"),
     nullptr,
     {}},
    {ConvertNote::kZeroByte,
     DRUSK_N_(
         "zero byte: the rest of its piece is lost, here and on every later line with one (a file "
         "saved as UTF-16 needs its byte-order mark)"),
     nullptr,
     {}},
    {ConvertNote::kCodePage,
     DRUSK_N_("not UTF-8: the file is read in code page %1$s, as the drill reads it; set "
              "DRUSK_CODEPAGE if it was saved in another"),
     nullptr,
     {NoteValue::kText}},
    {ConvertNote::kTextAfterEndMark,
     DRUSK_N_("byte 0x1A ends the file here: the text after it is never read"),
     nullptr,
     {}},
    {ConvertNote::kUnknownSeparator,
     DRUSK_N_("unknown separator '%1$s': a tab is used"),
     nullptr,
     {NoteValue::kText}},
    {ConvertNote::kHeaderNamesNoColumn,
     DRUSK_N_("'%1$s' names no column: it is ignored"),
     nullptr,
     {NoteValue::kText}},
    {ConvertNote::kNoIdentifier,
     DRUSK_N_("no identifier is declared: the sides are translations %1$s and %2$s, as they "
              "appear"),
     nullptr,
     {NoteValue::kText, NoteValue::kOther}},
    {ConvertNote::kOneIdentifier,
     DRUSK_N_("only one identifier is declared: the sides are translations %1$s and %2$s, as "
              "they appear"),
     nullptr,
     {NoteValue::kText, NoteValue::kOther}},
};

// Holds each row to the place that the index in ConvertNoticeText expects.
static_assert(InOrder(kNoteTexts, &NoteText::note, 0, kConvertNoteCount));

// Reads the member of the notice that a slot stands for. The switch has no default, so a compiler
// that warns of unhandled enumerators can point here when NoteValue grows; an unused slot gives an
// empty string.
std::string NoteValueOf(NoteValue value, const ConvertNotice& notice) {
    switch (value) {
        case NoteValue::kBytes:
            return std::to_string(notice.bytes);
        case NoteValue::kLimit:
            return std::to_string(notice.limit);
        case NoteValue::kText:
            return notice.text;
        case NoteValue::kOther:
            return notice.other;
        case NoteValue::kNone:
            break;
    }
    return "";
}

// %1$s takes a notice's whole sentence, already translated, so this text and the next add just the
// word in front.
constexpr const char* kLeftOut = DRUSK_N_("left out: %1$s");
constexpr const char* kWarning = DRUSK_N_("warning: %1$s");
// Only the pairs written pick the form, and the number left out is a plain value: 1 and 3 give "1
// pair written, 3 left out".
constexpr const char* kConvertSummary[] = {
    DRUSK_NN_("%1$s pair written, %2$s left out", "%1$s pairs written, %2$s left out")};

// A list split by tabs or " = ", where this build converts: the command that
// makes a list of pairs of it, %1$s.
constexpr const char* kTabSplitCommand = DRUSK_N_(
    "line without '+' ends the list, and a tab seems to split its sides (convert it "
    "with: %1$s)");
// Like the tab sentence above it, this replaces the table's own text for its issue when
// ConvertCommandFor has a command to offer.
constexpr const char* kEqualsSplitCommand = DRUSK_N_(
    "line without '+' ends the list, and ' = ' seems to split its sides (convert it "
    "with: %1$s)");

constexpr const char* kProgramFront = "drusk2-term: ";

// The sentence in the learner's language, in its form for the count `n`
// where it has one for each.
const char* ForCount(const char* one, const char* many, std::int64_t n) {
    // Without a second form n is not looked at, so a caller may pass a number that means nothing
    // for the row, as FindingText does with lineBytes.
    return many == nullptr ? Tr(one) : TrN(one, many, static_cast<unsigned long>(n));
}

// A plain index: the static_assert on kIssueTexts has matched each row's place to its identity, so
// the issue with the number 5 is row 5.
const IssueText& TextOf(CheckIssue issue) {
    return kIssueTexts[static_cast<int>(issue)];
}

// Turns one slot of a row into the text for its placeholder, and an unused slot into an empty
// string.
std::string ValueOf(Value value, const CheckFinding& finding, const std::string& path) {
    switch (value) {
        case Value::kLineBytes:
            return std::to_string(finding.lineBytes);
        case Value::kKeptBytes:
            return std::to_string(finding.keptBytes);
        case Value::kFirstLine:
            return std::to_string(finding.firstLine);
        case Value::kText:
            return finding.text;
        case Value::kRefused:
            return finding.refused;
        case Value::kPath:
            return path;
        case Value::kFailure:
            // A whole sentence becomes a value here: for a file that cannot be opened, the
            // kConvertedListFails row reads "cannot be opened for reading: it cannot be drilled".
            return ListFailureText(finding.failure);
        case Value::kNone:
            break;
    }
    return "";
}

// The command that converts a list split as `issue` says to one of pairs
// beside it, or "" for any other finding.
std::string ConvertCommandFor(CheckIssue issue, const std::string& path) {
    // Each piece ends with a space so that the path can follow it directly. The "=" after
    // --separator is an argument of its own, which ParseTermOptions takes as that option's value.
    const char* from = issue == CheckIssue::kListEndsTabSplit      ? "--from tsv "
                       : issue == CheckIssue::kListEndsEqualsSplit ? "--from quizlet --separator = "
                                                                   : nullptr;
    if (from == nullptr) {
        return "";
    }
    // The output needs a name other than the input's: a shell empties the target of ">" before the
    // program starts, so the list would be gone before it was read. The suffix is added before
    // ShellWord sees the name, so "words" and "words.txt" each go through it as one word.
    return std::string("drusk2-term --convert ") + from + ShellWord(path) + " > " +
           ShellWord(path + ".txt");
}

// `converts`: this build converts lists, so a split list is given the command.
std::string FindingText(const CheckFinding& finding, const std::string& path, bool converts) {
    const IssueText& row = TextOf(finding.issue);
    // Empty unless this build converts and the issue is one of the two split lists. A command that
    // is not empty makes the sentence below come from the command texts instead of the row.
    const std::string command = converts ? ConvertCommandFor(finding.issue, path) : "";
    // A look at the first slot is enough, because rows fill their values from the front. With no
    // command, value or tail the sentence is finished, and Fill is not needed.
    if (command.empty() && row.values[0] == Value::kNone && finding.tail == ListTail::kNone) {
        return ForCount(row.one, row.many, finding.lineBytes);  // nothing to fill in
    }
    // A sentence names no more than two; one without a second leaves it unread.
    const std::string text =
        !command.empty()
            ? Fill(Tr(finding.issue == CheckIssue::kListEndsTabSplit ? kTabSplitCommand
                                                                     : kEqualsSplitCommand),
                   {command})
            : Fill(ForCount(row.one, row.many, finding.lineBytes),
                   {ValueOf(row.values[0], finding, path), ValueOf(row.values[1], finding, path)});
    // The tail is joined to the finished sentence through a text that is itself translated, so a
    // language may order the two as it needs. A blank line with 3 pairs behind it gives "blank
    // line ends the list: the 3 pairs after it are never asked".
    switch (finding.tail) {
        case ListTail::kNone:
            return text;
        case ListTail::kPairsNeverAsked:
            // Filled from the inside out: the number goes into the counted phrase, and the phrase
            // goes into the joining text as its second value.
            return Fill(Tr(kEndWithTail),
                        {text, Fill(ForCount(kPairsAfterNeverAsked[0], kPairsAfterNeverAsked[1],
                                             finding.pairsAfter),
                                    {std::to_string(finding.pairsAfter)})});
        case ListTail::kNothingAsked:
            return Fill(Tr(kEndWithTail), {text, Tr(kNothingAsked)});
        case ListTail::kPairsUncounted:
            return Fill(Tr(kEndWithTail), {text, Tr(kUncountedNeverAsked)});
    }
    // Reached only if tail holds none of the enumerators above; the finding is then reported
    // without a tail.
    return text;
}

// Writes each finding as its line of the report, as it comes.
class TermCheckReports : public CheckReports {
public:
    // Makes the printable form of the path once, since each report line starts with it.
    TermCheckReports(const std::string& path, std::ostream& out, bool converts)
        : path_(path), shown_(ShownPath(path)), out_(out), converts_(converts) {}

    void Found(const CheckFinding& finding) override {
        // Gives the FILE:LINE: message shape that the help describes, such as "words.txt:7: side 1
        // is empty". FindingText gets the path as it was given, because a suggested command has to
        // name the real file.
        out_ << shown_ << ':' << finding.line << ": " << FindingText(finding, path_, converts_)
             << '\n';
    }

private:
    // A reference, as is the stream: both must outlive this object. CheckCommandLine keeps it as a
    // local for the length of one check.
    const std::string& path_;
    const std::string shown_;
    std::ostream& out_;
    const bool converts_;
};

// Fills the phrase for the levels first and then sets it into the outer sentence as a value: 45
// questions, 3 levels and 20 per level give "45 questions in 3 levels of 20".
std::string Totals(const CheckOutcome& result, int perLevel) {
    const std::string levels = Fill(ForCount(kLevelsOf[0], kLevelsOf[1], result.levels),
                                    {std::to_string(result.levels), std::to_string(perLevel)});
    return Fill(ForCount(kQuestionsInLevels[0], kQuestionsInLevels[1], result.questions),
                {std::to_string(result.questions), levels});
}

}  // namespace

// Keeps a path on one line of output. A name that holds a control byte comes back in double quotes
// with escapes; a name without one comes back unchanged, even with spaces, quotes or backslashes
// in it.
std::string ShownPath(const std::string& path) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // for a control byte, so UTF-8 names would be escaped.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::none_of(path.begin(), path.end(), control)) {
        return path;
    }
    std::string shown = "\"";
    for (const char c : path) {
        switch (c) {
            case '\n':
                shown += "\\n";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\r':
                shown += "\\r";
                break;
            // Escaped only in the quoted form, where a bare quote would read as the closing one
            // and a bare backslash as the start of an escape.
            case '\\':
            case '"':
                shown += '\\';
                shown += c;
                break;
            default:
                if (control(c)) {
                    // Octal, three digits: no letter after it can be read as part of it.
                    const auto byte = static_cast<unsigned char>(c);
                    // Three bits make one octal digit, highest first: byte 0x1B gives 0, 3, 3 and
                    // is written \033, and 0x7F gives \177. The unsigned copy keeps the shift from
                    // spreading a sign bit.
                    shown += '\\';
                    shown += static_cast<char>('0' + (byte >> 6));
                    shown += static_cast<char>('0' + ((byte >> 3) & 7));
                    shown += static_cast<char>('0' + (byte & 7));
                } else {
                    shown += c;
                }
        }
    }
    return shown + '"';
}

// The error has to be an errno value, because generic_category maps the POSIX codes to their
// messages.
std::string OutputFailureText(int error) {
    return Fill(Tr(DRUSK_N_("cannot write the output: %1$s")),
                {std::generic_category().message(error)});
}

// Tries three sources in turn: the text the path check brought along, a sentence built for a
// failed read, then the table. The order matters for kUnknown: with a problem text that text is
// returned as it is, and without one the search ends at "cannot be read".
std::string PathRefusalText(const PathCheck& check) {
    if (check.refusal == PathRefusal::kUnknown && !check.problem.empty()) {
        return check.problem;
    }
    if (check.refusal == PathRefusal::kReadFailed) {
        return Fill(Tr(DRUSK_N_("reading failed at line %1$s: %2$s")),
                    {std::to_string(check.line), std::generic_category().message(check.error)});
    }
    for (const RefusalText& row : kRefusalTexts) {
        if (row.refusal == check.refusal) {
            return Tr(row.text);
        }
    }
    // For a refusal that has no row: CheckCommandLine then writes the path and its colon with
    // nothing after them.
    return "";
}

// Runs one check and turns its outcome into the exit status. Findings and totals go to out, the
// reason for an unreadable file to err. The converter has two uses here: the checker receives it,
// and its being null or not decides whether a split list is answered with a --convert command.
int CheckCommandLine(const std::string& path, int questionsPerLevel, std::ostream& out,
                     std::ostream& err, const ListConverter* lists) {
    TermCheckReports reports(path, out, lists != nullptr);
    const CheckOutcome result = CheckVocabularyFile(path, questionsPerLevel, reports, lists);
    // Returns before the totals, so an unreadable file gives its reason on err and no summary
    // line.
    if (result.status == CheckStatus::kUnreadable) {
        err << kProgramFront << ShownPath(path) << ": " << PathRefusalText(result.path) << '\n';
        return kCheckUnreadable;
    }
    // The checker decides whether there are totals to show; the line does not affect the status
    // returned below.
    if (result.totals) {
        out << Totals(result, questionsPerLevel) << '\n';
    }
    // kUnreadable has returned above, so a status other than kClean means here that something was
    // reported.
    return result.status == CheckStatus::kClean ? kCheckClean : kCheckReported;
}

// Picks the row by the fault's number and fills it with the one member the row names. A limit of 8
// with kCommentTooLong starts "a comment longer than 8 MiB". Shared by the checker, through
// ValueOf, and the converter, through Finish.
std::string ListFailureText(const ListFailure& failure) {
    const FailureText& row = kFailureTexts[static_cast<int>(failure.fault)];
    switch (row.value) {
        case FailureValue::kSystemReason:
            return Fill(Tr(row.text), {std::generic_category().message(failure.error)});
        case FailureValue::kLimit:
            return Fill(Tr(row.text), {std::to_string(failure.limit)});
        case FailureValue::kText:
            return Fill(Tr(row.text), {failure.text});
        case FailureValue::kNone:
            break;
    }
    // Serves the rows without a value: a fault gives its fixed sentence, and a failure that holds
    // no fault gives an empty string without a lookup in Tr.
    return failure.Failed() ? Tr(row.text) : "";
}

std::string ConvertNoticeText(const ConvertNotice& notice) {
    const NoteText& row = kNoteTexts[static_cast<int>(notice.note)];
    // The count must be the number shown at %1$s. kPairTooLong names the bytes first and the limit
    // second, so the bytes pick its form; kSide1TooLong names just the limit, so the limit does.
    // Rows without a second form ignore it.
    const std::int64_t count = row.values[0] == NoteValue::kBytes ? notice.bytes : notice.limit;
    const char* sentence = ForCount(row.one, row.many, count);
    // A first slot of kNone means that the sentence has no placeholder, so it is returned as it
    // stands.
    if (row.values[0] == NoteValue::kNone) {
        return sentence;
    }
    return Fill(sentence, {NoteValueOf(row.values[0], notice), NoteValueOf(row.values[1], notice)});
}

// Written to the error stream because the pairs themselves go to standard output, as the help
// says; in a redirected list a notice would stand among the pairs.
void TermConvertReports::LeftOut(std::int64_t line, const ConvertNotice& notice) {
    err_ << path_ << ':' << line << ": " << Fill(Tr(kLeftOut), {ConvertNoticeText(notice)}) << '\n';
}

void TermConvertReports::Warning(std::int64_t line, const ConvertNotice& notice) {
    err_ << path_ << ':' << line << ": " << Fill(Tr(kWarning), {ConvertNoticeText(notice)}) << '\n';
}

// Writes the closing line of a conversion and returns its exit status. If the conversion did not
// fail, that line gives the counts, and the status is kConvertClean for kClean and
// kConvertReported otherwise. A failed one gives its refusal's sentence in place of the counts.
int TermConvertReports::Finish(const ConvertResult& result) {
    if (result.status != ConvertStatus::kFailed) {
        err_ << Fill(ForCount(kConvertSummary[0], kConvertSummary[1], result.pairs),
                     {std::to_string(result.pairs), std::to_string(result.leftOut)})
             << '\n';
        return result.status == ConvertStatus::kClean ? kConvertClean : kConvertReported;
    }
    // A search, not an index: kNone has no row, so a refusal's place in the table is not its
    // number. A refusal without a row would write nothing and still end in kConvertFailed.
    for (const ConvertText& row : kConvertTexts) {
        if (row.refusal != result.refusal) {
            continue;
        }
        // Gives an empty string for an unused slot, so Fill can be handed two values whatever the
        // row names.
        const auto value = [&result](ConvertValue named) {
            return named == ConvertValue::kReason    ? result.reason
                   : named == ConvertValue::kFormats ? result.formats
                   : named == ConvertValue::kFailure ? ListFailureText(result.failure)
                                                     : std::string();
        };
        switch (row.front) {
            case Front::kProgram:
                err_ << kProgramFront;
                break;
            case Front::kProgramAndPath:
                err_ << kProgramFront << path_ << ": ";
                break;
            case Front::kPathAndLine:
                // The refusal has a place in the file, so its line takes the same front as a
                // notice from LeftOut or Warning.
                err_ << path_ << ':' << result.line << ": ";
                break;
        }
        // The values go in by slot: an unknown format named "abc" puts "abc" at %1$s and the list
        // of formats at %2$s.
        err_ << Fill(Tr(row.text), {value(row.values[0]), value(row.values[1])}) << '\n';
    }
    return kConvertFailed;
}

}  // namespace drusk
