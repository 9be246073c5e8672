#include "form/announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

#include "form/drill_words.h"

namespace drusk {

namespace {

// The hidden widget that carries a notification; it is never painted.
constexpr char kNoticeName[] = "screenReaderNotice";
// Set on a dialog that screen readers should read as an alert.
constexpr char kAlertProperty[] = "druskAlert";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

QString FromEngine(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// A button's text without its mnemonic marks, as Qt names buttons.
QString WithoutMnemonic(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            text.remove(i, 1);
        }
    }
    return text;
}

// A dialog as Qt shows it to screen readers, but with the alert role when it
// is marked as one: screen readers then read all of its labels, where for a
// dialog they skip the labels of fewer than three words.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    QAccessible::Role role() const override {
        return widget()->property(kAlertProperty).toBool() ? QAccessible::AlertMessage
                                                           : QAccessible::Dialog;
    }
};

// A radio button as Qt shows it to screen readers, labelled by the titled
// group box around it. The dialog templates draw a group box as a sibling of
// the buttons it frames, so Qt, which only looks at a button's parent, finds
// no group; screen readers name a radio group after its label.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty()) {
                text = WithoutMnemonic(Button()->text());
            }
        } else if (kind == QAccessible::Accelerator) {
            text = QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
        }
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) != 0) {
            if (QGroupBox* box = FramingBox()) {
                if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(box)) {
                    relations.append({label, QAccessible::Label});
                }
            }
        }
        return relations;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (actionName == toggleAction() || actionName == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        const QKeySequence key = QKeySequence::mnemonic(Button()->text());
        if (actionName == toggleAction() && !key.isEmpty()) {
            return {key.toString(QKeySequence::NativeText)};
        }
        return {};
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    // The titled group box sibling whose frame holds the button; nullptr when
    // none does, or when the button's parent is the box itself (Qt relates
    // those already).
    QGroupBox* FramingBox() const {
        QWidget* parent = widget()->parentWidget();
        if (parent == nullptr || qobject_cast<QGroupBox*>(parent) != nullptr) {
            return nullptr;
        }
        for (QGroupBox* box : parent->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            if (!box->title().isEmpty() && box->geometry().contains(widget()->geometry())) {
                return box;
            }
        }
        return nullptr;
    }
};

QAccessibleInterface* FormInterfaces(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget") &&
        widget->objectName() == QLatin1String(kNoticeName)) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("QDialog")) {
        return new DialogAccessible(widget);
    }
    if (className == QLatin1String("QRadioButton")) {
        return new RadioButtonAccessible(static_cast<QAbstractButton*>(widget));
    }
    return nullptr;
}

// `widget`'s interface from here on is the one this file's factory makes. An
// interface asked for while the widget was still being built (Qt asks with
// every accessibility event, also from constructors) was made for a class
// that did not know it yet; a new widget nobody has been told of can drop it.
void UseOwnInterface(QWidget& widget, QAccessible::Role role) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible != nullptr && accessible->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    }
}

void Describe(QWidget* widget, const QString& text) {
    if (widget->accessibleDescription() != text) {
        widget->setAccessibleDescription(text);
    }
}

// Whether `c` ends a sentence or a clause, in the scripts the program is
// translated into.
bool EndsSentence(QChar c) {
    constexpr char16_t kEnds[] = u".!?:\u3002\uFF01\uFF1F\uFF1A\u061F";
    for (char16_t end : kEnds) {
        if (end != 0 && c == QChar(end)) {
            return true;
        }
    }
    return false;
}

// The parts of one piece of news, each ending as a sentence does.
QString Joined(const QStringList& parts) {
    QString joined;
    for (const QString& part : parts) {
        if (!joined.isEmpty()) {
            joined += EndsSentence(joined.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
        }
        joined += part;
    }
    return joined;
}

// A field's name and what it shows, as one part of the news.
QString NamedValue(const QString& name, const QString& value) {
    //: A field's name (%1) and what the field shows (%2), as a screen reader says them.
    return QCoreApplication::translate("Announcer", "%1: %2").arg(name, value);
}

// A counter's name and its number.
QString NamedCount(const QString& name, int count) {
    //: A counter's name (%1) and its number (%2): "Level 3", "Score 80".
    return QCoreApplication::translate("Announcer", "%1 %2").arg(name, QString::number(count));
}

}  // namespace

Announcer::Announcer(QWidget& form, const Fields& fields) : m_form(form), m_fields(fields) {
    QAccessible::installFactory(FormInterfaces);
}

Announcer::~Announcer() = default;

Announcer::Operation::Operation(Announcer& announcer, const DisplayValues& shown)
    : m_announcer(announcer) {
    m_announcer.Begin(shown);
}

Announcer::Operation::~Operation() {
    m_announcer.End();
}

void Announcer::Begin(const DisplayValues& shown) {
    if (m_depth++ > 0) {
        return;
    }
    m_listening = QAccessible::isActive();
    m_endTold = false;
    m_last = shown;
    m_questionTouched = m_resultTouched = m_commentsTouched = false;
}

void Announcer::End() {
    if (--m_depth > 0) {
        return;
    }
    if (m_listening) {
        Settle();
    }
    m_listening = false;
}

void Announcer::Shown(const DisplayValues& values) {
    if (!Holding()) {
        return;
    }
    m_questionTouched = m_questionTouched || values.question != m_last.question;
    m_resultTouched = m_resultTouched || values.result != m_last.result;
    m_commentsTouched = m_commentsTouched || values.comments != m_last.comments;
    m_last = values;
}

