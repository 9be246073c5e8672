#pragma once

#include <string>
#include <string_view>

#include "engine/drill_display.h"
#include "engine/drill_state.h"
#include "engine/list_source.h"

namespace drusk {

// The range a number setting takes and the value it starts with. The Options
// dialog, the terminal's options and ApplySettings all hold to these.
struct SettingRange {
    int min;
    int max;
    int byDefault;
};
inline constexpr SettingRange kPassMarkRange{0, 100, 60};
inline constexpr SettingRange kQuestionsPerLevelRange{1, kMaxQuestionsPerLevel, 10};

// DrillSettings::direction, also the index of the dialog's direction button.
enum Direction : int {
    kSide1Asked = 0,  // side 1 asked, side 2 expected
    kSide2Asked = 1,  // the reverse
};

// The user's four choices; they last for one program run.
struct DrillSettings {
    int passMark = kPassMarkRange.byDefault;                    // score needed to pass a level
    int questionsPerLevel = kQuestionsPerLevelRange.byDefault;  // lines read per level
    int direction = kSide1Asked;                                // a Direction
    bool randomOrder = false;  // shuffle each level after reading it
};

// One drill run from Start to its end or Reset. `display` must outlive the engine.
class DrillEngine {
public:
    // `reading` says how the vocabulary file is read: on demand and never
    // waiting (a window), or as a reader that goes to the end, waiting for a
    // pipe's writer (a terminal). `lists`, when given, turns a file in another
    // trainer's format into the list drilled (asked at every Start, never at
    // Reset); it must outlive the engine.
    explicit DrillEngine(DrillDisplay& display, FileReading reading = FileReading::kOnDemand,
                         const ListConverter* lists = nullptr);
    // Begins a run on the vocabulary file at `path` (the file's own bytes);
    // with an empty path only asks for a file. A first level that cannot be
    // read asks nothing and leaves only Reset to do. Does nothing while
    // CanStart() is false: a run is ended by Reset, never restarted.
    void Start(const std::string& path);
    // The OK/Next button: checks the typed answer, or moves on after a check.
    // Ignored while the engine has the button disabled.
    void PressButton();
    // Ends any run and returns to idle; never reads the file's contents.
    void Reset();
    // The settings last applied, also while a run still uses earlier ones.
    DrillSettings GetSettings() const;
    // Takes effect at the next Start; a run in progress keeps the settings it
    // began with. questionsPerLevel is held to 1..30 and direction to 0..1, so
    // that no setting can reach past the level's buffers.
    void ApplySettings(const DrillSettings& settings);
    bool CanStart() const;
    bool CanReset() const;
    bool CanOpenOptions() const;
    // Why the last run ended with the Read_Me comment where that was a read
    // of the file that failed: the C library's error number (EIO for a
    // failing disk), else 0. A front end words it beside the comment.
    int FileReadError() const { return state_.readError; }
    // The side the question on show is judged against, while its answer can
    // be typed; empty otherwise. Valid until the next engine operation.
    std::string_view ExpectedAnswer() const;

    // Read-only view of the whole run for checks and tests; see DrillState
    // for the invariants it keeps. The settings are GetSettings().
    const DrillState& State() const { return state_; }

private:
    bool ReadLevel();
    bool SplitLine(int i);
    void ShowQuestion();
    void LiftHead();
    void DropHead();
    void RotateHead();
    void Shuffle();
    CheckResult CompareAnswer(const std::string& typed) const;
    void ScoreAnswer(CheckResult result);
    int RecomputePercent();
    void ResetCounters();
    void BeginLevel();
    void ClearTexts();
    void Check();
    void Next();
    void AfterAdvance();
    void AskNothing();
    bool PassesMark() const;
    std::string_view WholeSide(const VocabRecord& record, bool firstSide) const;
    void SetAnswerEnabled(bool enable);
    void SetButtonEnabled(bool enable);

    DrillDisplay& display_;
    const FileReading reading_;
    const ListConverter* const lists_;
    DrillSettings settings_;     // as applied; GetSettings() gives these
    DrillSettings runSettings_;  // taken from settings_ at Start and Reset, read by the run
    DrillState state_;
};

}  // namespace drusk
