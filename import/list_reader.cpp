/*
 * Opens the reader for a format and turns a finished record into a pair or a notice. A reader
 * gathers text with Side::Append, which keeps a bounded part and counts the rest; HandRecord then
 * tidies both sides, tests them and tells the sink at most one thing.
 */
#include "import/list_reader.h"

#include "engine/pair_line.h"
#include "engine/vocab_record.h"
#include "import/readers.h"

namespace drusk {

namespace {

void BreaksToSpaces(std::string& text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
}

void Trim(std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, first);
}

}  // namespace

// With room for 10 bytes, a text of 15 leaves 10 kept and 5 added to dropped_. The cut may fall
// inside a UTF-8 character, but HandRecord never makes a pair of a side that dropped bytes.
void Side::Append(std::string_view text) {
    const std::size_t room = kKeptBytes - std::min(kKeptBytes, text_.size());
    const std::size_t kept = std::min(room, text.size());
    text_.append(text.substr(0, kept));
    dropped_ += text.size() - kept;
}

// False means that the record was empty and the sink heard nothing; a record left out gives true,
// as a pair does. Both sides are changed in place and not cleared, which is left to the caller.
bool HandRecord(PairSink& sink, std::int64_t line, Side& side1, Side& side2) {
    std::string& text1 = side1.Text();
    std::string& text2 = side2.Text();
    // Breaks go first: Trim knows only spaces and tabs, so a line break at either end would stop
    // it.
    BreaksToSpaces(text1);
    BreaksToSpaces(text2);
    Trim(text1);
    Trim(text2);
    if (text1.empty() && text2.empty() && side1.Dropped() == 0 && side2.Dropped() == 0 &&
        !side1.OnlyMarkup() && !side2.OnlyMarkup()) {
        // A row of empty cells, as spreadsheets write below a table, or an
        // entry with no text: nothing in it is lost.
        return false;
    }
    if (text1.empty() || text2.empty()) {
        // Of two empty sides, the one that lost markup says what was lost.
        const bool first = text1.empty() && (side1.OnlyMarkup() || !side2.OnlyMarkup());
        const Side& side = first ? side1 : side2;
        ConvertNote note = first ? ConvertNote::kSide1Empty : ConvertNote::kSide2Empty;
        if (side.OnlyMarkup()) {
            note = first ? ConvertNote::kSide1OnlyMarkup : ConvertNote::kSide2OnlyMarkup;
        }
        sink.LeftOut(line, ConvertNotice(note));
        return true;
    }
    if (side1.Dropped() > 0 || side2.Dropped() > 0) {
        sink.LeftOut(line, ConvertNotice(side1.Dropped() > 0 ? ConvertNote::kSide1TooLong
                                                             : ConvertNote::kSide2TooLong,
                                         0, static_cast<std::int64_t>(Side::kKeptBytes)));
        return true;
    }
    switch (FitPairLine(text1, text2)) {
        case PairLineFault::kNone:
            sink.Pair(line, text1, text2);
            return true;
        case PairLineFault::kSeparatorInSide1:
            sink.LeftOut(line, ConvertNotice(ConvertNote::kSeparatorInSide1));
            return true;
        case PairLineFault::kTooLong:
            // The 1 is the separator: sides of 3 and 4 bytes make 8.
            sink.LeftOut(line,
                         ConvertNotice(ConvertNote::kPairTooLong,
                                       static_cast<std::int64_t>(text1.size() + 1 + text2.size()),
                                       static_cast<std::int64_t>(kPieceBytes)));
            return true;
        case PairLineFault::kEndsText:
            sink.LeftOut(line, ConvertNotice(ConvertNote::kEndsText));
            return true;
    }
    return true;
}

// Writes `error` only when it returns null. The separator in the options matters to text lists
// alone; the KVTML reader is made without options.
std::unique_ptr<ListReader> OpenListReader(const std::string& path, const ListOptions& options,
                                           ListFailure& error) {
    std::unique_ptr<ListReader> reader =
        options.format == ListFormat::kKvtml ? MakeKvtmlReader() : MakeTextListReader(options);
    if (!reader->Open(path)) {
        error = ListFailure::Of(ListFault::kUnopenable);
        return nullptr;
    }
    return reader;
}

}  // namespace drusk
