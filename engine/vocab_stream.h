#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/list_source.h"
#include "engine/raw_file.h"
#include "engine/stream_text.h"
#include "engine/vocab_record.h"

namespace drusk {

// A read-only text stream over a vocabulary file, with two sticky flags (end,
// fail), that hands out UTF-8. Text-mode rules of its own: CR LF reads as LF,
// the first 0x1A byte ends the file. A UTF-8 byte-order mark is skipped; a
// file opened by a UTF-16 mark is decoded to UTF-8 before these rules apply.
// A U+FEFF at the start of a later line, or inside one, is dropped too (lists
// joined by cat), in a file read in a code page as well.
// Without a mark the encoding is decided for the whole file from its first
// 64 KiB: when DRUSK_CODEPAGE names a code page, or those bytes are not all
// valid UTF-8, every piece that is not plain ASCII is decoded from the legacy
// code page (DRUSK_CODEPAGE, else the locale's language); otherwise valid
// UTF-8 passes through unchanged, and a later piece that is not valid UTF-8
// is decoded from the code page. The file is read on demand: those first
// 64 KiB at the first read, then blocks of up to 512 bytes (1024 for UTF-16).
// It is never written. Opened with a ListConverter, a file that names
// another trainer's format is read as the list the converter makes of it.
class VocabStream {
public:
    // How the piece stored by the last ReadLine ended.
    enum class PieceEnd {
        kNone,       // nothing was read: a flag was set or no file is open
        kLineFeed,   // a line feed was consumed
        kFull,       // the piece is full; the rest of the line is the next piece
        kEndOfFile,  // the file (or a read error, or a read that would wait) ended it
        kEndMark,    // the 0x1A byte was met: nothing after it is read
    };
    // What the stream has found out about the file's text so far.
    using TextEncoding = drusk::TextEncoding;
    // Bytes of the file's start that decide the encoding of a file without a mark.
    static constexpr std::size_t kSniffBytes = 64 * 1024;

    // Opens `path`. Adds the fail flag and changes nothing else when the stream
    // is already open or the file cannot be opened; a missing file is created
    // empty. A successful open clears both flags and resolves the legacy code
    // page from the environment as it is now. `reading` is how the file is
    // read (see FileReading). `lists`, when given, is asked whether the file
    // is a list in another format (reading its start to tell); without it
    // Open reads nothing of the file.
    void Open(const std::string& path, FileReading reading = FileReading::kOnDemand,
              const ListConverter* lists = nullptr);
    // Reads the next line piece into `buffer`, always zero-terminated and
    // valid UTF-8: up to a line feed (consumed, not stored), the end of the
    // file, or 199 bytes (of the file; of the decoded text in UTF-16). A full
    // piece is cut back to a character boundary; the cut-off bytes start the
    // next piece. A zero byte ends the piece's text; the rest of the piece is
    // lost. Decoded from a code page, the text may fill the whole buffer.
    // With either flag set, or no file open, stores the empty text and adds
    // the fail flag. End of file adds the end flag, and also the fail flag
    // when it came before any byte of the piece.
    void ReadLine(char (&buffer)[kLineCapacity]);
    // Releases an open file and clears both flags; adds the fail flag if none is open.
    void Close();

