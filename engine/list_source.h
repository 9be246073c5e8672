#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace drusk {

// A vocabulary list made from a file in another trainer's format: the bytes
// of `side1+side2` lines (UTF-8, LF) as a drill file would hold them.
class ListSource {
public:
    virtual ~ListSource() = default;
    // Reads up to `size` bytes of the list into `buffer`. Returns the count
    // read; 0 once the list has ended, or when the file cannot be converted
    // (then no byte of the list was ever handed out). A file converted to no
    // pair reads no byte: Failure() is "" and Pairs() 0 then.
    virtual std::size_t Read(unsigned char* buffer, std::size_t size) = 0;
    // The pairs handed out so far, each one line of the list.
    virtual std::int64_t Pairs() const = 0;
    // The format the file is in, as `drusk2-term --from` names it.
    virtual std::string Format() const = 0;
    // Once Read has returned 0: why the file could not be converted, and the
    // line where reading stopped; "" when it was converted.
    virtual std::string Failure() const = 0;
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
