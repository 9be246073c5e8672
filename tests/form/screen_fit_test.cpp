// Dialogs on a screen smaller than they are: each stays within the screen's
// available area and scrolls, so that every control can still be reached.
// ctest also runs these on small screens at large scales.
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>

#include "form/about_dlg.h"
#include "form/message_dlgs.h"
#include "templates/scroll_page.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// The ink of the one-line `text` as `widget` draws it within `box` under
// `alignment`, in the widget's coordinates.
QRect Letters(const QWidget& widget, const QRect& box, int alignment, QString text) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QRect advance =
        widget.style()->itemTextRect(metrics, box, alignment | Qt::TextShowMnemonic, true, text);
    text.remove(QLatin1Char('&'));
    const QRect ink =
        metrics.boundingRect(text).translated(advance.left(), advance.top() + metrics.ascent());
    // Where the font engine gives no usable ink rectangle (Qt's on Windows
    // under wine), the advance box.
    const int slack = metrics.height();
    return advance.adjusted(-slack, -slack, slack, slack).contains(ink) ? ink : advance;
}

// What one open dialog showed of itself.
struct Placement {
    bool opened = false;
    QRect frame;      // outer frame, global
    QRect available;  // its screen's available area
    QSize page;       // the template's size
    QSize view;       // the part of it in view
    bool horizontalBar = false;
    bool verticalBar = false;
    QStringList unreachable;  // tab stops that focusing did not bring into view
    bool textCut = false;     // a message box shows less of its text than it has
    bool textScrolls = false;
};

// Reads the open template dialog `open`, focusing each of its tab stops in
// turn, then closes it.
modal_watch::Answer ReadPlacement(Placement& seen) {
    return [&seen](QWidget& open) {
        seen.opened = true;
        QCoreApplication::processEvents();
        seen.frame = open.frameGeometry();
        seen.available = open.screen()->availableGeometry();
        auto* dialog = qobject_cast<CTemplateDialog*>(&open);
        if (dialog != nullptr) {
            PageScrollArea& area = *dialog->ScrollArea();
            seen.page = dialog->Controls().size;
            seen.view = area.viewport()->size();
            seen.horizontalBar = area.horizontalScrollBar()->isVisible();
            seen.verticalBar = area.verticalScrollBar()->isVisible();
            for (QWidget* widget : dialog->Controls().widgets) {
                if ((widget->focusPolicy() & Qt::TabFocus) == 0) {
                    continue;
                }
                widget->setFocus(Qt::TabFocusReason);
                area.KeepInView();
                // A button is in view where its label is, as a reader sees it.
                QRect shown(widget->mapTo(area.viewport(), QPoint(0, 0)), widget->size());
                if (auto* button = qobject_cast<QPushButton*>(widget)) {
                    shown = Letters(*button, button->rect(), Qt::AlignCenter, button->text())
                                .translated(shown.topLeft());
                }
                if (!area.viewport()->rect().contains(shown) &&
                    shown.width() <= seen.view.width() && shown.height() <= seen.view.height()) {
                    seen.unreachable << widget->objectName();
                }
            }
        }
        if (qobject_cast<QMessageBox*>(&open) != nullptr) {
            auto* text = open.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            auto* area = open.findChild<QScrollArea*>();
            const int shown = area != nullptr ? area->viewport()->height() : open.height();
            seen.textCut = text != nullptr && text->height() > shown;
            seen.textScrolls = area != nullptr && area->verticalScrollBar()->isVisible();
        }
        if (auto* box = qobject_cast<QDialog*>(&open)) {
            box->reject();
        } else {
            open.close();
        }
    };
}

struct DialogCase : NamedCase {
    std::function<void(TestProgram&)> open;
    bool fromTemplate = true;
};

class SmallScreen : public testing::TestWithParam<DialogCase> {};

