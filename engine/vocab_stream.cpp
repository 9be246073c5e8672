#include "engine/vocab_stream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/utf8.h"

namespace drusk {

namespace {
constexpr int kEndOfFileByte = 0x1A;

// The length of the run at `from`, up to `limit`, of bytes above 0x1A, and
// below 0x80 too while `ascii`: eight bytes a step, since nearly every byte
// of a list is one of them.
std::size_t OrdinaryRun(const unsigned char* from, std::size_t limit, bool ascii) {
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        const std::uint64_t high = ascii ? ~std::uint64_t{0} : 0;
        for (; at + 8 <= limit; at += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, from + at, 8);
            // The high bit of each byte that ends the run; bits above the
            // lowest may be wrong, the lowest never is.
            const std::uint64_t stop =
                (((eight - kOnes * (kEndOfFileByte + 1)) & ~eight) | (eight & high)) &
                (kOnes * 0x80);
            if (stop != 0) {
                return at + static_cast<std::size_t>(std::countr_zero(stop)) / 8;
            }
        }
    }
    while (at < limit && from[at] > kEndOfFileByte && (!ascii || from[at] < 0x80)) {
        ++at;
    }
    return at;
}

bool IsRuleByte(unsigned char byte) {
    return byte == '\n' || byte == '\r' || byte == kEndOfFileByte;
}

}  // namespace

void VocabStream::Open(const std::string& path, FileReading reading, const ListConverter* lists) {
    if (file_.IsOpen() || !file_.Open(path, reading)) {
        failed_ = true;
        return;
    }
    // A good open starts clean: a flag left by an earlier failure must not make
    // a readable file look broken.
    ended_ = false;
    failed_ = false;
    blockLength_ = 0;
    blockPos_ = 0;
    sourceDone_ = false;
    putBackLength_ = 0;
    putBackPos_ = 0;
    metEndMark_ = false;
    atStart_ = true;
    rawDone_ = false;
    last_.end = PieceEnd::kNone;
    atLineStart_ = true;
    if (block_ == nullptr) {
        block_ = std::make_unique<unsigned char[]>(kSniffBytes);
    }
    // Read now, so that each run sees the environment as it is at its Start.
    text_.Start();
    converted_ = lists != nullptr ? lists->Open(path) : nullptr;
}

