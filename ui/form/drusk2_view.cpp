#include "form/drusk2_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "document/drusk2_doc.h"
#include "engine/drill_texts.h"
#include "form/announcer.h"
#include "form/answer_excerpt.h"
#include "form/answer_validator.h"
#include "form/drill_words.h"
#include "form/message_dlgs.h"
#include "form/options_dlg.h"
#include "res/resource_access.h"
#include "templates/dialog_builder.h"
#include "templates/scroll_page.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// The form's background and every field that cannot be typed into.
const QColor kFormColour(140, 160, 245);
// Texts on the blue are set as the blue is, so that a dark desktop palette
// cannot turn them light on light.
const QColor kFormText(0, 0, 0);
// The judged answer: lighter than the other texts, so it reads as greyed,
// yet 4.6:1 on the blue.
const QColor kDisabledText(58, 58, 58);

// The engine's texts are UTF-8 on every system: it decodes each file's own
// encoding as it reads, so the desktop's code page plays no part here.
QString FromEngine(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether `text` fits in `field`, or in the first `width` pixels of it when
// only those are in view.
bool TextFits(const QLineEdit& field, const QString& text, int width = -1) {
    const int frame =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
                         : 0;
    const QMargins margins = field.textMargins();
    const int shown = width < 0 ? field.width() : std::min(width, field.width());
    const int room = shown - 2 * frame - 2 * kLineEditTextMargin - margins.left() - margins.right();
    return field.fontMetrics().horizontalAdvance(text) <= room;
}

// A read-only field shows the start of a text too long for it; the whole
// text is its tooltip and its accessible description, and the user can
// scroll it horizontally. A text shown again as it was is left alone: setting
// it anew would tell a screen reader of a change that is none, and take the
// user back from the part of a long text being read. `shown` is the part
// of `text` the field shows.
void ShowText(QLineEdit* field, const QString& text, const QString& shown) {
    if (field->text() != shown) {
        field->setText(shown);
        field->setCursorPosition(0);
    }
    const QString whole = TextFits(*field, text) ? QString() : text;
    if (field->toolTip() != whole) {
        field->setToolTip(whole);
    }
    if (field->accessibleDescription() != whole) {
        field->setAccessibleDescription(whole);
    }
}

void ShowText(QLineEdit* field, const QString& text) {
    ShowText(field, text, text);
}

// After a miss, the part of a long correct answer that differs from what was
// typed is what the learner must see: the field shows that part (the whole
// text stays the tooltip and the description). Other comments show from
// their start.
// On a small screen only part of the field may be in view (the form
// scrolls to show its start): the excerpt is fitted to that part, `width`.
Excerpt CommentsShown(const QLineEdit& field, int width, const DisplayValues& values,
                      const QString& typed) {
    if (values.commentsId != DrillText::kCorrectAnswerIs) {
        return {CommentsWords(values), -1, 0};
    }
    const AnswerFrame frame = CorrectAnswerFrame();
    return AnswerExcerpt(
        frame.intro, FromEngine(values.correctAnswer), frame.outro, typed,
        [&field, width](const QString& text) { return TextFits(field, text, width); });
}

// The first differing character of the answer is selected: a selection is
// drawn whether or not the field has the focus, and screen readers can read
// it as the field's selected text. Black on white stands out from the blue
// and the black text under any desktop palette.
void MarkDifference(QLineEdit& field, const Excerpt& excerpt) {
    if (excerpt.markStart < 0) {
        if (field.hasSelectedText()) {
            field.deselect();
        }
        return;
    }
    const int start = static_cast<int>(excerpt.markStart);
    const int length = static_cast<int>(excerpt.markLength);
    if (field.selectionStart() != start || field.selectedText().size() != length) {
        // Selected backwards, so the cursor, and the field's scrolling, stay
        // at the mark's start.
        field.setSelection(start + length, -length);
    }
}

void SetTextColours(QWidget& widget, const QColor& text) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    widget.setPalette(palette);
}

}  // namespace

