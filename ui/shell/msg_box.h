#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace drusk {

// Tells the user something in a modal message box and returns the button that
// closed it. The application is given one and shows no message box of its own.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows `text` with `icon` and `buttons` modally over `parent` (may be
    // nullptr) and returns the button that closed the box.
    virtual QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                             QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons) = 0;
};

// The program's message boxes: caption "The Drusk v2.0" (string 57344), the
// text shown as it is, never read as markup.
// (Not named MessageBox, which the Windows headers define as a macro.)
class MsgBox final : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                     QMessageBox::StandardButtons buttons) override;
};

}  // namespace drusk
