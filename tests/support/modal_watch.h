#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace drusk {

// Answers modal dialogs while a test drives the program, so that a test never
// waits on a dialog. Queue one answer per dialog the test expects, then run
// the code that opens them: each answer gets the active modal widget in turn
// (read it, then close it). A modal widget that opens with no answer queued is
// a test failure: it is recorded and the widget is closed after a short grace.
namespace modal_watch {

using Answer = std::function<void(QWidget& dialog)>;

void Expect(Answer answer);

// An answer that records the dialog's window title and texts, then accepts it.
Answer Record(QString* title, QString* texts = nullptr);

// The texts of every label, button and field in `dialog`, joined by newlines.
QString TextsOf(const QWidget& dialog);

// How many queued answers have not been used yet.
int Pending();

// Forgets queued answers (called between tests).
void Clear();

// Starts the watch; the GUI test main calls this once.
void Install();

}  // namespace modal_watch

}  // namespace drusk
