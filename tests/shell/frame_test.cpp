// The main window: menu, accelerators, toolbar, status bar, View toggles,
// window style and the update pass.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "commands/cmd_target.h"
#include "res/resource_ids.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// Examines the main window from outside, comparing live widgets with tables and measured sizes.
// kMenu and kToolbar are walked in step with the real actions, so a missing, extra or misplaced
// entry shows up as a mismatch. For the scrolling tests ClientArea gives the room there is and
// ControlsExtent the room the controls need, and layout changes are mostly waited for, as they
// settle in the event loop. The update-pass tests build the frame directly over a RecordingApp to
// see which commands get past it. The style test changes the style of the whole application and
// puts it back at its end.
struct MenuItemCase {
    const char* popup;
    const char* text;    // as drawn; nullptr: separator
    const char* name;    // as a screen reader hears it
    const char* action;  // object name
    // Compared with the action's data(); a separator's 0 is not read.
    int id;
    const char* shortcut;  // the key that really triggers it; "" for none
};

// Menu 128 as the design gives it, item by item.
const MenuItemCase kMenu[] = {
    {"&File", "&Open...\tCtrl+O", "Open...", "ID_FILE_OPEN", ID_FILE_OPEN, "Ctrl+O"},
    {"&File", nullptr, nullptr, nullptr, 0, ""},
    {"&File", "E&xit \tEsc", "Exit", "ID_APP_EXIT", ID_APP_EXIT, ""},
    {"&View", "&Toolbar", "Toolbar", "ID_VIEW_TOOLBAR", ID_VIEW_TOOLBAR, ""},
    {"&View", "&Status Bar", "Status Bar", "ID_VIEW_STATUS_BAR", ID_VIEW_STATUS_BAR, ""},
    {"&Buttons", "&Start \tCtrl+S", "Start", "ID_BUTTONS_START", ID_BUTTONS_START, "Ctrl+S"},
    {"&Buttons", "&Reset \tCtrl+R", "Reset", "ID_BUTTONS_RESET", ID_BUTTONS_RESET, "Ctrl+R"},
    {"&Buttons", "O&ptions... \tCtrl+P", "Options...", "ID_BUTTONS_OPTIONS", ID_BUTTONS_OPTIONS,
     "Ctrl+P"},
    {"&Help", "&About The Drusk v2.0... \tCtrl+A", "About The Drusk v2.0...", "ID_APP_ABOUT",
     ID_APP_ABOUT, "Ctrl+A"},
};

// Keeps the text of every menu item the menu draws.
class DrawnLabels : public QProxyStyle {
public:
    // QProxyStyle takes ownership of `base` and deletes it with itself.
    explicit DrawnLabels(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives nullptr for options of another kind, so both the element and the option
        // are checked before the text is read. Separators are left out, which makes the list
        // shorter than the menu's actions.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item != nullptr &&
            item->menuItemType != QStyleOptionMenuItem::Separator) {
            texts << item->text;
        }
        // Handed on in every case, so the menu is drawn as usual and only the texts are noted in
        // passing.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const in QStyle.
    mutable QStringList texts;
};

// The item texts `menu` draws, in order.
QStringList DrawnItems(QMenu& menu) {
    QStyle* own = menu.style();
    // The recorder gets a second style of the same name, not `own` itself: it deletes its base
    // when this function ends, and the menu goes on using `own`.
    DrawnLabels recorder(QStyleFactory::create(own->name()));
    menu.setStyle(&recorder);
    // Grabbing renders the menu into a pixmap without opening it, which is enough to send its
    // items through drawControl.
    menu.grab();
    // Must come before the recorder goes out of scope, since setStyle takes no ownership and the
    // menu would be left pointing at a destroyed style.
    menu.setStyle(own);
    return recorder.texts;
}

