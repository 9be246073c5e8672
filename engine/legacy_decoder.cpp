#include "engine/legacy_decoder.h"

#include <cstring>

#include "engine/utf8.h"

namespace drusk {

namespace {

// No double-byte code page has a trail byte below 0x40: a byte under it (a
// digit, a space, the plus sign) is a character of its own, never taken
// along by a bad lead byte.
constexpr unsigned char kLowestTrailByte = 0x40;

}  // namespace

bool LegacyDecoder::Open(const std::string& codePage) {
    // Every Start opens the file again; the converter is only made anew when
    // the code page changed.
    if (IsOpen() && codePage == codePageName_) {
        return true;
    }
    codePageName_.clear();
    byteTable_.reset();
    if (!converter_.Open(codePage)) {
        return false;
    }
    codePageName_ = codePage;
    MakeByteTable();
    return true;
}

void LegacyDecoder::MakeByteTable() {
    auto table = std::make_unique<ByteTable>();
    for (int byte = 0; byte < 256; ++byte) {
        const char in[1] = {static_cast<char>(byte)};
        const char* from = in;
        std::size_t inLeft = 1;
        char utf8[16];
        char* out = utf8;
        std::size_t outLeft = sizeof utf8;
        const CodePageConverter::Stop stop = converter_.Convert(from, inLeft, out, outLeft);
        const std::size_t given = static_cast<std::size_t>(out - utf8);
        const bool heldNothing = converter_.Finish(out, outLeft) && out == utf8 + given;
        if (stop == CodePageConverter::Stop::kInvalid) {
            std::memcpy(table->utf8[byte], kReplacementUtf8.data(), kReplacementUtf8.size());
            table->length[byte] = kReplacementUtf8.size();
            table->undefined[byte] = 1;
            continue;
        }
        // A lead byte, a letter held for an accent, or ASCII that is not
        // ASCII: the converter must be asked each time.
        if (stop != CodePageConverter::Stop::kDone || !heldNothing || given == 0 || given > 3 ||
            (byte < 0x80 && (given != 1 || utf8[0] != in[0]))) {
            return;
        }
        char shown[4];
        const std::size_t length = CopyRepairedUtf8(std::string_view(utf8, given), shown,
                                                    sizeof shown, C1Controls::kReplaced);
        std::memcpy(table->utf8[byte], shown, length);
        table->length[byte] = static_cast<unsigned char>(length);
        table->undefined[byte] = std::string_view(shown, length) == kReplacementUtf8 ? 1 : 0;
    }
    byteTable_ = std::move(table);
}

bool LegacyDecoder::IsOpen() const {
    return converter_.IsOpen();
}

LegacyDecoder::Decoded LegacyDecoder::Decode(std::string_view bytes, char* dest,
                                             std::size_t capacity, bool cutAtEnd) {
    if (byteTable_ != nullptr) {
        std::size_t stored = 0;
        unsigned char undefined = 0;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            const std::size_t length = byteTable_->length[byte];
            if (stored + length > capacity - 1) {
                break;  // full: the rest of the piece is lost, as text cut to fit
            }
            undefined |= byteTable_->undefined[byte];
            if (length == 1) {
                dest[stored] = byteTable_->utf8[byte][0];
            } else {
                std::memcpy(dest + stored, byteTable_->utf8[byte], length);
            }
            stored += length;
        }
        dest[stored] = '\0';
        return {stored, bytes.size(), undefined != 0};
    }
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = dest;
    std::size_t outLeft = capacity - 1;
    std::size_t consumed = bytes.size();
    bool undefined = false;
    while (inLeft > 0) {
        const CodePageConverter::Stop stop = converter_.Convert(in, inLeft, out, outLeft);
        if (stop == CodePageConverter::Stop::kDone || stop == CodePageConverter::Stop::kFull) {
            break;  // full: the rest of the piece is lost, as text cut to fit
        }
        if (stop == CodePageConverter::Stop::kIncomplete && cutAtEnd && inLeft <= kMaxCharBytes) {
            consumed = static_cast<std::size_t>(in - bytes.data());
            break;  // the character goes on in the next piece
        }
        // A letter held for an accent comes before the replacement.
        converter_.Finish(out, outLeft);
        std::size_t skip = 1;
        if (stop == CodePageConverter::Stop::kIncomplete) {
            skip = inLeft;
        } else if (inLeft >= 2 && static_cast<unsigned char>(in[1]) >= kLowestTrailByte &&
                   StartsLongerCharacter(in[0])) {
            skip = 2;  // an undefined double-byte character is one character
        }
        if (outLeft < kReplacementUtf8.size()) {
            break;
        }
        std::memcpy(out, kReplacementUtf8.data(), kReplacementUtf8.size());
        out += kReplacementUtf8.size();
        outLeft -= kReplacementUtf8.size();
        in += skip;
        inLeft -= skip;
        undefined = true;
    }
    converter_.Finish(out, outLeft);
    std::size_t stored = static_cast<std::size_t>(out - dest);
    dest[stored] = '\0';
    // A C1 control (C2 80 to C2 9F) is rare: only then is the text copied.
    if (HasC1Control(std::string_view(dest, stored))) {
        const std::string decoded(dest, stored);
        stored = CopyRepairedUtf8(decoded, dest, capacity, C1Controls::kReplaced);
        undefined = true;
    }
    return {stored, consumed, undefined};
}

// Whether the converter takes `byte` alone for the start of a character that
// needs more bytes: a lead byte of a multibyte code page.
bool LegacyDecoder::StartsLongerCharacter(char byte) {
    const char* in = &byte;
    std::size_t inLeft = 1;
    char scratch[16];
    char* out = scratch;
    std::size_t outLeft = sizeof scratch;
    const bool lead =
        converter_.Convert(in, inLeft, out, outLeft) == CodePageConverter::Stop::kIncomplete;
    out = scratch;
    outLeft = sizeof scratch;
    converter_.Finish(out, outLeft);
    return lead;
}

}  // namespace drusk
