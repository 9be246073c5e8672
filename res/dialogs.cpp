// Dialog templates 100, 101, 130, 131 and 132, in template (tab) order.
// Positions and sizes are dialog units. The texts are marked for the
// catalogues under each template's context; the About box's paths and the
// up-down controls' window texts, never translated, are not.
#include "engine/drill_texts.h"
#include "res/resource_access.h"

namespace drusk {

namespace {

// Describes the program's dialogs as constant data, one array of controls per dialog. A row gives
// a control's id, kind, text, left, top, width, height and style bits. kDialogs ties each array to
// a dialog id, title, size, font and translation context, and FindDialogData hands out its entries
// by id. Nothing here changes at run time, so there is no shared state and no order of calls to
// keep.
constexpr unsigned kStaticCentre = kCenter | kGroup;
constexpr unsigned kStaticLeft = kLeft | kGroup;
// No kTabStop here, so these output fields stay out of the tab order; the answer field spells out
// its own bits because it needs that stop.
constexpr unsigned kReadOnlyEdit = kBorder | kReadOnly | kAutoHScroll;
// Read-only, so the number is not typed in; the up-down control placed beside the field holds the
// tab stop instead.
constexpr unsigned kNumberField = kBorder | kLeft | kAutoHScroll | kReadOnly | kNumber;
constexpr unsigned kArrows = kTabStop | kWrap;

// The credit block (rows 3 and 5 to 7) is the project's own; the copyright
// line is short enough to fit its 75 units at the box's own size. The two
// rows point to README.md's "Contact and home page" section, in the folder
// where the package installs README.md with its screenshots.
constexpr ControlData kAboutControls[] = {
    {IDC_STATIC, ControlKind::Icon, "", 10, 15, 20, 20, 0},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "The Drusk Version 2.0"), 35,
     10, 75, 8, kStaticCentre | kNoPrefix},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "\u00A9 2026 The Drusk team"),
     35, 20, 75, 8, kStaticCentre},
    {IDOK, ControlKind::DefPushButton, DRUSK_TEXT("AboutDialog", "OK"), 120, 5, 40, 50,
     kGroup | kTabStop},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "Freeware"), 35, 30, 75, 8,
     kStaticCentre},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "see README.md"), 55, 65, 70, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::StaticText, "/usr/share/doc/drusk2", 55, 75, 100, 8, kStaticLeft},
    {IDC_STATIC, ControlKind::BlackFrame, "", 30, 5, 85, 50, kSunken},
    {IDC_STATIC, ControlKind::BlackFrame, "", 10, 60, 150, 30, kSunken},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "E-mail:"), 15, 65, 25, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("AboutDialog", "Homepage:"), 15, 75, 40, 8,
     kStaticLeft},
};

// Only the OK button and the answer field carry kTabStop, and both start with kDisabled, so code
// elsewhere has to enable them before an answer can be given. Each caption sits 10 units above its
// field: "Your Answer" is at 45 and its edit at 55. The last frame spans 210 to 245 across and 20
// to 115 down, which encloses the icon, score and level; moving one of these means checking the
// frame too.
constexpr ControlData kFormControls[] = {
    {IDC_OK_NEXT, ControlKind::DefPushButton, DRUSK_TEXT("DrillForm", "OK"), 165, 75, 35, 40,
     kTabStop | kDisabled},
    {IDC_QUESTION, ControlKind::Edit, "", 10, 20, 190, 12, kReadOnlyEdit},
    {IDC_ANSWER, ControlKind::Edit, "", 10, 55, 190, 12,
     kBorder | kTabStop | kAutoHScroll | kDisabled},
    {IDC_RESULT, ControlKind::Edit, "", 10, 90, 150, 12, kReadOnlyEdit},
    {IDC_COMMENTS, ControlKind::Edit, "", 10, 125, 235, 12, kReadOnlyEdit},
    {IDC_LEVEL, ControlKind::Edit, "", 220, 95, 15, 12,
     kBorder | kReadOnly | kNumber | kCenter | kTransparent},
    {IDC_SCORE, ControlKind::Edit, "", 220, 65, 15, 12,
     kBorder | kReadOnly | kNumber | kCenter | kTransparent},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Score"), 215, 55, 25, 8,
     kCenter | kTransparent},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Level"), 215, 85, 25, 8,
     kCenter | kTransparent},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Question"), 10, 10, 35, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Your Answer"), 10, 45, 50, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Comments"), 10, 115, 45, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::StaticText, DRUSK_TEXT("DrillForm", "Result"), 10, 80, 30, 8,
     kStaticLeft},
    {IDC_STATIC, ControlKind::Icon, "", 220, 30, 20, 20, kTransparent},
    {IDC_STATIC, ControlKind::BlackFrame, "", 210, 20, 35, 95, 0},
};

