#pragma once

#include <span>

#include "res/resource_ids.h"
#include "res/resource_shapes.h"

namespace drusk {

// Accessors of the resource tables. Every table is static data that lives
// for the whole program.

std::span<const MenuPopupData> MainMenuData();        // menu 128
std::span<const AcceleratorData> AcceleratorTable();  // accelerator table 128
std::span<const ToolbarEntryData> ToolbarEntries();   // toolbar 128
std::span<const StringData> StringTable();            // the string table

// XPM images. `index` 0..4 in toolbar order; `size` 16 or 32.
const char* const* ToolbarImageXpm(int index);
const char* const* IconXpm(int size);

// The dialog template with this id; nullptr when there is none.
const DialogData* FindDialogData(int id);

}  // namespace drusk