// The whole frame of every dialog lies on the screen's available area; a
// dialog larger than it scrolls, with one bar where one is enough, and each
// of its tab stops is brought into view as it takes the focus.
TEST_P(SmallScreen, EveryDialogStaysOnTheScreenAndScrolls) {
    StartedProgram form;
    Placement seen;
    modal_watch::Expect(ReadPlacement(seen));
    GetParam().open(form);
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.available.contains(seen.frame))
        << "frame " << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x"
        << seen.frame.height() << " on " << seen.available.width() << "x"
        << seen.available.height();
    if (!GetParam().fromTemplate) {
        EXPECT_EQ(seen.textScrolls, seen.textCut) << "a text taller than the screen scrolls";
        return;
    }
    EXPECT_EQ(seen.verticalBar, seen.view.height() < seen.page.height());
    EXPECT_EQ(seen.horizontalBar, seen.view.width() < seen.page.width());
    const QSize room = seen.available.size() - (seen.frame.size() - seen.view);
    if (seen.page.width() + 20 < room.width()) {
        EXPECT_FALSE(seen.horizontalBar) << "a vertical bar alone is enough";
    }
    EXPECT_TRUE(seen.unreachable.isEmpty())
        << seen.unreachable.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Form, SmallScreen,
    testing::Values(
        DialogCase{"About", [](TestProgram& form) { form.Trigger("ID_APP_ABOUT"); }},
        DialogCase{"Options", [](TestProgram& form) { form.KeyCommand(ID_BUTTONS_OPTIONS); }},
        DialogCase{"Mastered",
                   [](TestProgram& form) {
                       CMasteredDlg dialog(&form.Frame());
                       dialog.DoModal();
                   }},
        DialogCase{"Failed",
                   [](TestProgram& form) {
                       CFailedDlg dialog(&form.Frame());
                       dialog.DoModal();
                   }},
        DialogCase{"MessageBox",
                   [](TestProgram& form) {
                       MsgBox boxes;
                       boxes.Show(&form.Frame(),
                                  QStringLiteral("/home/learner/words/german-english.txt\n"
                                                 "Cannot open the file: Permission denied."),
                                  QMessageBox::Warning, QMessageBox::Ok);
                   },
                   false},
        DialogCase{"MessageBoxTallerThanTheScreen",
                   [](TestProgram& form) {
                       QStringList lines;
                       for (int i = 0; i < 60; ++i) {
                           lines << QStringLiteral("/home/learner/words/list-%1.txt").arg(i);
                       }
                       MsgBox boxes;
                       boxes.Show(&form.Frame(), lines.join(QLatin1Char('\n')),
                                  QMessageBox::Warning, QMessageBox::Ok);
                   },
                   false}),
    CaseName());

// The About box on a screen too small for it: the lines beside OK (the
// program's name, its copyright and its licence) are in view whole, from
// their first letter (as much of each as its box shows), with OK's label,
// wherever the view can hold them together; OK's label at least.
TEST(SmallScreen, TheAboutBoxShowsItsFirstLinesWhole) {
    StartedProgram form;
    QStringList cut;
    bool opened = false;
    bool fit = false;
    modal_watch::Expect([&](QWidget& open) {
        opened = true;
        QCoreApplication::processEvents();
        auto& dialog = *qobject_cast<CTemplateDialog*>(&open);
        QWidget* view = dialog.ScrollArea()->viewport();
        QPushButton* ok = dialog.findChild<QPushButton*>();
        const QRect button = ok->geometry();
        std::vector<std::pair<QWidget*, QRect>> read = {
            {ok, Letters(*ok, ok->rect(), Qt::AlignCenter, ok->text())}};
        for (QWidget* widget : dialog.Controls().widgets) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && !label->text().isEmpty() && label->y() < button.bottom() &&
                button.top() < label->y() + label->height()) {
                read.emplace_back(label,
                                  Letters(*label, label->contentsRect(),
                                          static_cast<int>(label->alignment()), label->text())
                                      .intersected(label->contentsRect()));
            }
        }
        EXPECT_EQ(read.size(), 4U);
        QRect together;
        for (const auto& [widget, letters] : read) {
            together = together.united(letters.translated(widget->mapTo(view, QPoint(0, 0))));
        }
        fit = together.width() <= view->width() && together.height() <= view->height();
        for (const auto& [widget, letters] : read) {
            const QRect shown = letters.translated(widget->mapTo(view, QPoint(0, 0)));
            if (!view->rect().contains(shown) && (fit || widget == ok)) {
                cut << (qobject_cast<QLabel*>(widget) != nullptr
                            ? qobject_cast<QLabel*>(widget)->text()
                            : qobject_cast<QPushButton*>(widget)->text());
            }
        }
        static_cast<QDialog&>(open).reject();
    });
    form.Trigger("ID_APP_ABOUT");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'|').toStdString();
}

}  // namespace

}  // namespace drusk
