// The line-based formats: spreadsheet CSV and TSV, Anki's plain-text notes,
// Quizlet's and Mnemosyne's exports. Their bytes are decoded exactly as the
// drill decodes a list, through the engine's own stream, and then split into
// fields by one small state machine.
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>
#include <system_error>

#include "engine/vocab_stream.h"
#include "import/html_text.h"
#include "import/readers.h"

namespace drusk {

namespace {

using PieceEnd = VocabStream::PieceEnd;

constexpr std::size_t kKeptHeaderBytes = 4096;
constexpr int kNoColumn = -1;

struct NamedSeparator {
    std::string_view name;
    char separator;
};

// The names Anki's `#separator:` line uses, matched without regard to case.
constexpr NamedSeparator kNamedSeparators[] = {
    {"tab", '\t'},  {"comma", ','}, {"semicolon", ';'},
    {"space", ' '}, {"pipe", '|'},  {"colon", ':'},
};

// Header keys that take a column away from the sides (numbered from 1).
constexpr std::string_view kClaimingKeys[] = {"guid column", "notetype column", "deck column",
                                              "tags column"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

class TextListReader : public ListReader {
public:
    // A separator from the options wins over the format's own, and separatorGiven_ remembers this
    // so that no header line replaces it. Quizlet and Mnemosyne leave quoting_ off: a quote mark
    // there is plain text.
    explicit TextListReader(const ListOptions& options)
        : format_(options.format),
          separator_(options.separator != 0               ? options.separator
                     : options.format == ListFormat::kCsv ? ','
                                                          : '\t'),
          separatorGiven_(options.separator != 0),
          quoting_(options.format == ListFormat::kCsv || options.format == ListFormat::kTsv ||
                   options.format == ListFormat::kAnki),
          html_(options.format == ListFormat::kAnki || options.format == ListFormat::kMnemosyne) {}

    bool Open(const std::string& path) override {
        stream_.Open(path);
        return !stream_.HasFailed();
    }

    bool Step(PairSink& sink) override;

private:
    // kFieldStart lasts through leading spaces where quoting is on. kQuoteAfterQuoted means a
    // quote mark was met inside quotes, and the next character tells whether it closed the field
    // or was the first of a doubled pair.
    enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteAfterQuoted };

    void TakePiece(std::string_view piece, PieceEnd end, bool lineStart, PairSink& sink);
    bool TakeHeaderPiece(std::string_view piece, PieceEnd end, PairSink& sink);
    void ReadHeader(std::string_view line, PairSink& sink);
    void ChooseSideColumns();
    void Feed(char c, PairSink& sink);
    void Keep(char c);
    void EndField() {
        ++column_;
        state_ = State::kFieldStart;
    }
    void EndRecord(PairSink& sink);
    void EndOfFile(PairSink& sink);
    void WarnOnce(bool& warned, const ConvertNotice& notice, PairSink& sink);

    const ListFormat format_;
    char separator_;
    const bool separatorGiven_;
    const bool quoting_;
    bool html_;
    VocabStream stream_;
    char piece_[kLineCapacity] = {};
    std::int64_t line_ = 1;    // the line the next character is on
    bool atLineStart_ = true;  // the next piece begins a line
    bool atTop_ = true;        // no line of records yet: header lines may come
    bool inHeader_ = false;    // a header line longer than a piece is still being read
    std::string header_;
    // One slot for each of kClaimingKeys, in the same order, with columns counted from 0; a longer
    // key list needs a larger array.
    std::array<int, 4> claimedColumns_ = {kNoColumn, kNoColumn, kNoColumn, kNoColumn};
    std::array<int, 2> sideColumns_ = {0, 1};
    State state_ = State::kFieldStart;
    int column_ = 0;
    bool inRecord_ = false;
    std::int64_t recordLine_ = 1;
    Side sides_[2];
    bool handed_ = false;  // the current Step handed the sink something
    bool zeroByteWarned_ = false;
    bool codePageWarned_ = false;
    bool done_ = false;
};

bool TextListReader::Step(PairSink& sink) {
    handed_ = false;
    while (!done_ && !handed_) {
        stream_.ReadLine(piece_);
        const PieceEnd end = stream_.LastPieceEnd();
        if (end == PieceEnd::kNone) {
            EndOfFile(sink);
            break;
        }
        if (stream_.LastPieceHadZeroByte()) {
            WarnOnce(zeroByteWarned_, ConvertNotice(ConvertNote::kZeroByte), sink);
        }
        if (stream_.Encoding() == VocabStream::TextEncoding::kLegacy) {
            WarnOnce(codePageWarned_, ConvertNotice(ConvertNote::kCodePage, stream_.CodePage()),
                     sink);
        }
        const bool lineStart = atLineStart_;
        atLineStart_ = end != PieceEnd::kFull;
        TakePiece(piece_, end, lineStart, sink);
        if (end == PieceEnd::kEndMark && stream_.HasBytesAfterEndMark()) {
            sink.Warning(line_, ConvertNotice(ConvertNote::kTextAfterEndMark));
            handed_ = true;
        }
        if (end == PieceEnd::kEndOfFile || end == PieceEnd::kEndMark) {
            EndOfFile(sink);
        }
    }
    return !done_;
}

// A carriage return that no line feed follows ends a line too (old Mac
// spreadsheets write nothing else), so a header line may end inside a piece:
// the piece is taken line by line while header lines may come. Later, Feed
// ends records at such a return itself, and keeps one inside quotes.
void TextListReader::TakePiece(std::string_view piece, PieceEnd end, bool lineStart,
                               PairSink& sink) {
    if (inHeader_ || (lineStart && atTop_)) {
        const std::size_t cr = piece.find('\r');
        if (cr != std::string_view::npos) {
            TakePiece(piece.substr(0, cr), PieceEnd::kLineFeed, lineStart, sink);
            TakePiece(piece.substr(cr + 1), end, true, sink);
            return;
        }
    }
    if (inHeader_) {
        header_.append(
            piece.substr(0, kKeptHeaderBytes - std::min(kKeptHeaderBytes, header_.size())));
        if (end != PieceEnd::kFull) {
            inHeader_ = false;
            ReadHeader(header_, sink);
            ++line_;
        }
    } else if (!lineStart || !TakeHeaderPiece(piece, end, sink)) {
        for (const char c : piece) {
            Feed(c, sink);
        }
        if (end == PieceEnd::kLineFeed) {
            Feed('\n', sink);
        }
    }
}

// Takes a piece that begins a line when it is (the start of) a header line:
// Excel's `sep=` line of a CSV file, or the `#key:value` lines at the top of
// an Anki file. Returns whether it took it.
bool TextListReader::TakeHeaderPiece(std::string_view piece, PieceEnd end, PairSink& sink) {
    if (!atTop_) {
        return false;
    }
    const bool wholeLine = end != PieceEnd::kFull;
    // `sep=;` is five bytes, so piece[4] is the ';'. The line is swallowed even if the options
    // gave a separator, else it would turn into a record.
    if (format_ == ListFormat::kCsv && line_ == 1 && wholeLine && piece.size() == 5 &&
        piece.substr(0, 4) == "sep=") {
        if (!separatorGiven_) {
            separator_ = piece[4];
        }
        ++line_;
        return true;
    }
    if (format_ == ListFormat::kAnki && !piece.empty() && piece.front() == '#') {
        // A copy, as piece points into piece_, which the next ReadLine overwrites.
        header_.assign(piece);
        if (wholeLine) {
            ReadHeader(header_, sink);
            ++line_;
        } else {
            inHeader_ = true;
        }
        return true;
    }
    // The first line that is no header, blank or not, closes the top of the file: the claimed
    // columns are now final and the sides can be chosen. A later '#' line is a record.
    atTop_ = false;
    ChooseSideColumns();
    return false;
}

void TextListReader::ReadHeader(std::string_view line, PairSink& sink) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string key = Lower(TrimSpaces(line.substr(1, colon - 1)));
    const std::string_view value = TrimSpaces(line.substr(colon + 1));
    if (key == "separator" && !separatorGiven_) {
        const std::string name = Lower(value);
        for (const NamedSeparator& named : kNamedSeparators) {
            if (name == named.name) {
                separator_ = named.separator;
                return;
            }
        }
        if (value.size() == 1) {
            separator_ = value[0];
            return;
        }
        sink.Warning(line_, ConvertNotice(ConvertNote::kUnknownSeparator, std::string(value)));
        handed_ = true;
    } else if (key == "html") {
        html_ = Lower(value) != "false";
    } else {
        for (std::size_t slot = 0; slot < std::size(kClaimingKeys); ++slot) {
            if (key != kClaimingKeys[slot]) {
                continue;
            }
            int number = 0;
            const auto [stop, error] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if (error == std::errc() && stop == value.data() + value.size() && number >= 1) {
                claimedColumns_[slot] = number - 1;
            } else {
                sink.Warning(line_,
                             ConvertNotice(ConvertNote::kHeaderNamesNoColumn, std::string(line)));
                handed_ = true;
            }
        }
    }
}

// The sides are the first two columns that no header line claims.
void TextListReader::ChooseSideColumns() {
    int column = 0;
    for (int& side : sideColumns_) {
        // If columns 0 and 2 are claimed, the first side gets 1 and the second 3. The loop ends
        // because no more than four columns can be claimed.
        for (;;) {
            bool claimed = false;
            for (const int taken : claimedColumns_) {
                claimed = claimed || taken == column;
            }
            if (!claimed) {
                break;
            }
            ++column;
        }
        side = column++;
    }
}

void TextListReader::Feed(char c, PairSink& sink) {
    // A lone carriage return ends a line as a line feed does, except inside
    // a quoted field, where it is the field's own line break.
    if (c == '\r' && state_ != State::kQuoted) {
        c = '\n';
    }
    if (!inRecord_) {
        if (c == '\n') {
            // A blank line holds no record.
            ++line_;
            return;
        }
        inRecord_ = true;
        recordLine_ = line_;
    }
    // Quizlet's definition is everything after the term's separator.
    const bool splits = format_ != ListFormat::kQuizlet || column_ == 0;
    const bool separates = c == separator_ && splits;
    switch (state_) {
        case State::kFieldStart:
            if (c == '"' && quoting_) {
                // Only spaces came before the opening quote: they are not the field's.
                for (int side = 0; side < 2; ++side) {
                    if (column_ == sideColumns_[side]) {
                        sides_[side].Clear();
                    }
                }
                state_ = State::kQuoted;
                return;
            }
            if (c == '\n') {
                EndRecord(sink);
            } else if (separates) {
                EndField();
            } else if (c != ' ' || !quoting_) {
                Keep(c);
                state_ = State::kUnquoted;
            } else {
                // Spaces before an opening quote: the field is trimmed anyway.
                Keep(c);
            }
            break;
        case State::kUnquoted:
            if (c == '\n') {
                EndRecord(sink);
            } else if (separates) {
                EndField();
            } else {
                Keep(c);
            }
            break;
        case State::kQuoted:
            if (c == '"') {
                state_ = State::kQuoteAfterQuoted;
            } else {
                Keep(c);
            }
            break;
        case State::kQuoteAfterQuoted:
            if (c == '"') {
                Keep(c);
                state_ = State::kQuoted;
            } else if (c == '\n') {
                EndRecord(sink);
            } else if (separates) {
                EndField();
            } else {
                // Text after a closing quote is kept as written.
                Keep(c);
                state_ = State::kUnquoted;
            }
            break;
    }
    if (c == '\n' || c == '\r') {
        ++line_;
    }
}

// Text of a column that is neither side goes nowhere, so extra columns cost no memory.
void TextListReader::Keep(char c) {
    for (int side = 0; side < 2; ++side) {
        if (column_ == sideColumns_[side]) {
            sides_[side].Append(c);
        }
    }
}

void TextListReader::EndRecord(PairSink& sink) {
    if (html_) {
        for (Side& side : sides_) {
            const bool written = !IsBlank(side.Text());
            side.Text() = HtmlToText(side.Text());
            if (written && IsBlank(side.Text())) {
                side.MarkOnlyMarkup();
            }
        }
    }
    if (HandRecord(sink, recordLine_, sides_[0], sides_[1])) {
        handed_ = true;
    }
    sides_[0].Clear();
    sides_[1].Clear();
    column_ = 0;
    state_ = State::kFieldStart;
    inRecord_ = false;
}

void TextListReader::EndOfFile(PairSink& sink) {
    done_ = true;
    if (stream_.ReadError() != 0) {
        // Not the file's end: the record under way is cut, and what follows
        // it was never seen.
        Fail(line_, ListFailure::ReadFailed(stream_.ReadError()));
        return;
    }
    if (!inRecord_) {
        return;
    }
    if (state_ == State::kQuoted) {
        sink.LeftOut(recordLine_, ConvertNotice(ConvertNote::kQuoteNotClosed));
        handed_ = true;
        return;
    }
    EndRecord(sink);
}

void TextListReader::WarnOnce(bool& warned, const ConvertNotice& notice, PairSink& sink) {
    if (!warned) {
        warned = true;
        sink.Warning(line_, notice);
        handed_ = true;
    }
}

}  // namespace

std::unique_ptr<ListReader> MakeTextListReader(const ListOptions& options) {
    return std::make_unique<TextListReader>(options);
}

}  // namespace drusk
