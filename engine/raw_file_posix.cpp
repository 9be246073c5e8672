#include "engine/raw_file.h"
#include "engine/raw_file_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace drusk {

namespace {

PathKind KindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) {
        return PathKind::kFile;
    }
    if (S_ISDIR(info.st_mode)) {
        return PathKind::kFolder;
    }
    if (S_ISFIFO(info.st_mode)) {
        return PathKind::kPipe;
    }
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return PathKind::kDevice;
    }
    return PathKind::kOther;
}

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool RawFile::OpenNative(const std::string& path, FileReading reading) {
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
    if (::fstat(fd, &info) != 0 || KindOf(info) == PathKind::kFolder) {
        ::close(fd);
        return false;
    }
    isPipe_ = KindOf(info) == PathKind::kPipe;
    toTheEnd_ = reading == FileReading::kToTheEnd;
    if (isPipe_ && toTheEnd_) {
        // Reads wait for the writer from now on. A FIFO that no one holds
        // open for writing still reads as ended at once.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    native_ = fd;
    return true;
}

std::size_t RawFile::ReadNative(unsigned char* buffer, std::size_t size) {
    if (!IsOpen()) {
        return 0;
    }
    ssize_t count;
    do {
        count = ::read(static_cast<int>(native_), buffer, size);
    } while (count < 0 && errno == EINTR);
    // EAGAIN (nothing to read yet) and real errors both end the file; an
    // error is kept for the reader to ask.
    if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && readError_ == 0) {
        readError_ = errno;
    }
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void RawFile::CloseNative() {
    if (IsOpen()) {
        ::close(static_cast<int>(native_));
        native_ = kClosed;
        isPipe_ = false;
    }
}

std::string BadNameProblem() {
    return std::generic_category().message(EINVAL);
}

PathProbe ProbeNamedPath(const std::string& path) {
    PathProbe probe;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        probe.openError = errno;
        if (errno == ENOENT || errno == ENOTDIR) {
            probe.kind = PathKind::kMissing;
        } else {
            probe.problem = std::generic_category().message(errno);
        }
        return probe;
    }
    probe.kind = KindOf(info);
    if (probe.kind == PathKind::kFile) {
        const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        probe.openError = fd < 0 ? errno : 0;
        if (fd >= 0) {
            ::close(fd);
        }
    } else if (::access(path.c_str(), R_OK) != 0) {
        probe.openError = errno;
    }
    return probe;
}

}  // namespace drusk
