#include "form/about_dlg.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include "form/about_dlg_platform.h"
#include "form/announcer.h"
#include "res/resource_access.h"
#include "templates/scroll_page.h"

namespace drusk {

namespace {

constexpr int kSmallestPointSize = 6;

// The "Homepage:" line as the template writes it: the folder of the
// installed README, which the platform may name otherwise.
constexpr char kTemplateReadmeFolder[] = "/usr/share/doc/drusk2";

// A credit line wider than its one-line box would wrap onto the line below
// it; it is set in a smaller size of the same face instead, so every line
// stays whole and readable.
void FitOnOneLine(QLabel& label) {
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() &&
           font.pointSize() > kSmallestPointSize) {
        font.setPointSize(font.pointSize() - 1);
    }
    label.setFont(font);
    label.setWordWrap(false);
    // A line too long even so (an install folder on Windows) keeps its whole
    // text, for a screen reader and for copying, and shows it whole as its tip.
    if (QFontMetrics(font).horizontalAdvance(label.text()) > label.width()) {
        label.setToolTip(label.text());
    }
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : CTemplateDialog(IDD_ABOUTBOX, owner) {
    // Read whole as it opens, as the end dialogs are: as a plain dialog a
    // screen reader would skip "Freeware" and the two short rows below.
    Announcer::PresentAsAlert(*this);
    for (QWidget* widget : m_built.widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && label->pixmap().isNull()) {
            if (label->text() == QLatin1String(kTemplateReadmeFolder)) {
                label->setText(ReadmeFolder(label->text()));
            }
            FitOnOneLine(*label);
        }
    }
    // On a screen too small for the box, the lines beside OK (the program's
    // name, its copyright, its licence) are read from their first letter:
    // they come into view whole with OK's label, and OK whole where that
    // leaves room. Kept in view with all of OK, they would lose their first
    // letters at the view's left edge.
    ScrollArea()->SetRegion([this](const QWidget* focus) {
        std::vector<QRect> region;
        if (focus == nullptr) {
            return region;
        }
        region.push_back(ReadablePart(*focus));
        const QRect button = focus->geometry();
        for (const QWidget* widget : m_built.widgets) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label != nullptr && label->pixmap().isNull() && !label->text().isEmpty() &&
                label->y() < button.y() + button.height() &&
                button.y() < label->y() + label->height()) {
                region.push_back(ReadablePart(*label));
            }
        }
        region.push_back(button);
        return region;
    });
    // The build's version, on the program's name where a reader looks first.
    //: The tooltip on the program's name; %1 is the version number.
    const QString version = QCoreApplication::translate("AboutDialog", "Version %1")
                                .arg(QStringLiteral(DRUSK_VERSION_STRING));
    for (QWidget* widget : m_built.widgets) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && !label->text().isEmpty()) {
            label->setToolTip(version);
            break;
        }
    }
}

}  // namespace drusk