TEST(MainMenu, HoldsTheDesignsItemsIdsAndKeys) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    std::vector<const MenuItemCase*> expected;
    for (const MenuItemCase& item : kMenu) {
        expected.push_back(&item);
    }
    // Runs on across the pop-ups instead of restarting for each one. File has three rows and View
    // two, so Buttons begins at 5; after Help's one row it must stand at 9.
    std::size_t next = 0;
    QStringList titles;
    for (QAction* popupAction : run.Frame().menuBar()->actions()) {
        QMenu* menu = popupAction->menu();
        ASSERT_NE(menu, nullptr);
        titles << menu->title();
        const QStringList drawn = DrawnItems(*menu);
        // Counts drawn texts only, while childIndex below counts separators too. In File, Exit is
        // child 2 but drawn text 1.
        int drawnIndex = 0;
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->childCount(), menu->actions().size());
        int childIndex = 0;
        for (QAction* action : menu->actions()) {
            QAccessibleInterface* accessible = popup->child(childIndex++);
            // Fatal because it guards the index on the next line; too few items are caught by the
            // comparison of `next` after the loops.
            ASSERT_LT(next, expected.size()) << "extra item " << action->text().toStdString();
            const MenuItemCase& item = *expected[next++];
            SCOPED_TRACE(item.text == nullptr ? "separator" : item.text);
            // The rows form one flat list, so this is what notices an item that has moved to a
            // neighbouring pop-up.
            EXPECT_EQ(menu->title(), QLatin1String(item.popup));
            if (item.text == nullptr) {
                EXPECT_TRUE(action->isSeparator());
                continue;
            }
            ASSERT_LT(drawnIndex, drawn.size());
            EXPECT_EQ(drawn[drawnIndex++], QLatin1String(item.text));
            EXPECT_EQ(accessible->role(), QAccessible::MenuItem);
            EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(item.name));
            if (item.shortcut[0] != '\0') {
                EXPECT_EQ(accessible->text(QAccessible::Accelerator), QLatin1String(item.shortcut));
            }
            EXPECT_EQ(action->objectName(), QLatin1String(item.action));
            EXPECT_EQ(action->data().toInt(), item.id);
            // Checked apart from the drawn label because the two can differ: Exit is drawn with
            // Esc but has no shortcut at all.
            EXPECT_EQ(action->shortcut().toString(), QLatin1String(item.shortcut));
            EXPECT_TRUE(action->isEnabled());
            EXPECT_EQ(action->isChecked(),
                      item.id == ID_VIEW_TOOLBAR || item.id == ID_VIEW_STATUS_BAR);
        }
    }
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Buttons", "&Help"}));
}

TEST(MainFrame, HasAFixedSizeAndNoMaximiseButton) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    const Qt::WindowFlags flags = frame.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_FALSE(frame.statusBar()->isSizeGripEnabled());
}

QScrollArea& ClientArea(CMainFrame& frame);

TEST(MainFrame, FitToViewShrinksToTheFormAndNeverEnlarges) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    QWidget* form = frame.View();
    frame.FitToView();
    // Lets pending layout events run before the sizes are read.
    QTest::qWait(0);
    // On a screen too small for it the form fills the view, down to its
    // controls' extent.
    const QSize view = ClientArea(frame).viewport()->size();
    // The preferred size is cut to the view, then raised to the minimum. With a hint of 400x300, a
    // minimum of 380x240 and a view of 400x250 the form is 400x250; with a view only 200 high it
    // stays 240 high and has to scroll.
    EXPECT_EQ(form->size(), form->sizeHint().boundedTo(view).expandedTo(form->minimumSize()));
    const QSize fitted = frame.size();

    // Half the fitted size leaves the form short of room, so a fit that could enlarge the frame
    // would show here.
    frame.setFixedSize(fitted / 2);
    frame.FitToView();
    EXPECT_EQ(frame.size(), fitted / 2);
}

