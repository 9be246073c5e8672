/*
 * Gathers output in a fixed block that goes to WriteStandardOutput when it fills, on a flush or at
 * destruction. The first failure stays in error_ and stops later writes; FinishOutput turns it
 * into a message and exit status, so call it after the last output.
 */
#include "term/checked_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "term/console.h"
#include "term/term_reports.h"

namespace drusk {

CheckedOutput::CheckedOutput(bool closedAtStart) : error_(closedAtStart ? EBADF : 0) {
    setp(buffer_, buffer_ + kBlock);
}

CheckedOutput::~CheckedOutput() {
    Drain();
}

bool CheckedOutput::WriteOut(const char* data, std::size_t size) {
    while (size > 0 && error_ == 0) {
        const std::ptrdiff_t written = WriteStandardOutput(data, size);
        // Interrupted before any byte went out, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A count of 0 sets no errno, so EIO stands in; retrying could loop forever.
            error_ = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool CheckedOutput::Drain() {
    const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Emptied even after a failure: the unwritten bytes are dropped, not retried.
    setp(buffer_, buffer_ + kBlock);
    return written;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize CheckedOutput::xsputn(const char* data, std::streamsize size) {
    if (error_ != 0) {
        return 0;
    }
    const auto count = static_cast<std::size_t>(size);
    if (count <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, count);
        pbump(static_cast<int>(count));
        return size;
    }
    // Draining first keeps the byte order: with 65000 of 65536 bytes held, 1000 more send the
    // 65000, then go out directly.
    return Drain() && WriteOut(data, count) ? size : 0;
}

int CheckedOutput::sync() {
    return Drain() ? 0 : -1;
}

int FinishOutput(CheckedOutput& output, std::ostream& err, int status) {
    output.pubsync();
    if (output.Error() == 0) {
        return status;
    }
    err << "drusk2-term: " << OutputFailureText(output.Error()) << '\n';
    return kExitOutputFailed;
}

}  // namespace drusk
