#pragma once

#include <span>

#include "engine/translatable.h"

namespace drusk {

// The catalogue contexts of the tables' texts. Each text is marked where it
// is written (DRUSK_TEXT, with the same context spelt out, as the catalogue
// tools read it) and shown translated under its table's context. Texts the
// drill shows are under "DrillText" (drill_texts.h).
inline constexpr char kMenuContext[] = "MainMenu";
inline constexpr char kStringTableContext[] = "StringTable";

// Shapes of the resource tables. The tables themselves live in res/*.cpp as
// plain constant data, one table per resource, written in the order the
// program's design gives them so that each can be read against the design.

// One item of a pop-up menu. A separator has id 0 and no text.
struct MenuItemData {
    const char* text;  // "&" marks the mnemonic, "\t" starts the shortcut label
    int id;
};

struct MenuPopupData {
    const char* title;
    std::span<const MenuItemData> items;
};

// A Ctrl+letter accelerator.
struct AcceleratorData {
    char key;  // 'A'..'Z'
    int id;
};

// One toolbar entry; a separator has id 0 and image -1.
struct ToolbarEntryData {
    int id;
    int image;  // index into the toolbar's images
};

struct StringData {
    int id;
    const char* text;
};

enum class ControlKind {
    PushButton,
    DefPushButton,
    Edit,
    StaticText,
    Icon,        // the program's icon
    BlackFrame,  // a plain framed rectangle
    GroupBox,
    RadioButton,
    CheckBox,
    UpDown,  // arrows attached to the control before it in the template
};

// Style bits a control template can carry; they mean what their names say.
enum ControlStyle : unsigned {
    kTabStop = 1u << 0,
    kGroup = 1u << 1,
    kDisabled = 1u << 2,
    kReadOnly = 1u << 3,
    kAutoHScroll = 1u << 4,
    kBorder = 1u << 5,
    kNumber = 1u << 6,  // digits only
    kCenter = 1u << 7,
    kLeft = 1u << 8,
    kSunken = 1u << 9,
    kTransparent = 1u << 10,
    kNoPrefix = 1u << 11,  // "&" is shown, not a mnemonic
    kWrap = 1u << 12,      // up-down wraps at the ends of its range
};

// A control of a dialog template; positions and sizes in dialog units.
struct ControlData {
    int id;  // -1 for controls nobody addresses
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

// A dialog template: size in dialog units, the font whose metrics define
// those units, and the controls in template order, which is the tab order.
struct DialogData {
    int id;
    const char* caption;  // nullptr for a child form without caption
    int cx, cy;
    const char* fontFace;  // first choice; the builder falls back where it is missing
    int pointSize;
    std::span<const ControlData> controls;
    const char* context;  // the catalogue context of the caption and the controls' texts
};

}  // namespace drusk