CDrusk2View::CDrusk2View(CDrusk2Doc& document, const ListConverter* lists, QWidget* parent)
    : QWidget(parent), m_document(document), m_engine(*this, FileReading::kOnDemand, lists) {
    setObjectName(QStringLiteral("drillForm"));
    // What a screen reader calls the form, and the scroll area that holds
    // it, when the focus rests there between runs.
    setAccessibleName(QCoreApplication::translate("DrillForm", "Drill form"));
    // OK/Next shows both of its labels in turn: it is made wide enough for either.
    const BuiltDialog built =
        BuildDialog(*FindDialogData(IDD_DRUSK2_FORM), *this,
                    {{IDC_OK_NEXT, kCheckButtonText, DrillWords(DrillText::kCheckButton)},
                     {IDC_OK_NEXT, kNextButtonText, DrillWords(DrillText::kNextButton)}});
    m_editAnswer = built.Control<QLineEdit>(IDC_ANSWER);
    m_btnOkNext = built.Control<QPushButton>(IDC_OK_NEXT);
    m_editComments = built.Control<QLineEdit>(IDC_COMMENTS);
    m_editLevel = built.Control<QLineEdit>(IDC_LEVEL);
    m_editQuestion = built.Control<QLineEdit>(IDC_QUESTION);
    m_editResult = built.Control<QLineEdit>(IDC_RESULT);
    m_editScore = built.Control<QLineEdit>(IDC_SCORE);

    // The template gives the size the frame is fitted to. The form is never
    // smaller (a smaller client area scrolls it) and otherwise takes the whole
    // client area, as a form view does: a bar hidden through the View menu
    // leaves more light blue behind rather than a band of the frame's grey.
    m_templateSize = built.size;
    setMinimumSize(m_templateSize);
    PlanNarrowing(built.widgets);

    AnswerBytesValidator::Install(*m_editAnswer, kMaxAnswerBytes);

    // Colours are set once, here; painting only reads them.
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, kFormColour);
    setPalette(formPalette);
    setAutoFillBackground(true);
    // Labels, frames and read-only fields: black on the blue. The answer
    // field and the button keep the desktop's colours while they are enabled.
    for (QWidget* widget : built.widgets) {
        if (widget != m_editAnswer && widget != m_btnOkNext) {
            SetTextColours(*widget, kFormText);
        }
    }
    for (QLineEdit* field :
         {m_editComments, m_editLevel, m_editQuestion, m_editResult, m_editScore}) {
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::Base, kFormColour);
        field->setPalette(fieldPalette);
    }
    QPalette commentsPalette = m_editComments->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        commentsPalette.setColor(group, QPalette::Highlight, kFormText);
        commentsPalette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    m_editComments->setPalette(commentsPalette);
    QPalette answerPalette = m_editAnswer->palette();
    answerPalette.setColor(QPalette::Disabled, QPalette::Base, kFormColour);
    // The judged answer stays on show, greyed but readable on the blue.
    answerPalette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    m_editAnswer->setPalette(answerPalette);

    // Enter in any field of the form presses OK/Next, the template's default
    // button, while it is enabled: the dialog builder sees to that.
    connect(m_btnOkNext, &QPushButton::clicked, this, &CDrusk2View::OnOkNext);
    // Seen before the template's own keyboard handling, which was installed
    // first: Tab where it leads nowhere is told again.
    m_editAnswer->installEventFilter(this);
    m_btnOkNext->installEventFilter(this);

    // The idle hint, in the empty Question field: greyed as a placeholder is,
    // yet readable on the blue. Screen readers have it as the field's and the
    // form's description instead.
    m_hint = new QLabel(m_editQuestion);
    m_hint->setObjectName(QStringLiteral("idleHint"));
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hint->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    SetTextColours(*m_hint, kDisabledText);
    m_hint->hide();

    m_announcer = std::make_unique<Announcer>(
        *this,
        Announcer::Fields{m_editQuestion, m_editAnswer, m_btnOkNext, m_editLevel, m_editScore});

    UpdateData();
}

CDrusk2View::~CDrusk2View() = default;

QSize CDrusk2View::sizeHint() const {
    return m_templateSize;
}

