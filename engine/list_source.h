#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace drusk {

// Why a file in another trainer's format cannot be read as a list (or read
// on), by identity; a front end words it. The values each names are beside it.
enum class ListFault {
    kNone,
    kUnopenable,     // it would not open for reading
    kNoMemory,       // there was not enough memory to read it
    kReadFailed,     // a read failed: `error` is the C library's error number
    kNotWellFormed,  // not well-formed XML: `text` is the parser's own message, in English
    // Markup longer than `limit` MiB, which no list holds, by its kind.
    kCommentTooLong,
    kCdataTooLong,
    kDeclarationTooLong,
    kProcessingInstructionTooLong,
    kEndTagTooLong,
    kTagTooLong,  // a start tag, with its attributes
    kReferenceTooLong,
    kMarkupTooLong,  // any other piece of markup
    kNestedTooDeep,  // elements nested more than `limit` deep
    kOtherRoot,      // the root element is `text`, not kvtml
};
inline constexpr int kListFaultCount = static_cast<int>(ListFault::kOtherRoot) + 1;

struct ListFailure {
    static ListFailure Of(ListFault fault) { return ListFailure{fault, 0, 0, {}}; }
    static ListFailure ReadFailed(int error) {
        return ListFailure{ListFault::kReadFailed, error, 0, {}};
    }
    static ListFailure Limit(ListFault fault, std::int64_t limit) {
        return ListFailure{fault, 0, limit, {}};
    }
    static ListFailure Naming(ListFault fault, std::string text) {
        return ListFailure{fault, 0, 0, std::move(text)};
    }
    bool Failed() const { return fault != ListFault::kNone; }

    ListFault fault = ListFault::kNone;
    int error = 0;
    std::int64_t limit = 0;
    std::string text;
};

// A vocabulary list made from a file in another trainer's format: the bytes
// of `side1+side2` lines (UTF-8, LF) as a drill file would hold them.
class ListSource {
public:
    virtual ~ListSource() = default;
    // Reads up to `size` bytes of the list into `buffer`. Returns the count
    // read; 0 once the list has ended, or when the file cannot be converted
    // (then no byte of the list was ever handed out). A file converted to no
    // pair reads no byte: Failure() is none and Pairs() 0 then.
    virtual std::size_t Read(unsigned char* buffer, std::size_t size) = 0;
    // The pairs handed out so far, each one line of the list.
    virtual std::int64_t Pairs() const = 0;
    // The format the file is in, as `drusk2-term --from` names it.
    virtual std::string Format() const = 0;
    // Once Read has returned 0: why the file could not be converted, and the
    // line where reading stopped; ListFault::kNone when it was converted.
    virtual ListFailure Failure() const = 0;
    virtual std::int64_t FailureLine() const = 0;
};

// Turns files that name their own format into lists. The engine knows no
// format itself: a front end that can convert hands one of these to its
// DrillEngine and to the checker, which ask it at every Start and check.
class ListConverter {
public:
    virtual ~ListConverter() = default;
    // The list made from the file at `path`, or nullptr when that file is
    // read as it is written (its first line drills, or it names no format).
    // Reads no more of the file than it takes to tell its format.
    virtual std::unique_ptr<ListSource> Open(const std::string& path) const = 0;
};

}  // namespace drusk
