/*
 * Lets the user edit the drill settings through a modal dialog's spin boxes, radio buttons and
 * check box. The caller fills the public members before DoModal(), the controls are loaded from
 * them as the dialog opens, and OK copies the controls back. The engine is not touched here: the
 * caller reads the members after IDOK and applies them itself.
 */
#include "form/options_dlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "engine/drill_engine.h"
#include "res/resource_ids.h"

namespace drusk {

COptionsDlg::COptionsDlg(QWidget* owner) : CTemplateDialog(IDD_OPTIONS, owner) {
    auto* reset = m_built.Control<QPushButton>(IDC_RESET_DEFAULTS);
    m_spinPassMark = m_built.Control<QSpinBox>(IDC_PASSMARK);
    m_spinQsPerLevel = m_built.Control<QSpinBox>(IDC_QSPERLEVEL);
    m_radioDirections[0] = m_built.Control<QRadioButton>(IDC_DIR_1TO2);
    m_radioDirections[1] = m_built.Control<QRadioButton>(IDC_DIR_2TO1);
    m_checkRandom = m_built.Control<QCheckBox>(IDC_RANDOM);
    if (reset != nullptr) {
        connect(reset, &QAbstractButton::clicked, this, &COptionsDlg::OnResetDefaults);
    }
    if (m_radioDirections[0] != nullptr) {
        // clicked comes from the user's press, not from setChecked(), so loading the controls does
        // not run these handlers.
        connect(m_radioDirections[0], &QAbstractButton::clicked, this, &COptionsDlg::OnDir1To2);
    }
    if (m_radioDirections[1] != nullptr) {
        connect(m_radioDirections[1], &QAbstractButton::clicked, this, &COptionsDlg::OnDir2To1);
    }
}

void COptionsDlg::OnInitDialog() {
    // The ranges come first: a spin box clamps every value to its range.
    m_spinPassMark->setRange(kPassMarkRange.min, kPassMarkRange.max);
    m_spinQsPerLevel->setRange(kQuestionsPerLevelRange.min, kQuestionsPerLevelRange.max);
    DoDataExchange(false);
}

void COptionsDlg::OnOK() {
    // Saved before accept(), since the caller reads the members once DoModal() returns.
    DoDataExchange(true);
    accept();
}

void COptionsDlg::DoDataExchange(bool save) {
    if (save) {
        m_nRandomOrder = m_checkRandom->isChecked() ? 1 : 0;
        // Stays -1 when neither button is checked; otherwise 0 or 1, the index of the checked one.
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
            // A direction other than 0 or 1 checks neither button.
            if (i == m_nDirection) {
                m_radioDirections[i]->setChecked(true);
            }
        }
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
    // The engine's own defaults; the random order is left as it is.
    const DrillSettings defaults{};
    // The defaults pass through the members to the controls; Cancel still discards them, as the
    // caller copies members only on IDOK.
    m_nPassMark = defaults.passMark;
    m_nQsPerLevel = defaults.questionsPerLevel;
    m_nDirection = defaults.direction;
    DoDataExchange(false);
}

}  // namespace drusk
