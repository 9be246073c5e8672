/*
 * Turns away names that are empty or hold a zero byte before the platform's calls see them, and
 * serves small reads of a file opened to the end from a 64 KiB block that ReadNative refills.
 */
#include "engine/raw_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/raw_file_platform.h"

namespace drusk {

namespace {

// A name no platform opens a file by: nothing, or one that a zero byte would cut.
bool IsUnusableName(const std::string& path) {
    return path.empty() || path.find('\0') != std::string::npos;
}

}  // namespace

bool RawFile::Open(const std::string& path, FileReading reading) {
    if (IsOpen() || IsUnusableName(path)) {
        return false;
    }
    return OpenNative(path, reading);
}

PathProbe ProbePath(const std::string& path) {
    PathProbe probe;
    // Must come before IsUnusableName, which also matches an empty path and would leave the kind
    // unknown.
    if (path.empty()) {
        probe.kind = PathKind::kMissing;
        probe.openError = ENOENT;
        return probe;
    }
    if (IsUnusableName(path)) {
        probe.openError = EINVAL;
        probe.problem = BadNameProblem();
        return probe;
    }
    return ProbeNamedPath(path);
}

std::size_t RawFile::Read(unsigned char* buffer, std::size_t size) {
    if (!toTheEnd_ || size >= kReadAhead) {
        return ReadNative(buffer, size);
    }
    if (aheadPos_ == aheadLength_) {
        if (ahead_ == nullptr) {
            ahead_ = std::make_unique<unsigned char[]>(kReadAhead);
        }
        aheadPos_ = 0;
        aheadLength_ = ReadNative(ahead_.get(), kReadAhead);
    }
    // May be short: with 6 bytes left, a request for 100 returns 6, and the next call refills.
    const std::size_t count = std::min(size, aheadLength_ - aheadPos_);
    std::memcpy(buffer, ahead_.get() + aheadPos_, count);
    aheadPos_ += count;
    return count;
}

void RawFile::Close() {
    CloseNative();
    // Keeps a reopened object from reporting the last file's error or serving its bytes; the block
    // itself stays allocated.
    readError_ = 0;
    aheadPos_ = 0;
    aheadLength_ = 0;
}

}  // namespace drusk
