#pragma once

#include "templates/template_dialog.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace drusk {

// The Options dialog. The caller writes the four values before DoModal() and
// reads them after IDOK; after IDCANCEL they are as the caller wrote them,
// except that a click on a radio button sets the direction at once.
class COptionsDlg : public CTemplateDialog {
    Q_OBJECT
public:
    explicit COptionsDlg(QWidget* owner);

    int m_nPassMark = 0;     // 0..100
    int m_nQsPerLevel = 0;   // 1..30
    int m_nRandomOrder = 0;  // 1 while "Random word order" is ticked
    int m_nDirection = 0;    // index of the selected direction; -1 when none is

protected:
    void OnInitDialog() override;
    void OnOK() override;

    // Writes the four values into the controls (`save` false) or reads them
    // back (`save` true). Reading cannot fail: the number fields take no
    // typing, so they always hold a number their arrows' range allows.
    void DoDataExchange(bool save);

private Q_SLOTS:
    void OnDir1To2();
    void OnDir2To1();
    void OnResetDefaults();

private:
    QSpinBox* m_spinQsPerLevel = nullptr;
    QSpinBox* m_spinPassMark = nullptr;
    QCheckBox* m_checkRandom = nullptr;
    QRadioButton* m_radioDirections[2] = {nullptr, nullptr};
};

}  // namespace drusk
