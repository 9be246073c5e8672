/*
 * Moves option values between the dialog's members and its controls. The constructor looks up the
 * controls by resource id and connects the handlers; OnInitDialog then fills the controls, and
 * OnOK reads them back. DoDataExchange does the copying both ways, so the members can lag behind
 * the spin boxes and check box until OK.
 */
#include "options_dlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "resource.h"

namespace {

constexpr int kDefaultPassMark = 60;
constexpr int kDefaultQsPerLevel = 10;

}  // namespace

COptionsDlg::COptionsDlg(QWidget* owner) : CTemplateDialog(IDD_OPTIONS, owner) {
    m_built.Named<QPushButton>(IDOK, "okButton");
    m_built.Named<QPushButton>(IDCANCEL, "cancelButton");
    auto* reset = m_built.Named<QPushButton>(IDC_RESET_DEFAULTS, "resetButton");
    m_spinPassMark = m_built.Named<QSpinBox>(IDC_PASSMARK, "passMarkSpin");
    m_spinQsPerLevel = m_built.Named<QSpinBox>(IDC_QSPERLEVEL, "qsPerLevelSpin");
    m_radioDirections[0] = m_built.Named<QRadioButton>(IDC_DIR_1TO2, "dir1To2Radio");
    m_radioDirections[1] = m_built.Named<QRadioButton>(IDC_DIR_2TO1, "dir2To1Radio");
    m_checkRandom = m_built.Named<QCheckBox>(IDC_RANDOM, "randomCheck");
    if (reset != nullptr) {
        connect(reset, &QAbstractButton::clicked, this, &COptionsDlg::OnResetDefaults);
    }
    if (m_radioDirections[0] != nullptr) {
        // clicked() comes from the user, not from setChecked(), so filling the radios does not run
        // these handlers.
        connect(m_radioDirections[0], &QAbstractButton::clicked, this, &COptionsDlg::OnDir1To2);
    }
    if (m_radioDirections[1] != nullptr) {
        connect(m_radioDirections[1], &QAbstractButton::clicked, this, &COptionsDlg::OnDir2To1);
    }
}

void COptionsDlg::OnInitDialog() {
    // The ranges come first: a spin box clamps every value to its range.
    m_spinPassMark->setRange(0, 100);
    m_spinQsPerLevel->setRange(1, 30);
    DoDataExchange(false);
}

void COptionsDlg::OnOK() {
    // Members must be current before accept() signals the result.
    DoDataExchange(true);
    accept();
}

void COptionsDlg::DoDataExchange(bool save) {
    if (save) {
        m_nRandomOrder = m_checkRandom->isChecked() ? 1 : 0;
        // -1 remains when neither radio is checked; with the second checked, the loop leaves 1.
        m_nDirection = -1;
        for (int i = 0; i < 2; ++i) {
            if (m_radioDirections[i]->isChecked()) {
                m_nDirection = i;
            }
        }
        m_nQsPerLevel = m_spinQsPerLevel->value();
        m_nPassMark = m_spinPassMark->value();
    } else {
        m_checkRandom->setChecked(m_nRandomOrder != 0);
        for (int i = 0; i < 2; ++i) {
            // A direction of -1 matches no index and leaves both radios as they are.
            if (i == m_nDirection) {
                m_radioDirections[i]->setChecked(true);
            }
        }
        // Clamping can change the value: 45 shows as 30, and the next save stores 30.
        m_spinQsPerLevel->setValue(m_nQsPerLevel);
        m_spinPassMark->setValue(m_nPassMark);
    }
}

void COptionsDlg::OnDir1To2() {
    m_nDirection = 0;
}

void COptionsDlg::OnDir2To1() {
    m_nDirection = 1;
}

void COptionsDlg::OnResetDefaults() {
    m_nPassMark = kDefaultPassMark;
    m_nQsPerLevel = kDefaultQsPerLevel;
    m_nDirection = 0;
    // Runs last, because it overwrites the controls from the members.
    DoDataExchange(false);
}
