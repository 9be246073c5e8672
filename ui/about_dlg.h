#pragma once

#include <QDialog>

// The About box on dialog template 100. OK, Enter, Esc and the close button
// all close it; it keeps nothing.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
