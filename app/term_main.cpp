// drusk2-term: the drill line by line in a terminal, and the file checker.
#include <iostream>
#include <string>
#include <vector>

#include "app/list_formats.h"
#include "engine/process_start.h"
#include "engine/vocab_check.h"
#include "term/console.h"
#include "term/term_drill.h"
#include "term/term_options.h"
#include "term/term_reports.h"
#include "term/term_text.h"

using namespace drusk;

int main(int argc, char* argv[]) {
    PrepareProcess();
    StartTermLanguage();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseTermOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "drusk2-term: " << parsed.error << '\n' << TermUsage();
        return kExitUnusable;
    }
    const TermOptions& options = parsed.options;
    const ListConverter* const lists = ListFormats();
    switch (options.task) {
        case TermTask::kHelp:
            std::cout << TermUsage() << '\n' << TermHelp();
            return 0;
        case TermTask::kVersion:
            std::cout << TermVersion(DRUSK_VERSION_STRING);
            return 0;
        case TermTask::kCheck:
            return CheckCommandLine(options.path, options.settings.questionsPerLevel, std::cout,
                                    std::cerr, lists);
        case TermTask::kConvert: {
            TermConvertReports reports(options.path, std::cerr);
            return reports.Finish(
                ConvertCommand(options.path, options.from, options.separator, std::cout, reports));
        }
        case TermTask::kDrill:
            break;
    }
    const PathCheck readable = CheckPath(options.path, true);
    if (readable.refusal != PathRefusal::kNone) {
        std::cerr << "drusk2-term: " << options.path << ": " << PathRefusalText(readable) << '\n';
        return kExitUnusable;
    }
    // The standard streams buffer on their own: an answer is read from a
    // block of input, not a byte at a time through the C library.
    std::ios::sync_with_stdio(false);
    CatchInterrupt();
    return RunDrill(options, std::cin, std::cout, std::cerr, !InputIsTerminal(), InterruptFlag(),
                    lists);
}
