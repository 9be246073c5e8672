#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A file opened for reading only, read in raw blocks. The only place that
// knows the platform's file calls.
class RawFile {
public:
    RawFile() = default;
    ~RawFile() { Close(); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // Opens `path` for reading only; a missing file is created empty first.
    // Fails (returns false) for a folder, a path in a missing folder, a path
    // holding a zero byte, or a file that cannot be read. Never blocks: a FIFO
    // without a writer opens at once.
    bool Open(const std::string& path);
    // Reads up to `size` bytes into `buffer`. Returns the count read, or 0 at
    // the end of the file, on a read error, or when a read would have to wait.
    std::size_t Read(unsigned char* buffer, std::size_t size);
    // Releases the file; does nothing when none is open.
    void Close();
    bool IsOpen() const;

private:
#if defined(__unix__) || defined(__APPLE__)
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
#endif
};
