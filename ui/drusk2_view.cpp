// Placeholder so that the frame can be built while the form is being written.
#include "drusk2_view.h"

#include "drusk2_doc.h"

CDrusk2View::CDrusk2View(CDrusk2Doc& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_engine(*this) {}
CDrusk2View::~CDrusk2View() = default;
void CDrusk2View::OnInitialUpdate() {}
bool CDrusk2View::OnCmdMsg(int) {
    return false;
}
bool CDrusk2View::OnUpdateCmdUI(CCmdUI&) {
    return false;
}
void CDrusk2View::Refresh(const DisplayValues&) {}
std::string CDrusk2View::GetAnswerText() {
    return {};
}
void CDrusk2View::SetAnswerText(const std::string&) {}
void CDrusk2View::EnableAnswer(bool) {}
void CDrusk2View::FocusAnswer() {}
void CDrusk2View::SetButtonText(const std::string&) {}
void CDrusk2View::EnableButton(bool) {}
void CDrusk2View::FocusButton() {}
void CDrusk2View::ShowMasteredDialog() {}
void CDrusk2View::ShowFailedDialog() {}
