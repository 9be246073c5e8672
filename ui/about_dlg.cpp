#include "about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "dialog_builder.h"
#include "res_images.h"
#include "resources.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowIcon(ProgramIcon());
    const BuiltDialog built = BuildDialog(*FindDialogData(IDD_ABOUTBOX), *this);
    if (auto* ok = built.Control<QPushButton>(IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    // The build's version, where a reader of the box would look for it first.
    const QString version = QStringLiteral("Version %1").arg(QStringLiteral(DRUSK_VERSION_STRING));
    for (QWidget* widget : built.widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && !label->text().isEmpty()) {
            label->setToolTip(version);
            break;
        }
    }
}
