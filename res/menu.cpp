// Menu 128, the menu bar: four pop-ups in order. "&" marks the mnemonic; the
// text after "\t" is the shortcut label shown at the right of the item. Every
// label with a shortcut but Open has a blank before its tab.
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr MenuItemData kFileItems[] = {
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {nullptr, 0},
    {"E&xit \tEsc", ID_APP_EXIT},
};

constexpr MenuItemData kViewItems[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};

constexpr MenuItemData kButtonsItems[] = {
    {"&Start \tCtrl+S", ID_BUTTONS_START},
    {"&Reset \tCtrl+R", ID_BUTTONS_RESET},
    {"O&ptions... \tCtrl+P", ID_BUTTONS_OPTIONS},
};

constexpr MenuItemData kHelpItems[] = {
    {"&About The Drusk v2.0... \tCtrl+A", ID_APP_ABOUT},
};

constexpr MenuPopupData kMainMenu[] = {
    {"&File", kFileItems},
    {"&View", kViewItems},
    {"&Buttons", kButtonsItems},
    {"&Help", kHelpItems},
};

}  // namespace

std::span<const MenuPopupData> MainMenuData() {
    return kMainMenu;
}

}  // namespace drusk
