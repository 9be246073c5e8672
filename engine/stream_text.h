#pragma once

#include <cstddef>
#include <string_view>

#include "engine/legacy_decoder.h"
#include "engine/locale_code_page.h"
#include "engine/utf16_decoder.h"
#include "engine/vocab_record.h"

namespace drusk {

// What the stream has found out about a file's text so far.
enum class TextEncoding {
    kUtf8,     // no mark, and every piece so far was valid UTF-8
    kUtf8Bom,  // a UTF-8 byte-order mark opens the file
    kUtf16Le,  // FF FE opens the file
    kUtf16Be,  // FE FF opens the file
    kLegacy,   // no mark, and some piece was decoded from the legacy code page
};

// How the bytes of one file become UTF-8 text: its encoding as far as it is
// known, the legacy code page chosen for it, and the decoders. VocabStream
// reads the bytes and cuts them into pieces; this says what a piece's bytes
// mean.
class StreamText {
public:
    // A piece's text, and the bytes cut off its end that begin the next piece.
    struct Piece {
        std::size_t length;      // of the text in the buffer, its zero left out
        std::size_t rest;        // bytes stored in `rest`
        bool undefined = false;  // decoded from the code page, it held a byte that is no
                                 // character of it (shown as U+FFFD)
        bool notUtf8 = false;    // decoded from the code page because it is not UTF-8
        bool innerMark = false;  // a U+FEFF inside it was dropped
    };

    // Forgets the last file and chooses the code page from the environment
    // as it is now: DRUSK_CODEPAGE, else (also when this system knows no code
    // page by that name) the desktop's.
    void Start();
    // Looks at the start of the first block for a byte-order mark. Returns the
    // bytes of a UTF-8 mark, which the text skips; a UTF-16 mark's two bytes are
    // the caller's to skip before it decodes the rest through Utf16().
    std::size_t TakeMark(const unsigned char* block, std::size_t length);
    // Decides from `start`, the first bytes of a file without a UTF-16 mark
    // (up to a 0x1A, which ends the text), whether every piece of it that is not
    // plain ASCII is read in the code page: when DRUSK_CODEPAGE named it, or
    // when those bytes are not valid UTF-8 (`cutByTheBound`: the last
    // character may be cut by the end of the look). A UTF-8 mark and a
    // converted list (`converted`) promise UTF-8 throughout.
    void Decide(std::string_view start, bool cutByTheBound, bool converted);
    // Turns the `stored` bytes of a piece in `buffer` into its text: valid UTF-8
    // (and every UTF-16 file, decoded already) is kept as it is, cut back to a
    // character boundary when the piece is full (kPieceBytes); anything else is
    // decoded from the code page, or repaired when a UTF-8 mark promised UTF-8.
    // `zeroByte`, `ascii`: whether the bytes hold a zero, and only ASCII. The
    // bytes of a character cut by a full piece's end go to `rest`. A U+FEFF
    // inside the piece (two files joined where the first had no last line
    // end) is dropped, in every encoding: it is invisible, and no answer
    // could hold it.
    Piece Finish(char (&buffer)[kLineCapacity], std::size_t stored, bool zeroByte, bool ascii,
                 char (&rest)[LegacyDecoder::kMaxCharBytes]);

    TextEncoding Encoding() const { return encoding_; }
    bool IsUtf16() const {
        return encoding_ == TextEncoding::kUtf16Le || encoding_ == TextEncoding::kUtf16Be;
    }
    // Whether the start of the file chose the code page for all of it.
    bool IsLegacyFile() const { return legacyFile_; }
    // Whether a file read in the code page is UTF-8 but for a few stray
    // bytes: its start was mostly UTF-8 (IsMostlyUtf8), or wholly UTF-8 and
    // only a later piece was not. Not so when DRUSK_CODEPAGE named the page.
    bool IsUtf8ButForStrays() const { return utf8ButForStrays_; }
    const CodePageChoice& CodePage() const { return codePage_; }
    // The decoder of a file a UTF-16 mark opened.
    Utf16Decoder& Utf16() { return utf16_; }

private:
    TextEncoding encoding_ = TextEncoding::kUtf8;
    bool legacyFile_ = false;
    bool utf8ButForStrays_ = false;
    CodePageChoice codePage_;
    LegacyDecoder legacy_;
    Utf16Decoder utf16_;
};

}  // namespace drusk
