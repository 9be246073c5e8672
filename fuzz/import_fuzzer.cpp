// libFuzzer target: a list file in another trainer's format, made of the
// fuzzer's input, read the three ways the programs read one: format
// detection, each reader pass by pass, the terminal's converter, and the
// list the drill is handed for a file that names its own format.
//
// Input layout:
//   byte 0   bits 0..2 the format (0 kvtml, 1 anki, 2 csv, 3 tsv,
//            4 quizlet, 5 mnemosyne; 6 and 7: none, the file must name
//            its own); bits 6..7 the legacy code page a file that is not
//            UTF-8 is decoded from (1252, 1251, 932, 950)
//   byte 1   the separator: 0 the format's own, else one from a small table
//            (its index is the byte modulo the table's size)
//   rest     the bytes of the list file
//
// Every pair any of them hands out must drill back as exactly its two sides:
// valid UTF-8, no line break, no '+' in side 1, neither side empty nor
// untrimmed, and `side1+side2` under a line piece's 199 bytes. The converter
// writes exactly the pairs a reader hands out, and says how many. A broken
// rule aborts with a message.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pair_line.h"
#include "engine/utf8.h"
#include "engine/vocab_record.h"
#include "fuzz/fuzz_support.h"
#include "import/list_convert.h"
#include "import/list_reader.h"
#include "term/term_reports.h"

namespace drusk {

namespace fuzz {
const char* const kFuzzerName = "import_fuzzer";
}  // namespace fuzz

namespace {

using fuzz::Fail;
using fuzz::FilePath;
using fuzz::Require;
using fuzz::WriteFile;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// What every pair must be, whoever hands it out: a line that drills back as its two sides.
void RequireDrillablePair(std::string_view side1, std::string_view side2, const char* from) {
    const std::string line = std::string(side1) + '+' + std::string(side2);
    Require(!side1.empty() && !side2.empty(), "an empty side", from);
    Require(IsValidUtf8(side1) && IsValidUtf8(side2), "a side that is not valid UTF-8", line);
    for (std::string_view side : {side1, side2}) {
        Require(side.find_first_of("\r\n") == std::string_view::npos, "a line break in a side",
                line);
        Require(side.find('\0') == std::string_view::npos, "a zero byte in a side", line);
        Require(!IsBlank(side.front()) && !IsBlank(side.back()), "a side not trimmed", line);
    }
    Require(side1.find(kSideSeparator) == std::string_view::npos, "side 1 holds '+'", line);
    Require(line.size() < kPieceBytes, "side1+side2 is 199 bytes or more",
            std::to_string(line.size()));
    Require(FitPairLine(side1, side2) == PairLineFault::kNone, "a pair that does not drill back",
            line);
}

struct HandedPair {
    std::string side1;
    std::string side2;
};

// Keeps what a reader hands out, checking each pair as it comes.
class CheckingSink final : public PairSink {
public:
    void Pair(std::int64_t line, std::string_view side1, std::string_view side2) override {
        Require(line >= 1, "a pair on a line before the first", std::to_string(line));
        Require(line >= lastLine_, "pairs out of file order", std::to_string(line));
        lastLine_ = line;
        RequireDrillablePair(side1, side2, "reader");
        pairs.push_back({std::string(side1), std::string(side2)});
        ++handed;
    }
    void LeftOut(std::int64_t line, const ConvertNotice& notice) override {
        const std::string reason = ConvertNoticeText(notice);
        Require(line >= 1, "a left-out record on a line before the first", std::to_string(line));
        Require(!reason.empty(), "a record left out without a reason");
        Require(IsValidUtf8(reason), "a reason that is not valid UTF-8", reason);
        ++leftOut;
        ++handed;
    }
    void Warning(std::int64_t line, const ConvertNotice& notice) override {
        const std::string message = ConvertNoticeText(notice);
        Require(line >= 0, "a warning on a negative line", std::to_string(line));
        Require(!message.empty(), "an empty warning");
        Require(IsValidUtf8(message), "a warning that is not valid UTF-8", message);
        ++handed;
    }

