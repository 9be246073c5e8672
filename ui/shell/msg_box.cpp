#include "shell/msg_box.h"

#include "resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

QMessageBox::StandardButton MsgBox::Show(QWidget* parent, const QString& text,
                                         QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, TableString(AFX_IDS_APP_TITLE), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);  // paths are shown as they are, never as markup
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace drusk