void VocabStream::ReadLine(char (&buffer)[kLineCapacity]) {
    buffer[0] = '\0';
    last_.end = PieceEnd::kNone;
    last_.zeroByte = false;
    last_.fileBytes = 0;
    last_.length = 0;
    last_.carriageReturn = false;
    last_.undefined = false;
    last_.notUtf8 = false;
    last_.innerMark = false;
    if (ended_ || failed_ || !file_.IsOpen()) {
        failed_ = true;
        return;
    }
    // A mark can only start where the next byte is 0xEF.
    if (atLineStart_ && (putBackPos_ != putBackLength_ || sourceDone_ ||
                         blockPos_ == blockLength_ || block_[blockPos_] == 0xEF)) {
        SkipLineMark();
    }
    constexpr std::size_t kMaxStored = kPieceBytes;
    std::size_t stored = 0;
    bool metEnd = false;
    bool metLineFeed = false;
    bool ascii = true;
    bool zeroByte = false;
    while (stored < kMaxStored) {
        if (putBackPos_ == putBackLength_ && !sourceDone_ && blockPos_ < blockLength_) {
            // Ordinary bytes are copied straight from the block, up to the next
            // byte that a text-mode rule is about.
            const unsigned char* from = block_.get() + blockPos_;
            const std::size_t limit = std::min(blockLength_ - blockPos_, kMaxStored - stored);
            std::size_t run = 0;
            for (;;) {
                run += OrdinaryRun(from + run, limit - run, ascii);
                if (run == limit || IsRuleByte(from[run])) {
                    break;
                }
                // A byte above 0x7F, a tab, a zero byte: no rule is about it.
                ascii = ascii && from[run] < 0x80;
                zeroByte = zeroByte || from[run] == 0;
                ++run;
            }
            std::memcpy(buffer + stored, from, run);
            stored += run;
            blockPos_ += run;
            // A line end met in the block is taken here, as NextChar would.
            if (run < limit && from[run] == '\n') {
                ++blockPos_;
                metLineFeed = true;
                break;
            }
            if (run < limit && from[run] == '\r' && blockPos_ + 1 < blockLength_ &&
                from[run + 1] == '\n') {
                blockPos_ += 2;
                metLineFeed = true;
                break;
            }
            if (run > 0) {
                continue;
            }
        }
        const int c = NextChar();
        if (c == kNoChar) {
            metEnd = true;
            break;
        }
        if (c == '\n') {
            metLineFeed = true;
            break;
        }
        last_.carriageReturn = last_.carriageReturn || c == '\r';
        ascii = ascii && c < 0x80;
        zeroByte = zeroByte || c == 0;
        buffer[stored++] = static_cast<char>(c);
    }
    last_.zeroByte = zeroByte;
    if (ascii && !zeroByte && stored < kMaxStored) {
        // Plain ASCII, not cut: the text is the bytes as they are.
        buffer[stored] = '\0';
        last_.length = stored;
    } else {
        // Only a full piece can be cut inside a character, and by then the
        // bytes handed on by the last one are all read again.
        const StreamText::Piece piece = text_.Finish(buffer, stored, zeroByte, ascii, putBack_);
        last_.length = piece.length;
        last_.undefined = piece.undefined;
        last_.notUtf8 = piece.notUtf8;
        last_.innerMark = piece.innerMark;
        putBackLength_ = piece.rest;
        putBackPos_ = 0;
    }
    // A full piece hands the bytes of a cut character on to the next one.
    const std::size_t handedOn = stored == kMaxStored ? putBackLength_ - putBackPos_ : 0;
    last_.fileBytes =
        text_.IsUtf16() ? Utf16BytesOf(std::string_view(buffer, last_.length)) : stored - handedOn;
    last_.end = metLineFeed ? PieceEnd::kLineFeed
                : metEnd    ? (metEndMark_ ? PieceEnd::kEndMark : PieceEnd::kEndOfFile)
                            : PieceEnd::kFull;
    atLineStart_ = metLineFeed;
    if (metEnd) {
        ended_ = true;
        if (stored == 0) {
            failed_ = true;
        }
    }
}

void VocabStream::Close() {
    if (!file_.IsOpen()) {
        failed_ = true;
        return;
    }
    file_.Close();
    converted_.reset();
    ended_ = false;
    failed_ = false;
}

// The file's own bytes, or those of the list made from it.
std::size_t VocabStream::ReadBytes(unsigned char* buffer, std::size_t size) {
    return converted_ != nullptr ? converted_->Read(buffer, size) : file_.Read(buffer, size);
}

int VocabStream::NextChar() {
    if (putBackPos_ < putBackLength_) {
        return static_cast<unsigned char>(putBack_[putBackPos_++]);
    }
    const int byte = NextByte();
    if (byte == kNoChar) {
        return kNoChar;
    }
    if (byte == kEndOfFileByte) {
        sourceDone_ = true;
        metEndMark_ = true;
        return kNoChar;
    }
    if (byte == '\r' && PeekByte() == '\n') {
        NextByte();
        return '\n';
    }
    return byte;
}

int VocabStream::NextByte() {
    const int byte = PeekByte();
    if (byte != kNoChar) {
        ++blockPos_;
    }
    return byte;
}

int VocabStream::PeekByte() {
    if (sourceDone_ || (blockPos_ == blockLength_ && !FillBlock())) {
        return kNoChar;
    }
    return block_[blockPos_];
}

