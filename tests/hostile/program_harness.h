#pragma once

// The program as main() starts it, driven through its window the way a
// learner drives it, and vocabulary files written into a scratch folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "drusk2_app.h"
#include "drusk2_view.h"
#include "file_dialog.h"
#include "main_frame.h"
#include "modal_watch.h"
#include "msg_box.h"
#include "named_case.h"
#include "resource.h"
#include "scratch_folder.h"

inline const QString kReadMe =
    QStringLiteral("FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !");
inline const QString kNoQuestions = QStringLiteral(
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !");
inline const QString kBlank = QStringLiteral("   ");
inline const QByteArray kGoodFile = "Hund+dog\nKatze+cat\nHaus+house\n";

// The program as main() starts it, with no file named; the About box shown
// at start is closed by the test's modal watch.
class Program {
public:
    Program() : m_app(QByteArrayList()) {
        modal_watch::Expect(modal_watch::Record(&m_aboutTitle));
        EXPECT_TRUE(m_app.InitInstance());
        EXPECT_EQ(m_aboutTitle, QStringLiteral("About The Drusk v2.0"));
        MsgBox::clearRecord();
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }
    CDrusk2View& View() { return *m_app.View(); }

    // Runs command `id` as the menu would: only while its action is enabled.
    void Command(int id) {
        Frame().UpdateCmdUI();
        QAction* action = Frame().Action(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << "command " << id << " is greyed";
        action->trigger();
    }

    // File > Open with `path` chosen in the picker. A message box that the
    // program shows is answered with OK and its text returned.
    QString Open(const QString& path) {
        MsgBox::clearRecord();
        MsgBox::setNextAnswer(QMessageBox::Ok);
        FileDialog::setNextFileName(path);
        Command(ID_FILE_OPEN);
        if (MsgBox::shownCount() == 0) {
            MsgBox::setNextAnswer(QMessageBox::NoButton);  // drop the unused answer
            MsgBox::clearRecord();
            return QString();
        }
        return MsgBox::lastText();
    }

    QLineEdit* Field(const char* name) {
        auto* field = View().findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    QString Text(const char* name) { return Field(name)->text(); }
    QLineEdit* Answer() { return Field("answerEdit"); }
    QPushButton* Button() { return View().findChild<QPushButton*>("okNextButton"); }

    // Types `typed` into the answer field and presses Enter there.
    void AnswerWith(const QString& typed) {
        ASSERT_TRUE(Answer()->isEnabled());
        QTest::keyClicks(Answer(), typed);
        QTest::keyClick(Answer(), Qt::Key_Return);
    }

    // Reset, then a good file asks its first question and judges a right
    // answer: nothing of the bad file is left behind.
    void ExpectDrillsGoodFile(const QString& goodPath) {
        Command(ID_BUTTONS_RESET);
        EXPECT_TRUE(Open(goodPath).isEmpty());
        Command(ID_BUTTONS_START);
        EXPECT_EQ(Text("questionEdit"), QStringLiteral("Hund"));
        EXPECT_EQ(Text("commentsEdit"), kBlank);
        AnswerWith(QStringLiteral("dog"));
        EXPECT_EQ(Text("resultEdit"), QStringLiteral("Correct!"));
        EXPECT_TRUE(Button()->isEnabled());
        EXPECT_EQ(Button()->text(), QStringLiteral("Next"));
    }

private:
    QString m_aboutTitle;
    CDrusk2App m_app;
};

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    return WriteBytes(dir.filePath(name), bytes);
}

inline QString WriteGoodFile(const QTemporaryDir& dir) {
    return WriteFile(dir, QStringLiteral("good.txt"), kGoodFile);
}
