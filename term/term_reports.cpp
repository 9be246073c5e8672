#include "term/term_reports.h"

#include <array>
#include <vector>

#include "engine/vocab_check.h"

namespace drusk {
namespace {

// Every sentence the checker and the converter are given in the terminal,
// by the identity of what the library found. Each is whole, with numbered
// placeholders for its values, so that a translation may order them as its
// language needs; where a count decides the form, the row has both forms.
// The "PATH:LINE: " and "drusk2-term: " fronts are no sentence's part: the
// shape of a line stays the same in every language.

// The values a sentence's placeholders stand for, %1$s first.
enum class Value { kNone, kLineBytes, kKeptBytes, kFirstLine, kText, kRefused, kPath };

struct IssueText {
    CheckIssue issue;
    const char* one;              // the sentence, or its form for a count of one
    const char* many;             // its form for any other count; nullptr: no count
    std::array<Value, 2> values;  // kNone where fewer
};

constexpr IssueText kIssueTexts[] = {
    {CheckIssue::kUtf8Mark,
     "the file starts with a UTF-8 byte-order mark, which is skipped",
     nullptr,
     {}},
    {CheckIssue::kUtf16LittleEndian,
     "the file is UTF-16, little-endian with a byte-order mark: it is decoded as it is read",
     nullptr,
     {}},
    {CheckIssue::kUtf16BigEndian,
     "the file is UTF-16, big-endian with a byte-order mark: it is decoded as it is read",
     nullptr,
     {}},
    {CheckIssue::kCodePageOfVariable,
     "not UTF-8: the file is read in code page %1$s, as DRUSK_CODEPAGE says",
     nullptr,
     {Value::kText}},
    {CheckIssue::kCodePageOfDesktop,
     "not UTF-8: the file is read in code page %1$s, after the desktop's language; set "
     "DRUSK_CODEPAGE if it was saved in another",
     nullptr,
     {Value::kText}},
    {CheckIssue::kCodePageVariableUnknown,
     "not UTF-8: the file is read in code page %1$s, after the desktop's language: "
     "DRUSK_CODEPAGE '%2$s' is not a code page this system knows",
     nullptr,
     {Value::kText, Value::kRefused}},
    {CheckIssue::kTextAfterEndMark,
     "byte 0x1A ends the file here: the text after it is never read",
     nullptr,
     {}},
    {CheckIssue::kNoLine, "the file holds no line: nothing is asked", nullptr, {}},
    {CheckIssue::kCarriageReturnsOnly,
     "carriage returns without line feeds: the whole file is read as one line",
     nullptr,
     {}},
    {CheckIssue::kCarriageReturn,
     "carriage return without a line feed: it is read as part of the line",
     nullptr,
     {}},
    {CheckIssue::kUtf16ZeroCharacter,
     "lone surrogate (or zero character) in the UTF-16 text: the rest of its piece is lost, here "
     "and on every later line with one",
     nullptr,
     {}},
    {CheckIssue::kZeroByte,
     "zero byte: the rest of its piece is lost, here and on every later line with one (a file "
     "saved as UTF-16 needs its byte-order mark)",
     nullptr,
     {}},
    {CheckIssue::kNotUtf8UnderMark,
     "bytes that are not UTF-8, in a file whose mark says UTF-8: they show as \xEF\xBF\xBD",
     nullptr,
     {}},
    {CheckIssue::kLineCut,
     "line of %1$s byte is cut after %2$s: its rest is read as the next line",
     "line of %1$s bytes is cut after %2$s: its rest is read as the next line",
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAfterFullPiece,
     "line of %1$s byte fills a whole piece: the empty line read after it ends the list",
     "line of %1$s bytes fills a whole piece: the empty line read after it ends the list",
     {Value::kLineBytes}},
    {CheckIssue::kListEndsAtCutRest,
     "line of %1$s byte is cut after %2$s: its rest is read as the next line, and that rest holds "
     "no '+': it ends the list",
     "line of %1$s bytes is cut after %2$s: its rest is read as the next line, and that rest holds "
     "no '+': it ends the list",
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAtCutStart,
     "line of %1$s byte is cut after %2$s, and that first piece holds no '+': it ends the list",
     "line of %1$s bytes is cut after %2$s, and that first piece holds no '+': it ends the list",
     {Value::kLineBytes, Value::kKeptBytes}},
    {CheckIssue::kListEndsAtBlankLine, "blank line ends the list", nullptr, {}},
    {CheckIssue::kListEndsTabSplit,
     "line without '+' ends the list, and a tab seems to split its sides: convert the list to one "
     "'+' between the two sides of each line",
     nullptr,
     {}},
    {CheckIssue::kListEndsEqualsSplit,
     "line without '+' ends the list, and ' = ' seems to split its sides: convert the list to one "
     "'+' between the two sides of each line",
     nullptr,
     {}},
    {CheckIssue::kListEndsWithoutPlus, "line without '+' ends the list", nullptr, {}},
    {CheckIssue::kBothSidesEmpty, "both sides are empty", nullptr, {}},
    {CheckIssue::kSide1Empty, "side 1 is empty", nullptr, {}},
    {CheckIssue::kSide2Empty, "side 2 is empty", nullptr, {}},
    {CheckIssue::kSpaceStartsSide1,
     "space at the start of the line is part of side 1 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kTabStartsSide1,
     "tab at the start of the line is part of side 1 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kSpaceEndsSide1,
     "space before '+' is part of side 1 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kTabEndsSide1, "tab before '+' is part of side 1 (it must be typed)", nullptr, {}},
    {CheckIssue::kSpaceStartsSide2,
     "space after '+' is part of side 2 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kTabStartsSide2,
     "tab after '+' is part of side 2 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kSpaceEndsSide2,
     "trailing space is part of side 2 (it must be typed)",
     nullptr,
     {}},
    {CheckIssue::kTabEndsSide2, "trailing tab is part of side 2 (it must be typed)", nullptr, {}},
    {CheckIssue::kSide1AskedAgain,
     "side 1 '%1$s' is asked again, with another answer than at line %2$s",
     nullptr,
     {Value::kText, Value::kFirstLine}},
    {CheckIssue::kSide2AskedAgain,
     "side 2 '%1$s' is asked again with --reverse, with another answer than at line %2$s",
     nullptr,
     {Value::kText, Value::kFirstLine}},
    {CheckIssue::kNotText, "not a text file", nullptr, {}},
    {CheckIssue::kConvertedList,
     "a list in the %1$s format: it is drilled as converted; 'drusk2-term --convert %2$s' writes "
     "its pairs and tells which records it leaves out",
     nullptr,
     {Value::kText, Value::kPath}},
    {CheckIssue::kConvertedListFails, "%1$s: it cannot be drilled", nullptr, {Value::kText}},
};

// The finding that ends a list, with what that end does to the pairs after it.
constexpr const char* kEndWithTail = "%1$s: %2$s";
constexpr const char* kPairAfterNeverAsked = "the %1$s pair after it is never asked";
constexpr const char* kPairsAfterNeverAsked = "the %1$s pairs after it are never asked";
constexpr const char* kNothingAsked = "nothing is asked";
constexpr const char* kUncountedNeverAsked = "the pairs after it are never asked";

// The checker's last line; the levels are a phrase of their own, so that
// each count has its own plural form.
constexpr const char* kQuestionInLevels = "%1$s question in %2$s";
constexpr const char* kQuestionsInLevels = "%1$s questions in %2$s";
constexpr const char* kLevelOf = "%1$s level of %2$s";
constexpr const char* kLevelsOf = "%1$s levels of %2$s";

struct RefusalText {
    PathRefusal refusal;
    const char* text;
};

constexpr RefusalText kRefusalTexts[] = {
    {PathRefusal::kMissing, "no such file"},
    {PathRefusal::kFolder, "is a folder"},
    {PathRefusal::kDevice, "is a device, not a file"},
    {PathRefusal::kNotRegular, "is not a regular file"},
    {PathRefusal::kUnknown, "cannot be read"},
    {PathRefusal::kUnopenable, "cannot be opened for reading"},
};

// How a conversion's refusal is put: its line's front, and its sentence
// with the values it names.
enum class Front { kProgram, kProgramAndPath, kPathAndLine };
enum class ConvertValue { kNone, kReason, kFormats };

struct ConvertText {
    ConvertRefusal refusal;
    Front front;
    const char* text;
    std::array<ConvertValue, 2> values;  // kNone where fewer
};

constexpr ConvertText kConvertTexts[] = {
    {ConvertRefusal::kMissing, Front::kProgramAndPath, "no such file", {}},
    {ConvertRefusal::kNotRegular, Front::kProgramAndPath, "is not a regular file", {}},
    {ConvertRefusal::kFormatUnnamed,
     Front::kProgramAndPath,
     "the file does not name its format: --from FORMAT says which it is (FORMAT: %1$s)",
     {ConvertValue::kFormats}},
    {ConvertRefusal::kFirstLineDrills,
     Front::kProgramAndPath,
     "its first line holds '+', so it drills as it is; --from FORMAT converts it all the same "
     "(FORMAT: %1$s)",
     {ConvertValue::kFormats}},
    {ConvertRefusal::kUnknownFormat,
     Front::kProgram,
     "--from: '%1$s' is not a format; the formats are %2$s",
     {ConvertValue::kReason, ConvertValue::kFormats}},
    {ConvertRefusal::kUnavailable, Front::kProgram, "--convert is not available in this build", {}},
    {ConvertRefusal::kUnopenable, Front::kProgramAndPath, "%1$s", {ConvertValue::kReason}},
    {ConvertRefusal::kUnparsable,
     Front::kPathAndLine,
     "%1$s: nothing written",
     {ConvertValue::kReason}},
    {ConvertRefusal::kStopped, Front::kPathAndLine, "%1$s", {ConvertValue::kReason}},
};

// Each table holds its identities in their order, every one of them: a new
// identity cannot be left without its sentence.
constexpr bool InIssueOrder() {
    int at = 0;
    for (const IssueText& row : kIssueTexts) {
        if (static_cast<int>(row.issue) != at++) {
            return false;
        }
    }
    return at == kCheckIssueCount;
}
static_assert(InIssueOrder());

constexpr bool InRefusalOrder() {
    int at = static_cast<int>(ConvertRefusal::kNone);
    for (const ConvertText& row : kConvertTexts) {
        if (static_cast<int>(row.refusal) != ++at) {
            return false;
        }
    }
    return at == static_cast<int>(ConvertRefusal::kStopped);
}
static_assert(InRefusalOrder());

constexpr const char* kLeftOut = "left out: %1$s";
constexpr const char* kWarning = "warning: %1$s";
constexpr const char* kConvertSummary = "%1$s pairs written, %2$s left out";

constexpr const char* kProgramFront = "drusk2-term: ";

// The form of a sentence for the count `n`.
const char* ForCount(const char* one, const char* many, std::int64_t n) {
    return many == nullptr || n == 1 ? one : many;
}

// `format` with %1$s, %2$s, ... replaced by `values` (and %% by %).
std::string Fill(const char* format, const std::vector<std::string>& values) {
    std::string out;
    for (const char* at = format; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == '%') {
            out += '%';
            ++at;
            continue;
        }
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && at[2] == '$' && at[3] == 's') {
            const std::size_t index = static_cast<std::size_t>(at[1] - '1');
            out += index < values.size() ? values[index] : std::string();
            at += 3;
            continue;
        }
        out += *at;
    }
    return out;
}

const IssueText& TextOf(CheckIssue issue) {
    return kIssueTexts[static_cast<int>(issue)];
}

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
        case Value::kNone:
            break;
    }
    return "";
}

