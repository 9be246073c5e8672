#include "shell/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include "res/resource_ids.h"
#include "templates/scroll_page.h"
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

// Sized and placed as the program's other dialogs are: no larger than the
// screen's room, centred over its owner, kept on the screen. At a large
// scale the dialog's own layout would ask for more than a small screen has
// (its file name and buttons would lie off the screen); the layout gives
// way instead.
void FitToScreen(QFileDialog& dialog, const QWidget* parent) {
    const QWidget* owner = parent != nullptr ? parent->window() : nullptr;
    const QScreen* where = owner != nullptr ? owner->screen() : dialog.screen();
    // Before it shows, the dialog's own border is unknown: the owner's, drawn
    // by the same window system, stands in for it.
    QMargins border;
    if (owner != nullptr) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        border = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize room =
        ClientRoom(where, QSize(border.left() + border.right(), border.top() + border.bottom()));
    if (QLayout* layout = dialog.layout()) {
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }
    dialog.setMinimumSize(dialog.minimumSizeHint().boundedTo(room));
    dialog.setMaximumSize(room);
    const QSize size = dialog.sizeHint().boundedTo(room);
    dialog.resize(size);
    const QRect over = owner != nullptr && owner->isVisible() ? owner->geometry() : QRect();
    // Placed here, the dialog is not placed again by QDialog when it shows.
    dialog.move(PlaceWithin(where, size, border, over));
}

}  // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& openFile) {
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
    const QString folder = m_folder.Start(openFile);
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    FitToScreen(*dialog, parent);
    if (dialog->exec() != QDialog::Accepted) {
        return {};
    }
    const QString chosen = dialog->selectedFiles().value(0);
    m_folder.Chosen(chosen);
    return chosen;
}

}  // namespace drusk
