#include "raw_file.h"

#if defined(__unix__) || defined(__APPLE__)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace drusk {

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

}  // namespace drusk

#elif defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace drusk {

namespace {

// The path as Windows names files; empty when the bytes are not UTF-8.
std::wstring WidePath(const std::string& path) {
    const int size = static_cast<int>(std::min<std::size_t>(path.size(), 0x7fffffff));
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

// Whether a missing file may be made under the last part of `path`. Not when
// that names a stream of a file ("words.txt:notes", which would add to that
// file), nor when it is empty or ends in a dot or a space, which Windows drops
// and so would make a file of another name.
bool MayBeCreated(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
    if (start == 0 && path.size() >= 2 && path[1] == L':') {
        start = 2;  // a drive letter, as in "C:words.txt"
    }
    return start < path.size() && path.back() != L'.' && path.back() != L' ' &&
           path.find(L':', start) == std::wstring::npos;
}

HANDLE OpenHandle(const std::wstring& path, DWORD disposition, DWORD flags) {
    // Read access only. Others may go on reading and writing the file, but
    // not delete or rename it while the run reads it. Without security
    // attributes the handle is not inherited by programs started meanwhile.
    return ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

}  // namespace

bool RawFile::Open(const std::string& path) {
    if (handle_ != nullptr || path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    const std::wstring wide = WidePath(path);
    if (wide.empty()) {
        return false;
    }
    HANDLE handle = OpenHandle(wide, OPEN_EXISTING, 0);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND &&
        MayBeCreated(wide)) {
        // A missing file is created empty (still without write access); a path
        // in a missing folder reports ERROR_PATH_NOT_FOUND and is not created.
        // CREATE_NEW makes only a new file of that very name, and with the
        // reparse point left unfollowed a dangling link counts as a name that
        // exists instead of leading to a file made wherever it points.
        handle = OpenHandle(wide, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS) {
            // Someone made the file meanwhile, or the name is a dangling link.
            handle = OpenHandle(wide, OPEN_EXISTING, 0);
        }
    }
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    // Files on disk and pipes are read; a folder is refused, and so is a
    // character device (the console, a serial port), whose reads could wait.
    const DWORD type = ::GetFileType(handle);
    BY_HANDLE_FILE_INFORMATION info;
    const bool usable = type == FILE_TYPE_PIPE ||
                        (type == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0);
    if (!usable) {
        ::CloseHandle(handle);
        return false;
    }
    handle_ = handle;
    isPipe_ = type == FILE_TYPE_PIPE;
    return true;
}

std::size_t RawFile::Read(unsigned char* buffer, std::size_t size) {
    if (handle_ == nullptr || size == 0) {
        return 0;
    }
    DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (isPipe_) {
        // A pipe read waits for a writer; read only what is already there, and
        // count an empty pipe as the end of the file.
        DWORD available = 0;
        if (!::PeekNamedPipe(handle_, nullptr, 0, nullptr, &available, nullptr) || available == 0) {
            return 0;
        }
        wanted = std::min(wanted, available);
    }
    DWORD count = 0;
    if (!::ReadFile(handle_, buffer, wanted, &count, nullptr)) {
        return 0;  // a read error ends the file
    }
    return count;
}

void RawFile::Close() {
    if (handle_ != nullptr) {
        ::CloseHandle(handle_);
        handle_ = nullptr;
        isPipe_ = false;
    }
}

bool RawFile::IsOpen() const {
    return handle_ != nullptr;
}

}  // namespace drusk

#else

#error "RawFile needs the POSIX or the Windows file calls"

#endif
