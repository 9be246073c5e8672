#include "engine/stream_text.h"

#include <algorithm>
#include <cstring>

#include "engine/code_page.h"
#include "engine/utf8.h"

namespace drusk {

namespace {

// Takes every whole U+FEFF out of buffer[0, stored); returns the bytes left.
std::size_t DropInnerMarks(char* buffer, std::size_t stored) {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string_view bytes(buffer, stored);
    std::size_t at = bytes.find(kMark);
    if (at == std::string_view::npos) {
        return stored;
    }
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

}  // namespace

void StreamText::Start() {
    encoding_ = TextEncoding::kUtf8;
    legacyFile_ = false;
    utf8ButForStrays_ = false;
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
}

std::size_t StreamText::TakeMark(const unsigned char* block, std::size_t length) {
    const auto startsWith = [block, length](std::string_view mark) {
        return length >= mark.size() && std::memcmp(block, mark.data(), mark.size()) == 0;
    };
    if (startsWith("\xEF\xBB\xBF")) {
        encoding_ = TextEncoding::kUtf8Bom;
        return 3;
    }
    if (startsWith("\xFF\xFE")) {
        encoding_ = TextEncoding::kUtf16Le;
        utf16_.Reset(false);
    } else if (startsWith("\xFE\xFF")) {
        encoding_ = TextEncoding::kUtf16Be;
        utf16_.Reset(true);
    }
    return 0;
}

void StreamText::Decide(std::string_view start, bool cutByTheBound, bool converted) {
    if (encoding_ != TextEncoding::kUtf8 || !legacy_.IsOpen() || converted) {
        return;
    }
    const bool utf8 = IsValidUtf8(start, cutByTheBound);
    legacyFile_ = codePage_.source == CodePageSource::kVariable || !utf8;
    // A file the user names a code page for is read in it, whatever it holds.
    utf8ButForStrays_ =
        codePage_.source != CodePageSource::kVariable && !utf8 && IsMostlyUtf8(start);
}

StreamText::Piece StreamText::Finish(char (&buffer)[kLineCapacity], std::size_t stored,
                                     bool zeroByte, bool ascii,
                                     char (&rest)[LegacyDecoder::kMaxCharBytes]) {
    // A full piece may end inside a character, whose bytes then begin the
    // next piece whole. Past a zero byte the text is lost, but the cut
    // character still belongs to the next piece.
    const bool full = stored == kPieceBytes;
    bool innerMark = false;
    if (!ascii) {
        const std::size_t kept = DropInnerMarks(buffer, stored);
        innerMark = kept != stored;
        stored = kept;
    }
    const char* zero =
        zeroByte ? static_cast<const char*>(std::memchr(buffer, '\0', stored)) : nullptr;
    const std::size_t textLength = zero != nullptr ? zero - buffer : stored;
    const std::string_view text(buffer, textLength);
    bool asLegacy = false;
    bool repair = false;
    bool notUtf8 = false;
    if (legacyFile_) {
        asLegacy = !ascii;
        // Only worth knowing where the file is UTF-8 but for a stray byte.
        notUtf8 = asLegacy && utf8ButForStrays_ && !IsValidUtf8(text, full && textLength == stored);
    } else if (!IsUtf16() && !ascii && !IsValidUtf8(text, full && textLength == stored)) {
        asLegacy = encoding_ != TextEncoding::kUtf8Bom && legacy_.IsOpen();
        repair = !asLegacy;  // a UTF-8 mark promised UTF-8, or no converter is there to ask
        notUtf8 = asLegacy;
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
        const std::size_t cut = stored - decoded.consumed;
        std::memcpy(rest, bytes + decoded.consumed, cut);
        encoding_ = TextEncoding::kLegacy;
        return {std::strlen(buffer), cut, decoded.undefined, notUtf8, innerMark};
    }
    std::size_t keep = stored;
    std::size_t cut = 0;
    if (full) {
        keep = CompleteCharPrefix(buffer, stored);
        cut = stored - keep;
        std::memcpy(rest, buffer + keep, cut);
    }
    keep = std::min(keep, textLength);
    if (!repair) {
        buffer[keep] = '\0';
        return {keep, cut, false, false, innerMark};
    }
    char bytes[kPieceBytes];
    std::memcpy(bytes, buffer, keep);
    return {CopyRepairedUtf8(std::string_view(bytes, keep), buffer, kLineCapacity), cut, false,
            false, innerMark};
}

}  // namespace drusk
