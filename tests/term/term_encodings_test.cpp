// Lists in the code pages and forms that once lost letters or misread lines,
// drilled to the end by drusk2-term with the answers a learner types on a
// UTF-8 terminal.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

// The code page variables for one run of the program, put back afterwards.
// The messages stay English whatever LANG names: the cases are about how a
// file is read, and their expected lines are the English ones.
class ScopedCodePage {
public:
    ScopedCodePage(const char* codePage, const char* lang) {
        for (const char* name :
             {"DRUSK_CODEPAGE", "LC_ALL", "LC_CTYPE", "LANG", "LC_MESSAGES", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(
                name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        if (codePage != nullptr) {
            ::setenv("DRUSK_CODEPAGE", codePage, 1);
        }
        ::setenv("LANG", lang, 1);
        ::setenv("LC_MESSAGES", "C", 1);
    }
    ~ScopedCodePage() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct EncodedRunCase : NamedCase {
    std::string bytes;
    const char* codePage;  // DRUSK_CODEPAGE, nullptr for unset
    const char* lang;
    std::vector<std::string> args;
    std::string answers;   // one a line, as typed
    std::string question;  // shown as the first question
};

class TermEncodingTest : public testing::TestWithParam<EncodedRunCase> {};

TEST_P(TermEncodingTest, DrillsEveryLineRight) {
    const EncodedRunCase& c = GetParam();
    // Must stand before the run, because the child takes its environment when it is started.
    ScopedCodePage codePage(c.codePage, c.lang);
    TempDir dir;
    std::vector<std::string> args = c.args;
    args.push_back(dir.Write("words.txt", c.bytes));
    const TermRun run = RunTerm(dir, args, c.answers);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Question: " + c.question + "\n"), std::string::npos) << run.out;
    // The status alone is not enough: in a list of two, one miss ends at 2 of 3, score 66, which
    // still passes.
    EXPECT_EQ(run.out.find("Incorrect!"), std::string::npos) << run.out;
}

// Most rows leave the code page to LANG; vietnamese_1258_asked names it under an English locale
// instead. In the GBK row the first line is also valid UTF-8, and only the second, where C4 is
// followed by E3, rules that out, so the file must be judged as a whole. In the last row the file
// holds an accent as a separate character and the answer has it joined to its letter, yet the two
// must count as equal.
const std::vector<EncodedRunCase> kEncodedRuns = {
    {{"hebrew_1255"},
     "house+\xE1\xE9\xFA\r\n",
     nullptr,
     "he_IL.UTF-8",
     {},
     "\xD7\x91\xD7\x99\xD7\xAA\n",
     "house"},
    {{"vietnamese_1258"},
     "Hanoi+H\xE0 N\xF4\xF2i\r\nVietnam+Vi\xEA\xF2t Nam\r\n",
     nullptr,
     "vi_VN.UTF-8",
     {},
     "H\xC3\xA0 N\xE1\xBB\x99i\nVi\xE1\xBB\x87t Nam\n",
     "Hanoi"},
    {{"vietnamese_1258_asked"},
     "Hanoi+H\xE0 N\xF4\xF2i\r\n",
     "1258",
     "en_US.UTF-8",
     {"--reverse"},
     "Hanoi\n",
     "H\xC3\xA0 N\xE1\xBB\x99i"},
    {{"kazakh_desktop"},
     "\xD8\xE2\xE5\xE9\xF6\xE0\xF0\xE8\xFF+Switzerland\n",
     nullptr,
     "kk_KZ.UTF-8",
     {},
     "Switzerland\n",
     "\xD0\xA8\xD0\xB2\xD0\xB5\xD0\xB9\xD1\x86\xD0\xB0\xD1\x80\xD0\xB8\xD1\x8F"},
    {{"gbk_line_that_looks_like_utf8"},
     "\xD7\xB4\xCC\xAC+status\n\xC4\xE3\xBA\xC3+hello\n",
     nullptr,
     "zh_CN.UTF-8",
     {},
     "status\nhello\n",
     "\xE7\x8A\xB6\xE6\x80\x81"},
    {{"decomposed_accent_typed_as_one_letter"},
     "coffee+cafe\xCC\x81\n",
     nullptr,
     "en_US.UTF-8",
     {},
     "caf\xC3\xA9\n",
     "coffee"},
};

INSTANTIATE_TEST_SUITE_P(Files, TermEncodingTest, testing::ValuesIn(kEncodedRuns), CaseName());

}  // namespace

}  // namespace drusk
