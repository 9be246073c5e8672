#pragma once

#include "form/announcer.h"
#include "res/resource_ids.h"
#include "templates/template_dialog.h"

namespace drusk {

// The two dialogs that end a run. They have no handlers of their own: OK,
// Enter, Esc or the close button closes them, and the caller ignores how.
// Screen readers read them as alerts, so that every line is heard.

class CMasteredDlg : public CTemplateDialog {
public:
    explicit CMasteredDlg(QWidget* owner) : CTemplateDialog(IDD_MASTERED, owner) {
        Announcer::PresentAsAlert(*this);
    }
};

class CFailedDlg : public CTemplateDialog {
public:
    explicit CFailedDlg(QWidget* owner) : CTemplateDialog(IDD_FAILED, owner) {
        Announcer::PresentAsAlert(*this);
    }
};

}  // namespace drusk
