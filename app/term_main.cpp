// drusk2-term: the drill line by line in a terminal, and the file checker.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "file_kind.h"
#include "list_formats.h"
#include "term_drill.h"
#include "term_options.h"
#include "vocab_check.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace drusk;

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
    g_interrupted = 1;
#if !defined(_WIN32)
    // A read waiting for an answer fails at once, and so does one that was
    // just about to start: Ctrl+C never leaves the drill waiting for a line.
    close(STDIN_FILENO);
#endif
}

// Installed without restarting interrupted calls, so a waiting read ends.
void CatchInterrupt() {
#if defined(_WIN32)
    std::signal(SIGINT, OnInterrupt);
#else
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
#endif
}

bool InputIsTerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseTermOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "drusk2-term: " << parsed.error << '\n' << kTermUsage;
        return kExitUnusable;
    }
    const TermOptions& options = parsed.options;
    InstallListFormats();
    switch (options.task) {
        case TermTask::kHelp:
            std::cout << kTermUsage << '\n' << kTermHelp;
            return 0;
        case TermTask::kVersion:
            std::cout << "drusk2-term (The Drusk v2.0) " << DRUSK_VERSION_STRING << '\n';
            return 0;
        case TermTask::kCheck:
            return CheckVocabularyFile(options.path, options.settings.questionsPerLevel, std::cout,
                                       std::cerr);
        case TermTask::kConvert:
            return ConvertCommand(options.path, options.from, options.separator, std::cout,
                                  std::cerr);
        case TermTask::kDrill:
            break;
    }
    const std::string reason = UnreadableReason(options.path, true);
    if (!reason.empty()) {
        std::cerr << "drusk2-term: " << options.path << ": " << reason << '\n';
        return kExitUnusable;
    }
    CatchInterrupt();
    return RunDrill(options, std::cin, std::cout, std::cerr, !InputIsTerminal(), g_interrupted);
}
