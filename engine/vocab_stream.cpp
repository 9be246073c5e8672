#include "engine/vocab_stream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/code_page.h"
#include "engine/locale_code_page.h"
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
    lastEnd_ = PieceEnd::kNone;
    encoding_ = TextEncoding::kUtf8;
    legacyFile_ = false;
    utf8ButForStrays_ = false;
    atLineStart_ = true;
    if (block_ == nullptr) {
        block_ = std::make_unique<unsigned char[]>(kSniffBytes);
    }
    // Read now, so that each run sees the environment as it is at its Start.
    codePage_ = CodePageChoice{CodePageOverride(), CodePageSource::kVariable, ""};
    if (codePage_.name.empty()) {
        codePage_ = CodePageChoice{DesktopCodePage(), CodePageSource::kDesktop, ""};
    }
    if (!legacy_.Open(codePage_.name) && codePage_.source == CodePageSource::kVariable) {
        // A code page the converter does not know is not worth losing the
        // file over: the desktop's own language decides instead.
        codePage_ =
            CodePageChoice{DesktopCodePage(), CodePageSource::kVariableUnknown, codePage_.name};
        legacy_.Open(codePage_.name);
    }
    converted_ = lists != nullptr ? lists->Open(path) : nullptr;
}

void VocabStream::ReadLine(char (&buffer)[kLineCapacity]) {
    buffer[0] = '\0';
    lastEnd_ = PieceEnd::kNone;
    lastHadZeroByte_ = false;
    lastFileBytes_ = 0;
    lastLength_ = 0;
    lastHadCarriageReturn_ = false;
    lastHadUndefined_ = false;
    lastNotUtf8_ = false;
    lastHadInnerMark_ = false;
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
        lastHadCarriageReturn_ = lastHadCarriageReturn_ || c == '\r';
        ascii = ascii && c < 0x80;
        zeroByte = zeroByte || c == 0;
        buffer[stored++] = static_cast<char>(c);
    }
    lastHadZeroByte_ = zeroByte;
    if (ascii && !zeroByte && stored < kMaxStored) {
        // Plain ASCII, not cut: the text is the bytes as they are.
        buffer[stored] = '\0';
        lastLength_ = stored;
    } else {
        lastLength_ = FinishPiece(buffer, stored, zeroByte, ascii);
    }
    // A full piece hands the bytes of a cut character on to the next one.
    const std::size_t handedOn = stored == kMaxStored ? putBackLength_ - putBackPos_ : 0;
    lastFileBytes_ =
        IsUtf16() ? Utf16BytesOf(std::string_view(buffer, lastLength_)) : stored - handedOn;
    lastEnd_ = metLineFeed ? PieceEnd::kLineFeed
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
    if (IsUtf16()) {
        return FillDecodedBlock(0);
    }
    blockLength_ = ReadBytes(block_.get(), kBlockSize);
    if (atStart_) {
        atStart_ = false;
        TakeMark();
        if (IsUtf16()) {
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

// Recognises a byte-order mark at the start of the first block.
void VocabStream::TakeMark() {
    const auto startsWith = [this](std::string_view mark) {
        return blockLength_ >= mark.size() &&
               std::memcmp(block_.get(), mark.data(), mark.size()) == 0;
    };
    if (startsWith("\xEF\xBB\xBF")) {
        encoding_ = TextEncoding::kUtf8Bom;
        blockPos_ = 3;
    } else if (startsWith("\xFF\xFE")) {
        encoding_ = TextEncoding::kUtf16Le;
        utf16_.Reset(false);
    } else if (startsWith("\xFE\xFF")) {
        encoding_ = TextEncoding::kUtf16Be;
        utf16_.Reset(true);
    }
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
    if (encoding_ != TextEncoding::kUtf8 || !legacy_.IsOpen() || converted_ != nullptr) {
        return;  // a UTF-8 mark promises UTF-8 throughout, and so does a converted list
    }
    const char* start = reinterpret_cast<const char*>(block_.get()) + blockPos_;
    const std::size_t length = blockLength_ - blockPos_;
    const void* endMark = std::memchr(start, kEndOfFileByte, length);
    const std::size_t text =
        endMark != nullptr ? static_cast<const char*>(endMark) - start : length;
    // A character cut by the sniff's bound is whole in the file.
    const bool cutByTheBound = endMark == nullptr && blockLength_ == kSniffBytes;
    const std::string_view sniffed(start, text);
    const bool utf8 = IsValidUtf8(sniffed, cutByTheBound);
    legacyFile_ = codePage_.source == CodePageSource::kVariable || !utf8;
    // A file the user names a code page for is read in it, whatever it holds.
    utf8ButForStrays_ =
        codePage_.source != CodePageSource::kVariable && !utf8 && IsMostlyUtf8(sniffed);
}

// Drops a U+FEFF that starts a line, as the file's own mark is: two lists
// saved with marks and joined hold the second one at a line's start.
// In a file read in a code page too: no code page's text starts a line
// with the three bytes of "ï»¿".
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
            blockLength_ = utf16_.Decode(raw_, rawLength, block_.get());
            rawLength = 0;
        } else if (rawDone_) {
            sourceDone_ = true;
            return false;
        } else {
            rawLength = ReadBytes(raw_, kUtf16BlockSize);
            if (rawLength == 0) {
                rawDone_ = true;
                blockLength_ = utf16_.Finish(block_.get());
            }
        }
    }
    return true;
}

