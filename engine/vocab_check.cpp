#include "engine/vocab_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/list_source.h"
#include "engine/pair_line.h"
#include "engine/raw_file.h"
#include "engine/vocab_stream.h"

namespace drusk {
namespace {

using PieceEnd = VocabStream::PieceEnd;
using TextEncoding = VocabStream::TextEncoding;

// Repeated sides are looked for among this many pairs; past them the checker
// stops remembering, so memory stays bounded on a huge file.
constexpr std::size_t kMaxRememberedPairs = 100000;
// Reports of lines after the list's end wait for the count of pairs that end
// leaves out, up to this many bytes; past them they are written at once.
constexpr std::size_t kMaxHeldReportBytes = 1 << 20;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// A 64-bit hash of `text`, eight bytes a step, each step mixed as
// SplitMix64 mixes: sides are short, and this is several times quicker on
// them than std::hash while spreading them as well.
std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t kMul1 = 0xBF58476D1CE4E5B9ull;
    constexpr std::uint64_t kMul2 = 0x94D049BB133111EBull;
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ (text.size() * kMul2);
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * kMul1;
        hash ^= hash >> 29;
    }
    // The last bytes: a whole word ending with the text when there is one
    // (a copy of a fixed size, which compiles to a load), else byte by byte.
    std::uint64_t last = 0;
    if (at < text.size() && text.size() >= 8) {
        std::memcpy(&last, text.data() + text.size() - 8, 8);
    } else {
        for (std::size_t i = text.size(); i > at; --i) {
            last = (last << 8) | static_cast<unsigned char>(text[i - 1]);
        }
    }
    hash = (hash ^ last) * kMul2;
    hash ^= hash >> 31;
    hash *= kMul1;
    return hash ^ (hash >> 32);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

const char* BlankName(char c) {
    return c == '\t' ? "tab" : "space";
}

std::string Plural(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The report's last line: how many questions, in how many levels of `perLevel`.
void WriteTotals(std::ostream& out, std::int64_t questions, int perLevel) {
    const std::int64_t levels = (questions + perLevel - 1) / perLevel;
    out << Plural(questions, "question", "questions") << " in " << Plural(levels, "level", "levels")
        << " of " << perLevel << '\n';
}

// The sides seen so far, by hash, each with the hash of its answer and the
// line it was first met on. Open addressing in one table that doubles while
// it is at most half full: a lookup is a probe or two, and the table's size is
// set by kMaxRememberedPairs alone, however long the file. Once full, most
// sides looked up are new ones; a filter of a few bits a side, small enough
// to stay in the processor's cache, turns nearly all of them away before
// the table, whose slots are spread over megabytes, is touched.
class SideTable {
public:
    struct Entry {
        std::uint64_t side = 0;  // 0: a free slot
        std::uint64_t answer = 0;
        std::int64_t line = 0;
    };

    // The entry for `side`, or nullptr; remembers it (with `answer` and
    // `line`) when it is new and there is room.
    const Entry* FindOrAdd(std::uint64_t side, std::uint64_t answer, std::int64_t line) {
        side = side == 0 ? 1 : side;
        if (slots_.empty()) {
            slots_.resize(kFirstSlots);
            filter_.resize(kFilterWords);
        }
        std::uint64_t& word = filter_[(side >> 38) & (kFilterWords - 1)];
        const std::uint64_t bits = FilterBits(side);
        if (used_ >= kMaxRememberedPairs && (word & bits) != bits) {
            return nullptr;  // surely never seen, and there is no room for it
        }
        word |= bits;
        Entry& entry = Slot(side);
        if (entry.side == side) {
            return &entry;
        }
        if (used_ < kMaxRememberedPairs) {
            entry = Entry{side, answer, line};
            ++used_;
            if (used_ * 2 > slots_.size()) {
                Grow();
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kFirstSlots = 1024;
    // 2^21 bits: about twenty a remembered side, in 256 KiB.
    static constexpr std::size_t kFilterWords = std::size_t{1} << 15;

    // Four bits of one filter word, from bits of the hash the word's index
    // and the table's slot do not use.
    static std::uint64_t FilterBits(std::uint64_t side) {
        return (std::uint64_t{1} << ((side >> 20) & 63)) |
               (std::uint64_t{1} << ((side >> 26) & 63)) |
               (std::uint64_t{1} << ((side >> 32) & 63)) |
               (std::uint64_t{1} << ((side >> 54) & 63));
    }

    // The slot holding `side`, or the free one where it would go.
    Entry& Slot(std::uint64_t side) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = side & mask;
        while (slots_[at].side != 0 && slots_[at].side != side) {
            at = (at + 1) & mask;
        }
        return slots_[at];
    }

    void Grow() {
        std::vector<Entry> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Entry& entry : old) {
            if (entry.side != 0) {
                Slot(entry.side) = entry;
            }
        }
    }

    std::vector<Entry> slots_;  // a power of two in size
    std::vector<std::uint64_t> filter_;
    std::size_t used_ = 0;
};

// One physical line of the file: the pieces the reader cut it into so far.
struct LineSoFar {
    std::int64_t number = 1;
    int pieces = 0;
    std::size_t bytes = 0;
    std::size_t firstPieceBytes = 0;
    bool loneCarriageReturn = false;
    bool zeroByte = false;
    bool notUtf8 = false;             // a piece held bytes that are not UTF-8, shown as U+FFFD
    const char* separator = nullptr;  // "a tab" or "' = '" when a piece holds one
    int endingPiece = -1;             // the piece of this line that ended the list, if one did
    bool plusInRest = false;
};

class Checker {
public:
    Checker(std::string path, int perLevel, std::ostream& out)
        : path_(std::move(path)), perLevel_(perLevel), out_(out) {}

    // Reads the whole stream and writes every report and the totals. Returns
    // whether anything was reported.
    bool Run(VocabStream& stream);

private:
    void Piece(std::string_view piece, PieceEnd end, std::size_t fileBytes);
    void FinishLine(bool lastOfFile);
    void CheckSides(const PairSides& sides);
    void CheckRepeat(std::string_view asked, std::uint64_t askedHash, std::uint64_t answerHash,
                     int side);
    void ReportRepeat(std::string_view asked, int side, std::int64_t firstLine);
    void CheckEncoding(const VocabStream& stream);
    void Report(std::int64_t line, const std::string& message);
    void Note(std::int64_t line, const std::string& message);
    void Write(std::int64_t line, const std::string& message);
    void FlushHeld(const std::string& countPhrase);
    std::string NeverAskedPhrase() const;

    const std::string path_;
    const int perLevel_;
    std::ostream& out_;
    LineSoFar line_;
    bool reported_ = false;
    bool encodingReported_ = false;
    bool zeroByteReported_ = false;
    bool utf16_ = false;
    std::int64_t questions_ = 0;
    std::int64_t pairsAfterEnd_ = 0;
    bool listEnded_ = false;

    // The report of the line that ended the list waits for the count of the
    // pairs after it; reports of later lines wait behind it, in line order.
    bool endPending_ = false;
    std::int64_t endLine_ = 0;
    std::string endMessage_;
    bool endIsFault_ = false;  // a fault even when no pair follows it
    std::vector<std::string> held_;
    std::size_t heldBytes_ = 0;

    SideTable asked_[2];  // by side 1, by side 2
};

bool Checker::Run(VocabStream& stream) {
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
            utf16_ = stream.Encoding() == TextEncoding::kUtf16Le ||
                     stream.Encoding() == TextEncoding::kUtf16Be;
            Piece(piece, end, stream.LastPieceFileBytes());
        }
        if (end == PieceEnd::kEndMark && stream.HasBytesAfterEndMark()) {
            Report(lineOfPiece, "byte 0x1A ends the file here: the text after it is never read");
        }
        if (stream.HasFailed() || stream.AtEnd()) {
            break;
        }
    }
    if (line_.pieces > 0) {
        FinishLine(true);
    }
    if (!anyPiece) {
        Report(1, "the file holds no line: nothing is asked");
    }
    if (endPending_) {
        if (pairsAfterEnd_ > 0 || questions_ == 0 || endIsFault_) {
            FlushHeld(NeverAskedPhrase());
        } else {
            // The list simply ends here: what follows holds no pair.
            endPending_ = false;
            for (const std::string& report : held_) {
                out_ << report;
            }
        }
    }
    WriteTotals(out_, questions_, perLevel_);
    return reported_;
}

// `fileBytes`: what the piece took of the file, which is what a line's
// length is given in.
void Checker::Piece(std::string_view piece, PieceEnd end, std::size_t fileBytes) {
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
            line_.separator = "a tab";
        } else if (piece.find(" = ") != std::string_view::npos) {
            line_.separator = "' = '";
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

void Checker::FinishLine(bool lastOfFile) {
    const std::int64_t number = line_.number;
    if (line_.loneCarriageReturn) {
        Report(number, lastOfFile && number == 1
                           ? "carriage returns without line feeds: the whole file is read as one "
                             "line"
                           : "carriage return without a line feed: it is read as part of the line");
    }
    if (line_.zeroByte && !zeroByteReported_) {
        // Once: a file with one zero byte usually has them on every line. In
        // UTF-16 the zero comes from a lone surrogate (or a zero character).
        zeroByteReported_ = true;
        Report(number, utf16_ ? "lone surrogate (or zero character) in the UTF-16 text: the rest "
                                "of its piece is lost, here and on every later line with one"
                              : "zero byte: the rest of its piece is lost, here and on every later "
                                "line with one (a file saved as UTF-16 needs its byte-order mark)");
    }
    if (line_.notUtf8) {
        Report(
            number,
            "bytes that are not UTF-8, in a file whose mark says UTF-8: they show as \xEF\xBF\xBD");
    }
    const bool cut = line_.pieces > 1;
    const bool emptyRest = cut && line_.bytes == line_.firstPieceBytes;
    const auto cutPhrase = [this] {
        return "line of " + std::to_string(line_.bytes) + " bytes is cut after " +
               std::to_string(line_.firstPieceBytes);
    };
    if (line_.endingPiece >= 0) {
        // Reported once the pairs after it are counted.
        endPending_ = true;
        endLine_ = number;
        endIsFault_ = false;
        if (line_.endingPiece > 0 && emptyRest) {
            endMessage_ = "line of " + std::to_string(line_.bytes) +
                          " bytes fills a whole piece: the empty line read after it ends the list";
        } else if (line_.endingPiece > 0) {
            endMessage_ = cutPhrase() +
                          ": its rest is read as the next line, and that rest "
                          "holds no '+': it ends the list";
            endIsFault_ = true;
        } else if (cut && line_.plusInRest) {
            endMessage_ = cutPhrase() + ", and that first piece holds no '+': it ends the list";
            endIsFault_ = true;
        } else if (line_.bytes == 0) {
            endMessage_ = "blank line ends the list";
        } else if (line_.separator != nullptr) {
            // Said once: nothing after the list's end is looked at for it.
            endMessage_ = std::string("line without '+' ends the list, and ") + line_.separator +
                          " seems to split its sides: convert the list to one '+' between the "
                          "two sides of each line";
            endIsFault_ = true;
        } else {
            endMessage_ = "line without '+' ends the list";
        }
    } else if (cut && !emptyRest) {
        Report(number, cutPhrase() + ": its rest is read as the next line");
    }
    line_ = LineSoFar{};
    line_.number = number + 1;
}

void Checker::CheckSides(const PairSides& sides) {
    const std::string_view side1 = sides.side1;
    const std::string_view side2 = sides.side2;
    const std::int64_t number = line_.number;
    if (side1.empty() && side2.empty()) {
        Report(number, "both sides are empty");
        return;
    }
    if (side1.empty()) {
        Report(number, "side 1 is empty");
    }
    if (side2.empty()) {
        Report(number, "side 2 is empty");
    }
    if (!side1.empty() && IsBlank(side1.front()) && side1.size() > 1) {
        Report(number, std::string(BlankName(side1.front())) +
                           " at the start of the line is part of side 1 (it must be typed)");
    }
    if (!side1.empty() && IsBlank(side1.back())) {
        Report(number, std::string(BlankName(side1.back())) +
                           " before '+' is part of side 1 (it must be typed)");
    }
    if (!side2.empty() && IsBlank(side2.front())) {
        Report(number, std::string(BlankName(side2.front())) +
                           " after '+' is part of side 2 (it must be typed)");
    }
    if (!side2.empty() && IsBlank(side2.back()) && side2.size() > 1) {
        Report(number, "trailing " + std::string(BlankName(side2.back())) +
                           " is part of side 2 (it must be typed)");
    }
    // Each side is hashed once, for both directions.
    const std::uint64_t hash1 = HashText(side1);
    const std::uint64_t hash2 = HashText(side2);
    CheckRepeat(side1, hash1, hash2, 1);
    CheckRepeat(side2, hash2, hash1, 2);
}

void Checker::CheckRepeat(std::string_view asked, std::uint64_t askedHash, std::uint64_t answerHash,
                          int side) {
    const SideTable::Entry* seen = asked_[side - 1].FindOrAdd(askedHash, answerHash, line_.number);
    if (seen != nullptr && seen->answer != answerHash) {
        ReportRepeat(asked, side, seen->line);
    }
}

// Apart from CheckRepeat, which runs for every side, so that the lookup
// pays nothing for the report's strings.
void Checker::ReportRepeat(std::string_view asked, int side, std::int64_t firstLine) {
    Report(line_.number, "side " + std::to_string(side) + " '" + std::string(asked) +
                             "' is asked again" + (side == 2 ? " with --reverse" : "") +
                             ", with another answer than at line " + std::to_string(firstLine));
}

void Checker::CheckEncoding(const VocabStream& stream) {
    if (encodingReported_) {
        return;
    }
    std::string message;
    switch (stream.Encoding()) {
        case TextEncoding::kUtf8:
            return;
        case TextEncoding::kUtf8Bom:
            message = "the file starts with a UTF-8 byte-order mark, which is skipped";
            break;
        case TextEncoding::kUtf16Le:
        case TextEncoding::kUtf16Be:
            message = std::string("the file is UTF-16, ") +
                      (stream.Encoding() == TextEncoding::kUtf16Le ? "little" : "big") +
                      "-endian with a byte-order mark: it is decoded as it is read";
            break;
        case TextEncoding::kLegacy: {
            // The stream falls back to the desktop's language when the
            // converter does not know DRUSK_CODEPAGE, so the variable is
            // credited only when it is the code page actually read in.
            const char* chosen = std::getenv("DRUSK_CODEPAGE");
            const bool chosenSet = chosen != nullptr && *chosen != '\0';
            message = "not UTF-8: the file is read in code page " + stream.CodePage();
            if (chosenSet && stream.CodePage() == chosen) {
                message += ", as DRUSK_CODEPAGE says";
            } else if (chosenSet) {
                message += std::string(", after the desktop's language: DRUSK_CODEPAGE '") +
                           chosen + "' is not a code page this system knows";
            } else {
                message +=
                    ", after the desktop's language; set DRUSK_CODEPAGE if it was "
                    "saved in another";
            }
            break;
        }
    }
    encodingReported_ = true;
    Note(line_.number, message);
}

void Checker::Report(std::int64_t line, const std::string& message) {
    reported_ = true;
    Note(line, message);
}

// Written as a report is, but not a fault: the exit status stays clean.
void Checker::Note(std::int64_t line, const std::string& message) {
    if (!endPending_) {
        Write(line, message);
        return;
    }
    std::string text = path_ + ":" + std::to_string(line) + ": " + message + "\n";
    heldBytes_ += text.size();
    held_.push_back(std::move(text));
    if (heldBytes_ > kMaxHeldReportBytes) {
        FlushHeld("the pairs after it are never asked");
    }
}

void Checker::Write(std::int64_t line, const std::string& message) {
    out_ << path_ << ':' << line << ": " << message << '\n';
}

void Checker::FlushHeld(const std::string& countPhrase) {
    endPending_ = false;
    reported_ = true;
    Write(endLine_, countPhrase.empty() ? endMessage_ : endMessage_ + ": " + countPhrase);
    for (const std::string& report : held_) {
        out_ << report;
    }
    held_.clear();
    heldBytes_ = 0;
}

std::string Checker::NeverAskedPhrase() const {
    if (pairsAfterEnd_ > 0) {
        return "the " + Plural(pairsAfterEnd_, "pair after it is never asked",
                               "pairs after it are never asked");
    }
    return questions_ == 0 ? "nothing is asked" : "";
}

// Whether the first block of a file shows it is no text at all (an image,
// an archive, a program): a control byte that no text file holds, or zero
// bytes other than those of UTF-16 saved without its mark, where they all
// stand on one side of the character pairs.
bool LooksBinary(const unsigned char* bytes, std::size_t size) {
    if ((size >= 2 &&
         ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) ||
        (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)) {
        return false;
    }
    bool zeroAt[2] = {false, false};
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = bytes[i];
        if (byte == 0) {
            zeroAt[i % 2] = true;
        } else if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\v' &&
                   byte != '\f' && byte != 0x1A && byte != 0x1B) {
            return true;
        }
    }
    return zeroAt[0] && zeroAt[1];
}