void CDrusk2View::PlanNarrowing(const std::vector<QWidget*>& controls) {
    // Narrowed, the fields left of OK/Next give up width and whatever lies
    // from OK/Next on moves in by as much: a field can show less of a text
    // (it scrolls, and a long one is its tooltip), a caption or a button
    // cannot. Each field keeps a quarter of its width, and what moves never
    // reaches what stays beside it.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (QWidget* control : controls) {
        QRect rect = control->geometry();
        if (mirrored) {
            rect.moveLeft(m_templateSize.width() - rect.x() - rect.width());
        }
        m_places.push_back({control, rect});
        m_controlsRight = std::max(m_controlsRight, rect.x() + rect.width());
    }
    m_mirroredAt = m_templateSize.width();
    const auto okNext = std::find_if(m_places.begin(), m_places.end(),
                                     [this](const Place& p) { return p.control == m_btnOkNext; });
    m_movesFrom = okNext->rect.x();
    m_mostNarrowing = m_movesFrom;
    for (const Place& place : m_places) {
        const QRect& rect = place.rect;
        if (rect.x() >= m_movesFrom) {
            for (const Place& stays : m_places) {
                const QRect& other = stays.rect;
                const bool besideIt = other.y() < rect.y() + rect.height() &&
                                      rect.y() < other.y() + other.height() &&
                                      other.x() + other.width() <= rect.x();
                if (besideIt && other.x() < m_movesFrom && !Narrows(stays)) {
                    m_mostNarrowing =
                        std::min(m_mostNarrowing, rect.x() - other.x() - other.width() - 1);
                }
            }
        } else if (Narrows(place)) {
            m_mostNarrowing = std::min(m_mostNarrowing, rect.width() - (rect.width() + 3) / 4);
        }
    }
    m_mostNarrowing = std::max(m_mostNarrowing, 0);
}

bool CDrusk2View::Narrows(const Place& place) const {
    return place.rect.x() < m_movesFrom && qobject_cast<QLineEdit*>(place.control) != nullptr;
}

void CDrusk2View::NarrowTo(int width) {
    const int narrowedBy = std::clamp(m_controlsRight - width, 0, m_mostNarrowing);
    // Mirrored, the empty band beyond the controls lies at the left: the
    // controls move left into it as the view narrows, as the band at the
    // right is given up left to right.
    const int right = m_controlsRight - narrowedBy;
    const int mirroredAt =
        right + std::clamp(width - right, 0, m_templateSize.width() - m_controlsRight);
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    if (narrowedBy == m_narrowedBy && (!mirrored || mirroredAt == m_mirroredAt)) {
        return;
    }
    m_narrowedBy = narrowedBy;
    m_mirroredAt = mirroredAt;
    for (const Place& place : m_places) {
        QRect rect = place.rect;
        if (rect.x() >= m_movesFrom) {
            rect.translate(-narrowedBy, 0);
        } else if (Narrows(place)) {
            rect.setWidth(rect.width() - narrowedBy);
        }
        if (mirrored) {
            rect.moveLeft(mirroredAt - rect.x() - rect.width());
        }
        place.control->setGeometry(rect);
    }
    // The comments' excerpt and the idle hint follow their fields' widths.
    UpdateData();
}

void CDrusk2View::OnInitialUpdate() {
    UpdateData();
}

QString CDrusk2View::IdleHint() const {
    if (!m_engine.CanStart()) {
        return {};
    }
    return TableString(m_document.m_strVocabPath.isEmpty() ? IDS_HINT_OPEN : IDS_HINT_START);
}

void CDrusk2View::OnCmdRefused(int id) {
    if (id == ID_BUTTONS_START) {
        m_announcer->Say(TableString(IDS_START_REFUSED));
    } else if (id == ID_BUTTONS_OPTIONS) {
        m_announcer->Say(TableString(IDS_OPTIONS_REFUSED));
    }
}

void CDrusk2View::TellAgain() {
    if (const QString hint = IdleHint(); !hint.isEmpty()) {
        m_announcer->Say(hint);
    } else {
        m_announcer->Repeat();
    }
}