TEST(MainFrame, EscDoesNotCloseTheWindow) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    run.Activate();
    // Sent to the frame and to the form, as either may be the one to receive the key. The menu
    // shows Esc beside Exit, which makes this worth pinning down.
    QTest::keyClick(&run.Frame(), Qt::Key_Escape);
    QTest::keyClick(run.Frame().View(), Qt::Key_Escape);
    EXPECT_TRUE(run.Frame().isVisible());
}

TEST(MainFrame, ExitClosesTheWindowWithoutAQuestion) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    run.Trigger("ID_APP_EXIT");
    EXPECT_FALSE(run.Frame().isVisible());
}

struct ToolbarCase {
    const char* action;  // nullptr: separator
    const char* tooltip;
    const char* prompt;
};

const ToolbarCase kToolbar[] = {
    {"ID_FILE_OPEN", "Open", "Open a vocab file. "},
    {nullptr, nullptr, nullptr},
    {"ID_BUTTONS_START", "Start", "Start. "},
    {"ID_BUTTONS_RESET", "Reset", "Reset. "},
    {"ID_BUTTONS_OPTIONS", "Options", "Options - brings up the options box. "},
    {nullptr, nullptr, nullptr},
    {"ID_APP_ABOUT", "About", "Display program information, version number and copyright. "},
};

TEST(Toolbar, HoldsSevenEntriesWithImagesTooltipsAndPrompts) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    QToolBar* bar = run.Frame().ToolBar();
    const QList<QAction*> actions = bar->actions();
    // Fatal because the loop uses the same index for the actions and for kToolbar.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(kToolbar)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const ToolbarCase& entry = kToolbar[i];
        SCOPED_TRACE(entry.action == nullptr ? "separator" : entry.action);
        if (entry.action == nullptr) {
            EXPECT_TRUE(actions[i]->isSeparator());
            EXPECT_TRUE(actions[i]->toolTip().isEmpty());
            EXPECT_TRUE(actions[i]->statusTip().isEmpty());
            continue;
        }
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(entry.action));
        EXPECT_EQ(actions[i]->toolTip(), QLatin1String(entry.tooltip));
        EXPECT_EQ(actions[i]->statusTip(), QLatin1String(entry.prompt));
        // An icon without an image gives a null pixmap, so this tells a picture from an empty
        // icon; it does not compare the picture itself.
        const QPixmap image = actions[i]->icon().pixmap(QSize(16, 15));
        EXPECT_FALSE(image.isNull());
    }
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(run.Frame().toolBarArea(bar), Qt::TopToolBarArea);
}

TEST(StatusBar, ShowsTheIdleTextAndBlankLockPanesOffscreen) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Keep studying!");
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        QLabel* pane = run.Frame().IndicatorPane(id);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->text().isEmpty()) << id;
        // A blank pane still keeps its width, so it holds its place in the bar while its text is
        // empty.
        EXPECT_GT(pane->width(), 0) << id;
    }
    // Each pane is just wide enough for its own text.
    EXPECT_LT(run.Frame().IndicatorPane(ID_INDICATOR_CAPS)->width(),
              run.Frame().IndicatorPane(ID_INDICATOR_SCRL)->width());
}

TEST(StatusBar, HoverOnAButtonShowsItsPromptAndLeavingBringsBackTheIdleText) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    run.Activate();
    QToolBar* bar = run.Frame().ToolBar();
    QWidget* options = bar->widgetForAction(run.Frame().Action(ID_BUTTONS_OPTIONS));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->toolTip(), "Options");

    QTest::mouseMove(options);
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Options - brings up the options box. ");
    // Moving on to the form makes the pointer leave the button, which is what ends the prompt.
    QTest::mouseMove(run.Frame().View());
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Keep studying!");
}

TEST(StatusBar, HighlightedMenuItemShowsItsPromptUntilTheMenuCloses) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    run.Activate();
    QMenu* buttons = run.Frame().Menus().at(2);
    // Confirms that index 2 is the Buttons pop-up before the test relies on it.
    ASSERT_EQ(buttons->title(), "&Buttons");
    buttons->popup(run.Frame().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(buttons));
    EXPECT_EQ(run.Frame().MessagePane()->text(), "") << "pop-up open, nothing highlighted";
    // Highlights the item without the mouse, so the prompt is shown to follow the highlight and
    // not only the pointer.
    buttons->setActiveAction(run.Frame().Action(ID_BUTTONS_START));
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Start. ");
    buttons->hide();
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Keep studying!");
}

