#include "engine/line_checker.h"

#include <utility>

namespace drusk {
namespace {

using TextEncoding = VocabStream::TextEncoding;

// Findings of lines after the list's end wait for the count of pairs that
// end leaves out, up to about this many bytes; past them they go out at once.
constexpr std::size_t kMaxHeldBytes = 1 << 20;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CheckFinding Finding(CheckIssue issue, std::int64_t line) {
    CheckFinding finding;
    finding.issue = issue;
    finding.line = line;
    return finding;
}

}  // namespace

bool LineChecker::Run(VocabStream& stream) {
    char buffer[kLineCapacity];
    bool anyPiece = false;
    for (;;) {
        stream.ReadLine(buffer);
        const PieceEnd end = stream.LastPieceEnd();
        if (end == PieceEnd::kNone) {
            break;
        }
        const std::int64_t lineOfPiece = line_.number;
        if (!stream.HasFailed()) {
            anyPiece = true;
            CheckEncoding(stream);
            line_.zeroByte = line_.zeroByte || stream.LastPieceHadZeroByte();
            line_.loneCarriageReturn =
                line_.loneCarriageReturn || stream.LastPieceHadCarriageReturn();
            const std::string_view piece(buffer, stream.LastPieceLength());
            if (stream.Encoding() == TextEncoding::kUtf8Bom &&
                piece.find(kReplacementCharacter) != std::string_view::npos) {
                line_.notUtf8 = true;
            }
            CheckDecoding(stream);
            utf16_ = stream.Encoding() == TextEncoding::kUtf16Le ||
                     stream.Encoding() == TextEncoding::kUtf16Be;
            Piece(piece, end, stream.LastPieceFileBytes());
        }
        if (end == PieceEnd::kEndMark && stream.HasBytesAfterEndMark()) {
            Report(CheckIssue::kTextAfterEndMark, lineOfPiece);
        }
        if (stream.HasFailed() || stream.AtEnd()) {
            break;
        }
    }
    if (line_.pieces > 0) {
        FinishLine(true);
    }
    if (!anyPiece) {
        Report(CheckIssue::kNoLine, 1);
    }
    if (endPending_) {
        if (pairsAfterEnd_ > 0 || questions_ == 0 || endIsFault_) {
            FlushHeld(pairsAfterEnd_ > 0 ? ListTail::kPairsNeverAsked
                      : questions_ == 0  ? ListTail::kNothingAsked
                                         : ListTail::kNone);
        } else {
            // The list simply ends here: what follows holds no pair.
            endPending_ = false;
            for (const CheckFinding& finding : held_) {
                reports_.Found(finding);
            }
        }
    }
    return reported_;
}

// `fileBytes`: what the piece took of the file, which is what a line's
// length is given in.
void LineChecker::Piece(std::string_view piece, PieceEnd end, std::size_t fileBytes) {
    const bool wholeLine = line_.pieces == 0 && end != PieceEnd::kFull;
    if (line_.pieces == 0) {
        line_.firstPieceBytes = fileBytes;
    }
    ++line_.pieces;
    line_.bytes += fileBytes;
    PairSides sides;
    const bool pair = SplitPair(piece, sides);
    if (!pair && !listEnded_) {
        // What may have been meant instead of '+', on the line that ends the list.
        if (piece.find('\t') != std::string_view::npos) {
            line_.splitBy = CheckIssue::kListEndsTabSplit;
        } else if (piece.find(" = ") != std::string_view::npos) {
            line_.splitBy = CheckIssue::kListEndsEqualsSplit;
        }
    }
    if (pair && line_.pieces > 1) {
        line_.plusInRest = true;
    }
    if (!listEnded_ && pair) {
        ++questions_;
    } else if (!listEnded_) {
        listEnded_ = true;
        line_.endingPiece = line_.pieces - 1;
    } else if (pair && line_.pieces == 1) {
        ++pairsAfterEnd_;
    }
    if (pair && wholeLine) {
        CheckSides(sides);
    }
    if (end != PieceEnd::kFull) {
        FinishLine(end == PieceEnd::kEndOfFile || end == PieceEnd::kEndMark);
    }
}

void LineChecker::FinishLine(bool lastOfFile) {
    const std::int64_t number = line_.number;
    if (line_.loneCarriageReturn) {
        Report(lastOfFile && number == 1 ? CheckIssue::kCarriageReturnsOnly
                                         : CheckIssue::kCarriageReturn,
               number);
    }
    if (line_.zeroByte && !zeroByteReported_) {
        // Once: a file with one zero byte usually has them on every line. In
        // UTF-16 the zero comes from a lone surrogate (or a zero character).
        zeroByteReported_ = true;
        Report(utf16_ ? CheckIssue::kUtf16ZeroCharacter : CheckIssue::kZeroByte, number);
    }
    if (line_.notUtf8) {
        Report(CheckIssue::kNotUtf8UnderMark, number);
    }
    if (line_.strayBytes || line_.undefinedByte) {
        CheckFinding finding = Finding(CheckIssue::kUndefinedByte, number);
        finding.text = codePage_;
        if (line_.strayBytes) {
            finding.issue =
                legacyWholeFile_ ? CheckIssue::kNotUtf8InUtf8File : CheckIssue::kNotUtf8Line;
        }
        Report(std::move(finding));
    }
    const bool cut = line_.pieces > 1;
    const bool emptyRest = cut && line_.bytes == line_.firstPieceBytes;
    // Built only for a line that is reported: most lines are not.
    const auto measured = [this, number](CheckIssue issue) {
        CheckFinding finding = Finding(issue, number);
        finding.lineBytes = static_cast<std::int64_t>(line_.bytes);
        finding.keptBytes = static_cast<std::int64_t>(line_.firstPieceBytes);
        return finding;
    };
    if (line_.endingPiece >= 0) {
        // Reported once the pairs after it are counted.
        endPending_ = true;
        end_ = measured(CheckIssue::kLineCut);
        endIsFault_ = false;
        if (line_.endingPiece > 0 && emptyRest) {
            end_.issue = CheckIssue::kListEndsAfterFullPiece;
        } else if (line_.endingPiece > 0) {
            end_.issue = CheckIssue::kListEndsAtCutRest;
            endIsFault_ = true;
        } else if (cut && line_.plusInRest) {
            end_.issue = CheckIssue::kListEndsAtCutStart;
            endIsFault_ = true;
        } else if (line_.bytes == 0) {
            end_.issue = CheckIssue::kListEndsAtBlankLine;
        } else {
            // A separator is named once: nothing after the list's end is looked at for it.
            end_.issue = line_.splitBy;
            endIsFault_ = line_.splitBy != CheckIssue::kListEndsWithoutPlus;
        }
    } else if (cut && !emptyRest) {
        Report(measured(CheckIssue::kLineCut));
    }
    line_ = LineSoFar{};
    line_.number = number + 1;
}

void LineChecker::CheckSides(const PairSides& sides) {
    const std::string_view side1 = sides.side1;
    const std::string_view side2 = sides.side2;
    const std::int64_t number = line_.number;
    if (side1.empty() && side2.empty()) {
        Report(CheckIssue::kBothSidesEmpty, number);
        return;
    }
    if (side1.empty()) {
        Report(CheckIssue::kSide1Empty, number);
    }
    if (side2.empty()) {
        Report(CheckIssue::kSide2Empty, number);
    }
    const auto blank = [](char c, CheckIssue space, CheckIssue tab) {
        return c == '\t' ? tab : space;
    };
    if (!side1.empty() && IsBlank(side1.front()) && side1.size() > 1) {
        Report(blank(side1.front(), CheckIssue::kSpaceStartsSide1, CheckIssue::kTabStartsSide1),
               number);
    }
    if (!side1.empty() && IsBlank(side1.back())) {
        Report(blank(side1.back(), CheckIssue::kSpaceEndsSide1, CheckIssue::kTabEndsSide1), number);
    }
    if (!side2.empty() && IsBlank(side2.front())) {
        Report(blank(side2.front(), CheckIssue::kSpaceStartsSide2, CheckIssue::kTabStartsSide2),
               number);
    }
    if (!side2.empty() && IsBlank(side2.back()) && side2.size() > 1) {
        Report(blank(side2.back(), CheckIssue::kSpaceEndsSide2, CheckIssue::kTabEndsSide2), number);
    }
    // Each side is hashed once, for both directions.
    const std::uint64_t hash1 = HashText(side1);
    const std::uint64_t hash2 = HashText(side2);
    CheckRepeat(side1, hash1, hash2, 1);
    CheckRepeat(side2, hash2, hash1, 2);
}

void LineChecker::CheckRepeat(std::string_view asked, std::uint64_t askedHash,
                              std::uint64_t answerHash, int side) {
    const SideTable::Entry* seen = asked_[side - 1].FindOrAdd(askedHash, answerHash, line_.number);
    if (seen != nullptr && seen->answer != answerHash) {
        ReportRepeat(asked, side, seen->line);
    }
}

// Apart from CheckRepeat, which runs for every side, so that the lookup
// pays nothing for the finding's text.
void LineChecker::ReportRepeat(std::string_view asked, int side, std::int64_t firstLine) {
    CheckFinding finding = Finding(
        side == 1 ? CheckIssue::kSide1AskedAgain : CheckIssue::kSide2AskedAgain, line_.number);
    finding.text = std::string(asked);
    finding.firstLine = firstLine;
    Report(std::move(finding));
}

// What decoding the piece from the code page came to. In a file that is
// UTF-8 but for a stray byte, the lines that are UTF-8 are misread only for
// the stray's sake: the line to mend is the one that is not.
void LineChecker::CheckDecoding(const VocabStream& stream) {
    if (stream.LastPieceHadInnerMark() && !innerMarkNoted_) {
        innerMarkNoted_ = true;
        Note(Finding(CheckIssue::kInnerMarkDropped, line_.number));
    }
    if (stream.Encoding() != TextEncoding::kLegacy) {
        return;
    }
    const bool strays = stream.IsUtf8ButForStrays();
    line_.strayBytes = line_.strayBytes || (strays && stream.LastPieceWasNotUtf8());
    line_.undefinedByte = line_.undefinedByte || (stream.LastPieceHadUndefinedBytes() &&
                                                  (!strays || stream.LastPieceWasNotUtf8()));
    if (line_.strayBytes || line_.undefinedByte) {
        codePage_ = stream.ChosenCodePage().name;
        legacyWholeFile_ = stream.IsWhollyInCodePage();
    }
}

void LineChecker::CheckEncoding(const VocabStream& stream) {
    // Asked for every piece: a plain UTF-8 file must cost no more than this.
    if (encodingReported_ || stream.Encoding() == TextEncoding::kUtf8) {
        return;
    }
    CheckFinding finding = Finding(CheckIssue::kUtf8Mark, line_.number);
    switch (stream.Encoding()) {
        case TextEncoding::kUtf8:
        case TextEncoding::kUtf8Bom:
            break;
        case TextEncoding::kUtf16Le:
            finding.issue = CheckIssue::kUtf16LittleEndian;
            break;
        case TextEncoding::kUtf16Be:
            finding.issue = CheckIssue::kUtf16BigEndian;
            break;
        case TextEncoding::kLegacy: {
            const CodePageChoice& choice = stream.ChosenCodePage();
            finding.text = choice.name;
            switch (choice.source) {
                case CodePageSource::kVariable:
                    finding.issue = CheckIssue::kCodePageOfVariable;
                    break;
                case CodePageSource::kVariableUnknown:
                    finding.issue = CheckIssue::kCodePageVariableUnknown;
                    finding.refused = choice.refused;
                    break;
                case CodePageSource::kDesktop:
                    finding.issue = CheckIssue::kCodePageOfDesktop;
                    break;
            }
            break;
        }
    }
    encodingReported_ = true;
    Note(std::move(finding));
}

void LineChecker::Report(CheckIssue issue, std::int64_t line) {
    Report(Finding(issue, line));
}

void LineChecker::Report(CheckFinding finding) {
    reported_ = true;
    Note(std::move(finding));
}

// Handed on as a fault is, but not one: the status stays clean.
void LineChecker::Note(CheckFinding finding) {
    if (!endPending_) {
        reports_.Found(finding);
        return;
    }
    heldBytes_ += sizeof finding + finding.text.size() + finding.refused.size();
    held_.push_back(std::move(finding));
    if (heldBytes_ > kMaxHeldBytes) {
        FlushHeld(ListTail::kPairsUncounted);
    }
}

void LineChecker::FlushHeld(ListTail tail) {
    endPending_ = false;
    reported_ = true;
    end_.tail = tail;
    end_.pairsAfter = pairsAfterEnd_;
    reports_.Found(end_);
    for (const CheckFinding& finding : held_) {
        reports_.Found(finding);
    }
    held_.clear();
    heldBytes_ = 0;
}

}  // namespace drusk
