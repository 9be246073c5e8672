#pragma once

#include "templates/template_dialog.h"

namespace drusk {

// The About box on dialog template 100. OK, Enter, Esc and the close button
// all close it; it keeps nothing.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* owner);
};

}  // namespace drusk
