// Toolbar 128: seven entries; a separator shows as a gap. The images are
// 16x15 pixels, indexed in the order of res/images/toolbar_*.xpm.
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr ToolbarEntryData kToolbar[] = {
    {ID_FILE_OPEN, 0},        // open yellow folder with a curved arrow
    {0, -1},                  //
    {ID_BUTTONS_START, 1},    // green disc, white "GO"
    {ID_BUTTONS_RESET, 2},    // red disc, white "X"
    {ID_BUTTONS_OPTIONS, 3},  // white screen, red "?", keyboard strip
    {0, -1},                  //
    {ID_APP_ABOUT, 4},        // large yellow "?"
};

}  // namespace

std::span<const ToolbarEntryData> ToolbarEntries() {
    return kToolbar;
}

}  // namespace drusk
