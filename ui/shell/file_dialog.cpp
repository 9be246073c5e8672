#include "shell/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "res/resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

QString FileDialog::getOpenFileName(QWidget* parent) {
    QFileDialog dialog(parent, TableString(AFX_IDS_OPENFILE));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog on every platform, so the one filter behaves the same
    // everywhere: its label reads "*.*", but a name without a dot must show too.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(TableString(AFX_IDS_ALLFILTER));
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        model->setNameFilters({QStringLiteral("*")});
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

}  // namespace drusk