    bool HasFailed() const { return failed_; }
    // 0, or the error number of a read of the open file that failed: the end
    // the stream met was then a read error's, not the file's. A converted
    // list says its own failures (ListSource::Failure).
    int ReadError() const { return converted_ != nullptr ? 0 : file_.ReadError(); }
    bool AtEnd() const { return ended_; }
    bool IsOpen() const { return file_.IsOpen(); }
    // How the last ReadLine's piece ended; kNone before any read.
    PieceEnd LastPieceEnd() const { return last_.end; }
    // Whether the file is a list in another format that was converted to no
    // pair: nothing of it can be asked, though nothing failed.
    bool ConvertedToNoPairs() const {
        return converted_ != nullptr && sourceDone_ && !converted_->Failure().Failed() &&
               converted_->Pairs() == 0;
    }
    // The text encoding found so far in the open (or last opened) file.
    TextEncoding Encoding() const { return text_.Encoding(); }
    // The legacy code page resolved at the last successful Open, written as it
    // would be set in DRUSK_CODEPAGE (e.g. "1252").
    std::string CodePage() const { return text_.CodePage().name; }
    // That code page with where it came from.
    const CodePageChoice& ChosenCodePage() const { return text_.CodePage(); }
    // After a piece ended at the 0x1A byte: whether the file holds any byte
    // after it. Looks at most one byte further; what it sees is never text.
    bool HasBytesAfterEndMark();
    // Whether the last ReadLine's piece held a zero byte, which cut its text.
    bool LastPieceHadZeroByte() const { return last_.zeroByte; }
    // How many bytes of the file the last ReadLine's piece took, its line end
    // left out: the bytes before decoding (in UTF-16, two or four a character).
    std::size_t LastPieceFileBytes() const { return last_.fileBytes; }
    // The length of the text the last ReadLine stored, its zero left out.
    std::size_t LastPieceLength() const { return last_.length; }
    // Whether the last ReadLine's piece held a carriage return that no line
    // feed followed, which is then part of the text.
    bool LastPieceHadCarriageReturn() const { return last_.carriageReturn; }
    // Whether the last piece, decoded from the code page, held a byte that is
    // no character of it (shown as U+FFFD).
    bool LastPieceHadUndefinedBytes() const { return last_.undefined; }
    // Whether the last piece was decoded from the code page because its bytes
    // are not UTF-8 (not merely because the whole file is read in it).
    bool LastPieceWasNotUtf8() const { return last_.notUtf8; }
    // Whether the last piece held a byte-order mark (U+FEFF) inside its
    // text, which was dropped.
    bool LastPieceHadInnerMark() const { return last_.innerMark; }
    // Whether a file read in the code page is UTF-8 but for a few stray bytes.
    bool IsUtf8ButForStrays() const { return text_.IsUtf8ButForStrays(); }
    // Whether every piece that is not plain ASCII is read in the code page
    // (DRUSK_CODEPAGE names it, or the file's start is not UTF-8), rather
    // than only those that are not UTF-8.
    bool IsWhollyInCodePage() const { return text_.IsLegacyFile(); }

private:
    static constexpr std::size_t kBlockSize = 512;
    // A UTF-16 file is read 512 characters at a time, as many as a UTF-8
    // block holds, so that it takes no more reads for the same text.
    static constexpr std::size_t kUtf16BlockSize = 2 * kBlockSize;
    // A block of UTF-16 decoded to UTF-8 takes up to half as much again.
    static constexpr std::size_t kDecodedBlockSize = Utf16Decoder::MaxOutput(kUtf16BlockSize);
    static constexpr int kNoChar = -1;
    static_assert(kSniffBytes >= kDecodedBlockSize, "the block buffer holds a decoded block");

    // What ReadLine found out about the piece it stored last.
    struct LastPiece {
        PieceEnd end = PieceEnd::kNone;
        bool zeroByte = false;
        std::size_t fileBytes = 0;
        std::size_t length = 0;
        bool carriageReturn = false;
        bool undefined = false;
        bool notUtf8 = false;
        bool innerMark = false;
    };

    std::size_t ReadBytes(unsigned char* buffer, std::size_t size);
    int NextChar();
    int NextByte();
    int PeekByte();
    bool FillBlock();
    bool FillDecodedBlock(std::size_t rawLength);
    void Sniff();
    void SkipLineMark();
    void PutBack(const char* bytes, std::size_t count);

    RawFile file_;
    std::unique_ptr<ListSource> converted_;    // set while a converted list is read
    std::unique_ptr<unsigned char[]> block_;   // kSniffBytes, made at the first Open
    unsigned char raw_[kUtf16BlockSize] = {};  // a UTF-16 file's bytes before decoding
    std::size_t blockLength_ = 0;
    std::size_t blockPos_ = 0;
    bool sourceDone_ = false;  // end of file, read error or 0x1A met: nothing more is read
    bool atStart_ = true;      // the first block, which may open with a mark, is still to come
    bool rawDone_ = false;     // a UTF-16 file's bytes are all read; its decoder is finished
    StreamText text_;          // what the bytes mean
    bool atLineStart_ = true;  // the next piece starts a line
    char putBack_[LegacyDecoder::kMaxCharBytes] = {};  // bytes of a character cut off a full piece
    std::size_t putBackLength_ = 0;
    std::size_t putBackPos_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    bool metEndMark_ = false;
    LastPiece last_;
};

}  // namespace drusk
