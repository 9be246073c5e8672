#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace drusk {

// The platform's file calls, behind two services: a file opened for reading
// only, read in raw blocks, and a look at what a path names. One
// implementation per platform (raw_file_posix.cpp, raw_file_windows.cpp).

// How a file is read.
enum class FileReading {
    // A block as it is asked for, and never a wait: an empty pipe counts as
    // its end (the window, which must not stall).
    kOnDemand,
    // By a reader that goes on to the end: large blocks read ahead, and a pipe
    // waits for its writer as cat does (one without a writer still ends at once).
    kToTheEnd,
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
    // blocks: a FIFO or pipe without a writer opens at once; `reading` says
    // whether its reads may wait. Others may read and write the file
    // meanwhile; on Windows they cannot delete or rename it.
    bool Open(const std::string& path, FileReading reading = FileReading::kOnDemand);
    // Reads up to `size` bytes into `buffer`. Returns the count read, or 0 at
    // the end of the file, on a read error, or when a read would have to wait
    // (with FileReading::kOnDemand).
    std::size_t Read(unsigned char* buffer, std::size_t size);
    // 0 while no read has failed since the file was opened, else the C
    // library's error number of the read that failed (EIO for a failing
    // disk): a reader that met the end can ask whether it was one. A pipe
    // without a writer, or a read that would wait, is no error.
    int ReadError() const { return readError_; }
    // Releases the file; does nothing when none is open.
    void Close();
    bool IsOpen() const { return native_ != kClosed; }

private:
    static constexpr std::intptr_t kClosed = -1;  // also Windows' INVALID_HANDLE_VALUE
    static constexpr std::size_t kReadAhead = 64 * 1024;

    // The platform's own (raw_file_posix.cpp, raw_file_windows.cpp): the open
    // of a path that is not empty and holds no zero byte, and one read.
    bool OpenNative(const std::string& path, FileReading reading);
    std::size_t ReadNative(unsigned char* buffer, std::size_t size);
    void CloseNative();

    std::intptr_t native_ = kClosed;  // the descriptor, or the HANDLE
    bool toTheEnd_ = false;           // FileReading::kToTheEnd
    bool isPipe_ = false;
    int readError_ = 0;
    std::unique_ptr<unsigned char[]> ahead_;  // read ahead, with kToTheEnd only
    std::size_t aheadPos_ = 0;
    std::size_t aheadLength_ = 0;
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