// The first block of the file at `path` when it is a file on disk; a pipe
// is not looked at ahead, since what is read of it is gone.
bool FileLooksBinary(const std::string& path) {
    if (ProbePath(path).kind != PathKind::kFile) {
        return false;
    }
    RawFile file;
    if (!file.Open(path)) {
        return false;
    }
    unsigned char block[4096];
    std::size_t size = 0;
    for (std::size_t got = 1; got > 0 && size < sizeof block; size += got) {
        got = file.Read(block + size, sizeof block - size);
    }
    return LooksBinary(block, size);
}

// A file in another trainer's format is drilled as the list it converts to:
// the checker names the format, points to the conversion, which reports on
// each record, and counts the pairs (or tells why there are none).
int CheckConvertedList(const std::string& path, int perLevel, ListSource& list, std::ostream& out) {
    out << path << ":1: a list in the " << list.Format()
        << " format: it is drilled as converted; 'drusk2-term --convert " << path
        << "' writes its pairs and tells which records it leaves out\n";
    std::int64_t questions = 0;
    bool anyPair = false;  // a list without a pair is one line without '+'
    unsigned char block[4096];
    for (std::size_t length = 0; (length = list.Read(block, sizeof block)) > 0;) {
        questions += std::count(block, block + length, '\n');
        anyPair = anyPair || std::find(block, block + length, kSideSeparator) != block + length;
    }
    questions = anyPair ? questions : 0;
    if (!list.Failure().empty()) {
        out << path << ':' << list.FailureLine() << ": " << list.Failure()
            << ": it cannot be drilled\n";
    }
    WriteTotals(out, questions, perLevel);
    return kCheckReported;
}

}  // namespace

