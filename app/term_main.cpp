// drusk2-term: the drill line by line in a terminal, and the file checker.
#include <iostream>
#include <string>
#include <vector>

#include "app/list_formats.h"
#include "engine/process_start.h"
#include "engine/vocab_check.h"
#include "term/checked_output.h"
#include "term/console.h"
#include "term/term_drill.h"
#include "term/term_options.h"
#include "term/term_reports.h"
#include "term/term_text.h"

using namespace drusk;

namespace {

// The task the command line asks for, its output going to `out`; returns
// the exit status.
int RunTask(const TermOptions& options, std::ostream& out, CheckedOutput& output) {
    const ListConverter* const lists = ListFormats();
    switch (options.task) {
        case TermTask::kHelp:
            out << TermUsage() << '\n' << TermHelp();
            return 0;
        case TermTask::kVersion:
            out << TermVersion(DRUSK_VERSION_STRING);
            return 0;
        case TermTask::kCheck:
            return CheckCommandLine(options.path, options.settings.questionsPerLevel, out,
                                    std::cerr, lists);
        case TermTask::kConvert: {
            // A path the system refuses for a reason of its own ("File name
            // too long") is said in its words, as the drill and the checker say it.
            const PathCheck path = CheckPath(options.path, false);
            if (path.refusal == PathRefusal::kUnknown) {
                std::cerr << "drusk2-term: " << ShownPath(options.path) << ": "
                          << PathRefusalText(path) << '\n';
                return kConvertFailed;
            }
            TermConvertReports reports(options.path, std::cerr);
            const ConvertResult result =
                ConvertCommand(options.path, options.from, options.separator, out, reports);
            // No summary after a write that failed: it would count pairs
            // that never reached the file.
            output.pubsync();
            return output.Error() != 0 ? kExitOutputFailed : reports.Finish(result);
        }
        case TermTask::kDrill:
            break;
    }
    const PathCheck readable = CheckPath(options.path, true);
    if (readable.refusal != PathRefusal::kNone) {
        std::cerr << "drusk2-term: " << ShownPath(options.path) << ": " << PathRefusalText(readable)
                  << '\n';
        return kExitUnusable;
    }
    // The standard input buffers on its own: an answer is read from a block
    // of input, not a byte at a time through the C library.
    std::ios::sync_with_stdio(false);
    CatchInterrupt();
    return RunDrill(options, AnswerInput(), out, std::cerr, !InputIsTerminal(), InterruptFlag(),
                    lists);
}

}  // namespace

int main(int argc, char* argv[]) {
    const ClosedStreams closed = PrepareProcess();
    StartTermLanguage();
    ShowUtf8InConsole();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseTermOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "drusk2-term: " << parsed.error << '\n' << TermUsage();
        return kExitUnusable;
    }
    // Every byte of the output is checked: a full disk or a closed stream is
    // said, and the run fails, instead of a success that was not had.
    CheckedOutput output(closed.output);
    std::ostream out(&output);
    const int status = RunTask(parsed.options, out, output);
    return FinishOutput(output, std::cerr, status);
}
