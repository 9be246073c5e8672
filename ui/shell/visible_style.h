#pragma once

#include <QProxyStyle>

namespace drusk {

// The desktop's style with every control findable by eye on any palette:
// the control with the focus gets a ring of its own, whether the focus came
// by key or by mouse and also on the default push button (whose default cue
// otherwise looks the same with and without it), and the outlines of push
// buttons, fields, spin boxes, combo boxes, radio buttons, check boxes and
// group boxes stand out by at least 3:1 from the window, also where the style's own outline is a
// shade of the window colour and vanishes on black. The colours come from
// the palette in use (Highlight, else WindowText/ButtonText), so every
// colour scheme keeps them.
class VisibleStyle : public QProxyStyle {
public:
    // Takes ownership of base (nullptr: the application's desktop style).
    explicit VisibleStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Makes the application's style a VisibleStyle over the style in use
// (the desktop's, or the one asked for with -style); once is enough.
void UseVisibleStyle();

}  // namespace drusk
