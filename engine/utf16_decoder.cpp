#include "engine/utf16_decoder.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/utf8.h"

namespace drusk {

// Decodes from `in[0, size)` for as long as whole blocks of eight code
// units are left and no high surrogate is carried, into `out` from `written`
// on (moved on past what it writes). Returns the input bytes used. Needs a
// little-endian machine.
std::size_t Utf16Decoder::DecodeRun(const unsigned char* in, std::size_t size, unsigned char* out,
                                    std::size_t& written) {
    // The bits of a unit that must be clear for it to be ASCII: the whole
    // high byte and the low byte's top bit. A big-endian file has the high
    // byte first.
    const std::uint64_t mask = bigEndian_ ? 0x80FF80FF80FF80FFu : 0xFF80FF80FF80FF80u;
    const unsigned shift = bigEndian_ ? 8 : 0;
    // The low bytes of four units, moved together into the lowest four bytes.
    const auto pack = [shift](std::uint64_t units) {
        units = (units >> shift) & 0x00FF00FF00FF00FFu;
        units = (units | (units >> 8)) & 0x0000FFFF0000FFFFu;
        return (units | (units >> 16)) & 0xFFFFFFFFu;
    };
    const std::size_t high = bigEndian_ ? 0 : 1;
    const std::size_t low = 1 - high;
    std::size_t i = 0;
    while (i + 16 <= size && highSurrogate_ == 0) {
        std::uint64_t first;
        std::uint64_t second;
        std::memcpy(&first, in + i, 8);
        std::memcpy(&second, in + i + 8, 8);
        // All eight low bytes are written; only those of the leading ASCII
        // units are kept, the rest is written over. The output has room: each
        // unit may take up to three bytes.
        const std::uint64_t eight = pack(first) | (pack(second) << 32);
        std::memcpy(out + written, &eight, 8);
        const std::uint64_t firstStop = first & mask;
        const std::uint64_t secondStop = second & mask;
        if ((firstStop | secondStop) == 0) {
            i += 16;
            written += 8;
            continue;
        }
        const std::size_t ascii =
            firstStop != 0 ? static_cast<std::size_t>(std::countr_zero(firstStop)) / 16
                           : 4 + static_cast<std::size_t>(std::countr_zero(secondStop)) / 16;
        i += 2 * ascii;
        written += ascii;
        const unsigned unit = (in[i + high] << 8) | in[i + low];
        // Below U+0800 no surrogate can start: written as it is.
        written += unit < 0x800 ? EncodeUtf8(unit, out + written) : Put(unit, out + written);
        i += 2;
    }
    return i;
}

void Utf16Decoder::Reset(bool bigEndian) {
    bigEndian_ = bigEndian;
    carriedByte_ = -1;
    highSurrogate_ = 0;
}

std::size_t Utf16Decoder::Decode(const unsigned char* in, std::size_t size, unsigned char* out) {
    std::size_t written = 0;
    std::size_t i = 0;
    if (carriedByte_ >= 0 && size > 0) {
        const unsigned first = static_cast<unsigned>(carriedByte_);
        const unsigned unit = bigEndian_ ? (first << 8) | in[0] : first | (in[0] << 8);
        carriedByte_ = -1;
        written += Put(unit, out + written);
        i = 1;
    }
    // The high and the low byte of each code unit.
    const std::size_t high = bigEndian_ ? 0 : 1;
    const std::size_t low = 1 - high;
    while (i + 1 < size) {
        // Most text is ASCII, and the rest mostly below U+0800: those are
        // written without the general case's questions, ASCII eight at a time.
        if constexpr (std::endian::native == std::endian::little) {
            i += DecodeRun(in + i, size - i, out, written);
            if (i + 1 >= size) {
                break;
            }
        }
        if (highSurrogate_ == 0) {
            if (i + 7 < size &&
                (in[i + high] | in[i + 2 + high] | in[i + 4 + high] | in[i + 6 + high]) == 0 &&
                ((in[i + low] | in[i + 2 + low] | in[i + 4 + low] | in[i + 6 + low]) & 0x80) == 0) {
                out[written] = in[i + low];
                out[written + 1] = in[i + 2 + low];
                out[written + 2] = in[i + 4 + low];
                out[written + 3] = in[i + 6 + low];
                written += 4;
                i += 8;
                continue;
            }
            if (in[i + high] < 0x08) {
                written += EncodeUtf8((in[i + high] << 8) | in[i + low], out + written);
                i += 2;
                continue;
            }
        }
        written += Put((in[i + high] << 8) | in[i + low], out + written);
        i += 2;
    }
    if (i < size) {
        carriedByte_ = in[i];
    }
    return written;
}

std::size_t Utf16Decoder::Finish(unsigned char* out) {
    const bool carried = carriedByte_ >= 0 || highSurrogate_ != 0;
    carriedByte_ = -1;
    highSurrogate_ = 0;
    if (carried) {
        out[0] = 0;
        return 1;
    }
    return 0;
}

std::size_t Utf16Decoder::Put(unsigned unit, unsigned char* out) {
    std::size_t written = 0;
    if (highSurrogate_ != 0) {
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            const unsigned code = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
            highSurrogate_ = 0;
            return EncodeUtf8(code, out);
        }
        // The high surrogate stands alone: it ends the text like a zero byte.
        highSurrogate_ = 0;
        out[written++] = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        out[written++] = 0;
    } else {
        written += EncodeUtf8(unit, out + written);
    }
    return written;
}

}  // namespace drusk
