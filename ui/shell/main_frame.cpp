#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QWindow>

#include "document/drusk2_doc.h"
#include "form/drusk2_view.h"
#include "res/resource_access.h"
#include "shell/lock_keys.h"
#include "templates/scroll_page.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

constexpr int kIndicatorMargin = 4;  // pixels each side of an indicator's text

Qt::WindowFlags FrameFlags() {
    // A caption with system menu, minimise and close: no maximise button.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// The frame starts as large as the screen allows, so that fitting it to the
// form only ever shrinks it.
QSize StartSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize(800, 600);
}

}  // namespace

CMainFrame::CMainFrame(CDrusk2Doc& document, CCmdTarget& app, const ListConverter* lists,
                       QWidget* parent)
    : QMainWindow(parent, FrameFlags()), m_document(document), m_app(app) {
    setObjectName(QStringLiteral("CMainFrame"));
    setFixedSize(StartSize());

    m_view = new CDrusk2View(document, lists);
    // The client area: the form scrolls when the area is smaller than the
    // form's template, as a form view does, and fills the area otherwise.
    m_clientArea = new PageScrollArea(*m_view, this);
    m_clientArea->SetShrinkable();
    m_clientArea->SetNarrowing([view = m_view](int width) { view->NarrowTo(width); });
    // The focus rests here while no control of the form can take it.
    m_clientArea->setFocusPolicy(Qt::StrongFocus);
    m_clientArea->setAccessibleName(m_view->accessibleName());
    m_clientArea->setAccessibleDescription(m_view->accessibleDescription());
    connect(m_view, &CDrusk2View::IdleHintChanged, m_clientArea,
            &QWidget::setAccessibleDescription);
    m_clientArea->SetRegion(
        [view = m_view](const QWidget* focus) { return view->RegionInView(focus); });
    connect(m_view, &CDrusk2View::RegionInViewChanged, m_clientArea, &PageScrollArea::KeepInView);
    setCentralWidget(m_clientArea);

    m_actions = CreateCommandActions(*this);
    for (const auto& [id, action] : m_actions) {
        connect(action, &QAction::triggered, this, [this, id = id] { ExecuteCommand(id); });
    }
    m_menus = BuildMenuBar(*menuBar(), m_actions);
    for (QMenu* menu : m_menus) {
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnMenuAboutToShow);
        connect(menu, &QMenu::aboutToHide, this, &CMainFrame::OnMenuAboutToHide);
    }

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("AFX_IDW_TOOLBAR"));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    BuildToolBar(*m_toolBar, m_actions);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("AFX_IDW_STATUS_BAR"));
    m_statusBar->setSizeGripEnabled(false);
    m_messagePane = new QLabel(m_statusBar);
    m_messagePane->setObjectName(QStringLiteral("ID_SEPARATOR"));
    // A long prompt is cut at the pane's edge instead of widening the frame.
    m_messagePane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The bar takes its height from its panes when they are added, so the idle
    // text must be in place first: an empty pane can be a pixel shorter, and the
    // frame fitted to the form before it shows would then lose that pixel later.
    ShowPrompt(QString());
    m_statusBar->addWidget(m_messagePane, 1);
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        m_indicators.emplace_back(id, AddIndicatorPane(id));
    }
    setStatusBar(m_statusBar);

    // Only the frame's own widgets are watched, never every event of the
    // program: the form's fields for the accelerators they would claim, its
    // controls for the input after which the states are asked again, and the
    // toolbar for its tips while it floats.
    for (QWidget* widget : m_view->findChildren<QWidget*>()) {
        widget->installEventFilter(this);
    }
    m_toolBar->installEventFilter(this);
    m_clientArea->installEventFilter(this);
    m_lockKeys = new LockKeyWatch(this);
    connect(m_lockKeys, &LockKeyWatch::Changed, this, &CMainFrame::ShowIndicators);

    OnUpdateFrameTitle();
    ShowIndicators(m_lockKeys->Current());
    UpdateCmdUI();
}

CMainFrame::~CMainFrame() = default;

