#include "shell/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

#include "res/resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// Closes the file-name completer's list before Enter opens the file. Enter
// typed while the list is up reaches the list first, and the completer hands
// it on to the name field, which accepts the dialog while the list is still
// open. The dialog then goes while the application is in popup mode, so the
// main window, which the window system makes active meanwhile, is never
// made Qt's active window: it and everything in it stay unfocused for
// screen readers (Orca hears the frame deactivated and nothing after) until
// the user clicks another window.
class CompletionCloser final : public QObject {
public:
    CompletionCloser(QAbstractItemView& list, QObject* parent) : QObject(parent), m_list(list) {
        // The completer's own filter sits on the list already (asking for
        // the list made it); filters run newest first, so this one sees Enter
        // before the completer does.
        m_list.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_list && event->type() == QEvent::KeyPress && m_list.isVisible()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_list.hide();  // the completer then passes Enter on as before
            }
        }
        return false;
    }

private:
    QAbstractItemView& m_list;
};

// How long a closed dialog is kept for a screen reader still asking about it.
constexpr int kKeptAfterClosingMs = 5000;

void CloseCompletionsBeforeAccept(QFileDialog& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (QCompleter* completer = field->completer()) {
            if (QAbstractItemView* list = completer->popup()) {
                new CompletionCloser(*list, &dialog);
            }
        }
    }
}

}  // namespace

QString FileDialog::getOpenFileName(QWidget* parent) {
    auto* dialog = new QFileDialog(parent, TableString(AFX_IDS_OPENFILE));
    // A screen reader asks about the field that had the focus in the dialog
    // while it turns to the window below; were the dialog gone by then, it
    // would drop what it was about to say (the window's new title). So the
    // dialog stays a while after it closes, or until its parent goes.
    const auto done = qScopeGuard([dialog, parent] {
        if (parent != nullptr) {
            QTimer::singleShot(kKeptAfterClosingMs, dialog, &QObject::deleteLater);
        } else {
            delete dialog;
        }
    });
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog on every platform, so the one filter behaves the same
    // everywhere: its label reads "*.*", but a name without a dot must show too.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(TableString(AFX_IDS_ALLFILTER));
    if (auto* model = dialog->findChild<QFileSystemModel*>()) {
        model->setNameFilters({QStringLiteral("*")});
    }
    CloseCompletionsBeforeAccept(*dialog);
    if (dialog->exec() != QDialog::Accepted) {
        return {};
    }
    return dialog->selectedFiles().value(0);
}

}  // namespace drusk