TEST(StatusBar, ASeparatorInAnOpenMenuShowsNothing) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    run.Activate();
    QMenu* file = run.Frame().Menus().at(0);
    file->popup(run.Frame().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QAction* open = run.Frame().Action(ID_FILE_OPEN);
    QTest::mouseMove(file, file->actionGeometry(open).center());
    // The prompt is shown first, so that the empty text over the separator is a real change and
    // not just the state of a freshly opened menu.
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Open a vocab file. ");
    QAction* separator = file->actions().at(1);
    ASSERT_TRUE(separator->isSeparator());
    QTest::mouseMove(file, file->actionGeometry(separator).center());
    EXPECT_EQ(run.Frame().MessagePane()->text(), "");
    file->hide();
    EXPECT_EQ(run.Frame().MessagePane()->text(), "Keep studying!");
}

struct ViewToggleCase : NamedCase {
    const char* action;
    bool toolbar;  // else the status bar
};

class ViewToggle : public testing::TestWithParam<ViewToggleCase> {};

TEST_P(ViewToggle, HidesAndShowsTheBarAndKeepsTheOuterSize) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    // Both branches are cast to QWidget* because the conditional operator finds no common type for
    // a QToolBar* and a QStatusBar*.
    QWidget* bar = GetParam().toolbar ? static_cast<QWidget*>(frame.ToolBar())
                                      : static_cast<QWidget*>(frame.StatusBar());
    QAction* action = frame.findChild<QAction*>(QLatin1String(GetParam().action));
    ASSERT_NE(action, nullptr);
    const QSize size = frame.size();
    ASSERT_TRUE(action->isChecked());
    ASSERT_TRUE(bar->isVisible());
    QWidget* form = frame.View();
    // The base for both waits below. With a form 240 high and a bar of 30, hiding the bar must
    // bring the form to at least 270, and showing it again must bring it back to exactly 240.
    const int formHeight = form->height();

    run.Trigger(GetParam().action);
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(frame.size(), size);
    // The form takes the room the bar left: light blue, not the frame's grey.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->height() >= formHeight + bar->height(); }))
        << form->height();

    run.Trigger(GetParam().action);
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(frame.size(), size);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->height() == formHeight; })) << form->height();
    if (GetParam().toolbar) {
        EXPECT_EQ(frame.toolBarArea(frame.ToolBar()), Qt::TopToolBarArea);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewToggle,
                         testing::Values(ViewToggleCase{"Toolbar", "ID_VIEW_TOOLBAR", true},
                                         ViewToggleCase{"StatusBar", "ID_VIEW_STATUS_BAR", false}),
                         CaseName());

// The frame's client area: the scroll area that holds the form.
QScrollArea& ClientArea(CMainFrame& frame) {
    auto* area = qobject_cast<QScrollArea*>(frame.centralWidget());
    EXPECT_NE(area, nullptr);
    return *area;
}

// The far corner of the form's controls: short of room, the form gives up
// the empty band beyond them before it scrolls.
QSize ControlsExtent(QWidget& form) {
    // Starts as a null rectangle, which united() ignores, so the first control sets the bounds by
    // itself.
    QRect controls;
    // Direct children only, because geometry() is relative to the parent and a nested widget's
    // rectangle would be in other coordinates.
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true just for a control hidden on its own account, so the result does not
        // depend on whether the form itself is on screen.
        if (!control->isHidden()) {
            controls = controls.united(control->geometry());
        }
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), form.sizeHint()).contains(controls));
    // Measured from the form's origin, not from the first control: a single control at (10, 20) of
    // size 100x30 gives 110x50.
    return QSize(controls.x() + controls.width(), controls.y() + controls.height());
}

