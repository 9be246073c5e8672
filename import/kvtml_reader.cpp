// KVTML, the XML lists of KWordQuiz and Parley, read with expat as a stream:
// the parser keeps only the element being read, so memory stays bounded
// however many entries a file holds.
#include <expat.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/legacy_decoder.h"
#include "engine/locale_code_page.h"
#include "engine/raw_file.h"
#include "engine/utf8.h"
#include "import/readers.h"

namespace drusk {

namespace {

constexpr std::size_t kXmlBlockBytes = 16384;
// Expat scans an unfinished token again from its start at every block, so a
// token that grows block by block costs time by the square of its length:
// while one is unfinished, the next read is as long as what it holds, and
// one longer than this is refused (expat keeps all of it in memory).
constexpr std::size_t kMaxTokenBytes = std::size_t{1} << 20;
// A list's elements nest a few deep; expat and the reader keep every open one.
constexpr std::size_t kMaxDepth = 64;
// The root element stands after the declaration, comments and the document
// type; a file that has not opened it within this many bytes is not taken for
// a list.
constexpr std::size_t kRootSearchBytes = 65536;

// Declared encodings expat does not know itself (windows-1252, KOI8-R,
// Shift_JIS, ...) are decoded with the engine's code-page decoder.
class DeclaredEncoding {
public:
    bool Describe(const char* name, XML_Encoding* info) {
        if (!decoder_.Open(name)) {
            return false;
        }
        // Expat takes characters of one or of two bytes here only as a table
        // of the first byte: a byte that starts a longer character is a lead
        // byte of a double-byte code page, or (in any other) not read at all.
        const bool doubleByte = DoubleByteCodePage(name) != 0;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            char utf8[16];
            const LegacyDecoder::Decoded decoded =
                decoder_.Decode(std::string_view(&c, 1), utf8, sizeof utf8, true);
            if (decoded.consumed == 0) {
                info->map[byte] = doubleByte ? -2 : -1;
            } else {
                info->map[byte] = CodePoint(std::string_view(utf8, decoded.stored));
            }
        }
        info->data = this;
        info->convert = doubleByte ? &DeclaredEncoding::Convert : nullptr;
        info->release = nullptr;
        return true;
    }

private:
    static int CodePoint(std::string_view utf8) {
        const long value = DecodeFirstUtf8(utf8);
        return value == kReplacementCharacter ? -1 : static_cast<int>(value);
    }

    static int XMLCALL Convert(void* data, const char* bytes) {
        auto* self = static_cast<DeclaredEncoding*>(data);
        char utf8[16];
        const LegacyDecoder::Decoded decoded =
            self->decoder_.Decode(std::string_view(bytes, 2), utf8, sizeof utf8);
        return CodePoint(std::string_view(utf8, decoded.stored));
    }

    LegacyDecoder decoder_;
};

int XMLCALL OnUnknownEncoding(void* data, const XML_Char* name, XML_Encoding* info) {
    return static_cast<DeclaredEncoding*>(data)->Describe(name, info) ? XML_STATUS_OK
                                                                      : XML_STATUS_ERROR;
}

// The kind of the unfinished markup that `token` begins, which grew too long.
ListFault TokenKind(std::string_view token) {
    constexpr std::pair<std::string_view, ListFault> kKinds[] = {
        {"<!--", ListFault::kCommentTooLong},   {"<![CDATA[", ListFault::kCdataTooLong},
        {"<!", ListFault::kDeclarationTooLong}, {"<?", ListFault::kProcessingInstructionTooLong},
        {"</", ListFault::kEndTagTooLong},      {"<", ListFault::kTagTooLong},
        {"&", ListFault::kReferenceTooLong},
    };
    for (const auto& [start, kind] : kKinds) {
        if (token.substr(0, start.size()) == start) {
            return kind;
        }
    }
    return ListFault::kMarkupTooLong;
}

const char* Attribute(const XML_Char** attributes, std::string_view name) {
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (name == attributes[i]) {
            return attributes[i + 1];
        }
    }
    return nullptr;
}