    std::vector<HandedPair> pairs;
    std::int64_t leftOut = 0;
    long handed = 0;

private:
    std::int64_t lastLine_ = 0;
};

// One reader pass; false when the reader failed. A step that goes on must
// have handed something over, and a failed reader hands out nothing more.
bool ReadThrough(const std::string& path, const ListOptions& options, CheckingSink& sink,
                 std::size_t inputSize) {
    ListFailure error;
    std::unique_ptr<ListReader> reader = OpenListReader(path, options, error);
    if (reader == nullptr) {
        Require(!ListFailureText(error).empty(), "a reader refused without a reason");
        return false;
    }
    // Each step hands over at least one thing, and there are at most as many
    // records and warnings as bytes, give or take a header and an ending.
    const long maxSteps = 64 + 4 * static_cast<long>(inputSize);
    long steps = 0;
    for (;;) {
        const long before = sink.handed;
        const bool more = reader->Step(sink);
        if (!more)
            break;
        Require(sink.handed > before, "a step that goes on but hands over nothing");
        ++steps;
        Require(steps <= maxSteps, "a reader that does not end", std::to_string(steps));
    }
    if (reader->Failure().Failed()) {
        Require(!ListFailureText(reader->Failure()).empty(), "a reader failed without a reason");
        const long before = sink.handed;
        Require(!reader->Step(sink) && sink.handed == before, "a failed reader that reads on");
        return false;
    }
    Require(!reader->Step(sink), "a reader that goes on after its end");
    return true;
}

// The converter's output as pairs: every line `side1+side2`, ended by LF.
std::vector<HandedPair> SplitOutput(const std::string& out, const char* from) {
    std::vector<HandedPair> pairs;
    Require(out.empty() || out.back() == '\n', "output not ended by a line feed", from);
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string_view line(out.data() + start, end - start);
        PairSides sides;
        Require(SplitPair(line, sides), "an output line without '+'", std::string(line));
        RequireDrillablePair(sides.side1, sides.side2, from);
        pairs.push_back({std::string(sides.side1), std::string(sides.side2)});
        start = end + 1;
    }
    return pairs;
}

bool SamePairs(const std::vector<HandedPair>& a, const std::vector<HandedPair>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].side1 != b[i].side1 || a[i].side2 != b[i].side2)
            return false;
    }
    return true;
}

// The terminal's converter: the status, its count line, and exactly the
// pairs a reader pass of the same format hands out.
void CheckConverter(const std::string& path, std::optional<ListFormat> from, char separator,
                    const DetectedFormat& detected, std::size_t inputSize) {
    ConvertRequest request;
    request.path = path;
    request.from = from;
    request.separator = separator;
    std::ostringstream out;
    std::ostringstream err;
    TermConvertReports reports(path, err);
    const int status = reports.Finish(ConvertListFile(request, out, reports));
    const std::string written = out.str();
    const std::string report = err.str();
    Require(status == kConvertClean || status == kConvertReported || status == kConvertFailed,
            "an unknown exit status", std::to_string(status));
    Require(IsValidUtf8(report), "a report that is not valid UTF-8", report);
    Require(!report.empty() || status == kConvertClean, "a status without a report");
    const std::vector<HandedPair> pairs = SplitOutput(written, "converter");

    const std::optional<ListFormat> format = from ? from : detected.format;
    if (!format) {
        Require(status == kConvertFailed && written.empty(),
                "a file that names no format was converted");
        return;
    }
    ListOptions options;
    options.format = *format;
    options.separator = separator;
    CheckingSink sink;
    const bool read = ReadThrough(path, options, sink, inputSize);
    if (*format == ListFormat::kKvtml && !read) {
        Require(status == kConvertFailed && written.empty(),
                "a KVTML file that is not well-formed wrote pairs", written);
        return;
    }
    if (status == kConvertFailed)
        return;
    Require(read, "the converter succeeded where its reader failed");
    Require(SamePairs(pairs, sink.pairs), "the converter wrote other pairs than its reader",
            written);
    const std::string count = std::to_string(pairs.size()) +
                              (pairs.size() == 1 ? " pair written, " : " pairs written, ") +
                              std::to_string(sink.leftOut) + " left out\n";
    Require(report.size() >= count.size() &&
                report.compare(report.size() - count.size(), count.size(), count) == 0,
            "the report does not end with the counts", report);
    Require((status == kConvertClean) == (report == count), "the status does not match the report",
            report);
}