bool CDrusk2View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == m_editAnswer || watched == m_btnOkNext)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        QWidget* other =
            watched == m_editAnswer ? static_cast<QWidget*>(m_btnOkNext) : m_editAnswer;
        if (tab && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
            !other->isEnabled()) {
            TellAgain();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

const CDrusk2View::Command* CDrusk2View::FindCommand(int id) {
    // Both the handlers and the update pass read this one table, so a
    // command is run exactly when it is shown enabled.
    static constexpr Command kCommands[] = {
        {ID_BUTTONS_START, &DrillEngine::CanStart, &CDrusk2View::OnButtonsStart},
        {ID_BUTTONS_RESET, &DrillEngine::CanReset, &CDrusk2View::OnButtonsReset},
        {ID_BUTTONS_OPTIONS, &DrillEngine::CanOpenOptions, &CDrusk2View::OnButtonsOptions},
    };
    for (const Command& command : kCommands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

bool CDrusk2View::OnCmdMsg(int id) {
    const Command* command = FindCommand(id);
    if (command == nullptr) {
        return false;
    }
    if ((m_engine.*command->enabled)()) {
        const Announcer::Operation operation(*m_announcer, m_display);
        (this->*command->action)();
    }
    return true;
}

bool CDrusk2View::OnUpdateCmdUI(CCmdUI& cmdUI) {
    const Command* command = FindCommand(cmdUI.m_nID);
    if (command == nullptr) {
        return false;
    }
    cmdUI.Enable((m_engine.*command->enabled)());
    return true;
}

void CDrusk2View::OnButtonsStart() {
    m_engine.Start(m_document.m_strVocabPath.toStdString());
    AfterEngine();
}

void CDrusk2View::OnButtonsReset() {
    // Reset with no run changes nothing a screen reader would hear; one that
    // ends a run with the focus already on the form (after a file error)
    // moves no focus either. Either way the learner hears what it did.
    const bool running = !m_engine.CanStart();
    const bool focusFalls = m_editAnswer->hasFocus() || m_btnOkNext->hasFocus();
    m_engine.Reset();
    AfterEngine();
    if (!running) {
        m_announcer->Say(TableString(IDS_RESET_NO_RUN));
    } else if (!focusFalls) {
        m_announcer->Say(IdleHint());
    }
}

void CDrusk2View::OnButtonsOptions() {
    COptionsDlg dialog(window());
    DrillSettings settings = m_engine.GetSettings();
    dialog.m_nPassMark = settings.passMark;
    dialog.m_nQsPerLevel = settings.questionsPerLevel;
    dialog.m_nDirection = settings.direction;
    dialog.m_nRandomOrder = settings.randomOrder ? 1 : 0;
    if (dialog.DoModal() == IDOK) {
        settings.direction = dialog.m_nDirection;
        settings.passMark = dialog.m_nPassMark;
        settings.questionsPerLevel = dialog.m_nQsPerLevel;
        settings.randomOrder = dialog.m_nRandomOrder != 0;
    }
    m_engine.ApplySettings(settings);
}

void CDrusk2View::OnOkNext() {
    const Announcer::Operation operation(*m_announcer, m_display);
    m_engine.PressButton();
    AfterEngine();
}

void CDrusk2View::AfterEngine() {
    // The answer is typed in the direction of the side it is judged against,
    // whatever its own first letters are, so that it reads as the correct
    // answer will. A judged answer keeps the direction it was typed in.
    // A line edit otherwise takes its direction from its own text; the
    // direction keys (Ctrl with a Shift key on Windows) set it for good.
    const std::string_view expected = m_engine.ExpectedAnswer();
    if (!expected.empty()) {
        const bool rightToLeft = FromEngine(std::string(expected)).isRightToLeft();
        QKeyEvent direction(QEvent::KeyPress,
                            rightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_editAnswer, &direction);
    }
    ShowHint();
    Q_EMIT RegionInViewChanged();
}

void CDrusk2View::ShowHint() {
    const QString hint = IdleHint();
    const bool blank = FromEngine(m_display.question).trimmed().isEmpty();
    const bool shown = blank && !hint.isEmpty();
    // Drawn over the field rather than as its placeholder: the blank question
    // is three spaces, and a field shows its placeholder only when empty.
    if (m_hint->text() != hint) {
        m_hint->setText(hint);
    }
    const int frame =
        m_editQuestion->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_editQuestion);
    m_hint->setGeometry(m_editQuestion->rect().adjusted(frame + kLineEditTextMargin, frame,
                                                        -frame - kLineEditTextMargin, -frame));
    m_hint->setVisible(shown);
    if (blank && m_editQuestion->accessibleDescription() != hint) {
        m_editQuestion->setAccessibleDescription(hint);
    }
    if (accessibleDescription() != hint) {
        setAccessibleDescription(hint);
        Q_EMIT IdleHintChanged(hint);
    }
}

QRect CDrusk2View::CaptionOf(const QWidget* field, bool readable) const {
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            return readable ? ReadablePart(*label) : label->geometry();
        }
    }
    return field->geometry();
}

