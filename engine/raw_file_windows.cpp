#include "engine/raw_file.h"
#include "engine/raw_file_platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>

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

HANDLE Native(std::intptr_t native) {
    return reinterpret_cast<HANDLE>(native);
}

// The C library's error number for a failed Windows file call, as its own
// open would set it.
int ErrnoFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_PARAMETER:
            return EINVAL;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            return EIO;
    }
}

// The system's own words for `error`.
std::string SystemMessage(DWORD error) {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message(text != nullptr ? text : "", length);
    ::LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' ')) {
        message.pop_back();
    }
    return message.empty() ? "cannot be read" : message;
}

}  // namespace

bool RawFile::OpenNative(const std::string& path, FileReading reading) {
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
    native_ = reinterpret_cast<std::intptr_t>(handle);
    isPipe_ = type == FILE_TYPE_PIPE;
    toTheEnd_ = reading == FileReading::kToTheEnd;
    return true;
}

std::size_t RawFile::ReadNative(unsigned char* buffer, std::size_t size) {
    if (!IsOpen() || size == 0) {
        return 0;
    }
    DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (isPipe_ && !toTheEnd_) {
        // A pipe read waits for a writer; read only what is already there, and
        // count an empty pipe as the end of the file.
        DWORD available = 0;
        if (!::PeekNamedPipe(Native(native_), nullptr, 0, nullptr, &available, nullptr) ||
            available == 0) {
            return 0;
        }
        wanted = std::min(wanted, available);
    }
    DWORD count = 0;
    if (!::ReadFile(Native(native_), buffer, wanted, &count, nullptr)) {
        // A read error, or a pipe whose writer has gone, ends the file; only
        // the error is kept for the reader to ask.
        const DWORD error = ::GetLastError();
        if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF && readError_ == 0) {
            readError_ = EIO;
        }
        return 0;
    }
    return count;
}

void RawFile::CloseNative() {
    if (IsOpen()) {
        ::CloseHandle(Native(native_));
        native_ = kClosed;
        isPipe_ = false;
    }
}

std::string BadNameProblem() {
    return SystemMessage(ERROR_INVALID_NAME);
}

PathProbe ProbeNamedPath(const std::string& path) {
    PathProbe probe;
    const std::wstring wide = WidePath(path);
    if (wide.empty()) {
        // Bytes that are not UTF-8 name no file either.
        probe.openError = EINVAL;
        probe.problem = BadNameProblem();
        return probe;
    }
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        probe.openError = ErrnoFor(error);
        if (probe.openError == ENOENT) {
            probe.kind = PathKind::kMissing;
        } else {
            probe.problem = SystemMessage(error);
        }
        return probe;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        probe.kind = PathKind::kFolder;
        return probe;
    }
    // Opening a pipe's end takes no data from it, so every kind is opened.
    HANDLE handle = OpenHandle(wide, OPEN_EXISTING, 0);
    if (handle == INVALID_HANDLE_VALUE) {
        probe.kind = PathKind::kFile;
        probe.openError = ErrnoFor(::GetLastError());
        return probe;
    }
    switch (::GetFileType(handle)) {
        case FILE_TYPE_DISK:
            probe.kind = PathKind::kFile;
            break;
        case FILE_TYPE_PIPE:
            probe.kind = PathKind::kPipe;
            break;
        case FILE_TYPE_CHAR:
            probe.kind = PathKind::kDevice;
            break;
        default:
            probe.kind = PathKind::kOther;
            break;
    }
    ::CloseHandle(handle);
    return probe;
}

}  // namespace drusk
