#include "templates/scroll_page.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace drusk {

QSize ScrolledSize(QSize content, QSize room, int bar, int narrowest) {
    const int least = narrowest < 0 ? content.width() : std::min(narrowest, content.width());
    // Each bar takes room across the other way; two passes settle whether
    // the first bar brings in the second.
    bool vertical = false;
    bool horizontal = false;
    for (int pass = 0; pass < 2; ++pass) {
        vertical = content.height() + (horizontal ? bar : 0) > room.height();
        horizontal = least + (vertical ? bar : 0) > room.width();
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

QRect ReadablePart(const QWidget& control) {
    QRect part = control.rect();
    const QStyle& style = *control.style();
    // A one-line text's letters, their ink alone, as drawn in `area`. Some
    // font engines (Qt's on Windows, under wine at least) give no usable ink
    // rectangle; the letters' advance box stands in for it there.
    const auto letters = [&style](const QFontMetrics& metrics, const QRect& area, int alignment,
                                  QString text) {
        const QRect box = style.itemTextRect(metrics, area, alignment, true, text);
        if ((alignment & Qt::TextShowMnemonic) != 0) {
            text.remove(QLatin1Char('&'));
        }
        const QRect ink =
            metrics.boundingRect(text).translated(box.left(), box.top() + metrics.ascent());
        return box.adjusted(-metrics.height(), -metrics.height(), metrics.height(),
                            metrics.height())
                       .contains(ink)
                   ? ink
                   : box;
    };
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (!button->text().isEmpty()) {
            part = letters(button->fontMetrics(), part, Qt::AlignCenter | Qt::TextShowMnemonic,
                           button->text());
        }
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->pixmap().isNull() && !label->text().isEmpty()) {
            const QRect area = label->contentsRect();
            part = letters(label->fontMetrics(), area,
                           static_cast<int>(QStyle::visualAlignment(label->layoutDirection(),
                                                                    label->alignment())),
                           label->text())
                       .intersected(area);
        }
    } else if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        const int frame =
            field->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
        const QMargins margins = field->textMargins();
        const int left = frame + kLineEditTextMargin + margins.left();
        const int right = field->width() - frame - kLineEditTextMargin - margins.right();
        const QFontMetrics metrics = field->fontMetrics();
        int start = left;
        int end = right;
        if (!field->isReadOnly() && field->window()->focusWidget() == field) {
            // What is being typed: the caret and a letter's width either side.
            const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            start = std::max(left, caret.left() - metrics.averageCharWidth());
            end = std::min(right, caret.right() + 1 + metrics.averageCharWidth());
        } else {
            const QString text = field->displayText();
            const int width =
                std::clamp(metrics.horizontalAdvance(text), 1, std::max(right - left, 1));
            const Qt::LayoutDirection direction =
                text.isRightToLeft() ? Qt::RightToLeft : field->layoutDirection();
            const Qt::Alignment alignment =
                QStyle::visualAlignment(direction, field->alignment()) & Qt::AlignHorizontal_Mask;
            // A text longer than the field shows from its start.
            if (alignment & Qt::AlignRight) {
                start = right - width;
            } else if (alignment & Qt::AlignHCenter) {
                start = left + (right - left - width) / 2;
            }
            end = start + width;
        }
        // Next to the field's edge, the edge too: a frame cut off at the
        // view's side reads as a field that goes on.
        start = start <= left ? 0 : start;
        end = end >= right ? field->width() : end;
        part = QRect(start, 0, std::max(end - start, 1), field->height());
    }
    return part.translated(control.pos());
}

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
        const QPoint offset = focus->mapTo(page, QPoint(0, 0)) - focus->pos();
        wanted.push_back(ReadablePart(*focus).translated(offset));
        wanted.emplace_back(focus->mapTo(page, QPoint(0, 0)), focus->size());
    }
    if (wanted.empty()) {
        return;
    }
    // Of a rectangle larger than the view, its beginning is what counts.
    const QSize view = viewport()->size();
    QRect keep(wanted.front().topLeft(), wanted.front().size().boundedTo(view));
    // Along one axis: the span of `length` pixels that holds the kept span
    // [keepStart, keepEnd) and comes as near `start` as it can.
    const auto window = [](int keepStart, int keepEnd, int start, int length) {
        return std::clamp(start, keepEnd - length, keepStart);
    };
    for (std::size_t i = 1; i < wanted.size(); ++i) {
        const QRect& more = wanted[i];
        if (more.isEmpty()) {
            continue;
        }
        const QRect together = keep.united(more);
        const int x =
            together.width() <= view.width()
                ? together.left()
                : window(keep.left(), keep.left() + keep.width(), more.left(), view.width());
        const int y =
            together.height() <= view.height()
                ? together.top()
                : window(keep.top(), keep.top() + keep.height(), more.top(), view.height());
        const QRect part = more.intersected(QRect(QPoint(x, y), view));
        if (!part.isEmpty()) {
            keep = keep.united(part);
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

void PageScrollArea::SetShrinkable() {
    m_full = widget()->minimumSize();
    FitPage();
}

void PageScrollArea::FitPage() {
    if (m_full.isEmpty()) {
        return;
    }
    QWidget& page = *widget();
    const auto controlsExtent = [&page] {
        QRect used;
        for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                used = used.united(child->geometry());
            }
        }
        return QSize(used.x() + used.width(), used.y() + used.height());
    };
    const QSize area = size() - QSize(2 * frameWidth(), 2 * frameWidth());
    const int bar = BarExtent();
    if (m_narrowing) {
        // Narrowing changes no heights, so whether a vertical bar is needed
        // is known before.
        m_narrowing(area.width() - (controlsExtent().height() > area.height() ? bar : 0));
    }
    const QSize least = controlsExtent().boundedTo(m_full);
    // Each bar takes room across the other way; two passes settle whether
    // the first bar brings in the second.
    QSize fitted = m_full;
    bool vertical = false;
    bool horizontal = false;
    for (int pass = 0; pass < 2; ++pass) {
        fitted.setWidth(m_full.width() + (vertical ? bar : 0) <= area.width() ? m_full.width()
                                                                              : least.width());
        horizontal = fitted.width() + (vertical ? bar : 0) > area.width();
        fitted.setHeight(m_full.height() + (horizontal ? bar : 0) <= area.height()
                             ? m_full.height()
                             : least.height());
        vertical = fitted.height() + (horizontal ? bar : 0) > area.height();
    }
    if (page.minimumSize() != fitted) {
        page.setMinimumSize(fitted);
    }
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
    FitPage();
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
