#include "shell/visible_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace drusk {

namespace {

// WCAG 2 relative luminance and contrast ratio, what "stands out" is
// measured in.
double Luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// Margins above the 3:1 asked for, so that anti-aliased edges still reach it.
constexpr double kOutlineContrast = 4.5;
constexpr double kRingContrast = 4.5;

// The outline: as near the ground as keeps it 4.5:1 from it (the familiar
// grey on light palettes, light grey on black), the text colour at most.
QColor OutlineColour(const QPalette& palette, QPalette::ColorRole ground,
                     QPalette::ColorRole text) {
    const QColor back = palette.color(ground);
    const QColor fore = palette.color(text);
    for (int step = 5; step < 10; ++step) {
        const QColor colour = Mix(back, fore, step / 10.0);
        if (Contrast(colour, back) >= kOutlineContrast) {
            return colour;
        }
    }
    return fore;
}

// The focus ring: the scheme's highlight where it stands out from the
// ground, else the text colour.
QColor RingColour(const QPalette& palette, QPalette::ColorRole ground, QPalette::ColorRole text) {
    const QColor highlight = palette.color(QPalette::Highlight);
    if (Contrast(highlight, palette.color(ground)) >= kRingContrast) {
        return highlight;
    }
    return palette.color(text);
}

bool HasFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_Enabled);
}

void DrawRing(QPainter* painter, const QRect& rect, const QColor& colour, double width) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double inset = width / 2.0;
    painter->drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

void DrawOutline(QPainter* painter, const QRect& rect, const QColor& colour, bool round) {
    painter->save();
    // A smoothed circle one pixel wide spreads over two device pixels at a
    // fractional scale (1.25) and blends into the ground there: it is made
    // two device pixels wide, so that one of them is the whole colour.
    const double ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    const double width = round && ratio != std::floor(ratio) ? std::max(1.0, 2.0 / ratio) : 1.0;
    painter->setPen(QPen(colour, width));
    painter->setBrush(Qt::NoBrush);
    const double inset = width / 2.0;
    const QRectF box = QRectF(rect).adjusted(inset, inset, -inset, -inset);
    if (round) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(box);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(box);
    }
    painter->restore();
}

}  // namespace

VisibleStyle::VisibleStyle(QStyle* base) : QProxyStyle(base) {}

void VisibleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            DrawOutline(painter, option->rect,
                        OutlineColour(option->palette, QPalette::Window, QPalette::WindowText),
                        element == PE_IndicatorRadioButton);
            return;
        case PE_FrameGroupBox:
            // Fusion's frame is a shade of the window, lost on black.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            DrawOutline(painter, option->rect,
                        OutlineColour(option->palette, QPalette::Window, QPalette::WindowText),
                        false);
            return;
        case PE_FrameLineEdit:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            DrawOutline(painter, option->rect,
                        OutlineColour(option->palette, QPalette::Window, QPalette::WindowText),
                        false);
            if (HasFocus(option)) {
                DrawRing(painter, option->rect,
                         RingColour(option->palette, QPalette::Window, QPalette::WindowText), 2.0);
            }
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void VisibleStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    switch (element) {
        case CE_PushButton: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (button == nullptr || (button->features & QStyleOptionButton::Flat)) {
                return;
            }
            DrawOutline(painter, option->rect,
                        OutlineColour(option->palette, QPalette::Window, QPalette::WindowText),
                        false);
            if (HasFocus(option)) {
                // Inside the outline, on the button's face, clear of the label.
                DrawRing(painter, option->rect.adjusted(2, 2, -2, -2),
                         RingColour(option->palette, QPalette::Button, QPalette::ButtonText), 2.0);
            }
            return;
        }
        case CE_CheckBox:
        case CE_RadioButton: {
            if (!HasFocus(option)) {
                return;
            }
            // Round the label, beside the indicator: the control's rectangle
            // starts at the indicator's edge, where a ring would cut into
            // the circle or the box, and may run far past a short label.
            const bool radio = element == CE_RadioButton;
            const QRect indicator = proxy()->subElementRect(
                radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
            const QRect label = proxy()->subElementRect(
                radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, option, widget);
            QRect ring = option->rect;
            if (label.isValid()) {
                ring &= label.adjusted(-3, -3, 3, 3);
            }
            if (option->direction == Qt::RightToLeft) {
                ring.setRight(std::min(ring.right(), indicator.left() - 2));
            } else {
                ring.setLeft(std::max(ring.left(), indicator.right() + 2));
            }
            DrawRing(painter, ring,
                     RingColour(option->palette, QPalette::Window, QPalette::WindowText), 2.0);
            return;
        }
        default:
            return;
    }
}

void VisibleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_SpinBox && control != CC_ComboBox) {
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control == CC_SpinBox && frame != nullptr && !frame->frame) {
        return;
    }
    DrawOutline(painter, option->rect,
                OutlineColour(option->palette, QPalette::Window, QPalette::WindowText), false);
    if (HasFocus(option)) {
        DrawRing(painter, option->rect,
                 RingColour(option->palette, QPalette::Window, QPalette::WindowText), 2.0);
    }
}

void UseVisibleStyle() {
    if (dynamic_cast<VisibleStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    QApplication::setStyle(new VisibleStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace drusk