void Announcer::Focus(QWidget& target) {
    if (Holding()) {
        m_focusTarget = &target;
    } else {
        target.setFocus(Qt::OtherFocusReason);
    }
}

void Announcer::SetAnswerText(const QString& text) {
    if (Holding() && !m_fields.answer->hasFocus()) {
        m_heldAnswerText = text;
    } else {
        m_heldAnswerText.reset();
        m_fields.answer->setText(text);
    }
}

QString Announcer::AnswerText() const {
    return m_heldAnswerText.value_or(m_fields.answer->text());
}

void Announcer::Enable(QWidget& widget, bool enable) {
    const int slot = &widget == m_fields.answer ? 0 : 1;
    if (Holding() && !enable) {
        m_heldDisabled[slot] = &widget;
        return;
    }
    if (m_heldDisabled[slot] == &widget) {
        m_heldDisabled[slot] = nullptr;
    }
    widget.setEnabled(enable);
}

void Announcer::BeforeEndDialog(QWidget* teller) {
    if (!Holding()) {
        return;
    }
    Settle(teller);
    m_endTold = true;
}

void Announcer::Say(const QString& text) {
    if (Holding()) {
        m_said << text;
    } else if (QAccessible::isActive()) {
        Notify(text);
    }
}

void Announcer::Repeat() {
    if (QAccessible::isActive() && !m_lastNews.isEmpty()) {
        Notify(m_lastNews);
    }
}

void Announcer::PresentAsAlert(QDialog& dialog) {
    QAccessible::installFactory(FormInterfaces);
    dialog.setProperty(kAlertProperty, true);
    UseOwnInterface(dialog, QAccessible::AlertMessage);
}

QString Announcer::News() {
    QStringList parts;
    const bool asking = !IsBlank(m_last.question);
    if (m_questionTouched && asking) {
        parts << NamedValue(NameOf(m_fields.question), FromEngine(m_last.question));
        if (m_last.level != m_toldLevel) {
            parts << NamedCount(NameOf(m_fields.level), m_last.level);
            m_toldLevel = m_last.level;
        }
    }
    if (!asking) {
        m_toldLevel = 0;
    }
    const bool judged = m_resultTouched && !IsBlank(m_last.result);
    if (judged) {
        parts << ResultWords(m_last);
    }
    if (m_commentsTouched && !IsBlank(m_last.comments)) {
        parts << CommentsWords(m_last);
    }
    if (judged) {
        parts << NamedCount(NameOf(m_fields.score), m_last.score);
    }
    m_questionTouched = m_resultTouched = m_commentsTouched = false;
    if (m_endTold) {
        parts.clear();
    } else if (!parts.isEmpty()) {
        m_lastNews = Joined(parts);
    }
    parts << m_said;
    m_said.clear();
    return Joined(parts);
}

void Announcer::Settle(QWidget* teller) {
    const QString news = News();
    auto held = [this](QWidget* widget) {
        return widget == m_heldDisabled[0] || widget == m_heldDisabled[1];
    };
    QWidget* target = m_focusTarget;
    m_focusTarget = nullptr;
    if (target != nullptr && (held(target) || !target->isEnabled())) {
        target = nullptr;
    }
    // The focus must not fall from a widget about to be disabled onto
    // whatever comes next: the other of answer field and button takes it,
    // as the engine's next step would give it anyway.
    QWidget* focused = m_form.window()->focusWidget();
    if (target == nullptr && focused != nullptr && held(focused)) {
        QWidget* other = focused == m_fields.answer ? m_fields.button : m_fields.answer;
        if (!held(other) && other->isEnabled()) {
            target = other;
        }
    }
    for (QWidget* widget : {static_cast<QWidget*>(m_fields.answer), m_fields.button}) {
        Describe(widget, widget == target && teller == nullptr ? news : QString());
    }
    if (teller != nullptr) {
        Describe(teller, news);
    } else if ((target == nullptr || target->hasFocus()) && !news.isEmpty()) {
        // Told where the focus stays. A description that changes on the
        // focused widget would not do: Qt's bridge sends that event without
        // the new text.
        Notify(news);
    }
    // Otherwise the description is spoken with the focus.
    if (target != nullptr && !target->hasFocus()) {
        target->setFocus(Qt::OtherFocusReason);
    }
    if (m_heldAnswerText) {
        m_fields.answer->setText(*m_heldAnswerText);
        m_heldAnswerText.reset();
    }
    // The focused one last, so that the focus it passes on skips the other.
    if (m_heldDisabled[0] != nullptr && m_heldDisabled[0] == m_form.window()->focusWidget()) {
        std::swap(m_heldDisabled[0], m_heldDisabled[1]);
    }
    for (QWidget*& widget : m_heldDisabled) {
        if (widget != nullptr) {
            widget->setEnabled(false);
            widget = nullptr;
        }
    }
}

void Announcer::Notify(const QString& text) {
    if (m_notice == nullptr) {
        m_notice = new QWidget;
        m_notice->setObjectName(QLatin1String(kNoticeName));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setFocusPolicy(Qt::NoFocus);
        m_notice->setParent(&m_form);
        m_notice->setGeometry(0, 0, 0, 0);
        UseOwnInterface(*m_notice, QAccessible::Notification);
    }
    // Screen readers speak a notification when it comes into view.
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
}

}  // namespace drusk
