#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>
#include <vector>

#include "res/resource_shapes.h"

namespace drusk {

// The widgets a dialog template became.
struct BuiltDialog {
    // Every created widget, in template order. An edit field followed by its
    // up-down arrows becomes one QSpinBox, listed once.
    std::vector<QWidget*> widgets;
    // Widgets by control id (ids other than -1); both ids of an edit and its
    // arrows name the same spin box.
    std::map<int, QWidget*> byId;
    // The template's size in pixels of its font, grown where translated
    // texts need more room (BuildDialog). The builder fixes nothing: a dialog
    // keeps exactly this size, a form may take more or less.
    QSize size;

    // The widget of control `id`, cast to T; nullptr when absent or of another type.
    template <typename T = QWidget>
    T* Control(int id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : qobject_cast<T*>(it->second);
    }

    // The widget whose object name the builder gave as `objectName`, cast to
    // T; nullptr when absent or of another type. Renames nothing.
    template <typename T = QWidget>
    T* Named(const char* objectName) const {
        for (QWidget* widget : widgets) {
            if (widget->objectName() == QLatin1String(objectName)) {
                return qobject_cast<T*>(widget);
            }
        }
        return nullptr;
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

// The object name the builder gives the control with `id` (shared by the
// templates: IDOK is "okButton" wherever it appears); empty for ids it does
// not name.
QLatin1String ControlObjectName(int id);

// A text a control shows besides its template's: `source` as the program
// writes it, `shown` as the learner reads it.
struct ShownText {
    int id;              // the control
    const char* source;  // UTF-8
    QString shown;
};
using ShownTexts = std::vector<ShownText>;

// Creates the template's controls as children of `host`, at their converted
// positions, names them (ControlObjectName), sets `host`'s font and (when the
// template has one) window title, and returns the template's size for the
// caller to apply. Every text is shown in the learner's language: its
// translation under the template's context, where the installed catalogues
// have one. Frames and group boxes are stacked below the other controls
// so they never take clicks. Icons show at their own 32x32 size; a static
// text taller when wrapped in this face than its template height grows
// downwards rather than being cut, and a button or group box whose text is
// wider in this face than its box widens, as far as the template reaches.
//
// A translated text takes the room it needs: a button's, radio button's,
// check box's or group box's whole text, a one-line static text's whole
// line, a wrapped one's longest word, and the wrapped text's lines. The
// template then grows across and down past that control, moving on whatever
// lies beyond it, so that controls apart stay apart and frames still hold
// what they held; a template whose texts are all its own keeps its size.
// `alternatives` are other texts a button shows as it is used, measured too.
// Where `host` runs right to left, the template is mirrored as a whole: a
// control at x with width w goes to (width - x - w).
// A static text just above a field becomes the field's buddy, so that screen
// readers name the field after it; a field without one inside a titled group
// box is named after the box.
//
// The keyboard works as in a dialog of the template: Tab and Shift+Tab visit
// the enabled tab stops in template order, wrapping, whatever is checked (and
// from a field that is no tab stop, the next one after it in the template);
// the arrow keys move through the buttons of a keyboard group (a control with
// kGroup up to the next one), wrapping, and select an automatic radio button
// they reach; Enter in a field presses the template's default push button
// while it is enabled.
BuiltDialog BuildDialog(const DialogData& data, QWidget& host, const ShownTexts& alternatives = {});

}  // namespace drusk
