#pragma once

#include <QWidget>
#include <memory>

#include "cmd_target.h"
#include "drill_engine.h"

class CDrusk2Doc;

// The drill form: the frame's central widget. It owns the program's one
// DrillEngine and shows what the engine writes. `document` must outlive it.
class CDrusk2View : public QWidget, public CCmdTarget, public DrillDisplay {
    Q_OBJECT
public:
    explicit CDrusk2View(CDrusk2Doc& document, QWidget* parent = nullptr);
    ~CDrusk2View() override;

    // Shows the display values as they stand, then shrinks the frame to fit
    // the form. Never touches a run in progress.
    void OnInitialUpdate();

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override;

    // DrillDisplay.
    void Refresh(const DisplayValues& values) override;
    std::string GetAnswerText() override;
    void SetAnswerText(const std::string& text) override;
    void EnableAnswer(bool enable) override;
    void FocusAnswer() override;
    void SetButtonText(const std::string& text) override;
    void EnableButton(bool enable) override;
    void FocusButton() override;
    void ShowMasteredDialog() override;
    void ShowFailedDialog() override;

private:
    CDrusk2Doc& m_document;
    DrillEngine m_engine;
};
