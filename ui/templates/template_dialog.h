#pragma once

#include <QDialog>

#include "templates/dialog_builder.h"

namespace drusk {

// A modal dialog laid out from a dialog template. The template's IDOK button
// runs OnOK() (which closes with IDOK); IDCANCEL, Esc and the caption's close
// button close with IDCANCEL without reading anything.
class CTemplateDialog : public QDialog {
    Q_OBJECT
public:
    // `owner` (the main window) owns the dialog, which opens centred over it.
    CTemplateDialog(int templateId, QWidget* owner);

    // Runs OnInitDialog(), gives the focus to the first tab stop and shows the
    // dialog modally; the owner is active again afterwards. IDOK or IDCANCEL;
    // IDCANCEL too when the template is missing.
    int DoModal();

    // The widgets the template became.
    const BuiltDialog& Controls() const { return m_built; }

protected:
    // Called before the dialog is shown; the controls exist by then.
    virtual void OnInitDialog() {}
    // The OK button or Enter on the default button; closes with IDOK.
    virtual void OnOK();

    BuiltDialog m_built;

private:
    bool m_hasTemplate = false;
};

}  // namespace drusk
