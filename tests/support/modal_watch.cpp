/*
 * A repeating timer looks for the active modal widget and hands it to the oldest queued answer, or
 * fails the test once the grace runs out. This works while a dialog blocks its caller because the
 * dialog's own event loop still delivers timer events. The queue and the watch state are shared by
 * the whole process.
 */
#include "tests/support/modal_watch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace drusk {

namespace modal_watch {
namespace {

std::deque<Answer>& Queue() {
    static std::deque<Answer> queue;
    return queue;
}

// A QPointer turns null when its widget is destroyed, so a later dialog at the same address is not
// mistaken for the old one.
QPointer<QWidget> unanswered;
QElapsedTimer unansweredFor;
QPointer<QWidget> lastAnswered;

void CloseWidget(QWidget& widget) {
    if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
    } else {
        widget.close();
    }
}

void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        unanswered = nullptr;
        return;
    }
    if (modal == lastAnswered) {
        return;  // its answer is still closing it
    }
    if (!Queue().empty()) {
        // Queue and state are updated before the call, since the answer may destroy the dialog.
        Answer answer = std::move(Queue().front());
        Queue().pop_front();
        lastAnswered = modal;
        unanswered = nullptr;
        answer(*modal);
        return;
    }
    // The first sighting only starts the clock. Later polls compare against it, and an answer
    // queued within the 3000 ms is still used.
    if (unanswered != modal) {
        unanswered = modal;
        unansweredFor.start();
        return;
    }
    if (unansweredFor.elapsed() > 3000) {
        ADD_FAILURE() << "unexpected modal dialog \"" << modal->windowTitle().toStdString()
                      << "\": " << TextsOf(*modal).toStdString();
        unanswered = nullptr;
        lastAnswered = modal;
        CloseWidget(*modal);
    }
}

}  // namespace

void Expect(Answer answer) {
    Queue().push_back(std::move(answer));
}

Answer Record(QString* title, QString* texts) {
    // Only the pointers are captured, so both strings must live until the dialog has been
    // answered.
    return [title, texts](QWidget& dialog) {
        if (title != nullptr) {
            *title = dialog.windowTitle();
        }
        if (texts != nullptr) {
            *texts = TextsOf(dialog);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            box->accept();
        } else if (auto* plain = qobject_cast<QDialog*>(&dialog)) {
            plain->accept();
        } else {
            dialog.close();
        }
    };
}

QString TextsOf(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        texts << edit->text();
    }
    return texts.join(QLatin1Char('\n'));
}

int Pending() {
    return static_cast<int>(Queue().size());
}

void Clear() {
    Queue().clear();
}

void Install() {
    // The application owns the timer, so it must exist before this runs.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, &Poll);
    timer->start();
}

}  // namespace modal_watch

}  // namespace drusk
