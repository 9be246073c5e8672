#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "commands/cmd_target.h"
#include "engine/drill_engine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace drusk {

class Announcer;
class CDrusk2Doc;

// The drill form: the frame's central widget. It owns the program's one
// DrillEngine and shows what the engine writes. `document` must outlive it,
// and so must `lists`, the engine's converter for other trainers' lists.
// Texts cross to and from the engine as UTF-8.
class CDrusk2View : public QWidget, public CCmdTarget, public DrillDisplay {
    Q_OBJECT
public:
    // The answer field holds at most this many bytes of UTF-8: the engine's
    // answer limit, which fits every side it can ask.
    static constexpr int kMaxAnswerBytes = static_cast<int>(drusk::kMaxAnswerBytes);

    explicit CDrusk2View(CDrusk2Doc& document, const ListConverter* lists = nullptr,
                         QWidget* parent = nullptr);
    ~CDrusk2View() override;

    // The template's size: what the frame is fitted to.
    QSize sizeHint() const override;

    // Arranges the form for a view `width` pixels wide: the template's places
    // where its controls fit across; narrower, the fields left of OK/Next
    // give up width and whatever lies from OK/Next on moves in by as much,
    // down to the narrowest arrangement (each field keeps a quarter of its
    // width, nothing that moves reaches what stays). Heights and rows never
    // change. Right to left, mirrored.
    void NarrowTo(int width);
    // The width of the form's controls in its narrowest arrangement.
    int NarrowestWidth() const { return m_controlsRight - m_mostNarrowing; }

    // Shows the display values as they stand, then shrinks the frame to fit
    // the form. Never touches a run in progress.
    void OnInitialUpdate();

    // Start, Reset and Options; a command is ignored while its update
    // handler reports it disabled.
    bool OnCmdMsg(int id) override;
    // Answers for Start, Reset and Options from the engine.
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override;
    // Command `id` was asked for while disabled: a screen reader hears why.
    void OnCmdRefused(int id);

    // What to do next while no run is on ("Open a file (Ctrl+O)" before any
    // file, then "Press Start (Ctrl+S) to begin"); empty during a run. The
    // blank Question field shows it, and it describes the field and the form.
    QString IdleHint() const;

    // The parts of the form a learner needs in view together, in form
    // coordinates, the most needed first: what the field with the focus,
    // OK/Next and the question say (the caret, the label, the text's start),
    // then the fields whole and their captions; after a check what Result,
    // Comments, OK/Next, the score and the level say, the last two's
    // captions, then Result, Comments and OK/Next whole and the rest.
    std::vector<QRect> RegionInView(const QWidget* focus) const;

    // DrillDisplay.
    void Refresh(const DisplayValues& values) override;
    std::string GetAnswerText() override;
    void SetAnswerText(const std::string& text) override;
    void EnableAnswer(bool enable) override;
    void FocusAnswer() override;
    void SetButtonText(DrillText label) override;
    void EnableButton(bool enable) override;
    void FocusButton() override;
    void ShowMasteredDialog() override;
    void ShowFailedDialog() override;

    // Tab or Shift+Tab with no other control to go to (the answer field is
    // disabled after a check, both are between runs): the focus stays, and
    // what was told there is told again, or the idle hint.
    void TellAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The question, the answer or the verdict on show has changed, and with
    // them what RegionInView() gives.
    void RegionInViewChanged();
    // The idle hint has changed (to `hint`, empty during a run): what the
    // widget that holds the form describes it with.
    void IdleHintChanged(const QString& hint);

private Q_SLOTS:
    void OnOkNext();

private:
    // One of the form's commands: when it is enabled, and what it does.
    struct Command {
        int id;
        bool (DrillEngine::*enabled)() const;
        void (CDrusk2View::*action)();
    };
    // The form's entry for command `id`; nullptr when the form has none.
    static const Command* FindCommand(int id);

    void OnButtonsStart();
    void OnButtonsReset();
    void OnButtonsOptions();
    void UpdateData();
    // After each engine operation: the answer field takes the direction of
    // the side it expects, and the region in view is announced.
    void AfterEngine();
    // The idle hint on the form and the Question field, as things stand.
    void ShowHint();
    // The caption above `field` (its text alone when `readable`); the
    // field's own place when it has none.
    QRect CaptionOf(const QWidget* field, bool readable = false) const;

    QLineEdit* m_editAnswer = nullptr;
    QPushButton* m_btnOkNext = nullptr;
    QLineEdit* m_editComments = nullptr;
    QLineEdit* m_editLevel = nullptr;
    QLineEdit* m_editQuestion = nullptr;
    QLineEdit* m_editResult = nullptr;
    QLineEdit* m_editScore = nullptr;
    QLabel* m_hint = nullptr;  // the idle hint, over the Question field
    QSize m_templateSize;      // the form's size in its template
    // Each control's place in the template, left to right whatever the
    // direction.
    struct Place {
        QWidget* control;
        QRect rect;
    };
    // Takes the template's places of `controls` (the form's, as built) and
    // works out how far the form can narrow.
    void PlanNarrowing(const std::vector<QWidget*>& controls);
    // Whether the control at `place` gives up width when the form narrows.
    bool Narrows(const Place& place) const;

    std::vector<Place> m_places;
    int m_movesFrom = 0;      // narrowed, what starts here or after moves in
    int m_mostNarrowing = 0;  // pixels the form can give up at most
    int m_controlsRight = 0;  // the template's controls' right edge, left to right
    int m_narrowedBy = 0;     // pixels the form gives up now
    int m_mirroredAt = 0;     // right to left, the width the places are mirrored in
    DisplayValues m_display;  // what the engine wrote last; empty and 0 at first
    CDrusk2Doc& m_document;
    DrillEngine m_engine;
    std::unique_ptr<Announcer> m_announcer;  // tells screen readers what changed
};

}  // namespace drusk
