/*
 * Turns the menu, toolbar and accelerator tables into Qt actions, menus and toolbar buttons.
 * CreateCommandActions() has to run first: it makes one action per command id, and BuildMenuBar()
 * and BuildToolBar() then place those same actions. Because a menu item and a toolbar button share
 * an action, enabling or checking it changes both. An id of 0 marks a separator and gets no
 * action.
 */
#include "frame_builders.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>
#include <QWidget>

#include "res_images.h"
#include "resources.h"
#include "string_table.h"

namespace {

struct CommandName {
    int id;
    const char* name;
};

constexpr CommandName kCommandNames[] = {
    {ID_FILE_OPEN, "ID_FILE_OPEN"},
    {ID_APP_EXIT, "ID_APP_EXIT"},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR"},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR"},
    {ID_BUTTONS_START, "ID_BUTTONS_START"},
    {ID_BUTTONS_RESET, "ID_BUTTONS_RESET"},
    {ID_BUTTONS_OPTIONS, "ID_BUTTONS_OPTIONS"},
    {ID_APP_ABOUT, "ID_APP_ABOUT"},
};

// Returns the action for `id`, creating it on first request. `action` refers to the map's own
// slot, so assigning it also registers the new action. On a later request `text` is ignored: the
// first caller's wording stays.
QAction* CommandAction(int id, const QString& text, QWidget& owner, CommandActions& actions) {
    QAction*& action = actions[id];
    if (action == nullptr) {
        action = new QAction(text, &owner);
        action->setData(id);
        action->setObjectName(QLatin1String(CommandObjectName(id)));
        action->setStatusTip(CommandPrompt(id));
        action->setToolTip(CommandTooltip(id));
        action->setShortcutContext(Qt::WindowShortcut);
        // Attaching the action to `owner` keeps its shortcut working in that window even while no
        // visible menu or toolbar holds it.
        owner.addAction(action);
    }
    return action;
}

// Greyed items can be highlighted, so the message pane shows their prompt as
// for any other item; choosing one still does nothing.
class MenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// Counts from 'A', so `entry.key` must be a capital letter: 'C' is 2 past 'A', which gives Ctrl+C.
QKeySequence AcceleratorKey(const AcceleratorData& entry) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (entry.key - 'A'));
    return QKeySequence(QKeyCombination(Qt::ControlModifier, key));
}

// Gives nullptr for an id outside the table; QLatin1String turns that into an empty object name.
const char* CommandObjectName(int id) {
    for (const CommandName& entry : kCommandNames) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return nullptr;
}

CommandActions CreateCommandActions(QWidget& owner) {
    CommandActions actions;
    for (const MenuPopupData& popup : MainMenuData()) {
        for (const MenuItemData& item : popup.items) {
            if (item.id != 0) {
                CommandAction(item.id, QString::fromUtf8(item.text), owner, actions);
            }
        }
    }
    // Runs after the menus, so a command found in both keeps its menu text and only gains an icon
    // here; a toolbar-only command takes its tooltip as text.
    for (const ToolbarEntryData& entry : ToolbarEntries()) {
        if (entry.id != 0) {
            QAction* action = CommandAction(entry.id, CommandTooltip(entry.id), owner, actions);
            action->setIcon(QIcon(ToolbarPixmap(entry.image)));
            action->setIconVisibleInMenu(false);  // menu items show text only
        }
    }
    for (const AcceleratorData& entry : AcceleratorTable()) {
        // An accelerator whose command has no action is skipped; find() avoids adding an empty
        // slot to the map.
        if (auto found = actions.find(entry.id); found != actions.end()) {
            found->second->setShortcut(AcceleratorKey(entry));
        }
    }
    return actions;
}

std::vector<QMenu*> BuildMenuBar(QMenuBar& bar, const CommandActions& actions) {
    std::vector<QMenu*> menus;
    auto* style = new MenuStyle;
    // QWidget::setStyle() does not take ownership, so the menu bar owns the one style that its
    // menus share.
    style->setParent(&bar);
    for (const MenuPopupData& popup : MainMenuData()) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(popup.title));
        menu->setStyle(style);
        for (const MenuItemData& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
            } else {
                menu->addAction(actions.at(item.id));
            }
        }
        menus.push_back(menu);
    }
    return menus;
}

void BuildToolBar(QToolBar& bar, const CommandActions& actions) {
    for (const ToolbarEntryData& entry : ToolbarEntries()) {
        if (entry.id == 0) {
            bar.addSeparator();
        } else {
            bar.addAction(actions.at(entry.id));
        }
    }
}