struct ScrollCase : NamedCase {
    // Run on the started program after the frame's outer size has been noted, so whatever it moves
    // must leave that size alone.
    std::function<void(TestProgram&)> arrange;
    bool narrower;  // the client area is narrower than the template
    bool vertical;  // a vertical scroll bar is expected
};

class FormScrolling : public testing::TestWithParam<ScrollCase> {};

// The form scrolls down exactly when the client area is less tall than its
// template; one narrower narrows the form to its width instead of scrolling
// it across. A toolbar docked at a side takes width from it, while hiding
// or floating a bar only gives room.
TEST_P(FormScrolling, ScrollBarsExactlyWhenTheClientAreaIsSmaller) {
    const ScrollCase& c = GetParam();
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    const QSize outer = frame.size();
    c.arrange(run);
    QScrollArea& area = ClientArea(frame);
    const QSize form = frame.View()->sizeHint();
    // A docked or hidden bar changes the layout by way of the event loop, so all the conditions
    // are polled until they hold together. The horizontal bar must be hidden in every case, the
    // narrow ones included.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (area.viewport()->width() < form.width()) == c.narrower &&
               !area.horizontalScrollBar()->isVisible() &&
               area.verticalScrollBar()->isVisible() == c.vertical;
    })) << "horizontal "
        << area.horizontalScrollBar()->isVisible() << ", vertical "
        << area.verticalScrollBar()->isVisible();
    EXPECT_EQ(frame.size(), outer) << "moving a bar never resizes the frame";
    const QSize shown = area.viewport()->size();
    // Checked once more on one fixed reading of the viewport, which ties the expected flags to
    // sizes and not only to what the scroll bars show.
    EXPECT_EQ(c.narrower, shown.width() < form.width());
    EXPECT_EQ(c.vertical, shown.height() < form.height());
    // Scrolled to its far end, the form's last controls are in view whole.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    const QSize used = ControlsExtent(*frame.View());
    // The extent lies one past the last pixel, so 1 is taken off each way: an extent of 110x50
    // gives the point (109, 49). It is mapped after scrolling, so it shows where that corner has
    // ended up in the viewport.
    const QPoint farCorner =
        frame.View()->mapTo(area.viewport(), QPoint(used.width() - 1, used.height() - 1));
    EXPECT_TRUE(area.viewport()->rect().contains(farCorner));
}

void DockToolbar(TestProgram& run, Qt::ToolBarArea side) {
    // Adding a toolbar that the window already manages moves it to the new area; no second bar
    // appears.
    run.Frame().addToolBar(side, run.Frame().ToolBar());
}

INSTANTIATE_TEST_SUITE_P(
    Frame, FormScrolling,
    testing::Values(
        ScrollCase{"AsStarted", [](TestProgram&) {}, false, false},
        ScrollCase{"ToolbarDockedLeft",
                   [](TestProgram& run) { DockToolbar(run, Qt::LeftToolBarArea); }, true, false},
        ScrollCase{"ToolbarDockedRight",
                   [](TestProgram& run) { DockToolbar(run, Qt::RightToolBarArea); }, true, false},
        ScrollCase{"ToolbarDockedBottom",
                   [](TestProgram& run) { DockToolbar(run, Qt::BottomToolBarArea); }, false, false},
        ScrollCase{"ToolbarHidden", [](TestProgram& run) { run.Trigger("ID_VIEW_TOOLBAR"); }, false,
                   false},
        ScrollCase{"StatusBarHidden", [](TestProgram& run) { run.Trigger("ID_VIEW_STATUS_BAR"); },
                   false, false},
        ScrollCase{"LeftThenBackToTheTop",
                   [](TestProgram& run) {
                       DockToolbar(run, Qt::LeftToolBarArea);
                       // Lets the left docking be laid out first, so that the case is a true
                       // return from the side and not two moves merged into one.
                       QCoreApplication::processEvents();
                       DockToolbar(run, Qt::TopToolBarArea);
                   },
                   false, false}),
    CaseName());

