#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "engine/drill_display.h"

class QDialog;
class QLineEdit;

namespace drusk {

// Tells a screen reader what the drill form shows away from the focus. Screen
// readers speak a text change only on the focused object, and the form's
// fields are never focused, so each engine operation's news is gathered and
// told once, when the operation is over: as the accessible description of the
// widget the focus then moves to (spoken with it), or, when the focus stays,
// by re-showing a notification that carries the text. While no screen reader
// listens every call passes straight through and nothing is gathered.
class Announcer {
public:
    // The form's widgets the news is told on and about; all must outlive this.
    struct Fields {
        QWidget* question;
        QLineEdit* answer;
        QWidget* button;
        QWidget* level;
        QWidget* score;
    };

    Announcer(QWidget& form, const Fields& fields);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // One engine operation, from its start to its end. While it lasts, focus
    // moves and the disabling of the focused widget are held back, so that
    // the focus goes once, straight to where the engine leaves it, with the
    // news already described on it. `shown` is what the form shows now.
    class Operation {
    public:
        Operation(Announcer& announcer, const DisplayValues& shown);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        Announcer& m_announcer;
    };

    // The values the engine has just shown.
    void Shown(const DisplayValues& values);
    // Gives `target` the keyboard focus, at the end of the operation when one
    // is under way.
    void Focus(QWidget& target);
    // Sets the answer field's text; while an operation lasts and the field has
    // no focus, at the end of it (a screen reader would take a text change on
    // the field as its focus before the focus itself arrives).
    void SetAnswerText(const QString& text);
    // The answer field's text, as last set.
    QString AnswerText() const;
    // Enables or disables `widget`; disabling waits for the end of the
    // operation (a focused widget that is disabled passes the focus on).
    void Enable(QWidget& widget, bool enable);
    // Before a dialog that ends the run: the news so far is described on
    // `teller`, the dialog's control that takes the focus (screen readers
    // drop whatever is told between the press and the dialog), and what the
    // run shows after the dialog is not told, the dialog having told its end.
    void BeforeEndDialog(QWidget* teller);

    // Tells `text` where the focus is: at once, or with the news of the
    // operation under way. Not kept as the news Repeat() tells again.
    void Say(const QString& text);
    // Tells again the news told last, where the focus stays: Tab where it
    // finds no other control.
    void Repeat();

    // Screen readers read `dialog` as an alert: every line of its text, the
    // one-word ones too. Works whenever it is called, even after the dialog
    // was first asked for.
    static void PresentAsAlert(QDialog& dialog);

private:
    void Begin(const DisplayValues& shown);
    void End();
    // Tells the gathered news and lets the held focus and disabling happen.
    // `teller`, when given, carries the news instead of the focus target.
    void Settle(QWidget* teller = nullptr);
    QString News();
    void Notify(const QString& text);
    bool Holding() const { return m_depth > 0 && m_listening; }

    QWidget& m_form;
    Fields m_fields;
    QWidget* m_notice = nullptr;  // made when first needed
    int m_depth = 0;
    bool m_listening = false;  // a screen reader listened when the operation began
    bool m_endTold = false;    // an end dialog has told how the run ended
    DisplayValues m_last;
    bool m_questionTouched = false;
    bool m_resultTouched = false;
    bool m_commentsTouched = false;
    int m_toldLevel = 0;  // the level told with the question; 0 once none shows
    QWidget* m_focusTarget = nullptr;
    QWidget* m_heldDisabled[2] = {nullptr, nullptr};
    std::optional<QString> m_heldAnswerText;
    QStringList m_said;  // told with the news of the operation under way
    QString m_lastNews;  // the engine's news told last
};

}  // namespace drusk
