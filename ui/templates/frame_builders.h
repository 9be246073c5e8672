#pragma once

#include <QColor>
#include <QKeySequence>
#include <map>
#include <vector>

#include "res/resource_shapes.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace drusk {

// Small builders that turn the resource tables of menu 128, accelerator
// table 128 and toolbar 128 into Qt objects, one QAction per command.

// Commands by id.
using CommandActions = std::map<int, QAction*>;

// The key of an accelerator entry (Ctrl + its letter).
QKeySequence AcceleratorKey(const AcceleratorData& entry);

// The object name of command `id`'s action ("ID_FILE_OPEN", ...); nullptr for
// an id the program does not know.
const char* CommandObjectName(int id);

// One action for every command of the menu and the toolbar, added to `owner`
// (which owns them): the menu item's label without its "\t" part as text
// (what screen readers call the item), the key of its accelerator (none when
// the table has none), the string table's prompt as status tip and its
// tooltip, the tooltip as icon text, the toolbar image as icon, the id as
// data and the command's name as object name.
CommandActions CreateCommandActions(QWidget& owner);

// Fills `bar` with the pop-ups of menu 128 in order; returns them. Items
// draw their whole resource label, shortcut part included, in a style on
// the application's style.
// Gives the toolbar's actions their images as shown on buttons of colour
// `face` (ToolbarPixmap); CreateCommandActions does so for the owner's
// palette.
void SetToolbarImages(const CommandActions& actions, const QColor& face);

std::vector<QMenu*> BuildMenuBar(QMenuBar& bar, const CommandActions& actions);

// Fills `bar` with the entries of toolbar 128; separators become gaps.
// Screen readers get each button's name and its command's shortcut.
void BuildToolBar(QToolBar& bar, const CommandActions& actions);

}  // namespace drusk