// Turns the `stored` bytes of a piece into its text: valid UTF-8 (and every
// UTF-16 file, decoded already) is kept as it is, cut back to a character
// boundary when the piece is full; anything else is decoded from the legacy
// code page, or repaired when a UTF-8 mark promised UTF-8. Returns the text's
// length.
std::size_t VocabStream::FinishPiece(char (&buffer)[kLineCapacity], std::size_t stored,
                                     bool zeroByte, bool ascii) {
    // A full piece may end inside a character, whose bytes then begin the
    // next piece whole. Past a zero byte the text is lost, but the cut
    // character still belongs to the next piece.
    const bool full = stored == kPieceBytes;
    if (!ascii) {
        stored = DropInnerMarks(buffer, stored);
    }
    const char* zero =
        zeroByte ? static_cast<const char*>(std::memchr(buffer, '\0', stored)) : nullptr;
    const std::size_t textLength = zero != nullptr ? zero - buffer : stored;
    const std::string_view text(buffer, textLength);
    bool asLegacy = false;
    bool repair = false;
    if (legacyFile_) {
        asLegacy = !ascii;
        // Only worth knowing where the file is UTF-8 but for a stray byte.
        lastNotUtf8_ =
            asLegacy && utf8ButForStrays_ && !IsValidUtf8(text, full && textLength == stored);
    } else if (!IsUtf16() && !ascii && !IsValidUtf8(text, full && textLength == stored)) {
        asLegacy = encoding_ != TextEncoding::kUtf8Bom && legacy_.IsOpen();
        repair = !asLegacy;  // a UTF-8 mark promised UTF-8, or no converter is there to ask
        lastNotUtf8_ = asLegacy;
        // The file's start was UTF-8 throughout: this piece has a stray.
        utf8ButForStrays_ = utf8ButForStrays_ || asLegacy;
    }
    if (asLegacy) {
        // Decoded whole, so that the converter itself tells where the last
        // whole character ends; a zero byte decodes to a zero byte.
        char bytes[kPieceBytes];
        std::memcpy(bytes, buffer, stored);
        const LegacyDecoder::Decoded decoded =
            legacy_.Decode(std::string_view(bytes, stored), buffer, kLineCapacity, full);
        lastHadUndefined_ = decoded.undefined;
        PutBack(bytes + decoded.consumed, stored - decoded.consumed);
        encoding_ = TextEncoding::kLegacy;
        return std::strlen(buffer);
    }
    std::size_t keep = stored;
    if (full) {
        keep = CompleteCharPrefix(buffer, stored);
        PutBack(buffer + keep, stored - keep);
    }
    keep = std::min(keep, textLength);
    if (!repair) {
        buffer[keep] = '\0';
        return keep;
    }
    char bytes[kPieceBytes];
    std::memcpy(bytes, buffer, keep);
    return CopyRepairedUtf8(std::string_view(bytes, keep), buffer, kLineCapacity);
}

// Takes every whole U+FEFF out of buffer[0, stored): one inside a line comes
// from two files joined where the first had no last line end. Returns the
// bytes left.
std::size_t VocabStream::DropInnerMarks(char* buffer, std::size_t stored) {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string_view bytes(buffer, stored);
    std::size_t at = bytes.find(kMark);
    if (at == std::string_view::npos) {
        return stored;
    }
    lastHadInnerMark_ = true;
    std::size_t kept = at;
    while (at != std::string_view::npos) {
        const std::size_t from = at + kMark.size();
        at = bytes.find(kMark, from);
        const std::size_t to = at == std::string_view::npos ? stored : at;
        std::memmove(buffer + kept, buffer + from, to - from);
        kept += to - from;
    }
    return kept;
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
