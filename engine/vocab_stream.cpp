#include "vocab_stream.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kEndOfFileByte = 0x1A;
}

void VocabStream::Open(const std::string& path) {
    if (file_.IsOpen() || !file_.Open(path)) {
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
    lastEnd_ = PieceEnd::kNone;
    encoding_ = TextEncoding::kUtf8;
}

void VocabStream::ReadLine(char (&buffer)[kLineCapacity]) {
    buffer[0] = '\0';
    lastEnd_ = PieceEnd::kNone;
    if (ended_ || failed_ || !file_.IsOpen()) {
        failed_ = true;
        return;
    }
    constexpr std::size_t kMaxStored = kLineCapacity - 1;
    std::size_t stored = 0;
    bool metEnd = false;
    bool metLineFeed = false;
    while (stored < kMaxStored) {
        if (putBackPos_ == putBackLength_ && !sourceDone_ && blockPos_ < blockLength_) {
            // Ordinary bytes are copied straight from the block, up to the next
            // byte that a text-mode rule is about.
            const unsigned char* from = block_ + blockPos_;
            const std::size_t limit = std::min(blockLength_ - blockPos_, kMaxStored - stored);
            std::size_t run = 0;
            while (run < limit && from[run] != '\n' && from[run] != '\r' &&
                   from[run] != kEndOfFileByte) {
                ++run;
            }
            std::memcpy(buffer + stored, from, run);
            stored += run;
            blockPos_ += run;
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
        buffer[stored++] = static_cast<char>(c);
    }
    if (stored == kMaxStored && std::memchr(buffer, '\0', stored) == nullptr) {
        // Never end a piece inside a multibyte character: its bytes begin the next one.
        const std::size_t keep = CompleteCharPrefix(buffer, stored);
        PutBack(buffer + keep, stored - keep);
        stored = keep;
    }
    buffer[stored] = '\0';
    lastEnd_ = metLineFeed ? PieceEnd::kLineFeed
               : metEnd    ? (metEndMark_ ? PieceEnd::kEndMark : PieceEnd::kEndOfFile)
                           : PieceEnd::kFull;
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
    ended_ = false;
    failed_ = false;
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
    blockLength_ = file_.Read(block_, kBlockSize);
    if (blockLength_ == 0) {
        sourceDone_ = true;
        return false;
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
    blockLength_ = file_.Read(block_, 1);
    return blockLength_ == 1;
}
