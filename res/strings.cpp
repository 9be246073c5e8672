// The string table. A command's string has the command's id: the part before
// "\n" is its status-bar prompt (trailing blank included), the part after it
// its tooltip. "%1" stands for a file's full path.
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr StringData kStrings[] = {
    // Document string: window title, doc name, file-new name, filter name,
    // filter extension, file-type id, file-type name.
    {IDR_MAINFRAME, "The Drusk v2.0\n\nDrusk2\n\n\nDrusk2.Document\nDrusk2 Document"},
    {AFX_IDS_APP_TITLE, "The Drusk v2.0"},
    {AFX_IDS_IDLEMESSAGE, "Keep studying!"},

    // Status-bar indicators.
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},

    // Commands.
    {ID_FILE_OPEN, "Open a vocab file. \nOpen"},
    {ID_APP_EXIT, "Quit The Drusk ! \nExit"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle Status Bar"},
    {ID_BUTTONS_START, "Start. \nStart"},
    {ID_BUTTONS_RESET, "Reset. \nReset"},
    {ID_BUTTONS_OPTIONS, "Options - brings up the options box. \nOptions"},
    {ID_APP_ABOUT, "Display program information, version number and copyright. \nAbout"},

    // System-menu items. On X11 the window manager draws that menu, so these
    // prompts have no highlight to follow there; they are kept for platforms
    // where the program draws it.
    {61202, "Restore the window to normal size"},
    {61185, "Change the window position"},
    {61184, "Change the window size"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to full size"},
    {61190, "Close the active window and prompts to save the documents"},

    // Open dialog.
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},

    // Messages.
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_UNREG_DONE,
     "System registry entries have been removed and the INI file (if any) was deleted."},
    {AFX_IDP_FILE_GENERIC, "An unknown error occurred while accessing %1."},
    {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
    {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
    {AFX_IDP_FILE_TOO_MANY_OPEN, "%1 could not be opened because there are too many open files."},
    {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
    {AFX_IDP_FILE_INVALID_FILE, "An invalid file handle was associated with %1."},
    {AFX_IDP_FILE_REMOVE_CURRENT, "%1 could not be removed because it is the current directory."},
    {AFX_IDP_FILE_DIR_FULL, "%1 could not be created because the directory is full."},
    {AFX_IDP_FILE_BAD_SEEK, "Seek failed on %1"},
    {AFX_IDP_FILE_HARD_IO, "A hardware I/O error was reported while accessing %1."},
    {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
    {AFX_IDP_FILE_LOCKING, "A locking violation occurred while accessing %1."},
    {AFX_IDP_FILE_DISKFULL, "Disk full while accessing %1."},
    {AFX_IDP_FILE_EOF, "An attempt was made to access %1 past its end."},

    // The program's own messages. %1: where the settings are, and why.
    {IDP_UNREG_FAILED, "The settings could not be removed: %1."},

    // Told by the form: why a command did nothing, and the idle form's hint.
    {IDS_START_REFUSED, "Start: not during a run"},
    {IDS_RESET_NO_RUN, "Reset: no run to end"},
    {IDS_OPTIONS_REFUSED, "Options: not during a run"},
    {IDS_HINT_START, "Press Start (Ctrl+S) to begin"},
    {IDS_HINT_OPEN, "Open a file (Ctrl+O)"},
};

}  // namespace

std::span<const StringData> StringTable() {
    return kStrings;
}

}  // namespace drusk
