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

// Commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_BUTTONS_START = 32775;
inline constexpr int ID_BUTTONS_RESET = 32777;
inline constexpr int ID_BUTTONS_OPTIONS = 32778;

// Bars (same numbers as the View commands that toggle them).
inline constexpr int AFX_IDW_TOOLBAR = 59392;
inline constexpr int AFX_IDW_STATUS_BAR = 59393;

// Status-bar panes.
inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;

// Dialog controls.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_QUESTION = 1000;
inline constexpr int IDC_ANSWER = 1001;
inline constexpr int IDC_RESULT = 1002;
inline constexpr int IDC_COMMENTS = 1003;
inline constexpr int IDC_OK_NEXT = 1004;
inline constexpr int IDC_SCORE = 1005;
inline constexpr int IDC_LEVEL = 1006;
inline constexpr int IDC_RESET_DEFAULTS = 1007;
inline constexpr int IDC_SPIN_PASSMARK = 1008;
inline constexpr int IDC_SPIN_QSPERLEVEL = 1009;
inline constexpr int IDC_PASSMARK = 1010;
inline constexpr int IDC_QSPERLEVEL = 1011;
inline constexpr int IDC_DIR_1TO2 = 1012;
inline constexpr int IDC_DIR_2TO1 = 1013;
inline constexpr int IDC_RANDOM = 1014;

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

}  // namespace drusk