// An expat parser that owns nothing else.
class Parser {
public:
    explicit Parser(void* userData) : parser_(XML_ParserCreate(nullptr)) {
        XML_SetUserData(parser_, userData);
        XML_SetUnknownEncodingHandler(parser_, &OnUnknownEncoding, &encoding_);
    }
    ~Parser() { XML_ParserFree(parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    XML_Parser get() const { return parser_; }

private:
    XML_Parser parser_;
    DeclaredEncoding encoding_;
};

class KvtmlReader : public ListReader {
public:
    KvtmlReader() : parser_(this) {
        XML_SetElementHandler(parser_.get(), &KvtmlReader::OnStart, &KvtmlReader::OnEnd);
        XML_SetCharacterDataHandler(parser_.get(), &KvtmlReader::OnText);
    }

    bool Open(const std::string& path) override { return file_.Open(path); }
    bool Step(PairSink& sink) override;

private:
    // Where in the document an element stands, as far as the list cares.
    enum class Place : unsigned char {
        kOther,
        kRoot,
        kIdentifiers,
        kIdentifier,
        kEntries,
        kEntry,        // KVTML 2: <entry>
        kTranslation,  // <entry><translation>
        kText,         // <translation><text>
        kOldEntry,     // KVTML 1: <e>
        kOriginal,     // <e><o>
        kTranslated,   // <e><t>, the first one
    };

    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        static_cast<KvtmlReader*>(data)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void* data, const XML_Char*) {
        static_cast<KvtmlReader*>(data)->End();
    }
    static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
        static_cast<KvtmlReader*>(data)->Text(std::string_view(text, length));
    }

    void Start(std::string_view name, const XML_Char** attributes);
    void End();
    void Text(std::string_view text);
    Place Inside(Place parent, std::string_view name, const XML_Char** attributes);
    int SideOf(const char* id);
    void TrackUnfinishedToken();
    std::int64_t Line() const {
        return static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser_.get()));
    }

    RawFile file_;
    Parser parser_;
    std::uint64_t fed_ = 0;       // bytes of the file given to the parser
    std::size_t unfinished_ = 0;  // bytes of them in a token not yet finished
    PairSink* sink_ = nullptr;    // the sink of the Step in progress
    bool handed_ = false;
    bool done_ = false;
    std::vector<Place> places_;  // the open elements, root first
    int identifiers_ = 0;        // <identifier> elements declared
    std::array<std::string, 2> sideIds_;
    int sideIdsKnown_ = 0;  // how many of sideIds_ are set
    int translationSide_ = -1;
    bool translatedTaken_ = false;  // the entry's first <t> was met
    std::int64_t entryLine_ = 0;
    Side sides_[2];
};

bool KvtmlReader::Step(PairSink& sink) {
    sink_ = &sink;
    handed_ = false;
    XML_Parser parser = parser_.get();
    while (!done_ && !handed_) {
        const std::size_t wanted = std::max(kXmlBlockBytes, unfinished_);
        void* buffer = XML_GetBuffer(parser, static_cast<int>(wanted));
        if (buffer == nullptr) {
            Fail(Line(), ListFailure::Of(ListFault::kNoMemory));
            done_ = true;
            break;
        }
        const std::size_t length = file_.Read(static_cast<unsigned char*>(buffer), wanted);
        if (length == 0 && file_.ReadError() != 0) {
            // Not the file's end: what follows was never seen.
            Fail(Line(), ListFailure::ReadFailed(file_.ReadError()));
            done_ = true;
            break;
        }
        const bool last = length == 0;
        fed_ += length;
        if (XML_ParseBuffer(parser, static_cast<int>(length), last) == XML_STATUS_ERROR) {
            if (!Failure().Failed()) {
                Fail(Line(), ListFailure::Naming(ListFault::kNotWellFormed,
                                                 XML_ErrorString(XML_GetErrorCode(parser))));
            }
            done_ = true;
        }
        done_ = done_ || last;
        if (!done_) {
            TrackUnfinishedToken();
        }
    }
    sink_ = nullptr;
    return !done_;
}

// Expat stops before a token that the bytes so far do not finish, and keeps
// it for the next block: its position is the parser's after a block.
void KvtmlReader::TrackUnfinishedToken() {
    XML_Parser parser = parser_.get();
    const XML_Index start = XML_GetCurrentByteIndex(parser);
    unfinished_ = start >= 0 && static_cast<std::uint64_t>(start) <= fed_
                      ? static_cast<std::size_t>(fed_ - static_cast<std::uint64_t>(start))
                      : 0;
    if (unfinished_ <= kMaxTokenBytes) {
        return;
    }
    int offset = 0;
    int size = 0;
    const char* context = XML_GetInputContext(parser, &offset, &size);
    const std::string_view token = context != nullptr && offset >= 0 && offset <= size
                                       ? std::string_view(context + offset, size - offset)
                                       : std::string_view();
    Fail(Line(),
         ListFailure::Limit(TokenKind(token), static_cast<std::int64_t>(kMaxTokenBytes >> 20)));
    done_ = true;
}

