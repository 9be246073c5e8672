// Menu 128, the menu bar: four pop-ups in order. "&" marks the mnemonic; the
// text after "\t" is the shortcut label shown at the right of the item. Every
// label with a shortcut but Open has a blank before its tab. Translations
// keep the shortcut part as it is written here.
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr MenuItemData kFileItems[] = {
    {DRUSK_TEXT("MainMenu", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {nullptr, 0},
    {DRUSK_TEXT("MainMenu", "E&xit \tEsc"), ID_APP_EXIT},
};

constexpr MenuItemData kViewItems[] = {
    {DRUSK_TEXT("MainMenu", "&Toolbar"), ID_VIEW_TOOLBAR},
    {DRUSK_TEXT("MainMenu", "&Status Bar"), ID_VIEW_STATUS_BAR},
};

constexpr MenuItemData kButtonsItems[] = {
    {DRUSK_TEXT("MainMenu", "&Start \tCtrl+S"), ID_BUTTONS_START},
    {DRUSK_TEXT("MainMenu", "&Reset \tCtrl+R"), ID_BUTTONS_RESET},
    {DRUSK_TEXT("MainMenu", "O&ptions... \tCtrl+P"), ID_BUTTONS_OPTIONS},
};

constexpr MenuItemData kHelpItems[] = {
    {DRUSK_TEXT("MainMenu", "&About The Drusk v2.0... \tCtrl+A"), ID_APP_ABOUT},
};

constexpr MenuPopupData kMainMenu[] = {
    {DRUSK_TEXT("MainMenu", "&File"), kFileItems},
    {DRUSK_TEXT("MainMenu", "&View"), kViewItems},
    {DRUSK_TEXT("MainMenu", "&Buttons"), kButtonsItems},
    {DRUSK_TEXT("MainMenu", "&Help"), kHelpItems},
};

}  // namespace

std::span<const MenuPopupData> MainMenuData() {
    return kMainMenu;
}

}  // namespace drusk
