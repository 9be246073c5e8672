#include "import/list_convert.h"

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
constexpr std::size_t kOutputBytes = 1 << 16;
// The list a file without a pair converts to: its one line holds no '+', so
// the drill finds no question in it, as in any list whose first line has none.
constexpr std::string_view kNoPairs = "(no pairs)\n";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Takes what a reader finds and forgets it: a pass that only looks for a failure.
class NullSink : public PairSink {
public:
    void Pair(std::int64_t, std::string_view, std::string_view) override {}
    void LeftOut(std::int64_t, const std::string&) override {}
    void Warning(std::int64_t, const std::string&) override {}
};

// Reads the file through to its end; returns the reader's failure (or the
// opening error) with its line.
std::string FailureOfPass(const std::string& path, const ListOptions& options, std::int64_t& line) {
    std::string error;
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

// Writes pairs to a stream and reports to another, counting both.
class ReportingSink : public PairSink {
public:
    ReportingSink(const std::string& path, std::ostream& out, std::ostream& err)
        : path_(path), out_(out), err_(err) {}

    void Pair(std::int64_t, std::string_view side1, std::string_view side2) override {
        AppendPairLine(buffer_, side1, side2);
        ++pairs_;
        if (buffer_.size() >= kOutputBytes) {
            Flush();
        }
    }
    void LeftOut(std::int64_t line, const std::string& reason) override {
        ++leftOut_;
        err_ << path_ << ':' << line << ": left out: " << reason << '\n';
    }
    void Warning(std::int64_t line, const std::string& message) override {
        ++warnings_;
        err_ << path_ << ':' << line << ": warning: " << message << '\n';
    }
    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::int64_t pairs_ = 0;
    std::int64_t leftOut_ = 0;
    std::int64_t warnings_ = 0;

private:
    const std::string& path_;
    std::ostream& out_;
    std::ostream& err_;
    std::string buffer_;
};

// The drill's view of a converted file: its pairs as the bytes of a list.
class ConvertedList : public ListSource, private PairSink {
public:
    ConvertedList(std::string path, const ListOptions& options)
        : path_(std::move(path)), options_(options) {}

    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        if (!started_) {
            Begin();
        }
        while (pos_ == out_.size() && reader_ != nullptr) {
            out_.clear();
            pos_ = 0;
            if (!reader_->Step(*this)) {
                // The file may have changed since the first pass.
                if (!reader_->Failure().empty()) {
                    failure_ = reader_->Failure();
                    failureLine_ = reader_->FailureLine();
                } else if (!anyPair_) {
                    out_ = kNoPairs;
                }
                reader_.reset();
            }
        }
        const std::size_t count = std::min(size, out_.size() - pos_);
        std::memcpy(buffer, out_.data() + pos_, count);
        pos_ += count;
        return count;
    }
    std::string Format() const override { return std::string(ListFormatName(options_.format)); }
    std::string Failure() const override { return failure_; }
    std::int64_t FailureLine() const override { return failureLine_; }

private:
    void Begin() {
        started_ = true;
        if (options_.format == ListFormat::kKvtml) {
            failure_ = FailureOfPass(path_, options_, failureLine_);
            if (!failure_.empty()) {
                return;
            }
        }
        reader_ = OpenListReader(path_, options_, failure_);
    }

    void Pair(std::int64_t, std::string_view side1, std::string_view side2) override {
        AppendPairLine(out_, side1, side2);
        anyPair_ = true;
    }
    void LeftOut(std::int64_t, const std::string&) override {}
    void Warning(std::int64_t, const std::string&) override {}

    const std::string path_;
    const ListOptions options_;
    bool started_ = false;
    bool anyPair_ = false;
    std::unique_ptr<ListReader> reader_;
    std::string out_;
    std::size_t pos_ = 0;
    std::string failure_;
    std::int64_t failureLine_ = 0;
};

}  // namespace

DetectedFormat DetectListFormat(const std::string& path) {
    DetectedFormat detected;
    VocabStream stream(VocabStream::Lists::kAsWritten);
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
    const bool looksLikeXml = start != std::string_view::npos && first[start] == '<';
    const bool wholeLine = stream.LastPieceEnd() != VocabStream::PieceEnd::kFull;
    if (wholeLine && first.size() == 5 && StartsWith(first, "sep=")) {
        detected.format = ListFormat::kCsv;
        return detected;
    }
    std::string_view line = first;
    for (int count = 0; count < kMaxHeaderLines && StartsWith(line, "#"); ++count) {
        if (StartsWith(line, "#separator:") || StartsWith(line, "#html:")) {
            detected.format = ListFormat::kAnki;
            return detected;
        }
        // The rest of a header line longer than a piece is no header line.
        while (stream.LastPieceEnd() == VocabStream::PieceEnd::kFull) {
            stream.ReadLine(piece);
        }
        if (stream.AtEnd()) {
            break;
        }
        stream.ReadLine(piece);
        line = piece;
    }
    if (looksLikeXml && XmlRootName(path) == "kvtml") {
        detected.format = ListFormat::kKvtml;
    }
    return detected;
}

int ConvertListFile(const ConvertRequest& request, std::ostream& out, std::ostream& err) {
    const std::string& path = request.path;
    if (!IsRegularFile(path)) {
        std::error_code error;
        err << "drusk2-term: " << path << ": "
            << (std::filesystem::exists(path, error) ? "is not a regular file" : "no such file")
            << '\n';
        return kConvertFailed;
    }
    ListOptions options;
    options.separator = request.separator;
    if (request.from) {
        options.format = *request.from;
    } else {
        const DetectedFormat detected = DetectListFormat(path);
        if (!detected.format) {
            err << "drusk2-term: " << path << ": "
                << (detected.firstLineDrills
                        ? "its first line holds '+', so it drills as it is; --from FORMAT "
                          "converts it all the same"
                        : "the file does not name its format: --from FORMAT says which it is")
                << " (FORMAT: " << ListFormatNames() << ")\n";
            return kConvertFailed;
        }
        options.format = *detected.format;
    }
    std::int64_t failureLine = 0;
    std::string failure;
    if (options.format == ListFormat::kKvtml) {
        failure = FailureOfPass(path, options, failureLine);
    }
    std::unique_ptr<ListReader> reader;
    if (failure.empty()) {
        reader = OpenListReader(path, options, failure);
    }
    if (reader == nullptr) {
        if (failureLine > 0) {
            err << path << ':' << failureLine << ": " << failure << ": nothing written\n";
        } else {
            err << "drusk2-term: " << path << ": " << failure << '\n';
        }
        return kConvertFailed;
    }
    ReportingSink sink(path, out, err);
    while (reader->Step(sink)) {
    }
    sink.Flush();
    out.flush();
    if (!reader->Failure().empty()) {
        err << path << ':' << reader->FailureLine() << ": " << reader->Failure() << '\n';
        return kConvertFailed;
    }
    err << sink.pairs_ << " pairs written, " << sink.leftOut_ << " left out\n";
    return sink.leftOut_ > 0 || sink.warnings_ > 0 ? kConvertReported : kConvertClean;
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
    return std::make_unique<ConvertedList>(path, options);
}

}  // namespace drusk
