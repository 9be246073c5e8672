#pragma once

#include <QMainWindow>
#include <array>
#include <vector>

#include "commands/cmd_target.h"
#include "engine/list_source.h"
#include "shell/lock_keys.h"
#include "templates/frame_builders.h"

class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace drusk {

class CDrusk2Doc;
class CDrusk2View;
class PageScrollArea;

// The main window: menu bar, toolbar and status bar built from the resource
// tables, the drill form as its central widget, a fixed outer size and no
// maximise button. Commands go view -> document -> frame -> application;
// UpdateCmdUI() is the one place that sets the actions' enabled and checked
// states. `document`, `app` and `lists` (the form's converter for other
// trainers' lists) must outlive the frame.
class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CMainFrame(CDrusk2Doc& document, CCmdTarget& app, const ListConverter* lists = nullptr,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    CDrusk2View* View() const { return m_view; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QStatusBar* StatusBar() const { return m_statusBar; }
    QLabel* MessagePane() const { return m_messagePane; }
    // The CAP, NUM or SCRL pane by its indicator id; nullptr for another id.
    QLabel* IndicatorPane(int id) const;
    // The action of command `id`; nullptr when the program has no such command.
    QAction* Action(int id) const;
    const std::vector<QMenu*>& Menus() const { return m_menus; }

    // Shrinks the frame so its client area just holds the form and the bars,
    // never enlarging it nor letting it, border included, outgrow the screen's
    // available area, and fixes the outer size there. Where the screen is too
    // small, the form scrolls.
    void FitToView();

    // The form's initial update for the document as it is now, and the frame
    // fitted to the form's size that follows from it.
    void InitialUpdateFrame();

    // Shows the frame and paints it at once: returns when it is on the screen
    // (waiting at most a second for the window system to map it), so that a
    // dialog opened next can centre itself over the frame's real place. Input
    // that arrives meanwhile is left queued, never delivered here.
    void ShowAndPaint();

    // Caption: the document string's title, " - ", the document's title.
    void OnUpdateFrameTitle();

    // Asks the route for every command's state and sets its action: enabled,
    // and checked where a handler gives a check mark.
    void UpdateCmdUI();

    // Runs command `id` through the route unless its update handler reports
    // it disabled, then refreshes the states. False when nobody ran it.
    bool ExecuteCommand(int id);

    // Shows `prompt` in the message pane; with an empty prompt the idle text
    // "Keep studying!", or nothing while a menu is open.
    void ShowPrompt(const QString& prompt);

    // Shows `keys` in the CAP, NUM and SCRL panes. The frame calls it at start
    // and whenever the keyboard's lock indicators change.
    void ShowIndicators(const LockKeys& keys);

    // The View commands and their check marks.
    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    // The targets a command is offered to, in order: form, document, frame, application.
    std::array<CCmdTarget*, 4> CommandRoute();
    bool Route(int id);
    void QueryState(CCmdUI& cmdUI);
    // The command whose accelerator `key` is; 0 when it is none.
    int AcceleratorCommand(const QKeyEvent& key) const;
    void OnMenuAboutToShow();
    void OnMenuAboutToHide();
    void RequestIdleUpdate();
    void OnIdle();
    QLabel* AddIndicatorPane(int id);
    // The screen's available size less the window system's border, as far
    // as the border is known.
    QSize LargestSize() const;

    CDrusk2Doc& m_document;
    CCmdTarget& m_app;
    CDrusk2View* m_view = nullptr;
    PageScrollArea* m_clientArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_messagePane = nullptr;
    std::vector<std::pair<int, QLabel*>> m_indicators;
    LockKeyWatch* m_lockKeys = nullptr;
    CommandActions m_actions;
    std::vector<QMenu*> m_menus;
    int m_openMenus = 0;
    bool m_idlePending = false;
};

}  // namespace drusk
