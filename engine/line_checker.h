#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pair_line.h"
#include "engine/side_table.h"
#include "engine/vocab_check.h"
#include "engine/vocab_stream.h"

namespace drusk {

// The checker of a file's lines: takes every piece the drill's own reader
// cuts the file into, judges each line by the drill's line rule, and hands
// what it finds to `reports` in line order. The finding on the line that
// ends the list waits for the count of the pairs after it, and the findings
// of later lines wait behind it, up to a bounded amount.
class LineChecker {
public:
    explicit LineChecker(CheckReports& reports) : reports_(reports) {}

    // Reads the whole of `stream`, which is open. Returns whether anything
    // that is not a note was found.
    bool Run(VocabStream& stream);
    // The questions the list holds, once Run has returned.
    std::int64_t Questions() const { return questions_; }
    // The line reading has reached: the last one read, or the one it was in.
    std::int64_t LineReached() const { return line_.number; }

private:
    using PieceEnd = VocabStream::PieceEnd;

    // One physical line of the file: the pieces the reader cut it into so far.
    struct LineSoFar {
        std::int64_t number = 1;
        int pieces = 0;
        std::size_t bytes = 0;
        std::size_t firstPieceBytes = 0;
        bool loneCarriageReturn = false;
        bool zeroByte = false;
        bool notUtf8 = false;        // a piece held bytes that are not UTF-8, shown as U+FFFD
        bool strayBytes = false;     // in a file that is UTF-8 but for them, bytes that are not
        bool undefinedByte = false;  // a byte that is no character of the code page
        CheckIssue splitBy = CheckIssue::kListEndsWithoutPlus;  // what seems to split its sides
        int endingPiece = -1;  // the piece of this line that ended the list, if one did
        bool plusInRest = false;
    };

    void Piece(std::string_view piece, PieceEnd end, std::size_t fileBytes);
    void FinishLine(bool lastOfFile);
    void CheckSides(const PairSides& sides);
    void CheckRepeat(std::string_view asked, std::uint64_t askedHash, std::uint64_t answerHash,
                     int side);
    void ReportRepeat(std::string_view asked, int side, std::int64_t firstLine);
    void CheckEncoding(const VocabStream& stream);
    void CheckDecoding(const VocabStream& stream);
    void Report(CheckIssue issue, std::int64_t line);
    void Report(CheckFinding finding);
    void Note(CheckFinding finding);
    void FlushHeld(ListTail tail);

    CheckReports& reports_;
    LineSoFar line_;
    bool reported_ = false;
    bool encodingReported_ = false;
    bool zeroByteReported_ = false;
    bool innerMarkNoted_ = false;
    std::string codePage_;          // the code page the file is read in, once it is
    bool legacyWholeFile_ = false;  // every piece that is not ASCII is read in it
    bool utf16_ = false;
    std::int64_t questions_ = 0;
    std::int64_t pairsAfterEnd_ = 0;
    bool listEnded_ = false;

    // The finding on the line that ended the list, while it waits for the
    // count of the pairs after it; findings of later lines wait behind it.
    bool endPending_ = false;
    CheckFinding end_;
    bool endIsFault_ = false;  // a fault even when no pair follows it
    std::vector<CheckFinding> held_;
    std::size_t heldBytes_ = 0;

    SideTable asked_[2];  // by side 1, by side 2
};

}  // namespace drusk
