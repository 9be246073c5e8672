/*
 * Turns the program's arguments into TermOptions or one error line, and builds the usage, help and
 * version texts. ParseTermOptions looks for --help and --version first, then walks the arguments,
 * setting plain flags itself and taking options with a value from two tables through MatchOption,
 * SetNumber and SetText. The first error ends the walk, and checks that need the whole command
 * line follow it. The help and the number check read the same range constants, so their limits
 * agree.
 */
#include "term/term_options.h"

#include <charconv>

#include "term/term_text.h"

namespace drusk {

const char* TermUsage() {
    return Tr(
        "Usage: drusk2-term [--pass-mark N] [--per-level N] [--reverse] [--random] FILE\n"
        "       drusk2-term --check [--per-level N] FILE\n"
        "       drusk2-term --convert [--from FORMAT] [--separator C] FILE\n");
}

// Each paragraph and each option is a text of its own, so that a change to
// one leaves the others' translations standing.
std::string TermHelp() {
    // Puts a setting's limits into one phrase for the help: a range of 1 to 9 with the default 5
    // reads "1 to 9 (5)".
    const auto range = [](const SettingRange& r) {
        return Fill(Tr("%1$s to %2$s (%3$s)"),
                    {std::to_string(r.min), std::to_string(r.max), std::to_string(r.byDefault)});
    };
    return std::string(
               Tr("Drills the word pairs of a vocabulary FILE line by line in the terminal, or\n"
                  "checks FILE for lines that will not drill as meant.\n")) +
           "\n" +
           Fill(Tr("  --pass-mark N  score a level must reach to go on, %1$s\n"),
                {range(kPassMarkRange)}) +
           Fill(Tr("  --per-level N  questions per level, %1$s\n"),
                {range(kQuestionsPerLevelRange)}) +
           Tr("  --reverse      ask side 2 and expect side 1\n") +
           Tr("  --random       shuffle the questions of each level\n") +
           Tr("  --check        report faulty lines as FILE:LINE: message, then the totals\n") +
           Tr("  --convert      write another trainer's list in FILE as side1+side2 lines\n"
              "                 to standard output, and what is left out to standard error\n") +
           Tr("  --from FORMAT  the list's format: kvtml, anki, csv, tsv, quizlet or\n"
              "                 mnemosyne (KVTML, Anki and sep= CSV files name their own)\n") +
           Tr("  --separator C  the character between the sides (a character, or tab)\n") +
           Tr("  --help         show this text\n") +
           Tr("  --version      show the program's version\n") +
           Tr("  --             end the options: FILE may then start with '-'\n") + "\n" +
           Tr("Exit status of a drill: 0 everything mastered, 1 a level failed, 2 bad usage\n"
              "or a file that cannot be drilled, 3 input ended or interrupted.\n") +
           Tr("Exit status of --check: 0 nothing to report, 1 something reported, 2 the\n"
              "file cannot be read.\n") +
           Tr("Exit status of --convert: 0 all converted, 1 something left out or warned,\n"
              "2 the file cannot be read or parsed (nothing written).\n");
}

std::string TermVersion(const std::string& version) {
    return "drusk2-term (The Drusk v2.0) " + version +
           "\n"
           "Copyright (C) 2026 The Drusk developers\n" +
           Tr("License MIT: <https://opensource.org/licenses/MIT>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

namespace {

// A row for an option that takes a whole number. The member pointer lets SetNumber serve each row,
// so another such option needs a row and no new parsing code.
struct NumberOption {
    const char* name;
    // Held by reference, so the range must be an object with static storage for the table to be
    // constexpr.
    const SettingRange& range;
    int DrillSettings::*field;
};

constexpr NumberOption kNumberOptions[] = {
    {"--pass-mark", kPassMarkRange, &DrillSettings::passMark},
    {"--per-level", kQuestionsPerLevelRange, &DrillSettings::questionsPerLevel},
};

// Accepts the text only if from_chars uses it up: "80" passes, "80x" stops early, "+80" does not
// match, and a number too large for int gives an error. After "80x" the value holds 80 although
// the result is false, so the result must be tested before the value is used.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// Sets the option's field from `value`; returns the error line, or "".
std::string SetNumber(const NumberOption& option, const std::string& value,
                      DrillSettings& settings) {
    int number = 0;
    if (!ParseInt(value, number) || number < option.range.min || number > option.range.max) {
        return Fill(Tr("%1$s: '%2$s' is not a number from %3$s to %4$s"),
                    {option.name, value, std::to_string(option.range.min),
                     std::to_string(option.range.max)});
    }
    // Reached only with a number in range, both limits included, so a refused value leaves the
    // setting as it was. An option given twice keeps its later value.
    settings.*option.field = number;
    return "";
}

// The --convert options that take a text: --from and --separator.
struct TextOption {
    const char* name;
    // Null for an option whose value is not stored as text; SetText then reads the value as a
    // separator.
    std::string TermOptions::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--from", &TermOptions::from},
    {"--separator", nullptr},
};

std::string SetText(const TextOption& option, const std::string& value, TermOptions& options) {
    if (option.field != nullptr) {
        options.*option.field = value;
        return "";
    }
    // Length is counted in bytes, so a character that takes two or more in UTF-8 is refused, as
    // are the two line-end characters. A literal tab passes as one byte, like the word.
    if (value == "tab") {
        options.separator = '\t';
    } else if (value.size() == 1 && value != "\n" && value != "\r") {
        options.separator = value[0];
    } else {
        return Fill(Tr("%1$s: '%2$s' is not one character (or the word tab)"),
                    {option.name, value});
    }
    return "";
}

// Finds the option `arg` names, as "--name" or "--name=value".
template <typename Option, std::size_t N>
const Option* MatchOption(const Option (&table)[N], const std::string& arg, std::string& value,
                          bool& hasValue) {
    for (const Option& option : table) {
        const std::string name = option.name;
        if (arg == name) {
            // hasValue stays false here, which tells the parser to take the next argument as the
            // value.
            return &option;
        }
        // Comparing the name together with its "=" keeps longer names apart: "--from=anki" gives
        // "anki", "--from=" gives an empty value with hasValue set, and "--fromx" does not match.
        if (arg.compare(0, name.size() + 1, name + "=") == 0) {
            value = arg.substr(name.size() + 1);
            hasValue = true;
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

ParsedOptions ParseTermOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    TermOptions& options = parsed.options;
    bool haveFile = false;
    bool onlyFiles = false;         // after "--" every argument is a file name
    std::string usedConvertOption;  // the first of --from and --separator given
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Looks at each argument wherever it stands, even after "--", and returns a fresh result,
        // so faults elsewhere on the line do not show.
        if (arg == "--help" || arg == "--version") {
            ParsedOptions only;
            only.options.task = arg == "--help" ? TermTask::kHelp : TermTask::kVersion;
            return only;
        }
    }
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" count as file names, not as options.
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            if (haveFile) {
                parsed.error = Fill(Tr("'%1$s': only one FILE can be given"), {arg});
            }
            options.path = arg;
            haveFile = true;
            continue;
        }
        if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--reverse") {
            options.settings.direction = 1;
        } else if (arg == "--random") {
            options.settings.randomOrder = true;
        } else if (arg == "--check") {
            // The task is a single field, so of --check and --convert the one given last holds.
            options.task = TermTask::kCheck;
        } else if (arg == "--convert") {
            options.task = TermTask::kConvert;
        } else {
            std::string value;
            bool hasValue = false;
            const NumberOption* number = MatchOption(kNumberOptions, arg, value, hasValue);
            const TextOption* text =
                number == nullptr ? MatchOption(kTextOptions, arg, value, hasValue) : nullptr;
            const char* name = number != nullptr ? number->name
                               : text != nullptr ? text->name
                                                 : nullptr;
            if (name == nullptr) {
                parsed.error = Fill(Tr("'%1$s': unknown option"), {arg});
            } else if (!hasValue && i + 1 == args.size()) {
                // Catches an option that stands last without "=value", which keeps args[++i] below
                // within bounds.
                parsed.error = Fill(number != nullptr ? Tr("%1$s: a number must follow it")
                                                      : Tr("%1$s: a value must follow it"),
                                    {name});
            } else if (number != nullptr) {
                // The next argument is taken as it stands, even with a leading '-': "--pass-mark
                // -5" hands "-5" to SetNumber instead of reading it as an option.
                parsed.error = SetNumber(*number, hasValue ? value : args[++i], options.settings);
            } else {
                parsed.error = SetText(*text, hasValue ? value : args[++i], options);
                usedConvertOption = usedConvertOption.empty() ? text->name : usedConvertOption;
            }
        }
    }
    // Tested after the loop because --convert may follow the options that need it, as in "--from
    // anki --convert FILE".
    if (parsed.error.empty() && !usedConvertOption.empty() && options.task != TermTask::kConvert) {
        parsed.error = Fill(Tr("%1$s: only with --convert"), {usedConvertOption});
    }
    if (parsed.error.empty() && !haveFile) {
        parsed.error = Tr("no FILE given");
    }
    return parsed;
}

}  // namespace drusk
