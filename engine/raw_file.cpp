#include "raw_file.h"

#if defined(__unix__) || defined(__APPLE__)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool RawFile::Open(const std::string& path) {
    if (fd_ >= 0 || path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    // Non-blocking so that a FIFO with no writer, or a device with nothing to
    // say, neither stalls the open nor any read: a read that would wait counts
    // as the end of the file. No controlling terminal is ever taken.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#ifdef O_LARGEFILE
    flags |= O_LARGEFILE;
#endif
    // The file is opened for reading only. Windows would also keep others from
    // deleting or renaming it while it is open; POSIX has no such lock, but an
    // open file keeps being read as it was even when it is deleted or renamed,
    // so the run goes on just the same.
    int fd = OpenRetrying(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        // A missing file is created empty (still without write access); a path
        // in a missing folder fails here as well. O_EXCL creates only a new
        // file of that very name: a dangling symbolic link is not followed to
        // make a file wherever it points.
        fd = OpenRetrying(path.c_str(), flags | O_CREAT | O_EXCL);
        if (fd < 0 && errno == EEXIST) {
            // Someone made the file meanwhile, or the name is a dangling link.
            fd = OpenRetrying(path.c_str(), flags);
        }
    }
    if (fd < 0) {
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::size_t RawFile::Read(unsigned char* buffer, std::size_t size) {
    if (fd_ < 0) {
        return 0;
    }
    ssize_t count;
    do {
        count = ::read(fd_, buffer, size);
    } while (count < 0 && errno == EINTR);
    // EAGAIN (nothing to read yet) and real errors both end the file.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void RawFile::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool RawFile::IsOpen() const {
    return fd_ >= 0;
}

#else  // Standard C++ only.

#include <filesystem>
#include <system_error>

bool RawFile::Open(const std::string& path) {
    if (file_ != nullptr || path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path fsPath(path);
    if (std::filesystem::is_directory(fsPath, error)) {
        return false;
    }
    // The C runtime shares the file with other programs for reading and writing.
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr && !std::filesystem::exists(fsPath, error) && !error) {
        // A missing file is created empty: append mode writes nothing and
        // touches no existing contents.
        if (std::FILE* created = std::fopen(path.c_str(), "ab")) {
            std::fclose(created);
            file_ = std::fopen(path.c_str(), "rb");
        }
    }
    return file_ != nullptr;
}

std::size_t RawFile::Read(unsigned char* buffer, std::size_t size) {
    return file_ != nullptr ? std::fread(buffer, 1, size, file_) : 0;
}

void RawFile::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool RawFile::IsOpen() const {
    return file_ != nullptr;
}

#endif