bool VocabStream::FillBlock() {
    blockPos_ = 0;
    blockLength_ = 0;
    if (text_.IsUtf16()) {
        return FillDecodedBlock(0);
    }
    blockLength_ = ReadBytes(block_.get(), kBlockSize);
    if (atStart_) {
        atStart_ = false;
        blockPos_ = text_.TakeMark(block_.get(), blockLength_);
        if (text_.IsUtf16()) {
            const std::size_t rawLength = blockLength_ - 2;
            std::memcpy(raw_, block_.get() + 2, rawLength);
            blockLength_ = 0;
            return FillDecodedBlock(rawLength);
        }
        Sniff();
    }
    if (blockPos_ == blockLength_) {
        sourceDone_ = true;
        return false;
    }
    return true;
}

// Reads on to the first kSniffBytes of a file without a UTF-16 mark and
// decides from them how the whole file is read. Only the bytes before a 0x1A
// count: the rest is never text.
void VocabStream::Sniff() {
    if (blockLength_ == kBlockSize) {
        std::size_t got;
        while (blockLength_ < kSniffBytes &&
               (got = ReadBytes(block_.get() + blockLength_, kSniffBytes - blockLength_)) > 0) {
            blockLength_ += got;
        }
    }
    const char* start = reinterpret_cast<const char*>(block_.get()) + blockPos_;
    const std::size_t length = blockLength_ - blockPos_;
    const void* endMark = std::memchr(start, kEndOfFileByte, length);
    const std::size_t text =
        endMark != nullptr ? static_cast<const char*>(endMark) - start : length;
    // A character cut by the sniff's bound is whole in the file.
    const bool cutByTheBound = endMark == nullptr && blockLength_ == kSniffBytes;
    text_.Decide(std::string_view(start, text), cutByTheBound, converted_ != nullptr);
}

// Drops a U+FEFF that starts a line, as the file's own mark is: two lists
// saved with marks and joined hold the second one at a line's start. In a
// file read in a code page too: no code page's text starts a line with the
// three bytes of "ï»¿".
void VocabStream::SkipLineMark() {
    static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    if (putBackPos_ != putBackLength_ || PeekByte() != kMark[0]) {
        return;
    }
    if (blockLength_ - blockPos_ >= sizeof kMark) {
        if (std::memcmp(block_.get() + blockPos_, kMark, sizeof kMark) == 0) {
            blockPos_ += sizeof kMark;
        }
        return;
    }
    // The mark runs over the end of the block.
    char seen[sizeof kMark];
    std::size_t count = 0;
    while (count < sizeof kMark) {
        const int c = NextChar();
        if (c == kNoChar) {
            break;
        }
        seen[count++] = static_cast<char>(c);
        if (c != kMark[count - 1]) {
            break;
        }
    }
    if (count < sizeof kMark || std::memcmp(seen, kMark, sizeof kMark) != 0) {
        PutBack(seen, count);
    }
}

// Decodes raw_[0, rawLength) of a UTF-16 file into the block, reading on
// while there is nothing decoded yet (a lone byte, half a surrogate pair).
bool VocabStream::FillDecodedBlock(std::size_t rawLength) {
    while (blockLength_ == 0) {
        if (rawLength > 0) {
            blockLength_ = text_.Utf16().Decode(raw_, rawLength, block_.get());
            rawLength = 0;
        } else if (rawDone_) {
            sourceDone_ = true;
            return false;
        } else {
            rawLength = ReadBytes(raw_, kUtf16BlockSize);
            if (rawLength == 0) {
                rawDone_ = true;
                blockLength_ = text_.Utf16().Finish(block_.get());
            }
        }
    }
    return true;
}

void VocabStream::PutBack(const char* bytes, std::size_t count) {
    // Only ever called after the put-back bytes of the last piece were all read.
    std::memcpy(putBack_, bytes, count);
    putBackLength_ = count;
    putBackPos_ = 0;
}

bool VocabStream::HasBytesAfterEndMark() {
    if (!metEndMark_ || !file_.IsOpen()) {
        return false;
    }
    if (blockPos_ < blockLength_) {
        return true;
    }
    // Kept in the block, so that asking again gives the same answer.
    blockPos_ = 0;
    blockLength_ = ReadBytes(block_.get(), 1);
    return blockLength_ == 1;
}

}  // namespace drusk
