// Lists saved by Windows editors, drilled through the real window on a UTF-8
// desktop: the question shows the word as its author wrote it, and the word
// typed on this keyboard is judged right.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <iterator>
#include <optional>
#include <vector>

#include "tests/hostile/hostile_files.h"
#include "tests/support/named_case.h"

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

// Lists whose letters a converter holds back, whose desktop's code page is
// found from its language, whose lines look like UTF-8 by chance, or whose
// accents are saved apart from their letters: the question shows as written
// and the answer typed on this keyboard is judged right.
struct DrilledCase : NamedCase {
    QByteArray bytes;
    const char* codePage;  // DRUSK_CODEPAGE, nullptr for unset
    const char* lang;      // LANG; LC_ALL and LC_CTYPE are unset
    QString question;
    QString answer;
};

class DrilledFileTest : public testing::TestWithParam<DrilledCase> {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                             : std::nullopt);
            qunsetenv(name);
        }
        if (GetParam().codePage != nullptr) {
            qputenv("DRUSK_CODEPAGE", GetParam().codePage);
        }
        qputenv("LANG", GetParam().lang);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i]) {
                qputenv(kVariables[i], *saved_[i]);
            } else {
                qunsetenv(kVariables[i]);
            }
        }
    }

private:
    static constexpr const char* kVariables[] = {"DRUSK_CODEPAGE", "LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<QByteArray>> saved_;
};

TEST_P(DrilledFileTest, AsksTheLineAsWrittenAndTakesTheTypedAnswer) {
    QTemporaryDir dir;
    // A second pair keeps the level going after the right answer.
    const QString path =
        WriteFile(dir, QStringLiteral("words.txt"), GetParam().bytes + "next+pair\n");
    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("questionEdit").normalized(QString::NormalizationForm_C),
              GetParam().question);
    // Letters beyond Latin-1 come from an input method, as a whole word
    // committed into the field; Enter then checks it.
    ASSERT_TRUE(program.Answer()->isEnabled());
    QInputMethodEvent commit;
    commit.setCommitString(GetParam().answer);
    QApplication::sendEvent(program.Answer(), &commit);
    EXPECT_EQ(program.Answer()->text(), GetParam().answer);
    QTest::keyClick(program.Answer(), Qt::Key_Return);
    EXPECT_EQ(program.Text("resultEdit"), QStringLiteral("Correct!"))
        << program.Text("commentsEdit").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrilledFileTest,
    testing::Values(
        DrilledCase{"hebrew_1255", QByteArray("\xE1\xE9\xFA+house\r\n"), "1255", "en_US.UTF-8",
                    QStringLiteral("\u05D1\u05D9\u05EA"), QStringLiteral("house")},
        DrilledCase{"hebrew_1255_answer_keeps_its_last_letter",
                    QByteArray("house+\xE1\xE9\xFA\r\n"), "1255", "he_IL.UTF-8",
                    QStringLiteral("house"), QStringLiteral("\u05D1\u05D9\u05EA")},
        DrilledCase{"vietnamese_1258", QByteArray("Hanoi+H\xE0 N\xF4\xF2i\r\n"), "1258",
                    "en_US.UTF-8", QStringLiteral("Hanoi"), QStringLiteral("H\u00E0 N\u1ED9i")},
        DrilledCase{"kazakh_desktop", QByteArray("\xD8\xE2\xE5\xE9\xF6\xE0\xF0\xE8\xFF+Swiss\n"),
                    nullptr, "kk_KZ.UTF-8",
                    QStringLiteral("\u0428\u0432\u0435\u0439\u0446\u0430\u0440\u0438\u044F"),
                    QStringLiteral("Swiss")},
        DrilledCase{"gbk_line_that_looks_like_utf8",
                    QByteArray("\xD7\xB4\xCC\xAC+status\n\xC4\xE3\xBA\xC3+hello\n"), nullptr,
                    "zh_CN.UTF-8", QStringLiteral("\u72B6\u6001"), QStringLiteral("status")},
        DrilledCase{"windows_1252_set_for_a_line_that_looks_like_utf8",
                    QByteArray("Gauss+Gau\xDF\x92sche\n"), "1252", "en_US.UTF-8",
                    QStringLiteral("Gauss"), QStringLiteral("Gau\u00DF\u2019sche")},
        DrilledCase{"decomposed_accent_typed_as_one_letter", QByteArray("coffee+cafe\xCC\x81\n"),
                    nullptr, "en_US.UTF-8", QStringLiteral("coffee"), QStringLiteral("caf\u00E9")}),
    CaseName());

}  // namespace

}  // namespace drusk
