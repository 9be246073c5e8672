/*
 * Turns another trainer's list file into pair lines, either pushed to an output stream or pulled
 * as bytes by the drill. Both ways settle the format first, then call the reader's Step until it
 * returns false; the reader hands what it finds to a PairSink, and there the two differ:
 * ReportingSink writes and reports, ConvertedList queues lines for its own Read. A KVTML file
 * first goes through a whole pass with NullSink, so a failure late in it is known before any pair
 * leaves.
 */
#include "import/list_convert.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/pair_line.h"
#include "engine/vocab_stream.h"
#include "import/list_reader.h"
#include "import/readers.h"

namespace drusk {

namespace {

// Anki writes its header lines first; a file whose first lines are not
// among them is not taken for one.
constexpr int kMaxHeaderLines = 16;
// Header lines are short: what is read of them to tell the format.
constexpr std::size_t kHeadBytes = 4096;
// A threshold, not a limit: the buffer is written out after the line that brings it to 65536 bytes
// or more.
constexpr std::size_t kOutputBytes = 1 << 16;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Takes what a reader finds and forgets it: a pass that only looks for a failure.
class NullSink : public PairSink {
public:
    void Pair(std::int64_t, std::string_view, std::string_view) override {}
    void LeftOut(std::int64_t, const ConvertNotice&) override {}
    void Warning(std::int64_t, const ConvertNotice&) override {}
};

// Reads the file through to its end; returns the reader's failure (or the
// opening error) with its line.
ListFailure FailureOfPass(const std::string& path, const ListOptions& options, std::int64_t& line) {
    ListFailure error;
    std::unique_ptr<ListReader> reader = OpenListReader(path, options, error);
    if (reader == nullptr) {
        line = 0;
        return error;
    }
    NullSink sink;
    while (reader->Step(sink)) {
    }
    line = reader->FailureLine();
    return reader->Failure();
}

// Writes pairs to a stream and hands on what is said of records, counting both.
class ReportingSink : public PairSink {
public:
    ReportingSink(std::ostream& out, ConvertReports& reports) : out_(out), reports_(reports) {}

    void Pair(std::int64_t, std::string_view side1, std::string_view side2) override {
        AppendPairLine(buffer_, side1, side2);
        ++pairs_;
        if (buffer_.size() >= kOutputBytes) {
            Flush();
        }
    }
    void LeftOut(std::int64_t line, const ConvertNotice& notice) override {
        ++leftOut_;
        reports_.LeftOut(line, notice);
    }
    void Warning(std::int64_t line, const ConvertNotice& notice) override {
        ++warnings_;
        reports_.Warning(line, notice);
    }
    // Pair calls this only once the buffer is full, so the owner must call it again after the last
    // Step, or a tail of up to 65535 bytes is lost.
    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::int64_t pairs_ = 0;
    std::int64_t leftOut_ = 0;
    std::int64_t warnings_ = 0;

private:
    std::ostream& out_;
    ConvertReports& reports_;
    std::string buffer_;
};

// The drill's view of a converted file: its pairs as the bytes of a list.
class ConvertedList : public ListSource, private PairSink {
public:
    ConvertedList(std::string path, const ListOptions& options)
        : path_(std::move(path)), options_(options) {}

    // Serves what is left of the queued lines and steps the reader only when the queue is used up.
    // With 10 bytes queued and room for 4, three calls give 4, 4 and 2.
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        if (!started_) {
            Begin();
        }
        // A Step may queue nothing, as when it leaves a record out; returning 0 then would look
        // like the end of the list. A last Step may queue pairs and return false: they are still
        // served, as a non-empty queue ends the loop.
        while (pos_ == out_.size() && reader_ != nullptr) {
            out_.clear();
            pos_ = 0;
            if (!reader_->Step(*this)) {
                // The file may have changed since the first pass.
                if (reader_->Failure().Failed()) {
                    failure_ = reader_->Failure();
                    failureLine_ = reader_->FailureLine();
                }
                reader_.reset();
            }
        }
        const std::size_t count = std::min(size, out_.size() - pos_);
        std::memcpy(buffer, out_.data() + pos_, count);
        pos_ += count;
        return count;
    }
    std::int64_t Pairs() const override { return pairs_; }
    std::string Format() const override { return std::string(ListFormatName(options_.format)); }
    ListFailure Failure() const override { return failure_; }
    std::int64_t FailureLine() const override { return failureLine_; }

private:
    // Runs at the first Read, so making the object parses nothing. The separate flag is needed
    // because reader_ is null both before the start and after the end.
    void Begin() {
        started_ = true;
        if (options_.format == ListFormat::kKvtml) {
            failure_ = FailureOfPass(path_, options_, failureLine_);
            if (failure_.Failed()) {
                // reader_ stays null, so Read gives 0 bytes at once and only Failure() sets this
                // apart from an empty list.
                return;
            }
        }
        reader_ = OpenListReader(path_, options_, failure_);
    }

    void Pair(std::int64_t, std::string_view side1, std::string_view side2) override {
        AppendPairLine(out_, side1, side2);
        ++pairs_;
    }
    void LeftOut(std::int64_t, const ConvertNotice&) override {}
    void Warning(std::int64_t, const ConvertNotice&) override {}

    const std::string path_;
    const ListOptions options_;
    bool started_ = false;
    std::int64_t pairs_ = 0;
    std::unique_ptr<ListReader> reader_;
    std::string out_;
    std::size_t pos_ = 0;
    ListFailure failure_;
    std::int64_t failureLine_ = 0;
};

}  // namespace

