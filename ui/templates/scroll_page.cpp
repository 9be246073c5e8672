#include "templates/scroll_page.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace drusk {

QSize ScrolledSize(QSize content, QSize room, int bar) {
    // Each bar takes room across the other way; two passes settle whether
    // the first bar brings in the second.
    bool vertical = false;
    bool horizontal = false;
    for (int pass = 0; pass < 2; ++pass) {
        vertical = content.height() + (horizontal ? bar : 0) > room.height();
        horizontal = content.width() + (vertical ? bar : 0) > room.width();
    }
    return QSize(std::min(content.width() + (vertical ? bar : 0), room.width()),
                 std::min(content.height() + (horizontal ? bar : 0), room.height()));
}

namespace {

QRect Available(const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

}  // namespace

QSize ClientRoom(const QScreen* screen, QSize frameExtra) {
    return (Available(screen).size() - frameExtra).expandedTo(QSize(1, 1));
}

QPoint PlaceWithin(const QScreen* screen, QSize client, QMargins margins, QRect over) {
    const QRect area = Available(screen);
    const QPoint centre = over.isEmpty() ? area.center() : over.center();
    const QSize outer = client.grownBy(margins);
    // The outer frame's corner, kept on the area; the left and top edges win
    // where the window is larger than the area.
    int x = centre.x() - outer.width() / 2;
    int y = centre.y() - outer.height() / 2;
    x = std::max(std::min(x, area.x() + area.width() - outer.width()), area.x());
    y = std::max(std::min(y, area.y() + area.height() - outer.height()), area.y());
    return QPoint(x, y);
}

PageScrollArea::PageScrollArea(QWidget& page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(&page);
    // Keys move the focus without QScrollArea's Tab handling, so the focused
    // control is brought into view here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) {
            KeepInView();
        }
    });
}

void PageScrollArea::KeepInView() {
    QWidget* page = widget();
    QWidget* focus = page->focusWidget();
    if (focus != nullptr && !page->isAncestorOf(focus)) {
        focus = nullptr;
    }
    std::vector<QRect> wanted;
    if (m_region) {
        wanted = m_region(focus);
    } else if (focus != nullptr) {
        wanted.emplace_back(focus->mapTo(page, QPoint(0, 0)), focus->size());
    }
    if (wanted.empty()) {
        return;
    }
    // Of a rectangle larger than the view, its beginning is what counts.
    const QSize view = viewport()->size();
    for (QRect& rect : wanted) {
        rect.setSize(rect.size().boundedTo(view));
    }
    QRect keep = wanted.front();
    for (std::size_t i = 1; i < wanted.size(); ++i) {
        const QRect more = keep.united(wanted[i]);
        if (more.width() <= view.width() && more.height() <= view.height()) {
            keep = more;
        }
    }
    // As little scrolling as brings the rectangle into view.
    const auto bringIn = [](QScrollBar* bar, int start, int length, int shown) {
        int value = bar->value();
        if (start < value) {
            value = start;
        } else if (start + length > value + shown) {
            value = start + length - shown;
        }
        bar->setValue(value);
    };
    bringIn(horizontalScrollBar(), keep.left(), keep.width(), view.width());
    bringIn(verticalScrollBar(), keep.top(), keep.height(), view.height());
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    KeepInView();
}

int PageScrollArea::BarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QSize PageScrollArea::sizeHint() const {
    return widget()->sizeHint().expandedTo(widget()->minimumSize()) +
           QSize(2 * frameWidth(), 2 * frameWidth());
}

}  // namespace drusk
