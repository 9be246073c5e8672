/*
 * Judges a file by its first block alone: FileLooksBinary gathers up to 4096 bytes and LooksBinary
 * scans them once, stopping at the first telling control byte.
 */
#include "engine/binary_sniff.h"

#include "engine/raw_file.h"

namespace drusk {

bool LooksBinary(const unsigned char* bytes, std::size_t size) {
    if ((size >= 2 &&
         ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) ||
        (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)) {
        return false;
    }
    bool zeroAt[2] = {false, false};
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = bytes[i];
        if (byte == 0) {
            zeroAt[i % 2] = true;
        } else if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\v' &&
                   byte != '\f' && byte != 0x1A && byte != 0x1B) {
            return true;
        }
    }
    // "A" in UTF-16 is 41 00 or 00 41, so its zeros share one parity; 00 00 sets both flags and
    // reads as binary.
    return zeroAt[0] && zeroAt[1];
}

bool FileLooksBinary(const std::string& path) {
    if (ProbePath(path).kind != PathKind::kFile) {
        return false;
    }
    RawFile file;
    if (!file.Open(path)) {
        return false;
    }
    unsigned char block[4096];
    std::size_t size = 0;
    // A short read is not taken as the end: reading goes on until the block is full or Read gives
    // 0.
    for (std::size_t got = 1; got > 0 && size < sizeof block; size += got) {
        got = file.Read(block + size, sizeof block - size);
    }
    return LooksBinary(block, size);
}

}  // namespace drusk
