#include "term/term_drill.h"

#include <algorithm>
#include <ios>
#include <string>
#include <system_error>

#include "engine/answer_match.h"
#include "engine/drill_engine.h"
#include "engine/utf8.h"
#include "engine/vocab_record.h"
#include "term/term_display.h"
#include "term/term_reports.h"
#include "term/term_text.h"

namespace drusk {

namespace {

// An answer is held to what the window's answer field takes, measured as it
// is judged (composed); what a line holds past the typed text that could
// come to that is read and dropped, so an endless line cannot fill the memory.
constexpr std::size_t kKeptAnswerBytes = kMaxTypedAnswerBytes;

// Reads one line straight from the stream's buffer: no flush of the output
// for each byte, as a read through a tied stream would do. False when the
// input ended (or failed) before any byte of it. An answer cut at its limit
// never ends inside a character. A read that fails (Ctrl+C closes the
// input) ends the input as its end would.
bool ReadAnswer(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* const source = in.rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    bool any = false;
    bool cut = false;
    try {
        for (int c = source->sbumpc(); c != kEnd; c = source->sbumpc()) {
            any = true;
            if (c == '\n') {
                break;
            }
            if (line.size() <= kKeptAnswerBytes) {
                line.push_back(static_cast<char>(c));
            } else {
                cut = true;
            }
        }
    } catch (const std::ios_base::failure&) {
        // A file buffer reports a failed read by throwing, where a stream
        // would only set its state.
    }
    if (!cut && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > kKeptAnswerBytes) {
        line.resize(CompleteCharPrefix(line.data(), kKeptAnswerBytes));
    }
    line = HoldAnswer(std::move(line));
    return any;
}

}  // namespace

int RunDrill(const TermOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool echo, const volatile std::sig_atomic_t& interrupted, const ListConverter* lists) {
    TermDisplay display(out);
    // A pipe is read as cat reads it, waiting for its writer.
    DrillEngine engine(display, FileReading::kToTheEnd, lists);
    engine.ApplySettings(options.settings);
    engine.Start(options.path);
    // The terminal has no Next button to wait for: a judged answer moves on at once.
    while (display.ButtonEnabled()) {
        if (display.AnswerEnabled()) {
            out << Tr("Your answer: ") << std::flush;
            if (!out) {
                return kExitUnusable;  // nothing more can be shown: the caller says why
            }
            std::string answer;
            if (interrupted != 0 || !ReadAnswer(in, answer) || interrupted != 0) {
                out << '\n';
                display.Stop();
                engine.Reset();
                out << display.Summary() << '\n' << std::flush;
                return kExitInputEnded;
            }
            if (echo) {
                out << answer << '\n';
            }
            display.SetAnswerText(answer);
        }
        engine.PressButton();
    }
    if (display.Ending() != RunEnding::kNone) {
        out << display.Summary() << '\n';
    }
    out << std::flush;
    switch (display.Ending()) {
        case RunEnding::kMastered:
            return kExitMastered;
        case RunEnding::kFailed:
            return kExitFailed;
        case RunEnding::kNone:
            break;
    }
    if (engine.FileReadError() != 0) {
        err << "drusk2-term: "
            << Fill(Tr("'%1$s' could not be read to its end: %2$s"),
                    {ShownPath(options.path),
                     std::generic_category().message(engine.FileReadError())})
            << '\n';
        return kExitUnusable;
    }
    err << "drusk2-term: "
        << Fill(Tr("nothing in '%1$s' can be drilled; 'drusk2-term --check' tells which line is "
                   "at fault"),
                {ShownPath(options.path)})
        << '\n';
    return kExitUnusable;
}

}  // namespace drusk
