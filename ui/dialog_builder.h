#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>
#include <vector>

#include "resource_types.h"

// The widgets a dialog template became.
struct BuiltDialog {
    // Every created widget, in template order. An edit field followed by its
    // up-down arrows becomes one QSpinBox, listed once.
    std::vector<QWidget*> widgets;
    // Widgets by control id (ids other than -1); both ids of an edit and its
    // arrows name the same spin box.
    std::map<int, QWidget*> byId;

    // The widget of control `id`, cast to T; nullptr when absent or of another type.
    template <typename T = QWidget>
    T* Control(int id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : qobject_cast<T*>(it->second);
    }

    // Control<T>(id), given `objectName` so that tests can find it by name.
    template <typename T = QWidget>
    T* Named(int id, const char* objectName) const {
        T* widget = Control<T>(id);
        if (widget != nullptr) {
            widget->setObjectName(QLatin1String(objectName));
        }
        return widget;
    }
};

// The font a template asks for, with the design's face replaced by one this
// system has: an Arial-compatible face for "Arial", a Japanese-capable face
// for the Gothic, else the system's proportional face.
QFont DialogFont(const DialogData& data);

// Dialog base units of `font`: x the average width of A..Z and a..z, y the
// font's height, as the Windows dialog manager measures them.
QSize DialogBaseUnits(const QFont& font);

// A rectangle in dialog units turned into pixels for `base` units.
QRect DluToPixels(const QRect& dlu, const QSize& base);

// Creates the template's controls as children of `host`, at their converted
// positions, sets `host`'s font, fixed client size and (when the template has
// one) window title, and chains the tab stops in template order. Frames and
// group boxes are stacked below the other controls so they never take clicks.
// Icons show at their own 32x32 size; a static text taller when wrapped in
// this face than its template height grows downwards rather than being cut.
// A static text just above a field becomes the field's buddy, so that screen
// readers name the field after it; a field without one inside a titled group
// box is named after the box.
BuiltDialog BuildDialog(const DialogData& data, QWidget& host);
