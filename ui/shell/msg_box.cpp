#include "shell/msg_box.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "res/resource_ids.h"
#include "templates/scroll_page.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// A message box that never outgrows its screen: a text too tall for the
// screen's available area scrolls within the box, which is placed whole on
// the area.
class ScreenBoundBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text
        const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        const QSize border = owner != nullptr && owner->isVisible()
                                 ? owner->frameGeometry().size() - owner->geometry().size()
                                 : QSize();
        const QSize room = ClientRoom(screen(), border);
        if (m_area != nullptr || (height() <= room.height() && width() <= room.width())) {
            return;
        }
        if (!ScrollText(height() - room.height())) {
            return;
        }
        setFixedSize(QSize(width() + m_area->verticalScrollBar()->sizeHint().width(), room.height())
                         .boundedTo(room));
        const QMargins margins(border.width() / 2, border.height() - border.width() / 2,
                               border.width() / 2, border.width() / 2);
        move(
            PlaceWithin(screen(), size(), margins, owner != nullptr ? owner->geometry() : QRect()));
    }

    bool event(QEvent* event) override {
        // Once the text scrolls, the box keeps the size given it here:
        // QMessageBox would size it to the whole text again.
        if (m_area != nullptr && event->type() == QEvent::LayoutRequest) {
            return QDialog::event(event);
        }
        return QMessageBox::event(event);
    }

private:
    // Moves the text into a scroll area `excess` pixels shorter than it;
    // false where the box is not laid out as expected.
    bool ScrollText(int excess) {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int index = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
        if (index < 0) {
            return false;
        }
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const QSize text = label->size();
        m_area = new QScrollArea(this);
        grid->removeWidget(label);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setWidgetResizable(true);
        m_area->setWidget(label);
        m_area->setMinimumSize(text.width() + m_area->verticalScrollBar()->sizeHint().width(),
                               std::max(text.height() - excess, label->fontMetrics().height()));
        grid->addWidget(m_area, row, column, rows, columns);
        return true;
    }

    QScrollArea* m_area = nullptr;
};

}  // namespace

QMessageBox::StandardButton MsgBox::Show(QWidget* parent, const QString& text,
                                         QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons) {
    ScreenBoundBox box(icon, TableString(AFX_IDS_APP_TITLE), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);  // paths are shown as they are, never as markup
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace drusk