DetectedFormat DetectListFormat(const std::string& path) {
    DetectedFormat detected;
    VocabStream stream;
    stream.Open(path);
    char piece[kLineCapacity];
    stream.ReadLine(piece);
    if (stream.HasFailed()) {
        return detected;
    }
    std::string_view first(piece);
    if (first.find(kSideSeparator) != std::string_view::npos) {
        detected.firstLineDrills = true;
        return detected;
    }
    const std::size_t start = first.find_first_not_of(" \t\r");
    // Settled here because `first` is a view of piece, which the loop below overwrites. It also
    // spares files that cannot be XML the parse in XmlRootName.
    const bool looksLikeXml = start != std::string_view::npos && first[start] == '<';
    // The lines at the top, which may also end at a lone carriage return
    // (several to a piece then). Only Anki's header takes more than one.
    std::string head;
    for (;;) {
        head.append(piece);
        if (stream.LastPieceEnd() == VocabStream::PieceEnd::kLineFeed) {
            head.push_back('\n');
        }
        const auto ends = std::count_if(head.begin(), head.end(), IsLineEnd);
        // A file that does not begin with '#' leaves the loop after its first piece. For the
        // others the two limits bound what is read, however long the header lines are.
        if (!StartsWith(head, "#") || stream.AtEnd() || ends >= kMaxHeaderLines ||
            head.size() >= kHeadBytes) {
            break;
        }
        stream.ReadLine(piece);
    }
    std::string_view rest = head;
    const std::size_t firstEnd = rest.find_first_of("\r\n");
    // A line end in head, or the end of the file, proves the first line complete. It must then be
    // `sep=` and exactly one byte more: `sep=;` matches, `sep=` and `sep=;;` do not.
    const bool wholeLine = firstEnd != std::string_view::npos || stream.AtEnd();
    if (wholeLine && rest.substr(0, firstEnd).size() == 5 && StartsWith(rest, "sep=")) {
        detected.format = ListFormat::kCsv;
        return detected;
    }
    // Other `#` lines are stepped over: with LF line ends, `#deck:x` followed by `#html:true` is
    // still Anki.
    for (int count = 0; count < kMaxHeaderLines && StartsWith(rest, "#"); ++count) {
        if (StartsWith(rest, "#separator:") || StartsWith(rest, "#html:")) {
            detected.format = ListFormat::kAnki;
            return detected;
        }
        const std::size_t end = rest.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    if (looksLikeXml && XmlRootName(path) == "kvtml") {
        detected.format = ListFormat::kKvtml;
    }
    return detected;
}

ConvertResult ConvertListFile(const ConvertRequest& request, std::ostream& out,
                              ConvertReports& reports) {
    const std::string& path = request.path;
    ConvertResult result;
    // Copies result as it stands at the call, so whatever a refusal is to carry (formats, failure,
    // line, counts) has to be set before it.
    const auto refuse = [&result](ConvertRefusal refusal) {
        result.status = ConvertStatus::kFailed;
        result.refusal = refusal;
        return result;
    };
    if (!IsRegularFile(path)) {
        std::error_code error;
        return refuse(std::filesystem::exists(path, error) ? ConvertRefusal::kNotRegular
                                                           : ConvertRefusal::kMissing);
    }
    ListOptions options;
    options.separator = request.separator;
    // A named format skips detection, so even a file whose first line holds '+' is converted.
    if (request.from) {
        options.format = *request.from;
    } else {
        const DetectedFormat detected = DetectListFormat(path);
        if (!detected.format) {
            result.formats = ListFormatNames();
            return refuse(detected.firstLineDrills ? ConvertRefusal::kFirstLineDrills
                                                   : ConvertRefusal::kFormatUnnamed);
        }
        options.format = *detected.format;
    }
    // Must come before the first write to `out`: it keeps a malformed KVTML file from leaving some
    // of its pairs there. Other formats get no such pass; if their reader fails midway, the pairs
    // before that point are already handed over and the refusal is kStopped.
    if (options.format == ListFormat::kKvtml) {
        result.failure = FailureOfPass(path, options, result.line);
    }
    std::unique_ptr<ListReader> reader;
    if (!result.failure.Failed()) {
        reader = OpenListReader(path, options, result.failure);
    }
    // The reader is null both when the first pass failed and when opening did; only a pass that
    // got into the file leaves a line above 0.
    if (reader == nullptr) {
        return refuse(result.line > 0 ? ConvertRefusal::kUnparsable : ConvertRefusal::kUnopenable);
    }
    ReportingSink sink(out, reports);
    // A write that failed ends the conversion: the rest has nowhere to go.
    while (out && reader->Step(sink)) {
    }
    sink.Flush();
    out.flush();
    result.pairs = sink.pairs_;
    result.leftOut = sink.leftOut_;
    if (reader->Failure().Failed()) {
        result.failure = reader->Failure();
        result.line = reader->FailureLine();
        return refuse(ConvertRefusal::kStopped);
    }
    result.status =
        sink.leftOut_ > 0 || sink.warnings_ > 0 ? ConvertStatus::kReported : ConvertStatus::kClean;
    return result;
}

std::unique_ptr<ListSource> ImportingConverter::Open(const std::string& path) const {
    // A pipe or a device would lose what is read to tell its format.
    if (!IsRegularFile(path)) {
        return nullptr;
    }
    const DetectedFormat detected = DetectListFormat(path);
    if (!detected.format) {
        return nullptr;
    }
    ListOptions options;
    options.format = *detected.format;
    // Only detection has read the file so far; a malformed list shows as a Failure() after the
    // first Read, not as null here.
    return std::make_unique<ConvertedList>(path, options);
}

}  // namespace drusk
