#include "drusk2_view.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QValidator>

#include "dialog_builder.h"
#include "drusk2_doc.h"
#include "main_frame.h"
#include "message_dlgs.h"
#include "options_dlg.h"
#include "resources.h"

namespace {

// The form's background and every field that cannot be typed into.
const QColor kFormColour(140, 160, 245);
const QColor kDisabledText(96, 96, 96);

// Keeps the answer field within what the engine can take, counted in bytes
// of the system's code page, not in characters: a Japanese character takes
// several bytes. What does not fit of a typed or pasted piece is dropped from
// its end, so the text before and after the cursor is kept.
class AnswerBytesValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        while (Bytes(input) > CDrusk2View::kMaxAnswerBytes && pos > 0) {
            int start = pos - 1;
            if (start > 0 && input.at(start).isLowSurrogate() &&
                input.at(start - 1).isHighSurrogate()) {
                --start;
            }
            input.remove(start, pos - start);
            pos = start;
        }
        return Bytes(input) <= CDrusk2View::kMaxAnswerBytes ? Acceptable : Invalid;
    }

private:
    static qsizetype Bytes(const QString& text) { return text.toLocal8Bit().size(); }
};

QString FromEngine(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// A read-only field shows the start of a text too long for it; the user can
// scroll it horizontally.
void ShowText(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

}  // namespace

CDrusk2View::CDrusk2View(CDrusk2Doc& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_engine(*this) {
    setObjectName(QStringLiteral("drillForm"));
    const BuiltDialog built = BuildDialog(*FindDialogData(IDD_DRUSK2_FORM), *this);
    m_editAnswer = built.Named<QLineEdit>(IDC_ANSWER, "answerEdit");
    m_btnOkNext = built.Named<QPushButton>(IDC_OK_NEXT, "okNextButton");
    m_editComments = built.Named<QLineEdit>(IDC_COMMENTS, "commentsEdit");
    m_editLevel = built.Named<QLineEdit>(IDC_LEVEL, "levelEdit");
    m_editQuestion = built.Named<QLineEdit>(IDC_QUESTION, "questionEdit");
    m_editResult = built.Named<QLineEdit>(IDC_RESULT, "resultEdit");
    m_editScore = built.Named<QLineEdit>(IDC_SCORE, "scoreEdit");

    // The template gives the size the frame is fitted to; the form itself
    // always takes exactly the frame's client area, as a form view does: a
    // bar hidden through the View menu leaves more light blue behind rather
    // than a band of the frame's grey, and a bar shown again after a fit
    // covers the form's bottom margin rather than the form covering the bar.
    m_templateSize = size();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    m_editAnswer->setValidator(new AnswerBytesValidator(m_editAnswer));

    // Colours are set once, here; painting only reads them.
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, kFormColour);
    setPalette(formPalette);
    setAutoFillBackground(true);
    for (QLineEdit* field :
         {m_editComments, m_editLevel, m_editQuestion, m_editResult, m_editScore}) {
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::Base, kFormColour);
        field->setPalette(fieldPalette);
    }
    QPalette answerPalette = m_editAnswer->palette();
    answerPalette.setColor(QPalette::Disabled, QPalette::Base, kFormColour);
    // The judged answer stays on show, greyed but readable on the blue.
    answerPalette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    m_editAnswer->setPalette(answerPalette);

    connect(m_btnOkNext, &QPushButton::clicked, this, &CDrusk2View::OnOkNext);
    // A plain widget has no default button: Enter in the answer field clicks
    // OK/Next itself, which does nothing while the button is disabled.
    connect(m_editAnswer, &QLineEdit::returnPressed, m_btnOkNext, &QPushButton::click);

    UpdateData();
}

CDrusk2View::~CDrusk2View() = default;

QSize CDrusk2View::sizeHint() const {
    return m_templateSize;
}

void CDrusk2View::OnInitialUpdate() {
    UpdateData();
    if (auto* frame = qobject_cast<CMainFrame*>(window())) {
        frame->FitToView();
    }
}

bool CDrusk2View::OnCmdMsg(int id) {
    switch (id) {
        case ID_BUTTONS_START:
            if (m_engine.CanStart()) {
                OnButtonsStart();
            }
            return true;
        case ID_BUTTONS_RESET:
            if (m_engine.CanReset()) {
                m_engine.Reset();
            }
            return true;
        case ID_BUTTONS_OPTIONS:
            if (m_engine.CanOpenOptions()) {
                OnButtonsOptions();
            }
            return true;
        default:
            return false;
    }
}

bool CDrusk2View::OnUpdateCmdUI(CCmdUI& cmdUI) {
    switch (cmdUI.m_nID) {
        case ID_BUTTONS_START:
            cmdUI.Enable(m_engine.CanStart());
            return true;
        case ID_BUTTONS_RESET:
            cmdUI.Enable(m_engine.CanReset());
            return true;
        case ID_BUTTONS_OPTIONS:
            cmdUI.Enable(m_engine.CanOpenOptions());
            return true;
        default:
            return false;
    }
}

void CDrusk2View::OnButtonsStart() {
    m_engine.Start(m_document.m_strVocabPath.toStdString());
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
    m_engine.PressButton();
}

void CDrusk2View::UpdateData() {
    ShowText(m_editComments, FromEngine(m_display.comments));
    ShowText(m_editLevel, QString::number(m_display.level));
    ShowText(m_editQuestion, FromEngine(m_display.question));
    ShowText(m_editResult, FromEngine(m_display.result));
    ShowText(m_editScore, QString::number(m_display.score));
}

void CDrusk2View::Refresh(const DisplayValues& values) {
    m_display = values;
    UpdateData();
}

std::string CDrusk2View::GetAnswerText() {
    return m_editAnswer->text().toLocal8Bit().toStdString();
}

void CDrusk2View::SetAnswerText(const std::string& text) {
    m_editAnswer->setText(FromEngine(text));
}

void CDrusk2View::EnableAnswer(bool enable) {
    m_editAnswer->setEnabled(enable);
}

void CDrusk2View::FocusAnswer() {
    m_editAnswer->setFocus(Qt::OtherFocusReason);
}

void CDrusk2View::SetButtonText(const std::string& text) {
    m_btnOkNext->setText(FromEngine(text));
}

void CDrusk2View::EnableButton(bool enable) {
    m_btnOkNext->setEnabled(enable);
}

void CDrusk2View::FocusButton() {
    m_btnOkNext->setFocus(Qt::OtherFocusReason);
}

void CDrusk2View::ShowMasteredDialog() {
    CMasteredDlg dialog(window());
    dialog.DoModal();
}

void CDrusk2View::ShowFailedDialog() {
    CFailedDlg dialog(window());
    dialog.DoModal();
}