QLabel* CMainFrame::AddIndicatorPane(int id) {
    auto* pane = new QLabel(m_statusBar);
    pane->setObjectName(QLatin1String(id == ID_INDICATOR_CAPS  ? "ID_INDICATOR_CAPS"
                                      : id == ID_INDICATOR_NUM ? "ID_INDICATOR_NUM"
                                                               : "ID_INDICATOR_SCRL"));
    pane->setAlignment(Qt::AlignCenter);
    // Fixed both ways, the pane's size no longer follows its text: a lock key
    // then repaints the pane alone, where a size that might change would have
    // the status bar and the whole frame laid out again on every toggle.
    const QString text = TableString(id);
    pane->setText(text);
    pane->setFixedSize(pane->fontMetrics().horizontalAdvance(text) + 2 * kIndicatorMargin,
                       pane->sizeHint().height());
    m_statusBar->addPermanentWidget(pane);
    return pane;
}

QLabel* CMainFrame::IndicatorPane(int id) const {
    for (const auto& [paneId, pane] : m_indicators) {
        if (paneId == id) {
            return pane;
        }
    }
    return nullptr;
}

QAction* CMainFrame::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QSize CMainFrame::LargestSize() const {
    const QScreen* where = screen();
    const QSize room = where != nullptr ? where->availableGeometry().size() : StartSize();
    return room - (frameGeometry().size() - geometry().size());
}

void CMainFrame::FitToView() {
    if (QLayout* frameLayout = layout()) {
        frameLayout->activate();
    }
    // Where the form must scroll one way, the frame takes the scroll bar's
    // width (or height) the other way too if the screen has room for it, so
    // that the bar never covers the form and calls for a second bar.
    const QSize hint = sizeHint();
    const QSize page = m_clientArea->sizeHint();
    const QSize largest = LargestSize();
    // What the bars take around the client area: across, a toolbar docked
    // at a side; down, the menu bar, a toolbar at the top and the status bar.
    const QSize around(width() - m_clientArea->width(), hint.height() - page.height());
    const QSize scrolled =
        (ScrolledSize(page, largest - around, m_clientArea->BarExtent(),
                      m_view->NarrowestWidth() + page.width() - m_view->sizeHint().width()) +
         around)
            .expandedTo(hint.boundedTo(largest));
    setFixedSize(scrolled.boundedTo(size()).boundedTo(largest));
}

void CMainFrame::InitialUpdateFrame() {
    m_view->OnInitialUpdate();
    FitToView();
}