std::string UnreadableReason(const std::string& path, bool allowDevices) {
    const PathProbe probe = ProbePath(path);
    switch (probe.kind) {
        case PathKind::kMissing:
            // The engine would create a missing file empty: a mistyped name
            // must not leave a file behind.
            return "no such file";
        case PathKind::kFolder:
            return "is a folder";
        case PathKind::kFile:
        case PathKind::kPipe:
            return "";
        case PathKind::kDevice:
            return allowDevices ? "" : "is a device, not a file";
        case PathKind::kOther:
            return "is not a regular file";
        case PathKind::kUnknown:
            break;
    }
    return probe.problem.empty() ? "cannot be read" : probe.problem;
}

int CheckVocabularyFile(const std::string& path, int questionsPerLevel, std::ostream& out,
                        std::ostream& err) {
    const std::string reason = UnreadableReason(path, false);
    if (!reason.empty()) {
        err << "drusk2-term: " << path << ": " << reason << '\n';
        return kCheckUnreadable;
    }
    if (const ListConverter* converter = InstalledListConverter()) {
        if (const std::unique_ptr<ListSource> list = converter->Open(path)) {
            return CheckConvertedList(path, questionsPerLevel, *list, out);
        }
    }
    VocabStream stream(VocabStream::Lists::kAsWritten);
    stream.Open(path, FileReading::kToTheEnd);
    if (stream.HasFailed()) {
        err << "drusk2-term: " << path << ": cannot be opened for reading\n";
        return kCheckUnreadable;
    }
    if (FileLooksBinary(path)) {
        // Nothing of such a file drills as anyone meant, and the advice for
        // text in another encoding would not help.
        stream.Close();
        out << path << ":1: not a text file\n";
        return kCheckReported;
    }
    Checker checker(path, questionsPerLevel, out);
    const bool reported = checker.Run(stream);
    stream.Close();
    return reported ? kCheckReported : kCheckClean;
}

}  // namespace drusk
