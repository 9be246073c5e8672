#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace drusk {

// The platform's file calls, behind two services: a file opened for reading
// only, read in raw blocks, and a look at what a path names. One
// implementation per platform (raw_file_posix.cpp, raw_file_windows.cpp).

// How a read on a pipe behaves when the pipe holds nothing yet.
enum class PipeReading {
    kTakeWhatIsThere,  // an empty pipe counts as its end: nothing ever waits
    kWaitForWriter,    // wait for the writer, as cat does; a pipe without one still ends at once
};

class RawFile {
public:
    RawFile() = default;
    ~RawFile() { Close(); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // Opens `path` (UTF-8 on Windows) for reading only; a missing file is
    // created empty first, under that very name and never through a dangling
    // link. Fails (returns false) for a folder, a path in a missing folder, a
    // path holding a zero byte, or a file that cannot be read. The open never
    // blocks: a FIFO or pipe without a writer opens at once; `pipes` says
    // whether its reads may wait. Others may read and write the file
    // meanwhile; on Windows they cannot delete or rename it.
    bool Open(const std::string& path, PipeReading pipes = PipeReading::kTakeWhatIsThere);
    // Reads up to `size` bytes into `buffer`. Returns the count read, or 0 at
    // the end of the file, on a read error, or when a read would have to wait
    // (with PipeReading::kTakeWhatIsThere).
    std::size_t Read(unsigned char* buffer, std::size_t size);
    // Releases the file; does nothing when none is open.
    void Close();
    bool IsOpen() const { return native_ != kClosed; }

private:
    static constexpr std::intptr_t kClosed = -1;  // also Windows' INVALID_HANDLE_VALUE
    std::intptr_t native_ = kClosed;              // the descriptor, or the HANDLE
    bool takeWhatIsThere_ = true;                 // a pipe read returns only what it holds
    bool isPipe_ = false;
};

// What a path names, as a reader of vocabulary files tells them apart.
enum class PathKind {
    kMissing,  // nothing there (a dangling link, a name in a missing folder)
    kFolder,
    kFile,     // a regular file
    kPipe,     // a FIFO or pipe
    kDevice,   // a character or block device
    kOther,    // a socket, or anything else that is none of the above
    kUnknown,  // the system could not say: see PathProbe::problem
};

struct PathProbe {
    PathKind kind = PathKind::kUnknown;
    // 0 when the path opens for reading, else the C library's error number
    // for the failed open (ENOENT for a missing path).
    int openError = 0;
    std::string problem;  // the system's words for why kind is kUnknown
};

// Looks at `path` (UTF-8 on Windows) the way RawFile::Open would take it,
// without creating it, reading it or waiting on it. A file is opened for
// reading and closed at once; a pipe or device is only asked whether it may
// be read, so that a writer waiting for its reader is not let through.
PathProbe ProbePath(const std::string& path);

}  // namespace drusk
