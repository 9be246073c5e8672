/*
 * Shows the message boxes and records what each one said. All functions work on one shared Record,
 * so a queued answer and the last text outlive the single call, until they are replaced, used or
 * cleared.
 */
#include "msg_box.h"

#include <optional>

#include "resource.h"
#include "string_table.h"

namespace {

struct Record {
    std::optional<QMessageBox::StandardButton> nextAnswer;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

Record& State() {
    static Record record;
    return record;
}

}  // namespace

QMessageBox::StandardButton MsgBox::Show(QWidget* parent, const QString& text,
                                         QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons) {
    Record& state = State();
    state.text = text;
    state.caption = LoadString(AFX_IDS_APP_TITLE);
    state.icon = icon;
    // Recording comes before the queued answer is looked at, so a box answered without being shown
    // counts too.
    ++state.count;
    if (state.nextAnswer) {
        const QMessageBox::StandardButton answer = *state.nextAnswer;
        // Emptied before returning, so the following box is shown again.
        state.nextAnswer.reset();
        return answer;
    }
    QMessageBox box(icon, state.caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);  // paths are shown as they are, never as markup
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MsgBox::setNextAnswer(QMessageBox::StandardButton answer) {
    State().nextAnswer = answer;
}

QString MsgBox::lastText() {
    return State().text;
}

QString MsgBox::lastCaption() {
    return State().caption;
}

QMessageBox::Icon MsgBox::lastIcon() {
    return State().icon;
}

int MsgBox::shownCount() {
    return State().count;
}

void MsgBox::clearRecord() {
    // Also drops a queued answer that has not been used yet.
    State() = Record{};
}
