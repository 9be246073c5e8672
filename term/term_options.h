#pragma once

#include <string>
#include <vector>

#include "engine/drill_engine.h"

namespace drusk {

// What the command line of drusk2-term asks for.
enum class TermTask { kDrill, kCheck, kConvert, kHelp, kVersion };

struct TermOptions {
    TermTask task = TermTask::kDrill;
    DrillSettings settings;  // the window's defaults unless an option changes them
    std::string path;
    std::string from;    // --convert: the format named by --from, "" when none was
    char separator = 0;  // --convert: the --separator character, 0 when none was given
};

struct ParsedOptions {
    TermOptions options;
    std::string error;  // empty when the command line is good; else one line naming the fault
};

// Parses the arguments after the program's name. `--help` and `--version` win
// over everything else; a value out of its range, an unknown option, a missing
// or second FILE, `--from` or `--separator` without `--convert`, and a
// separator that is not one character (or "tab") all give an error. The
// format's name is left for the conversion to judge.
ParsedOptions ParseTermOptions(const std::vector<std::string>& args);

// The synopsis printed under an error and above the help.
const char* TermUsage();
// The --help text, with the settings' ranges and defaults as the engine has
// them. These texts and the errors are in the learner's language (term_text.h).
std::string TermHelp();
// The --version text as GNU programs write it: name and version, then the
// copyright and the licence.
std::string TermVersion(const std::string& version);

}  // namespace drusk
