// The sample files the program ships: every line is a pair, and a learner
// who knows every answer is asked each pair once, level by level, to the
// "Congratulations!" dialog. A stray blank line or a missing plus sign would
// end a sample's list early without any message.
#include <QHash>

#include "tests/hostile/hostile_files.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

struct SampleCase : NamedCase {
    const char* file;
    int pairs;
};

class SampleFileTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleFileTest, EveryPairIsAskedOnceToTheEnd) {
    const SampleCase& c = GetParam();
    const QString path = QStringLiteral(DRUSK_SOURCE_DIR "/examples/") + QLatin1String(c.file);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    ASSERT_FALSE(bytes.contains('\r'));
    ASSERT_TRUE(bytes.endsWith('\n'));
    QHash<QString, QString> answers;
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        const qsizetype plus = line.indexOf('+');
        ASSERT_GT(plus, 0) << "not a pair: " << line.toStdString();
        const QString question = QString::fromUtf8(line.left(plus));
        ASSERT_FALSE(answers.contains(question)) << "asked twice: " << line.toStdString();
        answers.insert(question, QString::fromUtf8(line.mid(plus + 1)));
    }
    ASSERT_EQ(answers.size(), c.pairs);

    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    QString dialogTitle;
    QStringList asked;
    while (dialogTitle.isEmpty() && asked.size() <= c.pairs) {
        const QString question = program.Text("questionEdit");
        ASSERT_TRUE(answers.contains(question)) << question.toStdString();
        asked << question;
        if (asked.size() == c.pairs) {
            modal_watch::Expect(modal_watch::Record(&dialogTitle));
        }
        program.AnswerWith(answers.value(question));
        if (dialogTitle.isEmpty()) {
            ASSERT_EQ(program.Text("resultEdit"), QStringLiteral("Correct!"));
            program.Button()->click();
        }
    }
    EXPECT_EQ(dialogTitle, QStringLiteral("The Drusk v2.0 Message"));
    EXPECT_EQ(asked.size(), c.pairs);
    asked.removeDuplicates();
    EXPECT_EQ(asked.size(), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleFileTest,
                         testing::Values(SampleCase{"german_english", "german-english.txt", 59},
                                         SampleCase{"japanese_english", "japanese-english.txt",
                                                    22}),
                         CaseName());

}  // namespace

}  // namespace drusk
