#include "engine/legacy_decoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/locale_code_page.h"
#include "engine/utf8.h"
#include "engine/vocab_record.h"

namespace drusk {

namespace {

// No double-byte code page has a trail byte below 0x40: a byte under it (a
// digit, a space, the plus sign) is a character of its own, never taken
// along by a bad lead byte.
constexpr unsigned char kLowestTrailByte = 0x40;

struct ByteRange {
    unsigned char first;
    unsigned char last;
};

}  // namespace

// The lead and trail bytes of the double-byte Windows code pages, as
// Windows defines them. A lead byte and a trail byte are one character,
// defined or not; a lead byte before any other byte is a damaged character
// of its own, and the byte after it starts the next. The converters do not
// all hold to this (glibc's CP949 reports a bad pair a byte late, its CP950
// takes 0x81 to 0xA0 for single bytes), so the characters are told apart
// here and only converted there.
struct LegacyDecoder::ByteRanges {
    int codePage;
    ByteRange leads[2];
    ByteRange trails[3];
};

namespace {

constexpr LegacyDecoder::ByteRanges kDoubleByteRanges[] = {
    {932, {{0x81, 0x9F}, {0xE0, 0xFC}}, {{0x40, 0x7E}, {0x80, 0xFC}, {0, 0}}},
    {936, {{0x81, 0xFE}, {0, 0}}, {{0x40, 0x7E}, {0x80, 0xFE}, {0, 0}}},
    {949, {{0x81, 0xFE}, {0, 0}}, {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}},
    {950, {{0x81, 0xFE}, {0, 0}}, {{0x40, 0x7E}, {0xA1, 0xFE}, {0, 0}}},
};

template <std::size_t N>
bool InRanges(const ByteRange (&ranges)[N], unsigned char byte) {
    for (const ByteRange& range : ranges) {
        if (range.last != 0 && byte >= range.first && byte <= range.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool LegacyDecoder::Open(const std::string& codePage) {
    // Every Start opens the file again; the converter is only made anew when
    // the code page changed.
    if (IsOpen() && codePage == codePageName_) {
        return true;
    }
    codePageName_.clear();
    byteTable_.reset();
    ranges_ = nullptr;
    if (!converter_.Open(codePage) || !KeepsAscii()) {
        converter_.Close();
        return false;
    }
    codePageName_ = codePage;
    const int doubleByte = DoubleByteCodePage(codePage);
    for (const ByteRanges& ranges : kDoubleByteRanges) {
        if (ranges.codePage == doubleByte) {
            ranges_ = &ranges;
            return true;
        }
    }
    MakeByteTable();
    return true;
}

bool LegacyDecoder::KeepsAscii() {
    // The backslash and the tilde are left out: the Japanese code pages read
    // them as the yen sign and the overline, as their users expect.
    std::string ascii = "\t\n\r";
    for (char c = ' '; c < 0x7F; ++c) {
        if (c != '\\' && c != '~') {
            ascii.push_back(c);
        }
    }
    char decoded[256];
    const char* in = ascii.data();
    std::size_t inLeft = ascii.size();
    char* out = decoded;
    std::size_t outLeft = sizeof decoded;
    const CodePageConverter::Stop stop = converter_.Convert(in, inLeft, out, outLeft);
    const bool finished = converter_.Finish(out, outLeft);
    return stop == CodePageConverter::Stop::kDone && finished &&
           std::string_view(decoded, static_cast<std::size_t>(out - decoded)) == ascii;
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

namespace {

// Ends a decoded piece that runs from `dest` to `end`: zero-terminates it and
// shows any C1 control as U+FFFD. A C1 control (C2 80 to C2 9F) is rare: only
// then is the text copied.
LegacyDecoder::Decoded Finished(char* dest, const char* end, std::size_t capacity,
                                std::size_t consumed, bool undefined) {
    std::size_t stored = static_cast<std::size_t>(end - dest);
    dest[stored] = '\0';
    if (HasC1Control(std::string_view(dest, stored))) {
        const std::string decoded(dest, stored);
        stored = CopyRepairedUtf8(decoded, dest, capacity, C1Controls::kReplaced);
        undefined = true;
    }
    return {stored, consumed, undefined};
}

}  // namespace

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
    if (ranges_ != nullptr) {
        return DecodeDoubleByte(bytes, dest, capacity, cutAtEnd);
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
    return Finished(dest, out, capacity, consumed, undefined);
}

LegacyDecoder::Decoded LegacyDecoder::DecodeDoubleByte(std::string_view bytes, char* dest,
                                                       std::size_t capacity, bool cutAtEnd) {
    // Each byte's character length: 2 for a lead and its trail, 1 for any
    // other character, 0 for a damaged lead byte (shown as U+FFFD), and the
    // trail's own entry is not looked at.
    unsigned char local[kPieceBytes + kMaxCharBytes];
    std::vector<unsigned char> longer;
    if (bytes.size() > sizeof local) {
        longer.resize(bytes.size());
    }
    unsigned char* const lengths = longer.empty() ? local : longer.data();
    std::size_t consumed = bytes.size();
    bool damaged = false;
    const std::size_t count = bytes.size();
    for (std::size_t i = 0; i < count;) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 || !InRanges(ranges_->leads, byte)) {
            lengths[i++] = 1;
        } else if (i + 1 == count) {
            if (cutAtEnd) {
                consumed = i;  // the character goes on in the next piece
                break;
            }
            lengths[i++] = 0;
            damaged = true;
        } else if (InRanges(ranges_->trails, static_cast<unsigned char>(bytes[i + 1]))) {
            lengths[i] = 2;
            i += 2;
        } else {
            lengths[i++] = 0;
            damaged = true;
        }
    }
    char* out = dest;
    std::size_t outLeft = capacity - 1;
    const std::string_view text = bytes.substr(0, consumed);
    bool undefined = damaged;
    // Well-formed text goes to the converter whole; only where it fails is
    // it taken character by character.
    const char* in = text.data();
    std::size_t inLeft = text.size();
    const CodePageConverter::Stop stop =
        damaged ? CodePageConverter::Stop::kInvalid : converter_.Convert(in, inLeft, out, outLeft);
    if (stop == CodePageConverter::Stop::kInvalid || stop == CodePageConverter::Stop::kIncomplete) {
        converter_.Finish(out, outLeft);
        out = dest;
        outLeft = capacity - 1;
        undefined = ConvertCharacters(text, lengths, out, outLeft) || undefined;
    } else {
        converter_.Finish(out, outLeft);
    }
    return Finished(dest, out, capacity, consumed, undefined);
}

bool LegacyDecoder::ConvertCharacters(std::string_view run, const unsigned char* lengths,
                                      char*& out, std::size_t& outLeft) {
    bool undefined = false;
    for (std::size_t i = 0; i < run.size();) {
        const std::size_t length = lengths[i] == 0 ? 1 : lengths[i];
        const char* in = run.data() + i;
        std::size_t inLeft = length;
        char* const before = out;
        const std::size_t roomBefore = outLeft;
        const CodePageConverter::Stop stop = lengths[i] == 0
                                                 ? CodePageConverter::Stop::kInvalid
                                                 : converter_.Convert(in, inLeft, out, outLeft);
        if (stop == CodePageConverter::Stop::kFull) {
            break;  // full: the rest of the piece is lost, as text cut to fit
        }
        if (stop != CodePageConverter::Stop::kDone || out == before) {
            // Nothing of a character that does not convert whole is kept.
            converter_.Finish(out, outLeft);
            out = before;
            outLeft = roomBefore;
            if (outLeft < kReplacementUtf8.size()) {
                break;
            }
            std::memcpy(out, kReplacementUtf8.data(), kReplacementUtf8.size());
            out += kReplacementUtf8.size();
            outLeft -= kReplacementUtf8.size();
            undefined = true;
        }
        i += length;
    }
    converter_.Finish(out, outLeft);
    return undefined;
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