std::string FindingText(const CheckFinding& finding, const std::string& path) {
    const IssueText& row = TextOf(finding.issue);
    std::vector<std::string> values;
    for (const Value value : row.values) {
        if (value != Value::kNone) {
            values.push_back(ValueOf(value, finding, path));
        }
    }
    const std::string text = Fill(ForCount(row.one, row.many, finding.lineBytes), values);
    switch (finding.tail) {
        case ListTail::kNone:
            return text;
        case ListTail::kPairsNeverAsked:
            return Fill(kEndWithTail,
                        {text, Fill(ForCount(kPairAfterNeverAsked, kPairsAfterNeverAsked,
                                             finding.pairsAfter),
                                    {std::to_string(finding.pairsAfter)})});
        case ListTail::kNothingAsked:
            return Fill(kEndWithTail, {text, kNothingAsked});
        case ListTail::kPairsUncounted:
            return Fill(kEndWithTail, {text, kUncountedNeverAsked});
    }
    return text;
}

// Writes each finding as its line of the report, as it comes.
class TermCheckReports : public CheckReports {
public:
    TermCheckReports(const std::string& path, std::ostream& out) : path_(path), out_(out) {}

    void Found(const CheckFinding& finding) override {
        out_ << path_ << ':' << finding.line << ": " << FindingText(finding, path_) << '\n';
    }

private:
    const std::string& path_;
    std::ostream& out_;
};

