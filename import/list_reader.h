#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/list_conversion.h"
#include "engine/list_source.h"
#include "import/list_format.h"

namespace drusk {

// What reading a list finds, record by record, in file order. Lines count
// from 1; a record's line is the one it starts on.
class PairSink {
public:
    virtual ~PairSink() = default;
    // A record that becomes the pair: both sides trimmed, neither empty, and
    // `side1+side2` drills back as exactly these sides.
    virtual void Pair(std::int64_t line, std::string_view side1, std::string_view side2) = 0;
    // A record that is left out, and why (ConvertNote::kSeparatorInSide1).
    virtual void LeftOut(std::int64_t line, const ConvertNotice& notice) = 0;
    // Something about the file worth knowing, pairs or not.
    virtual void Warning(std::int64_t line, const ConvertNotice& notice) = 0;
};

// One pass over a list file in one format, in bounded memory.
class ListReader {
public:
    virtual ~ListReader() = default;
    // Opens the file at `path` for the pass; false when it cannot be opened.
    virtual bool Open(const std::string& path) = 0;
    // Reads on, handing `sink` what it finds, until at least one record or
    // warning was handed over or the file ended. Returns false once it has
    // ended or failed; then Failure() says whether it failed.
    virtual bool Step(PairSink& sink) = 0;
    // Why the file cannot be read as a list (none while it can), and the line
    // where reading stopped. Once failed, a reader hands out nothing more.
    const ListFailure& Failure() const { return failure_; }
    std::int64_t FailureLine() const { return failureLine_; }

protected:
    void Fail(std::int64_t line, ListFailure failure) {
        failureLine_ = line;
        failure_ = std::move(failure);
    }

private:
    ListFailure failure_;
    std::int64_t failureLine_ = 0;
};

// How a list is read. `separator` 0 keeps the format's own (the file's
// `sep=` or `#separator:` line, else ',' for csv and a tab for the others).
struct ListOptions {
    ListFormat format = ListFormat::kCsv;
    char separator = 0;
};

// Opens the file at `path` for one pass. Returns nullptr, with the reason in
// `error` (ListFault::kUnopenable), when it cannot be opened.
std::unique_ptr<ListReader> OpenListReader(const std::string& path, const ListOptions& options,
                                           ListFailure& error);

// A side as read, kept to a bounded length: what goes past it is only counted.
class Side {
public:
    // Far more than a line of a drill file holds, so that a side cut here is
    // one that could never be drilled whole anyway.
    static constexpr std::size_t kKeptBytes = 4096;

    void Append(std::string_view text);
    void Append(char c) { Append(std::string_view(&c, 1)); }
    void Clear() {
        text_.clear();
        dropped_ = 0;
        onlyMarkup_ = false;
    }
    // The side held text in the file, but all of it was markup that shows no
    // word (an image, a sound), and nothing is left of it.
    void MarkOnlyMarkup() { onlyMarkup_ = true; }
    bool OnlyMarkup() const { return onlyMarkup_; }
    const std::string& Text() const { return text_; }
    std::string& Text() { return text_; }
    // Bytes read past kKeptBytes.
    std::size_t Dropped() const { return dropped_; }

private:
    std::string text_;
    std::size_t dropped_ = 0;
    bool onlyMarkup_ = false;
};

// Turns a record's two sides into a pair or a left-out record: line breaks
// become spaces, spaces and tabs at either end are trimmed, and the pair must
// drill back as it is. A record whose sides are both empty in the file is no
// record: returns whether the sink was handed anything. A side that lost all
// its text to markup removal leaves its record out with a reason, since a
// card of the file is lost.
bool HandRecord(PairSink& sink, std::int64_t line, Side& side1, Side& side2);

}  // namespace drusk
