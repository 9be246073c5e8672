#pragma once

#include <cstddef>

namespace drusk {

// UTF-16 to UTF-8, fed in blocks of any size: a code unit or a surrogate pair
// split between two blocks is carried over. An unpaired surrogate, and an odd
// byte or a high surrogate left at the end, come out as a zero byte.
class Utf16Decoder {
public:
    // Bytes Decode may write for `size` bytes of input.
    static constexpr std::size_t MaxOutput(std::size_t size) { return (size / 2 + 1) * 3 + 1; }

    // Forgets anything carried and sets the byte order.
    void Reset(bool bigEndian);
    // Decodes `in[0, size)` into `out` (at least MaxOutput(size) bytes).
    // Returns the bytes written.
    std::size_t Decode(const unsigned char* in, std::size_t size, unsigned char* out);
    // Ends the input: writes one zero byte when a byte or a high surrogate was
    // still carried. Returns the bytes written (0 or 1).
    std::size_t Finish(unsigned char* out);

private:
    std::size_t DecodeRun(const unsigned char* in, std::size_t size, unsigned char* out,
                          std::size_t& written);
    std::size_t Put(unsigned unit, unsigned char* out);

    bool bigEndian_ = false;
    int carriedByte_ = -1;
    unsigned highSurrogate_ = 0;
};

}  // namespace drusk
