#include "templates/template_dialog.h"

#include <QAbstractButton>

#include "resource_access.h"

namespace drusk {

CTemplateDialog::CTemplateDialog(int templateId, QWidget* owner) : QDialog(owner) {
    const DialogData* data = FindDialogData(templateId);
    if (data == nullptr) {
        return;
    }
    m_hasTemplate = true;
    m_built = BuildDialog(*data, *this);
    // A dialog keeps its template's size, as a dialog box does.
    setFixedSize(m_built.size);
    if (auto* ok = m_built.Control<QAbstractButton>(IDOK)) {
        connect(ok, &QAbstractButton::clicked, this, &CTemplateDialog::OnOK);
    }
    if (auto* cancel = m_built.Control<QAbstractButton>(IDCANCEL)) {
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    }
}

int CTemplateDialog::DoModal() {
    if (!m_hasTemplate) {
        return IDCANCEL;
    }
    OnInitDialog();
    for (QWidget* widget : m_built.widgets) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    const int result = exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    // The owner takes the keyboard back when its modal dialog closes, also
    // where no window manager hands it back.
    if (QWidget* owner = parentWidget()) {
        owner->activateWindow();
    }
    return result;
}

void CTemplateDialog::OnOK() {
    accept();
}

}  // namespace drusk
