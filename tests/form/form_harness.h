#pragma once

// The drill form in a main window, driven the way a keyboard user drives it,
// and vocabulary files written into a scratch folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "cmd_target.h"
#include "drusk2_doc.h"
#include "drusk2_view.h"
#include "resource.h"

class VocabFolder {
public:
    // Writes `bytes` as file `name` and returns its full path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

class FormHarness {
public:
    FormHarness() : m_view(new CDrusk2View(m_document, &m_frame)) {
        m_frame.setCentralWidget(m_view);
        m_view->OnInitialUpdate();
        m_frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_frame));
        // Nothing of the start-up may still be queued when a dialog opens.
        QCoreApplication::processEvents();
    }

    CDrusk2View& View() { return *m_view; }
    QWidget& Frame() { return m_frame; }

    void Open(const QString& path) { m_document.m_strVocabPath = path; }

    bool Enabled(int id) {
        CCmdUI cmdUI(id);
        EXPECT_TRUE(m_view->OnUpdateCmdUI(cmdUI));
        return cmdUI.m_enabled;
    }

    // Runs a command the way the frame does: only while it is enabled.
    void Command(int id) {
        ASSERT_TRUE(Enabled(id)) << "command " << id << " is greyed";
        m_view->OnCmdMsg(id);
    }

    template <typename T = QLineEdit>
    T* Field(const char* name) {
        T* widget = m_view->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Answer() { return Field("answerEdit"); }
    QPushButton* Button() { return Field<QPushButton>("okNextButton"); }
    QString Text(const char* name) { return Field(name)->text(); }

    // The widget with the keyboard focus. A closed dialog hands the
    // activation back to the frame through the event queue, so wait for it.
    QWidget* Focus() {
        if (QApplication::activeModalWidget() == nullptr && !m_frame.isActiveWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&m_frame));
        }
        return QApplication::focusWidget();
    }
    // Types into whatever has the focus, as a keyboard does.
    void Type(const QString& latin1) { QTest::keyClicks(Focus(), latin1); }
    void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }

private:
    CDrusk2Doc m_document;
    QMainWindow m_frame;
    CDrusk2View* m_view;
};