// A file opened while the toolbar is hidden fits the frame without it; the
// toolbar shown again then takes room from the form, which scrolls within
// the client area instead of running on under the status bar (giving up
// first the empty band below its controls).
TEST(ViewToggle, ToolbarShownAfterAFitLeavesTheStatusBarClear) {
    ScratchFolder folder;
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    const int height = frame.height();
    // Hidden before the file is opened, because opening is what refits the frame and the fit has
    // to happen without the toolbar.
    run.Trigger("ID_VIEW_TOOLBAR");
    run.Files().Choose(folder.Write("words.txt", "Hund+dog\n"));
    run.Trigger("ID_FILE_OPEN");
    ASSERT_LT(frame.height(), height) << "the fit leaves out the hidden toolbar";

    run.Trigger("ID_VIEW_TOOLBAR");
    QScrollArea& area = ClientArea(frame);
    QStatusBar* status = frame.StatusBar();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // y = area.height() is the first row below the area, so equality means that it just
        // touches the status bar. The scroll bar must show exactly when the viewport is less tall
        // than the controls: for controls 200 high, at 199 but not at 200.
        return area.mapTo(&frame, QPoint(0, area.height())).y() <= status->y() &&
               area.verticalScrollBar()->isVisible() ==
                   (area.viewport()->height() < ControlsExtent(*frame.View()).height());
    })) << "client area ends at "
        << area.mapTo(&frame, QPoint(0, area.height())).y() << ", status bar starts at "
        << status->y();
}

TEST(ViewToggle, MovedToolbarComesBackWhereItWasDocked) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    frame.addToolBar(Qt::LeftToolBarArea, frame.ToolBar());
    // The first trigger hides the bar and the second shows it again; the area must survive both.
    run.Trigger("ID_VIEW_TOOLBAR");
    run.Trigger("ID_VIEW_TOOLBAR");
    EXPECT_EQ(frame.toolBarArea(frame.ToolBar()), Qt::LeftToolBarArea);
}

// An application target that records what reaches it and can grey About.
class RecordingApp : public CCmdTarget {
public:
    bool OnCmdMsg(int id) override {
        received.push_back(id);
        // Claims each command that arrives, so `received` lists, in order, what was routed as far
        // as the application.
        return true;
    }
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override {
        if (cmdUI.m_nID == ID_APP_ABOUT && aboutGreyed) {
            cmdUI.Enable(false);
            return true;
        }
        // False means that no handler spoke for the command, which leaves it enabled.
        return false;
    }
    std::vector<int> received;
    bool aboutGreyed = false;
};

TEST(UpdatePass, GreysWhatAHandlerDisablesAndDropsItsCommand) {
    // The document and the application target are declared before the frame that is built on them,
    // and so outlive it.
    CDrusk2Doc document;
    RecordingApp app;
    CMainFrame frame(document, app);
    QAction* about = frame.Action(ID_APP_ABOUT);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isEnabled()) << "no update handler: enabled";
    EXPECT_TRUE(frame.ExecuteCommand(ID_APP_ABOUT));
    EXPECT_EQ(app.received, std::vector<int>({ID_APP_ABOUT}));

    app.aboutGreyed = true;
    // Changing the flag does nothing by itself; the action takes on the new state only when an
    // update pass asks the handlers.
    frame.UpdateCmdUI();
    EXPECT_FALSE(about->isEnabled());
    EXPECT_FALSE(frame.ExecuteCommand(ID_APP_ABOUT));
    // Still the single entry from the first call, so the second never got to the application.
    EXPECT_EQ(app.received, std::vector<int>({ID_APP_ABOUT})) << "dropped while greyed";

    // The menu asks again before it opens.
    app.aboutGreyed = false;
    QMenu* help = frame.Menus().at(3);
    // Emitted by hand, so no pop-up has to open. With no UpdateCmdUI call since the flag changed,
    // only the menu's own refresh can enable About again.
    Q_EMIT help->aboutToShow();
    EXPECT_TRUE(about->isEnabled());
}

