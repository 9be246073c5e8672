#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

namespace drusk {

// The program's standard output as a stream buffer that remembers why a
// write failed (a full disk, a closed or broken stream, a file-size limit),
// so that the program can say so and end with a failure status instead of
// reporting a success it did not have. Once a write fails nothing more is
// written. The bytes go out as they are, in blocks.
class CheckedOutput : public std::streambuf {
public:
    // `closedAtStart`: standard output was closed when the program started
    // (and the null device stands in for it): every write fails with EBADF.
    explicit CheckedOutput(bool closedAtStart);
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // 0 while every byte went out, else the C library's error number of the
    // first write that failed.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool WriteOut(const char* data, std::size_t size);
    bool Drain();

    static constexpr std::size_t kBlock = 64 * 1024;
    char buffer_[kBlock];
    int error_ = 0;
};

// Ends the program's output: flushes `output`; when a write failed, says on
// `err` "drusk2-term: cannot write the output: REASON" and gives
// kExitOutputFailed, else `status`.
int FinishOutput(CheckedOutput& output, std::ostream& err, int status);

// The status of a run whose output could not be written.
inline constexpr int kExitOutputFailed = 2;

}  // namespace drusk