std::string Totals(const CheckOutcome& result, int perLevel) {
    const std::string levels = Fill(ForCount(kLevelOf, kLevelsOf, result.levels),
                                    {std::to_string(result.levels), std::to_string(perLevel)});
    return Fill(ForCount(kQuestionInLevels, kQuestionsInLevels, result.questions),
                {std::to_string(result.questions), levels});
}

}  // namespace

std::string PathRefusalText(const PathCheck& check) {
    if (check.refusal == PathRefusal::kUnknown && !check.problem.empty()) {
        return check.problem;
    }
    for (const RefusalText& row : kRefusalTexts) {
        if (row.refusal == check.refusal) {
            return row.text;
        }
    }
    return "";
}

int CheckCommandLine(const std::string& path, int questionsPerLevel, std::ostream& out,
                     std::ostream& err) {
    TermCheckReports reports(path, out);
    const CheckOutcome result = CheckVocabularyFile(path, questionsPerLevel, reports);
    if (result.status == CheckStatus::kUnreadable) {
        err << kProgramFront << path << ": " << PathRefusalText(result.path) << '\n';
        return kCheckUnreadable;
    }
    if (result.totals) {
        out << Totals(result, questionsPerLevel) << '\n';
    }
    return result.status == CheckStatus::kClean ? kCheckClean : kCheckReported;
}

