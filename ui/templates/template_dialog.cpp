#include "templates/template_dialog.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include "res/resource_access.h"
#include "templates/scroll_page.h"

namespace drusk {

namespace {

// The window system's border around `window`'s client area; none before it
// is on the screen.
QMargins BorderOf(const QWidget& window) {
    if (!window.isVisible()) {
        return {};
    }
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace

CTemplateDialog::CTemplateDialog(int templateId, QWidget* owner) : QDialog(owner) {
    const DialogData* dialogData = FindDialogData(templateId);
    if (dialogData == nullptr) {
        return;
    }
    m_hasTemplate = true;
    // The controls sit on a page of the template's size, which scrolls
    // where a small screen leaves the dialog less room than that.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dialogPage"));
    m_built = BuildDialog(*dialogData, *page);
    page->setMinimumSize(m_built.size);
    setWindowTitle(page->windowTitle());
    setFont(page->font());
    m_area = new PageScrollArea(*page, this);
    // The dialog's controls take the focus; the area around them never does.
    m_area->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area);
    // A dialog keeps its template's size, as a dialog box does, where the
    // screen has room for it.
    setFixedSize(m_built.size);
    if (auto* ok = m_built.Control<QAbstractButton>(IDOK)) {
        connect(ok, &QAbstractButton::clicked, this, &CTemplateDialog::OnOK);
    }
    if (auto* cancel = m_built.Control<QAbstractButton>(IDCANCEL)) {
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    }
}

void CTemplateDialog::FitToScreen() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* where = owner != nullptr ? owner->screen() : screen();
    // Before it shows, the dialog's own border is unknown: the owner's, drawn
    // by the same window system, stands in for it.
    const QMargins border = isVisible()        ? BorderOf(*this)
                            : owner != nullptr ? BorderOf(*owner)
                                               : QMargins();
    const QSize extra(border.left() + border.right(), border.top() + border.bottom());
    const QSize size = ScrolledSize(m_built.size, ClientRoom(where, extra), m_area->BarExtent());
    setFixedSize(size);
    const QRect over = owner != nullptr && owner->isVisible() ? owner->geometry() : QRect();
    // Placed here, the dialog is not placed again by QDialog when it shows.
    move(PlaceWithin(where, size, border, over));
}

int CTemplateDialog::DoModal() {
    if (!m_hasTemplate) {
        return IDCANCEL;
    }
    OnInitDialog();
    FitToScreen();
    for (QWidget* widget : m_built.widgets) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    const int result = exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    // The owner takes the keyboard back when its modal dialog closes, also
    // where no window manager hands it back.
    if (QWidget* owner = parentWidget()) {
        owner->activateWindow();
    }
    return result;
}

void CTemplateDialog::OnOK() {
    accept();
}

}  // namespace drusk
