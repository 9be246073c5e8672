#pragma once

#include <cstddef>
#include <string>

#include "raw_file.h"
#include "vocab_record.h"

// A read-only text stream over a vocabulary file, with two sticky flags (end,
// fail). Text-mode rules of its own: CR LF reads as LF, the first 0x1A byte
// ends the file, every other byte passes through unchanged. The file is read on
// demand in blocks of up to 512 bytes and never written.
class VocabStream {
public:
    // Opens `path`. Adds the fail flag and changes nothing else when the stream
    // is already open or the file cannot be opened; a missing file is created
    // empty. A successful open clears both flags.
    void Open(const std::string& path);
    // Reads the next line piece into `buffer`, always zero-terminated: up to a
    // line feed (consumed, not stored), the end of the file, or 199 bytes. A
    // full piece is cut back to a character boundary; the cut-off bytes start the
    // next piece. A zero byte ends the piece's text; the rest of the piece is
    // lost. With either flag set, or no file open, stores the empty text and
    // adds the fail flag. End of file adds the end flag, and also the fail flag
    // when it came before any byte of the piece.
    void ReadLine(char (&buffer)[kLineCapacity]);
    // Releases an open file and clears both flags; adds the fail flag if none is open.
    void Close();

    bool HasFailed() const { return failed_; }
    bool AtEnd() const { return ended_; }
    bool IsOpen() const { return file_.IsOpen(); }

private:
    static constexpr std::size_t kBlockSize = 512;
    static constexpr int kNoChar = -1;

    int NextChar();
    int NextByte();
    int PeekByte();
    bool FillBlock();
    void PutBack(const char* bytes, std::size_t count);

    RawFile file_;
    unsigned char block_[kBlockSize] = {};
    std::size_t blockLength_ = 0;
    std::size_t blockPos_ = 0;
    bool sourceDone_ = false;  // end of file, read error or 0x1A met: nothing more is read
    char putBack_[4] = {};     // bytes of a character cut off a full piece
    std::size_t putBackLength_ = 0;
    std::size_t putBackPos_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};
