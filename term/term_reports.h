#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/list_conversion.h"
#include "engine/vocab_check.h"

namespace drusk {

// Exit statuses of --check and of --convert.
inline constexpr int kCheckClean = 0;
inline constexpr int kCheckReported = 1;
inline constexpr int kCheckUnreadable = 2;
inline constexpr int kConvertClean = 0;
inline constexpr int kConvertReported = 1;  // a record left out, or a warning
inline constexpr int kConvertFailed = 2;    // nothing (or not all) written

// `path` as a line of the terminal names it: as it is, or, when it holds a
// control character (a line feed would break the "PATH:LINE: " form), in
// double quotes with C's escapes ("new\nlist.txt" for a name with a line feed).
std::string ShownPath(const std::string& path);

// Why the program's output could not be written, `error` being the C
// library's error number: "cannot write the output: No space left on device".
std::string OutputFailureText(int error);

// Why `path` cannot be read, as the terminal says it ("no such file").
std::string PathRefusalText(const PathCheck& check);

// drusk2-term --check: checks the file at `path` and writes to `out` one
// "PATH:LINE: message" line a finding, then "N questions in M levels of K"
// with K = questionsPerLevel; why a file cannot be read goes to `err` as
// "drusk2-term: PATH: reason". Returns an exit status above. `lists` is
// the converter of this build, if any: a file in another trainer's format
// is checked as the list it converts to, and a list split by tabs or " = "
// is given the command that converts it.
int CheckCommandLine(const std::string& path, int questionsPerLevel, std::ostream& out,
                     std::ostream& err, const ListConverter* lists = nullptr);

// Why a list in another trainer's format cannot be read, as the terminal
// says it: "the root element is <html>, not <kvtml>"; "" for none.
std::string ListFailureText(const ListFailure& failure);

// What the converter says of a record or of the file, as one sentence in the
// terminal's words: "side 1 holds '+'".
std::string ConvertNoticeText(const ConvertNotice& notice);

// What a conversion of the file at `path` says, in the terminal's words, on
// `err`: "PATH:LINE: left out: reason" and "PATH:LINE: warning: message" as
// they come, then, at Finish, the summary "N pairs written, M left out"
// ("1 pair written, ..." for one) or
// why nothing (or not all) could be written.
class TermConvertReports : public ConvertReports {
public:
    TermConvertReports(const std::string& path, std::ostream& err)
        : path_(ShownPath(path)), err_(err) {}

    void LeftOut(std::int64_t line, const ConvertNotice& notice) override;
    void Warning(std::int64_t line, const ConvertNotice& notice) override;
    // Writes the end of the report for `result`; returns its exit status.
    int Finish(const ConvertResult& result);

private:
    const std::string path_;
    std::ostream& err_;
};

}  // namespace drusk
