// The string table. A command's string has the command's id: the part before
// "\n" is its status-bar prompt (trailing blank included), the part after it
// its tooltip. "%1" stands for a file's full path. Every other text is marked
// for the catalogues under the "StringTable" context; a translation keeps a
// command string's one "\n" and every "%1".
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr StringData kStrings[] = {
    // Document string: window title, doc name, file-new name, filter name,
    // filter extension, file-type id, file-type name. It and the application
    // title are names, the same in every language: they are not marked.
    {IDR_MAINFRAME, "The Drusk v2.0\n\nDrusk2\n\n\nDrusk2.Document\nDrusk2 Document"},
    {AFX_IDS_APP_TITLE, "The Drusk v2.0"},
    {AFX_IDS_IDLEMESSAGE, DRUSK_TEXT("StringTable", "Keep studying!")},

    // Status-bar indicators.
    {ID_INDICATOR_CAPS, DRUSK_TEXT("StringTable", "CAP")},
    {ID_INDICATOR_NUM, DRUSK_TEXT("StringTable", "NUM")},
    {ID_INDICATOR_SCRL, DRUSK_TEXT("StringTable", "SCRL")},

    // Commands.
    {ID_FILE_OPEN, DRUSK_TEXT("StringTable", "Open a vocab file. \nOpen")},
    {ID_APP_EXIT, DRUSK_TEXT("StringTable", "Quit The Drusk ! \nExit")},
    {ID_VIEW_TOOLBAR, DRUSK_TEXT("StringTable", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR,
     DRUSK_TEXT("StringTable", "Show or hide the status bar\nToggle Status Bar")},
    {ID_BUTTONS_START, DRUSK_TEXT("StringTable", "Start. \nStart")},
    {ID_BUTTONS_RESET, DRUSK_TEXT("StringTable", "Reset. \nReset")},
    {ID_BUTTONS_OPTIONS,
     DRUSK_TEXT("StringTable", "Options - brings up the options box. \nOptions")},
    {ID_APP_ABOUT,
     DRUSK_TEXT("StringTable",
                "Display program information, version number and copyright. \nAbout")},

    // System-menu items. On X11 the window manager draws that menu, so these
    // prompts have no highlight to follow there; they are kept for platforms
    // where the program draws it.
    {61202, DRUSK_TEXT("StringTable", "Restore the window to normal size")},
    {61185, DRUSK_TEXT("StringTable", "Change the window position")},
    {61184, DRUSK_TEXT("StringTable", "Change the window size")},
    {61186, DRUSK_TEXT("StringTable", "Reduce the window to an icon")},
    {61187, DRUSK_TEXT("StringTable", "Enlarge the window to full size")},
    {61190, DRUSK_TEXT("StringTable", "Close the active window and prompts to save the documents")},

    // Open dialog.
    {AFX_IDS_OPENFILE, DRUSK_TEXT("StringTable", "Open")},
    {AFX_IDS_ALLFILTER, DRUSK_TEXT("StringTable", "All Files (*.*)")},
    {AFX_IDS_UNTITLED, DRUSK_TEXT("StringTable", "Untitled")},

    // Messages.
    {AFX_IDP_FAILED_TO_OPEN_DOC, DRUSK_TEXT("StringTable", "Failed to open document.")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, DRUSK_TEXT("StringTable", "Failed to create empty document.")},
    {AFX_IDP_PARSE_INT, DRUSK_TEXT("StringTable", "Please enter an integer.")},
    {AFX_IDP_UNREG_DONE,
     DRUSK_TEXT(
         "StringTable",
         "System registry entries have been removed and the INI file (if any) was deleted.")},
    {AFX_IDP_FILE_GENERIC,
     DRUSK_TEXT("StringTable", "An unknown error occurred while accessing %1.")},
    {AFX_IDP_FILE_NOT_FOUND, DRUSK_TEXT("StringTable", "%1 was not found.")},
    {AFX_IDP_FILE_BAD_PATH, DRUSK_TEXT("StringTable", "%1 contains an invalid path.")},
    {AFX_IDP_FILE_TOO_MANY_OPEN,
     DRUSK_TEXT("StringTable", "%1 could not be opened because there are too many open files.")},
    {AFX_IDP_FILE_ACCESS_DENIED, DRUSK_TEXT("StringTable", "Access to %1 was denied.")},
    {AFX_IDP_FILE_INVALID_FILE,
     DRUSK_TEXT("StringTable", "An invalid file handle was associated with %1.")},
    {AFX_IDP_FILE_REMOVE_CURRENT,
     DRUSK_TEXT("StringTable", "%1 could not be removed because it is the current directory.")},
    {AFX_IDP_FILE_DIR_FULL,
     DRUSK_TEXT("StringTable", "%1 could not be created because the directory is full.")},
    {AFX_IDP_FILE_BAD_SEEK, DRUSK_TEXT("StringTable", "Seek failed on %1")},
    {AFX_IDP_FILE_HARD_IO,
     DRUSK_TEXT("StringTable", "A hardware I/O error was reported while accessing %1.")},
    {AFX_IDP_FILE_SHARING,
     DRUSK_TEXT("StringTable", "A sharing violation occurred while accessing %1.")},
    {AFX_IDP_FILE_LOCKING,
     DRUSK_TEXT("StringTable", "A locking violation occurred while accessing %1.")},
    {AFX_IDP_FILE_DISKFULL, DRUSK_TEXT("StringTable", "Disk full while accessing %1.")},
    {AFX_IDP_FILE_EOF, DRUSK_TEXT("StringTable", "An attempt was made to access %1 past its end.")},

    // The program's own messages. %1: where the settings are, and why.
    {IDP_UNREG_FAILED, DRUSK_TEXT("StringTable", "The settings could not be removed: %1.")},

    // Told by the form: why a command did nothing, and the idle form's hint.
    {IDS_START_REFUSED, DRUSK_TEXT("StringTable", "Start: not during a run")},
    {IDS_RESET_NO_RUN, DRUSK_TEXT("StringTable", "Reset: no run to end")},
    {IDS_OPTIONS_REFUSED, DRUSK_TEXT("StringTable", "Options: not during a run")},
    {IDS_HINT_START, DRUSK_TEXT("StringTable", "Press Start (Ctrl+S) to begin")},
    {IDS_HINT_OPEN, DRUSK_TEXT("StringTable", "Open a file (Ctrl+O)")},
};

}  // namespace

std::span<const StringData> StringTable() {
    return kStrings;
}

}  // namespace drusk