void KvtmlReader::Start(std::string_view name, const XML_Char** attributes) {
    if (places_.size() >= kMaxDepth) {
        if (!Failure().Failed()) {
            Fail(Line(), ListFailure::Limit(ListFault::kNestedTooDeep,
                                            static_cast<std::int64_t>(kMaxDepth)));
        }
        XML_StopParser(parser_.get(), XML_FALSE);
        places_.push_back(Place::kOther);
        return;
    }
    if (places_.empty()) {
        if (name != "kvtml") {
            Fail(Line(), ListFailure::Naming(ListFault::kOtherRoot, std::string(name)));
            XML_StopParser(parser_.get(), XML_FALSE);
        }
        places_.push_back(Place::kRoot);
        return;
    }
    places_.push_back(Inside(places_.back(), name, attributes));
}

KvtmlReader::Place KvtmlReader::Inside(Place parent, std::string_view name,
                                       const XML_Char** attributes) {
    switch (parent) {
        case Place::kRoot:
            if (name == "identifiers") {
                return Place::kIdentifiers;
            }
            if (name == "entries") {
                return Place::kEntries;
            }
            if (name == "e") {
                entryLine_ = Line();
                translatedTaken_ = false;
                return Place::kOldEntry;
            }
            break;
        case Place::kIdentifiers:
            if (name == "identifier") {
                const char* id = Attribute(attributes, "id");
                if (identifiers_ < 2) {
                    sideIds_[identifiers_] = id != nullptr ? id : "";
                    sideIdsKnown_ = identifiers_ + 1;
                }
                ++identifiers_;
                return Place::kIdentifier;
            }
            break;
        case Place::kEntries:
            if (name == "entry") {
                entryLine_ = Line();
                return Place::kEntry;
            }
            break;
        case Place::kEntry:
            if (name == "translation") {
                translationSide_ = SideOf(Attribute(attributes, "id"));
                return Place::kTranslation;
            }
            break;
        case Place::kTranslation:
            if (name == "text") {
                return Place::kText;
            }
            break;
        case Place::kOldEntry:
            if (name == "o") {
                return Place::kOriginal;
            }
            if (name == "t" && !translatedTaken_) {
                translatedTaken_ = true;
                return Place::kTranslated;
            }
            break;
        default:
            break;
    }
    return Place::kOther;
}

// The side a translation gives: that of its identifier among the first two
// declared; with fewer declared, the ids take the sides as they appear.
int KvtmlReader::SideOf(const char* id) {
    const std::string_view value = id != nullptr ? id : "";
    for (int side = 0; side < sideIdsKnown_; ++side) {
        if (sideIds_[side] == value) {
            return side;
        }
    }
    if (identifiers_ >= 2 || sideIdsKnown_ == 2) {
        return -1;
    }
    if (sideIdsKnown_ == 1 && identifiers_ < 2) {
        sink_->Warning(Line(), ConvertNotice(identifiers_ == 0 ? ConvertNote::kNoIdentifier
                                                               : ConvertNote::kOneIdentifier,
                                             sideIds_[0], std::string(value)));
        handed_ = true;
    }
    sideIds_[sideIdsKnown_] = value;
    return sideIdsKnown_++;
}

void KvtmlReader::End() {
    const Place place = places_.back();
    places_.pop_back();
    if (place == Place::kEntry || place == Place::kOldEntry) {
        if (!Failure().Failed()) {
            if (HandRecord(*sink_, entryLine_, sides_[0], sides_[1])) {
                handed_ = true;
            }
        }
        sides_[0].Clear();
        sides_[1].Clear();
    }
}

void KvtmlReader::Text(std::string_view text) {
    switch (places_.back()) {
        case Place::kText:
            if (translationSide_ >= 0) {
                sides_[translationSide_].Append(text);
            }
            break;
        case Place::kOriginal:
            sides_[0].Append(text);
            break;
        case Place::kTranslated:
            sides_[1].Append(text);
            break;
        default:
            break;
    }
}

struct RootSearch {
    std::string name;
    XML_Parser parser = nullptr;
};

void XMLCALL OnRoot(void* data, const XML_Char* name, const XML_Char**) {
    auto* search = static_cast<RootSearch*>(data);
    search->name = name;
    XML_StopParser(search->parser, XML_FALSE);
}

}  // namespace

std::unique_ptr<ListReader> MakeKvtmlReader() {
    return std::make_unique<KvtmlReader>();
}

std::string XmlRootName(const std::string& path) {
    RawFile file;
    if (!file.Open(path)) {
        return "";
    }
    RootSearch search;
    Parser parser(&search);
    search.parser = parser.get();
    XML_SetStartElementHandler(parser.get(), &OnRoot);
    unsigned char block[4096];
    for (std::size_t read = 0; read < kRootSearchBytes && search.name.empty();) {
        const std::size_t length = file.Read(block, sizeof block);
        read += length;
        if (XML_Parse(parser.get(), reinterpret_cast<const char*>(block), static_cast<int>(length),
                      length == 0) == XML_STATUS_ERROR ||
            length == 0) {
            break;
        }
    }
    return search.name;
}

}  // namespace drusk
