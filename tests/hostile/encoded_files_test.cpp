// Lists saved by Windows editors, drilled through the real window on a UTF-8
// desktop: the question shows the word as its author wrote it, and the word
// typed on this keyboard is judged right.
#include "hostile_files.h"
#include "named_case.h"

namespace drusk {

namespace {

QByteArray Utf16Le(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

struct EncodedCase : NamedCase {
    QByteArray bytes;
};

// The German desktop's code page, whatever the machine running the test
// uses, for as long as the test runs: also when an assertion ends it early,
// so the next test in the same process reads with the machine's own.
class EncodedFileTest : public testing::TestWithParam<EncodedCase> {
protected:
    void SetUp() override { qputenv("DRUSK_CODEPAGE", "1252"); }
    void TearDown() override { qunsetenv("DRUSK_CODEPAGE"); }
};

TEST_P(EncodedFileTest, AsksAndJudgesTheWordsAsWritten) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("words.txt"), GetParam().bytes);
    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("questionEdit"), QStringLiteral("T\u00FCr"));
    program.AnswerWith(QStringLiteral("door"));
    EXPECT_EQ(program.Text("resultEdit"), QStringLiteral("Correct!"));
    program.Button()->click();
    EXPECT_EQ(program.Text("questionEdit"), QStringLiteral("Stra\u00DFe"));
    program.AnswerWith(QStringLiteral("wrong"));
    EXPECT_EQ(program.Text("commentsEdit"), QStringLiteral("The correct answer is: street"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, EncodedFileTest,
    testing::Values(EncodedCase{"windows_1252", QByteArray("T\xFCr+door\nStra\xDF"
                                                           "e+street\n")},
                    EncodedCase{"utf16_with_cr_lf",
                                Utf16Le(QStringLiteral("T\u00FCr+door\r\nStra\u00DFe+street\r\n"))},
                    EncodedCase{"utf8_with_mark",
                                QByteArray("\xEF\xBB\xBFT\xC3\xBCr+door\nStra\xC3\x9F"
                                           "e+street\n")}),
    CaseName());

}  // namespace

}  // namespace drusk
