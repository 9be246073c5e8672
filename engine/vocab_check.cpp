#include "engine/vocab_check.h"

#include <memory>
#include <utility>

#include "engine/binary_sniff.h"
#include "engine/converted_count.h"
#include "engine/line_checker.h"
#include "engine/list_source.h"
#include "engine/raw_file.h"
#include "engine/vocab_stream.h"

namespace drusk {
namespace {

CheckOutcome Counted(CheckStatus status, std::int64_t questions, int perLevel) {
    CheckOutcome result;
    result.status = status;
    result.questions = questions;
    result.levels = (questions + perLevel - 1) / perLevel;
    result.totals = true;
    return result;
}

// A file in another trainer's format is drilled as the list it converts to:
// the checker names the format, and counts the pairs (or tells why there are
// none); the conversion itself reports on each record.
CheckOutcome CheckConvertedList(ListSource& list, int perLevel, CheckReports& reports) {
    CheckFinding named;
    named.issue = CheckIssue::kConvertedList;
    named.text = list.Format();
    reports.Found(named);
    const ConvertedCount count = CountConvertedList(list);
    if (count.failure.Failed()) {
        CheckFinding failed;
        failed.issue = CheckIssue::kConvertedListFails;
        failed.line = count.failureLine;
        failed.failure = count.failure;
        reports.Found(failed);
    }
    return Counted(CheckStatus::kReported, count.questions, perLevel);
}

CheckOutcome Unreadable(PathCheck path) {
    CheckOutcome result;
    result.status = CheckStatus::kUnreadable;
    result.path = std::move(path);
    return result;
}

}  // namespace

PathCheck CheckPath(const std::string& path, bool allowDevices) {
    const PathProbe probe = ProbePath(path);
    PathCheck check;
    switch (probe.kind) {
        case PathKind::kMissing:
            // The engine would create a missing file empty: a mistyped name
            // must not leave a file behind.
            check.refusal = PathRefusal::kMissing;
            return check;
        case PathKind::kFolder:
            check.refusal = PathRefusal::kFolder;
            return check;
        case PathKind::kFile:
        case PathKind::kPipe:
            return check;
        case PathKind::kDevice:
            check.refusal = allowDevices ? PathRefusal::kNone : PathRefusal::kDevice;
            return check;
        case PathKind::kOther:
            check.refusal = PathRefusal::kNotRegular;
            return check;
        case PathKind::kUnknown:
            break;
    }
    check.refusal = PathRefusal::kUnknown;
    check.problem = probe.problem;
    return check;
}

CheckOutcome CheckVocabularyFile(const std::string& path, int questionsPerLevel,
                                 CheckReports& reports, const ListConverter* lists) {
    PathCheck readable = CheckPath(path, false);
    if (readable.refusal != PathRefusal::kNone) {
        return Unreadable(std::move(readable));
    }
    if (lists != nullptr) {
        if (const std::unique_ptr<ListSource> list = lists->Open(path)) {
            return CheckConvertedList(*list, questionsPerLevel, reports);
        }
    }
    VocabStream stream;
    stream.Open(path, FileReading::kToTheEnd);
    if (stream.HasFailed()) {
        readable.refusal = PathRefusal::kUnopenable;
        return Unreadable(std::move(readable));
    }
    if (FileLooksBinary(path)) {
        // Nothing of such a file drills as anyone meant, and the advice for
        // text in another encoding would not help.
        stream.Close();
        CheckFinding finding;
        finding.issue = CheckIssue::kNotText;
        reports.Found(finding);
        CheckOutcome result;
        result.status = CheckStatus::kReported;
        return result;
    }
    LineChecker checker(reports);
    const bool reported = checker.Run(stream);
    if (stream.ReadError() != 0) {
        // What was counted is only the part before the failure.
        readable.refusal = PathRefusal::kReadFailed;
        readable.error = stream.ReadError();
        readable.line = checker.LineReached();
        return Unreadable(std::move(readable));
    }
    stream.Close();
    return Counted(reported ? CheckStatus::kReported : CheckStatus::kClean, checker.Questions(),
                   questionsPerLevel);
}

}  // namespace drusk
