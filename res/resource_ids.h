#pragma once

namespace drusk {

// Numeric ids of the program's resources, commands, controls and strings.
// Commands keep these numbers on their QActions, so tables and tests can name
// a command by id.

// Resources.
inline constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, toolbar, icon, document string
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_DRUSK2_FORM = 101;
inline constexpr int IDD_OPTIONS = 130;
inline constexpr int IDD_MASTERED = 131;
inline constexpr int IDD_FAILED = 132;

// An id and the name that code outside C++ (tests, style sheets, the
// accessibility tree) finds its object by.
struct NamedId {
    int id;
    const char* name;
};

// Commands, each once: the constant, its number, and (from the constant's
// own spelling) the object name of its action.
#define DRUSK_COMMAND_IDS(X)     \
    X(ID_FILE_NEW, 57600)        \
    X(ID_FILE_OPEN, 57601)       \
    X(ID_APP_ABOUT, 57664)       \
    X(ID_APP_EXIT, 57665)        \
    X(ID_VIEW_TOOLBAR, 59392)    \
    X(ID_VIEW_STATUS_BAR, 59393) \
    X(ID_BUTTONS_START, 32775)   \
    X(ID_BUTTONS_RESET, 32777)   \
    X(ID_BUTTONS_OPTIONS, 32778)

#define DRUSK_DEFINE_COMMAND_ID(constant, number) inline constexpr int constant = number;
DRUSK_COMMAND_IDS(DRUSK_DEFINE_COMMAND_ID)
#undef DRUSK_DEFINE_COMMAND_ID

#define DRUSK_NAME_COMMAND_ID(constant, number) NamedId{constant, #constant},
inline constexpr NamedId kCommandIds[] = {DRUSK_COMMAND_IDS(DRUSK_NAME_COMMAND_ID)};
#undef DRUSK_NAME_COMMAND_ID

// Bars (same numbers as the View commands that toggle them).
inline constexpr int AFX_IDW_TOOLBAR = 59392;
inline constexpr int AFX_IDW_STATUS_BAR = 59393;

// Status-bar panes.
inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;

// Dialog controls. Those that tests and style sheets find by name carry it
// here, one per id, shared by every template that uses the id.
#define DRUSK_NAMED_CONTROL_IDS(X)             \
    X(IDOK, 1, "okButton")                     \
    X(IDCANCEL, 2, "cancelButton")             \
    X(IDC_QUESTION, 1000, "questionEdit")      \
    X(IDC_ANSWER, 1001, "answerEdit")          \
    X(IDC_RESULT, 1002, "resultEdit")          \
    X(IDC_COMMENTS, 1003, "commentsEdit")      \
    X(IDC_OK_NEXT, 1004, "okNextButton")       \
    X(IDC_SCORE, 1005, "scoreEdit")            \
    X(IDC_LEVEL, 1006, "levelEdit")            \
    X(IDC_RESET_DEFAULTS, 1007, "resetButton") \
    X(IDC_PASSMARK, 1010, "passMarkSpin")      \
    X(IDC_QSPERLEVEL, 1011, "qsPerLevelSpin")  \
    X(IDC_DIR_1TO2, 1012, "dir1To2Radio")      \
    X(IDC_DIR_2TO1, 1013, "dir2To1Radio")      \
    X(IDC_RANDOM, 1014, "randomCheck")

#define DRUSK_DEFINE_CONTROL_ID(constant, number, name) inline constexpr int constant = number;
DRUSK_NAMED_CONTROL_IDS(DRUSK_DEFINE_CONTROL_ID)
#undef DRUSK_DEFINE_CONTROL_ID

#define DRUSK_NAME_CONTROL_ID(constant, number, name) NamedId{constant, name},
inline constexpr NamedId kControlObjectNames[] = {DRUSK_NAMED_CONTROL_IDS(DRUSK_NAME_CONTROL_ID)};
#undef DRUSK_NAME_CONTROL_ID

inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_SPIN_PASSMARK = 1008;  // the arrows, part of their spin box
inline constexpr int IDC_SPIN_QSPERLEVEL = 1009;

// Framework strings kept in the string table.
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr int AFX_IDS_OPENFILE = 61440;
inline constexpr int AFX_IDS_ALLFILTER = 61442;
inline constexpr int AFX_IDS_UNTITLED = 61443;
inline constexpr int AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
inline constexpr int AFX_IDP_FAILED_TO_CREATE_DOC = 61700;
inline constexpr int AFX_IDP_PARSE_INT = 61704;
inline constexpr int AFX_IDP_UNREG_DONE = 61707;
inline constexpr int AFX_IDP_FILE_GENERIC = 61857;
inline constexpr int AFX_IDP_FILE_NOT_FOUND = 61858;
inline constexpr int AFX_IDP_FILE_BAD_PATH = 61859;
inline constexpr int AFX_IDP_FILE_TOO_MANY_OPEN = 61860;
inline constexpr int AFX_IDP_FILE_ACCESS_DENIED = 61861;
inline constexpr int AFX_IDP_FILE_INVALID_FILE = 61862;
inline constexpr int AFX_IDP_FILE_REMOVE_CURRENT = 61863;
inline constexpr int AFX_IDP_FILE_DIR_FULL = 61864;
inline constexpr int AFX_IDP_FILE_BAD_SEEK = 61865;
inline constexpr int AFX_IDP_FILE_HARD_IO = 61866;
inline constexpr int AFX_IDP_FILE_SHARING = 61867;
inline constexpr int AFX_IDP_FILE_LOCKING = 61868;
inline constexpr int AFX_IDP_FILE_DISKFULL = 61869;
inline constexpr int AFX_IDP_FILE_EOF = 61870;

// The program's own messages, beside the framework's.
inline constexpr int IDP_UNREG_FAILED = 200;  // -Unregister found settings it could not remove

// What the form tells beside its fields: why a command did nothing, and what
// to do next while no run is on.
inline constexpr int IDS_START_REFUSED = 210;    // Start pressed during a run
inline constexpr int IDS_RESET_NO_RUN = 211;     // Reset pressed with no run
inline constexpr int IDS_OPTIONS_REFUSED = 212;  // Options pressed during a run
inline constexpr int IDS_HINT_START = 213;       // idle, with a file open
inline constexpr int IDS_HINT_OPEN = 214;        // idle, no file open yet

}  // namespace drusk
