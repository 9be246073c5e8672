#include "templates/frame_builders.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "res/resource_access.h"
#include "templates/res_images.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// A text of menu 128 in the learner's language.
QString MenuText(const char* text) {
    return QCoreApplication::translate(kMenuContext, text);
}

// A menu item's label as drawn: the resource's label in English; a
// translated one with its shortcut part (written "Ctrl+O" in every
// catalogue) named as the language names the keys ("Strg+O" in German),
// through Qt's own catalogue.
QString DrawnLabel(const char* source) {
    const QString label = MenuText(source);
    const qsizetype tab = label.indexOf(QLatin1Char('\t'));
    if (tab < 0 || label == QString::fromUtf8(source)) {
        return label;
    }
    const QKeySequence key =
        QKeySequence::fromString(label.mid(tab + 1), QKeySequence::PortableText);
    return key.isEmpty() ? label : label.left(tab + 1) + key.toString(QKeySequence::NativeText);
}

// A menu label without its shortcut part: what the item is called.
QString ItemName(const QString& label) {
    return label.left(label.indexOf(QLatin1Char('\t'))).trimmed();
}

QAction* CommandAction(int id, const QString& text, QWidget& owner, CommandActions& actions) {
    QAction*& action = actions[id];
    if (action == nullptr) {
        action = new QAction(ItemName(text), &owner);
        action->setData(id);
        action->setObjectName(QLatin1String(CommandObjectName(id)));
        action->setStatusTip(CommandPrompt(id));
        action->setToolTip(CommandTooltip(id));
        action->setShortcutContext(Qt::WindowShortcut);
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

// A pop-up that draws each item with its label as the menu resource gives
// it, shortcut part included, while the item itself is named without it:
// "E&xit \tEsc" shows "Esc" although Exit has no such key.
class LabelledMenu : public QMenu {
public:
    LabelledMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

    void AddItem(QAction* action, const QString& label) {
        addAction(action);
        m_labels[action] = label;
    }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenu::initStyleOption(option, action);
        if (const auto found = m_labels.find(action); found != m_labels.end()) {
            option->text = found->second;
        }
    }

private:
    std::map<const QAction*, QString> m_labels;
};

// A toolbar button as screen readers see it: named after its command, with
// the command's shortcut as its key binding (the key belongs to the action,
// not to the button, so Qt's own view of the button has none).
class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const QAction* action = Button()->defaultAction();
        if (action == nullptr) {
            return QAccessibleWidget::text(kind);
        }
        switch (kind) {
            case QAccessible::Name:
                return Button()->accessibleName().isEmpty() ? action->iconText()
                                                            : Button()->accessibleName();
            case QAccessible::Accelerator:
                return action->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description:
                return action->toolTip();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        const QAction* action = Button()->defaultAction();
        const QKeySequence key = action != nullptr ? action->shortcut() : QKeySequence();
        if (actionName == pressAction() && !key.isEmpty()) {
            return {key.toString(QKeySequence::NativeText)};
        }
        return {};
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* ToolButtonInterface(const QString& className, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (className == QLatin1String("QToolButton") && button != nullptr &&
        button->defaultAction() != nullptr) {
        return new ToolButtonAccessible(button);
    }
    return nullptr;
}

}  // namespace

QKeySequence AcceleratorKey(const AcceleratorData& entry) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (entry.key - 'A'));
    return QKeySequence(QKeyCombination(Qt::ControlModifier, key));
}

const char* CommandObjectName(int id) {
    for (const NamedId& entry : kCommandIds) {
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
                CommandAction(item.id, MenuText(item.text), owner, actions);
            }
        }
    }
    for (const ToolbarEntryData& entry : ToolbarEntries()) {
        if (entry.id != 0) {
            QAction* action = CommandAction(entry.id, CommandTooltip(entry.id), owner, actions);
            // A button is called what its tooltip calls it.
            action->setIconText(CommandTooltip(entry.id));
            action->setIconVisibleInMenu(false);  // menu items show text only
        }
    }
    SetToolbarImages(actions, owner.palette().color(QPalette::Button));
    for (const AcceleratorData& entry : AcceleratorTable()) {
        if (auto found = actions.find(entry.id); found != actions.end()) {
            found->second->setShortcut(AcceleratorKey(entry));
        }
    }
    return actions;
}

void SetToolbarImages(const CommandActions& actions, const QColor& face) {
    for (const ToolbarEntryData& entry : ToolbarEntries()) {
        if (auto found = actions.find(entry.id); entry.id != 0 && found != actions.end()) {
            found->second->setIcon(QIcon(ToolbarPixmap(entry.image, face)));
        }
    }
}

std::vector<QMenu*> BuildMenuBar(QMenuBar& bar, const CommandActions& actions) {
    std::vector<QMenu*> menus;
    // On the application's own style, so the pop-ups look like the rest: the
    // style under the proxies the application draws through, which have no
    // name of their own.
    const QStyle* appStyle = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(appStyle)) {
        appStyle = proxy->baseStyle();
    }
    auto* style = new MenuStyle(QStyleFactory::create(appStyle->name()));
    style->setParent(&bar);
    for (const MenuPopupData& popup : MainMenuData()) {
        auto* menu = new LabelledMenu(MenuText(popup.title), &bar);
        bar.addMenu(menu);
        menu->setStyle(style);
        for (const MenuItemData& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
            } else {
                menu->AddItem(actions.at(item.id), DrawnLabel(item.text));
            }
        }
        menus.push_back(menu);
    }
    return menus;
}

void BuildToolBar(QToolBar& bar, const CommandActions& actions) {
    QAccessible::installFactory(ToolButtonInterface);
    for (const ToolbarEntryData& entry : ToolbarEntries()) {
        if (entry.id == 0) {
            bar.addSeparator();
        } else {
            bar.addAction(actions.at(entry.id));
        }
    }
}

}  // namespace drusk