// Each up-down row directly follows its number field and touches its right edge: the field starts
// at 15 and is 25 wide, so the arrows start at 40 with the same height of 20. Only the first
// direction button has kGroup, so the second stays in the group it opens. The buttons also stack
// without a gap, 127 plus 14 giving 141. Keep these rows adjacent and in order when adding
// controls.
constexpr ControlData kOptionsControls[] = {
    {IDOK, ControlKind::DefPushButton, DRUSK_TEXT("OptionsDialog", "OK"), 135, 10, 30, 40,
     kTabStop},
    {IDC_RESET_DEFAULTS, ControlKind::PushButton, DRUSK_TEXT("OptionsDialog", "Reset"), 135, 60, 30,
     25, kTabStop},
    {IDCANCEL, ControlKind::PushButton, DRUSK_TEXT("OptionsDialog", "Cancel"), 135, 180, 30, 25,
     kTabStop},
    {IDC_PASSMARK, ControlKind::Edit, "", 15, 20, 25, 20, kNumberField},
    {IDC_SPIN_PASSMARK, ControlKind::UpDown, "Spin1", 40, 20, 9, 20, kArrows},
    {IDC_QSPERLEVEL, ControlKind::Edit, "", 15, 75, 25, 20, kNumberField},
    {IDC_SPIN_QSPERLEVEL, ControlKind::UpDown, "Spin2", 40, 75, 9, 20, kArrows},
    {IDC_DIR_1TO2, ControlKind::RadioButton,
     DRUSK_TEXT("OptionsDialog", "Language 1 -> Language 2"), 10, 127, 95, 14, kGroup | kTabStop},
    {IDC_DIR_2TO1, ControlKind::RadioButton,
     DRUSK_TEXT("OptionsDialog", "Language 2 -> Language 1"), 10, 141, 95, 15, kTabStop},
    {IDC_RANDOM, ControlKind::CheckBox, DRUSK_TEXT("OptionsDialog", "Random word order"), 10, 180,
     105, 20, kTabStop},
    {IDC_STATIC, ControlKind::StaticText,
     DRUSK_TEXT("OptionsDialog", "Score needed to go to the next level."), 55, 20, 60, 20,
     kGroup | kLeft},
    {IDC_STATIC, ControlKind::StaticText,
     DRUSK_TEXT("OptionsDialog", "Number of questions in each level."), 55, 75, 65, 20,
     kGroup | kLeft},
    {IDC_STATIC, ControlKind::GroupBox, DRUSK_TEXT("OptionsDialog", "Pass Mark %"), 5, 5, 120, 45,
     0},
    {IDC_STATIC, ControlKind::GroupBox, DRUSK_TEXT("OptionsDialog", "Qs per Level"), 5, 60, 120, 45,
     0},
    {IDC_STATIC, ControlKind::GroupBox, "", 5, 170, 120, 35, 0},
    {IDC_STATIC, ControlKind::GroupBox,
     DRUSK_TEXT("OptionsDialog", "Language (Questions -> Answers)"), 5, 115, 120, 45, 0},
    {IDC_STATIC, ControlKind::Icon, "", 140, 120, 18, 21, 0},
};