// The list the drill reads for a file that names its own format: the
// converter's pairs, counted (nothing when there are none), or nothing and a
// reason when the file cannot be converted.
void CheckDrilledList(const std::string& path, const DetectedFormat& detected,
                      std::size_t inputSize, std::uint8_t chunkSeed) {
    ImportingConverter converter;
    std::unique_ptr<ListSource> source = converter.Open(path);
    Require((source != nullptr) == detected.format.has_value(),
            "the drill converts a file the detector does not name, or the reverse");
    if (source == nullptr)
        return;
    Require(ParseListFormat(source->Format()) == detected.format, "the drilled list's format",
            source->Format());
    std::string list;
    unsigned char buffer[256];
    // Reads in the small and uneven pieces a drill buffer might ask for.
    std::size_t want = 1 + chunkSeed % 200;
    for (long reads = 0;; ++reads) {
        Require(reads <= 64 + static_cast<long>(inputSize) * 4, "a drilled list that does not end");
        std::memset(buffer, 0xA5, sizeof buffer);
        const std::size_t got = source->Read(buffer, want);
        Require(got <= want, "Read handed out more than asked", std::to_string(got));
        for (std::size_t i = got; i < sizeof buffer; ++i)
            Require(buffer[i] == 0xA5, "Read wrote past what it handed out");
        if (got == 0)
            break;
        list.append(reinterpret_cast<const char*>(buffer), got);
        want = 1 + (want * 7 + got) % 200;
    }
    Require(source->Read(buffer, sizeof buffer) == 0, "a drilled list that reads on after its end");
    if (source->Failure().Failed()) {
        Require(list.empty(), "a list that failed after handing out bytes", list);
        return;
    }
    const std::vector<HandedPair> pairs = SplitOutput(list, "drilled list");
    Require(source->Pairs() == static_cast<std::int64_t>(pairs.size()),
            "the drilled list counts other pairs than it handed out", list);
    ListOptions options;
    options.format = *detected.format;
    CheckingSink sink;
    Require(ReadThrough(path, options, sink, inputSize), "a drilled list whose reader fails");
    Require(SamePairs(pairs, sink.pairs), "the drilled list holds other pairs than its reader",
            list);
}

}  // namespace
}  // namespace drusk

using namespace drusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t header[2] = {6, 0};
    const std::size_t headerSize = size < 2 ? size : 2;
    std::memcpy(header, data, headerSize);
    const std::uint8_t* text = data + headerSize;
    const std::size_t textSize = size - headerSize;

    static const char* const kCodePages[] = {"1252", "1251", "932", "950"};
    setenv("DRUSK_CODEPAGE", kCodePages[header[0] >> 6], 1);
    static const ListFormat kFormats[] = {ListFormat::kKvtml,   ListFormat::kAnki,
                                          ListFormat::kCsv,     ListFormat::kTsv,
                                          ListFormat::kQuizlet, ListFormat::kMnemosyne};
    const unsigned formatIndex = header[0] & 7;
    const std::optional<ListFormat> from =
        formatIndex < 6 ? std::optional<ListFormat>(kFormats[formatIndex]) : std::nullopt;
    // Separators a learner might give, and some that collide with the
    // formats' own quoting, markup and line ends.
    static const char kSeparators[] = {',', ';', '\t', '|',  ':',  ' ', '+',
                                       '"', '<', '#',  '\r', '\n', '='};
    const char separator = header[1] == 0 ? '\0' : kSeparators[header[1] % sizeof kSeparators];

    const std::string& path = FilePath();
    WriteFile(path, text, textSize);

    const DetectedFormat detected = DetectListFormat(path);
    Require(!(detected.firstLineDrills && detected.format), "a drilling first line named a format");

    CheckConverter(path, from, separator, detected, textSize);
    if (from) {
        // The readers on their own, with the format's own separator as well.
        ListOptions options;
        options.format = *from;
        CheckingSink sink;
        ReadThrough(path, options, sink, textSize);
    }
    CheckDrilledList(path, detected, textSize, header[1]);
    return 0;
}