void CMainFrame::ShowAndPaint() {
    constexpr int kMapWaitMs = 1000;
    show();
    QElapsedTimer waited;
    waited.start();
    while ((windowHandle() == nullptr || !windowHandle()->isExposed()) &&
           waited.elapsed() < kMapWaitMs) {
        // Keys and clicks wait for the About box's own loop, where the box
        // takes them: nothing typed this early may reach the form.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    // The window system's border is known once the frame is on the screen:
    // a frame that would reach past the screen with it gives way.
    setFixedSize(size().boundedTo(LargestSize()));
    repaint();
}

void CMainFrame::OnUpdateFrameTitle() {
    setWindowTitle(DocStringField(0) + QStringLiteral(" - ") + m_document.GetTitle());
}

std::array<CCmdTarget*, 4> CMainFrame::CommandRoute() {
    return {m_view, &m_document, this, &m_app};
}

void CMainFrame::QueryState(CCmdUI& cmdUI) {
    for (CCmdTarget* target : CommandRoute()) {
        if (target->OnUpdateCmdUI(cmdUI)) {
            return;
        }
    }
}

bool CMainFrame::Route(int id) {
    for (CCmdTarget* target : CommandRoute()) {
        if (target->OnCmdMsg(id)) {
            return true;
        }
    }
    return false;
}

void CMainFrame::UpdateCmdUI() {
    for (const auto& [id, action] : m_actions) {
        CCmdUI cmdUI(id);
        QueryState(cmdUI);
        action->setEnabled(cmdUI.m_enabled);
        if (cmdUI.m_hasCheck) {
            action->setCheckable(true);
            action->setChecked(cmdUI.m_checked);
        }
    }
}

bool CMainFrame::ExecuteCommand(int id) {
    CCmdUI cmdUI(id);
    QueryState(cmdUI);
    const bool handled = cmdUI.m_enabled && Route(id);
    UpdateCmdUI();
    return handled;
}

bool CMainFrame::OnCmdMsg(int id) {
    switch (id) {
        case ID_VIEW_TOOLBAR:
            m_toolBar->setVisible(m_toolBar->isHidden());
            return true;
        case ID_VIEW_STATUS_BAR:
            m_statusBar->setVisible(m_statusBar->isHidden());
            return true;
        default:
            return false;
    }
}

bool CMainFrame::OnUpdateCmdUI(CCmdUI& cmdUI) {
    switch (cmdUI.m_nID) {
        case ID_VIEW_TOOLBAR:
            cmdUI.SetCheck(!m_toolBar->isHidden());
            return true;
        case ID_VIEW_STATUS_BAR:
            cmdUI.SetCheck(!m_statusBar->isHidden());
            return true;
        default:
            return false;
    }
}

void CMainFrame::ShowPrompt(const QString& prompt) {
    if (!prompt.isEmpty()) {
        m_messagePane->setText(prompt);
    } else {
        m_messagePane->setText(m_openMenus > 0 ? QString() : TableString(AFX_IDS_IDLEMESSAGE));
    }
}

void CMainFrame::ShowIndicators(const LockKeys& keys) {
    const std::pair<int, bool> states[] = {
        {ID_INDICATOR_CAPS, keys.caps},
        {ID_INDICATOR_NUM, keys.num},
        {ID_INDICATOR_SCRL, keys.scroll},
    };
    for (const auto& [id, on] : states) {
        IndicatorPane(id)->setText(on ? TableString(id) : QString());
    }
}

void CMainFrame::OnMenuAboutToShow() {
    ++m_openMenus;
    ShowPrompt(QString());  // a pop-up's title has no prompt
    UpdateCmdUI();
}

void CMainFrame::OnMenuAboutToHide() {
    m_openMenus = std::max(0, m_openMenus - 1);
    ShowPrompt(QString());
}

// After each burst of input the states are asked again, the way a framework
// refreshes its toolbar when the program falls idle: a click on the form can
// end a run and enable Start again without any command passing the frame.
void CMainFrame::RequestIdleUpdate() {
    if (!m_idlePending) {
        m_idlePending = true;
        QMetaObject::invokeMethod(this, &CMainFrame::OnIdle, Qt::QueuedConnection);
    }
}

void CMainFrame::OnIdle() {
    m_idlePending = false;
    UpdateCmdUI();
}

bool CMainFrame::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StatusTip:
            ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        case QEvent::WindowActivate:
            RequestIdleUpdate();  // back from a dialog, which may have ended a run
            break;
        case QEvent::PaletteChange:
            // A colour scheme chosen while the program runs: the toolbar's
            // images are set for the new button face.
            SetToolbarImages(m_actions, palette().color(QPalette::Button));
            break;
        default:
            break;
    }
    return QMainWindow::event(event);
}

QMenu* CMainFrame::createPopupMenu() {
    return nullptr;  // the bars are shown and hidden through the View menu only
}

int CMainFrame::AcceleratorCommand(const QKeyEvent& key) const {
    const QKeyCombination pressed(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                     Qt::AltModifier | Qt::MetaModifier),
                                  static_cast<Qt::Key>(key.key()));
    for (const AcceleratorData& entry : AcceleratorTable()) {
        if (AcceleratorKey(entry)[0] == pressed) {
            return entry.id;
        }
    }
    return 0;
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
    // A shortcut reaches the window as a plain key only when its command is
    // disabled; the form tells why, where the greyed item would show it.
    const int id = AcceleratorCommand(*event);
    if (QAction* action = id != 0 ? Action(id) : nullptr;
        action != nullptr && !action->isEnabled()) {
        m_view->OnCmdRefused(id);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A field would claim some of these keys for itself (Ctrl+A is
            // select-all in a line edit); the window's accelerators come first.
            if (AcceleratorCommand(*static_cast<QKeyEvent*>(event)) != 0) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::StatusTip:
            // A floating toolbar is a window of its own, so its buttons' tips
            // stop there instead of reaching the frame.
            if (watched == m_toolBar && m_toolBar->isWindow()) {
                ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Tab where the focus rests between runs finds no control to go to.
            if (const int key = static_cast<QKeyEvent*>(event)->key();
                watched == m_clientArea && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
                m_view->TellAgain();
                return true;
            }
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            RequestIdleUpdate();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace drusk