void TermConvertReports::LeftOut(std::int64_t line, const std::string& reason) {
    err_ << path_ << ':' << line << ": " << Fill(kLeftOut, {reason}) << '\n';
}

void TermConvertReports::Warning(std::int64_t line, const std::string& message) {
    err_ << path_ << ':' << line << ": " << Fill(kWarning, {message}) << '\n';
}

int TermConvertReports::Finish(const ConvertResult& result) {
    if (result.status != ConvertStatus::kFailed) {
        err_ << Fill(kConvertSummary,
                     {std::to_string(result.pairs), std::to_string(result.leftOut)})
             << '\n';
        return result.status == ConvertStatus::kClean ? kConvertClean : kConvertReported;
    }
    for (const ConvertText& row : kConvertTexts) {
        if (row.refusal != result.refusal) {
            continue;
        }
        std::vector<std::string> values;
        for (const ConvertValue value : row.values) {
            if (value != ConvertValue::kNone) {
                values.push_back(value == ConvertValue::kReason ? result.reason : result.formats);
            }
        }
        switch (row.front) {
            case Front::kProgram:
                err_ << kProgramFront;
                break;
            case Front::kProgramAndPath:
                err_ << kProgramFront << path_ << ": ";
                break;
            case Front::kPathAndLine:
                err_ << path_ << ':' << result.line << ": ";
                break;
        }
        err_ << Fill(row.text, values) << '\n';
    }
    return kConvertFailed;
}

}  // namespace drusk
