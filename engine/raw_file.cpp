#include "engine/raw_file.h"

#include <algorithm>
#include <cstring>

namespace drusk {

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
    const std::size_t count = std::min(size, aheadLength_ - aheadPos_);
    std::memcpy(buffer, ahead_.get() + aheadPos_, count);
    aheadPos_ += count;
    return count;
}

void RawFile::Close() {
    CloseNative();
    aheadPos_ = 0;
    aheadLength_ = 0;
}

}  // namespace drusk