std::vector<QRect> CDrusk2View::RegionInView(const QWidget* focus) const {
    // After a check the verdict is what the learner reads; Enter goes on
    // whether the button is in view or not. The fields come before their
    // captions: on a small screen the question itself matters more than the
    // word "Question" above it. A view too narrow for the fields whole shows
    // what each says first (the start of a text, the caret, a button's
    // label), and of the fields as much as is left room for.
    const bool checked = !FromEngine(m_display.result).trimmed().isEmpty();
    std::vector<QRect> region;
    const auto readable = [&region](const QWidget* control) {
        region.push_back(ReadablePart(*control));
    };
    if (checked) {
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 m_editResult, m_editComments, m_btnOkNext, m_editScore, m_editLevel}) {
            readable(control);
        }
        for (const QWidget* field : {m_editScore, m_editLevel}) {
            region.push_back(CaptionOf(field, true));
        }
        for (const QRect& rect :
             {m_editResult->geometry(), m_editComments->geometry(), m_btnOkNext->geometry(),
              CaptionOf(m_editResult), CaptionOf(m_editComments), m_editAnswer->geometry(),
              m_editQuestion->geometry()}) {
            region.push_back(rect);
        }
    } else {
        const bool onForm = focus != nullptr && isAncestorOf(focus);
        if (onForm) {
            region.push_back(
                ReadablePart(*focus).translated(focus->mapTo(this, QPoint(0, 0)) - focus->pos()));
        }
        readable(m_btnOkNext);
        readable(m_editQuestion);
        if (onForm) {
            region.emplace_back(focus->mapTo(this, QPoint(0, 0)), focus->size());
        }
        for (const QRect& rect :
             {m_editQuestion->geometry(), m_editAnswer->geometry(), m_btnOkNext->geometry(),
              CaptionOf(m_editQuestion), CaptionOf(m_editAnswer)}) {
            region.push_back(rect);
        }
    }
    return region;
}

void CDrusk2View::UpdateData() {
    // The part of Comments a scrolled form can show at once.
    const int commentsInView =
        parentWidget() != nullptr ? parentWidget()->width() : m_editComments->width();
    const Excerpt comments =
        CommentsShown(*m_editComments, commentsInView, m_display, m_announcer->AnswerText());
    ShowText(m_editComments, CommentsWords(m_display), comments.text);
    MarkDifference(*m_editComments, comments);
    ShowText(m_editLevel, QString::number(m_display.level));
    ShowText(m_editQuestion, FromEngine(m_display.question));
    ShowText(m_editResult, ResultWords(m_display));
    ShowText(m_editScore, QString::number(m_display.score));
    ShowHint();
}

void CDrusk2View::Refresh(const DisplayValues& values) {
    m_display = values;
    UpdateData();
    m_announcer->Shown(values);
}

std::string CDrusk2View::GetAnswerText() {
    return m_announcer->AnswerText().toUtf8().toStdString();
}

void CDrusk2View::SetAnswerText(const std::string& text) {
    m_announcer->SetAnswerText(FromEngine(text));
}

void CDrusk2View::EnableAnswer(bool enable) {
    m_announcer->Enable(*m_editAnswer, enable);
}

void CDrusk2View::FocusAnswer() {
    m_announcer->Focus(*m_editAnswer);
}

void CDrusk2View::SetButtonText(DrillText label) {
    m_btnOkNext->setText(DrillWords(label));
}

void CDrusk2View::EnableButton(bool enable) {
    m_announcer->Enable(*m_btnOkNext, enable);
}

void CDrusk2View::FocusButton() {
    m_announcer->Focus(*m_btnOkNext);
}

void CDrusk2View::ShowMasteredDialog() {
    CMasteredDlg dialog(window());
    m_announcer->BeforeEndDialog(dialog.Controls().Control(IDOK));
    dialog.DoModal();
}

void CDrusk2View::ShowFailedDialog() {
    CFailedDlg dialog(window());
    m_announcer->BeforeEndDialog(dialog.Controls().Control(IDOK));
    dialog.DoModal();
}

}  // namespace drusk
