#pragma once

// What the hostile-file tests share: the texts the program answers with, a
// good file to fall back on, and the check that nothing of a bad file is left.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "engine/drill_texts.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_program.h"

namespace drusk {

inline const QString kReadMe =
    QStringLiteral("FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !");
inline const QString kNoQuestions = QStringLiteral(
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !");
inline const QString kBlank = QString::fromUtf8(kBlankText);
inline const QByteArray kGoodFile = "Hund+dog\nKatze+cat\nHaus+house\n";

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    return WriteBytes(dir.filePath(name), bytes);
}

inline QString WriteGoodFile(const QTemporaryDir& dir) {
    return WriteFile(dir, QStringLiteral("good.txt"), kGoodFile);
}

// Reset, then a good file asks its first question and judges a right answer:
// nothing of the bad file is left behind.
inline void ExpectDrillsGoodFile(TestProgram& program, const QString& goodPath) {
    program.Command(ID_BUTTONS_RESET);
    EXPECT_TRUE(program.Open(goodPath).isEmpty());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("questionEdit"), QStringLiteral("Hund"));
    EXPECT_EQ(program.Text("commentsEdit"), kBlank);
    program.AnswerWith(QStringLiteral("dog"));
    EXPECT_EQ(program.Text("resultEdit"), QStringLiteral("Correct!"));
    EXPECT_TRUE(program.Button()->isEnabled());
    EXPECT_EQ(program.Button()->text(), QStringLiteral("Next"));
}

}  // namespace drusk
