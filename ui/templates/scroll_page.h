#pragma once

#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <functional>
#include <vector>

class QScreen;
class QWidget;

namespace drusk {

// QLineEdit keeps this many pixels free each side of its text.
constexpr int kLineEditTextMargin = 2;

// The part of `control`, in its parent's coordinates, that tells what it
// says: a button's or a label's text; a line edit's text from its start, or
// the caret and the letters either side of it where it has the focus and can
// be typed in. Any other control whole. A view too small for a control
// whole shows this part of it.
QRect ReadablePart(const QWidget& control);

// The outer size that shows a page of `content` pixels within `room`, `bar`
// being a scroll bar's width: the page's own size where it fits; else no
// more than the room, widened (or heightened) by a bar where the room allows,
// so that a page too tall for the room needs only its vertical bar. A page
// that can narrow to `narrowest` pixels needs no horizontal bar down to that.
QSize ScrolledSize(QSize content, QSize room, int bar, int narrowest = -1);

// The part of `screen`'s available area (the primary screen's when nullptr)
// that a window of `frameExtra` pixels of border (outer size less client
// size) leaves for its client area.
QSize ClientRoom(const QScreen* screen, QSize frameExtra);

// Where a window's outer frame goes: a client area of `client` pixels with
// `margins` of border around it, centred over `over` (global coordinates; the
// available area's centre when empty), moved so that the whole window,
// border included, lies on `screen`'s available area as far as it fits.
QPoint PlaceWithin(const QScreen* screen, QSize client, QMargins margins, QRect over);

// A scroll area over one page (the drill form, a dialog's controls). The page
// fills the area and scrolls where the area is smaller than the page's
// minimum size. The control that takes the focus is brought into view, or
// the rectangles of the page that a region gives for it, as many as fit.
class PageScrollArea : public QScrollArea {
public:
    // Rectangles of the page, in its coordinates, to keep in view while
    // `focus` (a widget of the page, or nullptr) has the focus, the most
    // needed first. Without a region, the focused control is kept in view,
    // its readable part first.
    using Region = std::function<std::vector<QRect>(const QWidget* focus)>;

    PageScrollArea(QWidget& page, QWidget* parent);

    void SetRegion(Region region) { m_region = std::move(region); }

    // Lets the page give up the empty band at its right and bottom edges,
    // beyond its controls, where the area is too small for the page's
    // minimum size: a little short of room, the page then needs no scroll
    // bar that way, and the bar's width is left to the view the other way.
    // An area large enough keeps the page's whole size.
    void SetShrinkable();

    // Lets a shrinkable page arrange itself for a view `width` pixels wide
    // before its size is settled (a vertical bar's width already taken off
    // where its controls are taller than the area). The page's controls
    // afterwards give its least size, as without one.
    using Narrowing = std::function<void(int width)>;
    void SetNarrowing(Narrowing narrowing) { m_narrowing = std::move(narrowing); }

    // Scrolls as little as it takes to show the region's first rectangle
    // (of one larger than the view, its top left part) and as much of each
    // further one as still fits in the view with those before it, its top
    // left part first. A region can so ask for a control's readable part
    // early and for the rest of it later.
    void KeepInView();

    // A scroll bar's width in this area's style.
    int BarExtent() const;

    // The page's own size; QScrollArea would cap it at a size of its font.
    QSize sizeHint() const override;

protected:
    // A view that changes size keeps the same controls in it.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page's minimum size for the area's present size.
    void FitPage();

    Region m_region;
    Narrowing m_narrowing;
    QSize m_full;  // the page's own minimum size; empty unless shrinkable
};

}  // namespace drusk
