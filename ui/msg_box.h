#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes: caption "The Drusk v2.0" (string 57344), one
// text, one icon. Every box goes through here, so a test can answer the next
// box without showing it and read what the program said.
// (Not named MessageBox, which the Windows headers define as a macro.)
class MsgBox {
public:
    // Shows `text` modally over `parent` (may be nullptr) and returns the
    // button that closed it. With an answer queued by setNextAnswer(), shows
    // nothing and returns that answer at once. Either way the box is recorded.
    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                            QMessageBox::Icon icon = QMessageBox::Warning,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    // Test hooks. The queued answer is used by the next Show() only.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // What the last Show() was given, and how many boxes were asked for since
    // the last clearRecord().
    static QString lastText();
    static QString lastCaption();
    static QMessageBox::Icon lastIcon();
    static int shownCount();
    static void clearRecord();
};
