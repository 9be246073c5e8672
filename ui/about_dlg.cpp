#include "about_dlg.h"

#include <QLabel>

#include "res_images.h"
#include "resources.h"

CAboutDlg::CAboutDlg(QWidget* owner) : CTemplateDialog(IDD_ABOUTBOX, owner) {
    setWindowIcon(ProgramIcon());
    // The build's version, on the program's name where a reader looks first.
    const QString version = QStringLiteral("Version %1").arg(QStringLiteral(DRUSK_VERSION_STRING));
    for (QWidget* widget : m_built.widgets) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && !label->text().isEmpty()) {
            label->setToolTip(version);
            break;
        }
    }
}
