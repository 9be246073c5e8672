#pragma once

#include <cstdint>
#include <string>

#include "engine/list_source.h"

namespace drusk {

// Why a path is not read as a vocabulary file: a front end words each.
enum class PathRefusal {
    kNone,        // it can be tried: a regular file or a pipe
    kMissing,     // nothing there (a checker must not create it)
    kFolder,      // a folder
    kDevice,      // a character or block device, which only the drill reads
    kNotRegular,  // something else: a socket, say
    kUnknown,     // the system gave a reason of its own (`problem`), or none
    kUnopenable,  // it looked readable, but would not open for reading
    kReadFailed,  // a read failed at `line` (`error`): the rest was never seen
};

struct PathCheck {
    PathRefusal refusal = PathRefusal::kNone;
    std::string problem;    // kUnknown: the system's words for it, "" when it gave none
    int error = 0;          // kReadFailed: the C library's error number
    std::int64_t line = 0;  // kReadFailed: the line reading had reached
};

// Whether the file at `path` can be tried as a vocabulary file: a regular
// file or a pipe. Never creates or opens the file. `allowDevices` lets
// character and block devices through (the drill reads them as the window
// does; the checker, which reads to the end, cannot).
PathCheck CheckPath(const std::string& path, bool allowDevices);

// What the checker finds, by what it is. Each is a fault of a line unless
// it says it is a note; the values a finding uses are named beside it.
enum class CheckIssue {
    kUtf8Mark,                 // note: a UTF-8 byte-order mark opens the file
    kUtf16LittleEndian,        // note: a UTF-16 mark opens the file
    kUtf16BigEndian,           // note
    kCodePageOfVariable,       // note: read in `text`, as DRUSK_CODEPAGE says
    kCodePageOfDesktop,        // note: read in `text`, after the desktop's language
    kCodePageVariableUnknown,  // note: read in `text`; DRUSK_CODEPAGE's `refused` is unknown
    kTextAfterEndMark,         // byte 0x1A ends the file on this line, before more bytes
    kNoLine,                   // the file holds no line
    kCarriageReturnsOnly,      // lone carriage returns: the whole file is one line
    kCarriageReturn,           // a lone carriage return is part of the line
    kUtf16ZeroCharacter,       // a lone surrogate (or U+0000) cuts pieces from here on
    kZeroByte,                 // a zero byte cuts pieces from here on
    kNotUtf8UnderMark,         // bytes that are not UTF-8 under a UTF-8 mark
    kNotUtf8InUtf8File,  // the line is not UTF-8, and so the whole UTF-8 file is read in `text`
    kNotUtf8Line,        // the line is not UTF-8, unlike the file: it is read in `text`
    kUndefinedByte,      // a byte of the line is no character of code page `text`
    kInnerMarkDropped,   // note: a U+FEFF inside a line is dropped (said once)
    kLineCut,            // `lineBytes` cut after `keptBytes`; the rest is a line
    kListEndsAfterFullPiece,  // `lineBytes` fill a piece; the empty rest ends the list
    kListEndsAtCutRest,       // `lineBytes` cut after `keptBytes`; the rest ends the list
    kListEndsAtCutStart,      // as above, but the first piece, without '+', ends it
    kListEndsAtBlankLine,     // a blank line ends the list
    kListEndsTabSplit,        // a line without '+' ends it; a tab seems to split the sides
    kListEndsEqualsSplit,     // the same with " = "
    kListEndsWithoutPlus,     // a line without '+' ends the list
    kBothSidesEmpty,
    kSide1Empty,
    kSide2Empty,
    kSpaceStartsSide1,  // a blank at the start of the line, part of side 1
    kTabStartsSide1,
    kSpaceEndsSide1,  // a blank before '+', part of side 1
    kTabEndsSide1,
    kSpaceStartsSide2,  // a blank after '+', part of side 2
    kTabStartsSide2,
    kSpaceEndsSide2,  // a trailing blank, part of side 2
    kTabEndsSide2,
    kSide1AskedAgain,     // side 1 `text` is asked with another answer than at `firstLine`
    kSide2AskedAgain,     // the same for side 2, asked in the reverse direction
    kNotText,             // the file is no text: nothing else is looked at
    kConvertedList,       // note: a list in the `text` format, drilled as converted
    kConvertedListFails,  // the converted list stops at this line: `failure` says why
};
// How many issues there are: the last one above, plus one.
inline constexpr int kCheckIssueCount = static_cast<int>(CheckIssue::kConvertedListFails) + 1;

// What the pairs after the end of a list come to, on the finding that ends it.
enum class ListTail {
    kNone,             // nothing is said of them
    kPairsNeverAsked,  // `pairsAfter` pairs follow, which are never asked
    kNothingAsked,     // the list ended before its first pair
    kPairsUncounted,   // pairs follow, too far on to wait for their count
};

struct CheckFinding {
    CheckIssue issue = CheckIssue::kNoLine;
    std::int64_t line = 1;
    std::int64_t lineBytes = 0;  // a cut line's length, in bytes of the file
    std::int64_t keptBytes = 0;  // what of it the first piece took
    std::int64_t firstLine = 0;  // where a side asked again was first asked
    std::string text;            // the side, the code page or the format
    std::string refused;         // the code page DRUSK_CODEPAGE names, unknown here
    ListFailure failure;         // why a converted list cannot be read on
    ListTail tail = ListTail::kNone;
    std::int64_t pairsAfter = 0;
};

// Takes the checker's findings in the order of their lines.
class CheckReports {
public:
    virtual ~CheckReports() = default;
    virtual void Found(const CheckFinding& finding) = 0;
};

enum class CheckStatus {
    kClean,       // nothing but notes
    kReported,    // a fault was found
    kUnreadable,  // the file cannot be read: `path` says why
};

struct CheckOutcome {
    CheckStatus status = CheckStatus::kClean;
    PathCheck path;
    std::int64_t questions = 0;  // with kClean and kReported, unless the file is no text
    std::int64_t levels = 0;     // of questionsPerLevel each
    bool totals = false;         // whether questions and levels were counted
};

// The second reader of the vocabulary format, beside the drill's: reads the
// file at `path` once, through the drill's own line reader and line rule, and
// hands `reports` a finding for every line that will not drill as its author
// meant, then returns the questions in levels of questionsPerLevel (1..30).
// A pipe is read to its end. Memory stays bounded however long the file is;
// a missing file is refused, never created. With `lists`, a file in another
// trainer's format is checked as the list it converts to, as the drill given
// the same converter reads it.
CheckOutcome CheckVocabularyFile(const std::string& path, int questionsPerLevel,
                                 CheckReports& reports, const ListConverter* lists = nullptr);

}  // namespace drusk