// Title and message are named constants rather than literals, so their wording is changed where
// they are defined, not here. The frame ends at 5 + 45 = 50, leaving 5 units before the button at
// 55.
constexpr ControlData kMasteredControls[] = {
    {IDOK, ControlKind::DefPushButton, DRUSK_TEXT("DrillText", "OK"), 15, 55, 55, 10, kTabStop},
    {IDC_STATIC, ControlKind::StaticText, kMasteredDialogTitle, 25, 10, 52, 10, kStaticCentre},
    {IDC_STATIC, ControlKind::BlackFrame, "", 5, 5, 75, 45, kBorder},
    {IDC_STATIC, ControlKind::Icon, "", 10, 10, 20, 20, 0},
    {IDC_STATIC, ControlKind::StaticText, kMasteredDialogLine, 10, 25, 65, 20, kStaticCentre},
};

// Shares the frame and button positions of the mastered dialog, but puts the icon at the right,
// from 65 to 76, with the title left of it, ending at 50.
constexpr ControlData kFailedControls[] = {
    {IDOK, ControlKind::DefPushButton, DRUSK_TEXT("DrillText", "OK"), 15, 55, 55, 10, kTabStop},
    {IDC_STATIC, ControlKind::BlackFrame, "", 5, 5, 75, 45, kBorder},
    {IDC_STATIC, ControlKind::Icon, "", 65, 10, 11, 11, 0},
    {IDC_STATIC, ControlKind::StaticText, kFailedDialogTitle, 10, 15, 40, 10, kStaticCentre},
    {IDC_STATIC, ControlKind::StaticText, kFailedDialogLine, 25, 35, 50, 8, kStaticCentre},
};

// The faces are the design's, spelt as the system names them (the Gothic in
// its Japanese full-width name); the builder substitutes a face this system
// has (an Arial-compatible face for Arial, a Japanese-capable one for the
// Gothic).
constexpr char kJapaneseGothic[] = "ＭＳ Ｐゴシック";  // MS PGothic
// The last field must equal the context used in that dialog's DRUSK_TEXT marks, or the texts would
// be looked up under the wrong heading. The form has a null title, so code that reads titles must
// allow for that. A new dialog needs both a control array and a row here.
constexpr DialogData kDialogs[] = {
    {IDD_ABOUTBOX, DRUSK_TEXT("AboutDialog", "About The Drusk v2.0"), 169, 99, "Arial", 14,
     kAboutControls, "AboutDialog"},
    {IDD_DRUSK2_FORM, nullptr, 256, 155, kJapaneseGothic, 12, kFormControls, "DrillForm"},
    {IDD_OPTIONS, DRUSK_TEXT("OptionsDialog", "Options"), 169, 215, kJapaneseGothic, 9,
     kOptionsControls, "OptionsDialog"},
    // The end-of-run dialogs show the drill's own texts.
    {IDD_MASTERED, DRUSK_TEXT("DrillText", "The Drusk v2.0 Message"), 86, 71, "Arial", 16,
     kMasteredControls, "DrillText"},
    {IDD_FAILED, DRUSK_TEXT("DrillText", "The Drusk v2.0 Message"), 86, 70, "Arial", 16,
     kFailedControls, "DrillText"},
};

}  // namespace

// Scans the table from the top; IDD_OPTIONS, for example, matches at the third row. The result
// points into constant static data, so it stays valid for the whole run and the caller must not
// free it.
const DialogData* FindDialogData(int id) {
    // The reference matters: with a copy as loop variable, the returned address would dangle once
    // the function ends.
    for (const DialogData& dialog : kDialogs) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    // An id without a row gives null, so callers must check before using the result.
    return nullptr;
}

}  // namespace drusk