TEST(UpdatePass, RoutesFormCommandsBeforeTheApplication) {
    CDrusk2Doc document;
    RecordingApp app;
    CMainFrame frame(document, app);
    for (int id : {ID_FILE_OPEN, ID_APP_EXIT, ID_APP_ABOUT}) {
        // These three have no handler in the frame or the form and must travel on to the
        // application.
        frame.ExecuteCommand(id);
    }
    frame.ExecuteCommand(ID_VIEW_TOOLBAR);   // the frame's own
    frame.ExecuteCommand(ID_BUTTONS_START);  // the form's own
    // An exact comparison, so it would also fail if the toolbar toggle or Start leaked through, or
    // if the order changed.
    EXPECT_EQ(app.received, std::vector<int>({ID_FILE_OPEN, ID_APP_EXIT, ID_APP_ABOUT}));
}

}  // namespace

namespace {

// The pop-ups are drawn in the application's style, whichever it is.
TEST(MainMenu, PopupsFollowTheApplicationStyle) {
    // The style belongs to the QApplication that the other tests in this process share, so its
    // name is kept for putting it back.
    const QString saved = QApplication::style()->name();
    for (const char* name : {"Windows", "Fusion"}) {
        SCOPED_TRACE(name);
        QApplication::setStyle(QLatin1String(name));
        {
            // Built inside a block of its own, so the program is gone before the next style is
            // set.
            TestProgram run({});
            ASSERT_TRUE(run.Start());
            for (QAction* popupAction : run.Frame().menuBar()->actions()) {
                auto* style = qobject_cast<QProxyStyle*>(popupAction->menu()->style());
                ASSERT_NE(style, nullptr);
                // The program draws through a proxy of its own over the style.
                auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
                ASSERT_NE(program, nullptr);
                // Compared without regard to case, since a style may report its name in another
                // case than the one it was requested by.
                EXPECT_EQ(
                    style->baseStyle()->name().compare(QLatin1String(name), Qt::CaseInsensitive),
                    0);
                EXPECT_EQ(style->baseStyle()->name(), program->baseStyle()->name());
            }
        }
    }
    QApplication::setStyle(saved);
}

}  // namespace

namespace {

// However small the screen, the frame, border included, stays within its
// available area, and the form scrolls where it no longer fits. ctest also
// runs this at QT_SCALE_FACTOR=2, where the offscreen screen is smaller than
// the form.
TEST(SmallScreen, TheFrameStaysOnTheScreenAndTheFormScrolls) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    const QSize available = frame.screen()->availableGeometry().size();
    EXPECT_LE(frame.frameGeometry().width(), available.width());
    EXPECT_LE(frame.frameGeometry().height(), available.height());
    QScrollArea& area = ClientArea(frame);
    // The scroll bars are settled by layout events, which have to run before visibility and sizes
    // are compared.
    QCoreApplication::processEvents();
    // A bar comes where the controls do not fit.
    const QSize used = ControlsExtent(*frame.View());
    const QSize shown = area.viewport()->size();
    // Measured against the controls and not the form's size hint, because the empty band beyond
    // them is given up before a bar appears.
    EXPECT_EQ(area.horizontalScrollBar()->isVisible(), shown.width() < used.width());
    EXPECT_EQ(area.verticalScrollBar()->isVisible(), shown.height() < used.height());
    // The frame may not be taller than the screen, so controls taller than the screen cannot fit
    // in it and a vertical bar is certain.
    if (available.height() < used.height()) {
        EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(frame.StatusBar()->isVisible());
    // bottom() is the last row inside the bar: at y 280 and 20 high it is 299, within a frame 300
    // high.
    EXPECT_LE(frame.StatusBar()->geometry().bottom(), frame.height());
}

}  // namespace

}  // namespace drusk
