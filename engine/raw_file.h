#pragma once

#include <cstddef>
#include <string>

namespace drusk {

// A file opened for reading only, read in raw blocks. The only place that
// knows the platform's file calls.
class RawFile {
public:
    RawFile() = default;
    ~RawFile() { Close(); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // Opens `path` (UTF-8 on Windows) for reading only; a missing file is
    // created empty first, under that very name and never through a dangling
    // link. Fails (returns false) for a folder, a path in a missing folder, a
    // path holding a zero byte, or a file that cannot be read. Never blocks: a
    // FIFO or pipe without a writer opens at once. Others may read and write
    // the file meanwhile; on Windows they cannot delete or rename it.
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
#elif defined(_WIN32)
    void* handle_ = nullptr;  // a Windows HANDLE; null while closed
    bool isPipe_ = false;     // read only what is already there
#endif
};

}  // namespace drusk
