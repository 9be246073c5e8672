#include "options_dlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "resource.h"

namespace {

constexpr int kDefaultPassMark = 60;
constexpr int kDefaultQsPerLevel = 10;

template <typename T>
T* Named(const BuiltDialog& built, int id, const char* name) {
    T* widget = built.Control<T>(id);
    if (widget != nullptr) {
        widget->setObjectName(QLatin1String(name));
    }
    return widget;
}

}  // namespace

COptionsDlg::COptionsDlg(QWidget* owner) : CTemplateDialog(IDD_OPTIONS, owner) {
    Named<QPushButton>(m_built, IDOK, "okButton");
    Named<QPushButton>(m_built, IDCANCEL, "cancelButton");
    auto* reset = Named<QPushButton>(m_built, IDC_RESET_DEFAULTS, "resetButton");
    m_spinPassMark = Named<QSpinBox>(m_built, IDC_PASSMARK, "passMarkSpin");
    m_spinQsPerLevel = Named<QSpinBox>(m_built, IDC_QSPERLEVEL, "qsPerLevelSpin");
    m_radioDirections[0] = Named<QRadioButton>(m_built, IDC_DIR_1TO2, "dir1To2Radio");
    m_radioDirections[1] = Named<QRadioButton>(m_built, IDC_DIR_2TO1, "dir2To1Radio");
    m_checkRandom = Named<QCheckBox>(m_built, IDC_RANDOM, "randomCheck");
    if (reset != nullptr) {
        connect(reset, &QAbstractButton::clicked, this, &COptionsDlg::OnResetDefaults);
    }
    if (m_radioDirections[0] != nullptr) {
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
    DoDataExchange(true);
    accept();
}

void COptionsDlg::DoDataExchange(bool save) {
    if (save) {
        m_nRandomOrder = m_checkRandom->isChecked() ? 1 : 0;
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
    m_nPassMark = kDefaultPassMark;
    m_nQsPerLevel = kDefaultQsPerLevel;
    m_nDirection = 0;
    DoDataExchange(false);
}
