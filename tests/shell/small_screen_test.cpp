// The drill on a client area smaller than the form: what the learner needs
// stays in view as the form scrolls, and one scroll bar is enough where the
// screen has room for it. ctest also runs these on small screens at large
// scales.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>

#include "shell/file_dialog.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

QScrollArea& ClientArea(CMainFrame& frame) {
    auto* area = qobject_cast<QScrollArea*>(frame.centralWidget());
    EXPECT_NE(area, nullptr);
    return *area;
}

// Which of `fields` show less of themselves than the client area's view
// could hold of them (a field wider than the view fills its width);
// `fitTogether` tells whether all of them could be in view whole.
QStringList OutOfView(TestProgram& run, const std::vector<const char*>& fields, bool& fitTogether) {
    QScrollArea& area = ClientArea(run.Frame());
    QCoreApplication::processEvents();
    QRect together;
    QStringList out;
    for (const char* name : fields) {
        QWidget* field = run.Field<QWidget>(name);
        together = together.united(field->geometry());
        const QRect view = area.viewport()->rect();
        const QRect shown =
            QRect(field->mapTo(area.viewport(), QPoint(0, 0)), field->size()).intersected(view);
        if (shown.size() != field->size().boundedTo(view.size())) {
            out << QLatin1String(name);
        }
    }
    fitTogether = together.width() <= area.viewport()->width() &&
                  together.height() <= area.viewport()->height();
    return out;
}

// The letters of the one-line `text` as drawn within `box` (its advance),
// their ink alone: what a reader must see of them.
QRect Ink(const QFontMetrics& metrics, const QRect& box, const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const QRect ink =
        metrics.boundingRect(plain).translated(box.left(), box.top() + metrics.ascent());
    // Where the font engine gives no usable ink rectangle (Qt's on Windows
    // under wine), the advance box.
    const int slack = metrics.height();
    return box.adjusted(-slack, -slack, slack, slack).contains(ink) ? ink : box;
}

// What `widget` tells the learner, in its own coordinates: a caption's or a
// button's letters; where the answer is typed, the caret; else the field's
// text (as much of it as the field holds) where the field's alignment puts it.
QRect WhatItSays(QWidget& widget) {
    const QStyle& style = *widget.style();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QRect box =
            style.itemTextRect(label->fontMetrics(), label->contentsRect(),
                               static_cast<int>(label->alignment()), true, label->text());
        return Ink(label->fontMetrics(), box, label->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        const QRect box =
            style.itemTextRect(button->fontMetrics(), button->rect(),
                               Qt::AlignCenter | Qt::TextShowMnemonic, true, button->text());
        return Ink(button->fontMetrics(), box, button->text());
    }
    auto& field = *qobject_cast<QLineEdit*>(&widget);
    if (!field.isReadOnly() && field.isEnabled()) {
        return field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
    // The frame and Qt's own margin, 3 pixels in the styles the tests use. A
    // text at the field's start is read with the field's edge before it.
    const QRect room = field.rect().adjusted(3, 0, -3, 0);
    const int width = std::min(field.fontMetrics().horizontalAdvance(field.text()), room.width());
    if ((field.alignment() & Qt::AlignHCenter) != 0) {
        return QRect(room.left() + (room.width() - width) / 2, 0, std::max(width, 1),
                     field.height());
    }
    return QRect(0, 0, room.left() + width, field.height());
}

// The view the client area can give the form: its whole size, less a bar
// each way the form's controls do not fit (the empty band beyond them needs
// no bar).
QSize Room(QScrollArea& area, QWidget& form) {
    QRect controls;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden()) {
            controls = controls.united(control->geometry());
        }
    }
    const QSize used(controls.x() + controls.width(), controls.y() + controls.height());
    const QSize whole = area.size() - QSize(2 * area.frameWidth(), 2 * area.frameWidth());
    const int bar =
        area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar());
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = used.width() > whole.width() - (down ? bar : 0);
        down = used.height() > whole.height() - (across ? bar : 0);
    }
    return whole - QSize(down ? bar : 0, across ? bar : 0);
}

// What the client area's view shows of what some parts of the form tell.
struct Readable {
    QStringList out;  // the parts it does not show whole
    // Whether the client area has the room to show all of them together,
    // across and down.
    bool fitAcross = false;
    bool fitDown = false;
};

// What the view shows of what `parts` (object names; "caption:" and a
// field's name for the caption above it) tell.
Readable NotReadable(TestProgram& run, const std::vector<QString>& parts) {
    QScrollArea& area = ClientArea(run.Frame());
    QCoreApplication::processEvents();
    QWidget* viewport = area.viewport();
    QRect together;
    Readable readable;
    for (const QString& part : parts) {
        QWidget* widget = nullptr;
        if (part.startsWith(QLatin1String("caption:"))) {
            QWidget* field = run.Field<QWidget>(part.mid(8).toLatin1().constData());
            for (QLabel* label : run.View().findChildren<QLabel*>()) {
                if (label->buddy() == field) {
                    widget = label;
                }
            }
        } else {
            widget = run.Field<QWidget>(part.toLatin1().constData());
        }
        EXPECT_NE(widget, nullptr) << part.toStdString();
        if (widget == nullptr) {
            continue;
        }
        const QRect says = WhatItSays(*widget).translated(widget->mapTo(viewport, QPoint(0, 0)));
        together = together.united(says);
        if (!viewport->rect().contains(says)) {
            readable.out << part;
        }
    }
    const QSize room = Room(area, run.View());
    readable.fitAcross = together.width() <= room.width();
    readable.fitDown = together.height() <= room.height();
    return readable;
}

struct ViewCase : NamedCase {
    double width, height;  // of the fitted frame's size; 1 leaves it
};

class SmallScreenView : public testing::TestWithParam<ViewCase> {};

// As the form moves on, the view keeps the question, the answer field and
// OK/Next together, and after a check Result, Comments and OK/Next, where
// they fit; where they do not, at least the answer field (as much of it as
// the view holds) while typing, and Result after a check. Where the view is
// too small for the fields whole, it still shows what each tells together
// wherever that fits: the caret, OK's label and the question's text while
// typing; after a check the verdict, the start of Comments, Next's label,
// the score and the level with their captions. In the window as fitted to
// the screen, the form narrows to its view where it is too wide for it, so
// that what each tells fits across; while typing, down too (on every screen
// the tests run on, where the fonts let the form narrow that far).
TEST_P(SmallScreenView, KeepsTheQuestionAndTheVerdictInView) {
    const ViewCase& c = GetParam();
    const bool fitted = c.width == 1 && c.height == 1;
    ScratchFolder folder;
    StartedProgram run;
    CMainFrame& frame = run.Frame();
    frame.setFixedSize(static_cast<int>(frame.width() * c.width),
                       static_cast<int>(frame.height() * c.height));
    run.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    run.KeyCommand(ID_BUTTONS_START);
    // The window as fitted to the screen, where that is wide enough for the
    // form's narrowest arrangement (in this system's fonts; not so with
    // wine's wider ones at scale 3).
    const bool narrowsToFit =
        fitted && ClientArea(frame).viewport()->width() >= run.View().NarrowestWidth();

    const std::vector<const char*> asking = {"questionEdit", "answerEdit", "okNextButton"};
    const std::vector<const char*> judged = {"resultEdit", "commentsEdit", "okNextButton"};
    const std::vector<QString> askingTells = {QStringLiteral("answerEdit"),
                                              QStringLiteral("okNextButton"),
                                              QStringLiteral("questionEdit")};
    const std::vector<QString> judgedTells = {
        QStringLiteral("resultEdit"),       QStringLiteral("commentsEdit"),
        QStringLiteral("okNextButton"),     QStringLiteral("scoreEdit"),
        QStringLiteral("levelEdit"),        QStringLiteral("caption:scoreEdit"),
        QStringLiteral("caption:levelEdit")};
    bool fit = false;
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(run.Focus(), run.Answer());
        run.Type(QStringLiteral("wro"));
        QStringList out = OutOfView(run, asking, fit);
        if (fit) {
            EXPECT_TRUE(out.isEmpty()) << out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(out.contains("answerEdit"));
        }
        Readable readable = NotReadable(run, askingTells);
        if (narrowsToFit) {
            EXPECT_TRUE(readable.fitAcross && readable.fitDown);
        }
        if (readable.fitAcross && readable.fitDown) {
            EXPECT_TRUE(readable.out.isEmpty())
                << "typing: " << readable.out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(readable.out.contains("answerEdit"));
        }
        run.Type(QStringLiteral("ng"));
        run.Enter();
        ASSERT_EQ(run.Text("resultEdit"), QStringLiteral("Incorrect!"));
        out = OutOfView(run, judged, fit);
        if (fit) {
            EXPECT_TRUE(out.isEmpty()) << out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(out.contains("resultEdit"));
        }
        readable = NotReadable(run, judgedTells);
        if (narrowsToFit) {
            EXPECT_TRUE(readable.fitAcross);
        }
        if (readable.fitAcross && readable.fitDown) {
            EXPECT_TRUE(readable.out.isEmpty())
                << "judged: " << readable.out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(readable.out.contains("resultEdit"));
        }
        run.Enter();  // Next: the missed question goes to the back
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, SmallScreenView,
                         testing::Values(ViewCase{"AsFitted", 1, 1}, ViewCase{"Short", 1, 0.6},
                                         ViewCase{"ShortAndNarrow", 0.6, 0.6},
                                         ViewCase{"VeryShort", 1, 0.45}),
                         CaseName());

// Where the form is too tall for the screen but the screen is wide enough,
// the frame takes the vertical bar's width too, and no horizontal bar
// appears only because the vertical one took room.
TEST(SmallScreen, OneScrollBarWhereOneIsEnough) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    QScrollArea& area = ClientArea(frame);
    QCoreApplication::processEvents();
    const QSize form = frame.View()->sizeHint();
    const QSize available = frame.screen()->availableGeometry().size();
    const int bar = area.verticalScrollBar()->sizeHint().width();
    const int border = frame.frameGeometry().width() - frame.width();
    if (area.verticalScrollBar()->isVisible() && form.width() + bar + border <= available.width()) {
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_GE(area.viewport()->width(), form.width());
    }
    // Where the form narrows to the screen's width, the frame takes no bar's
    // height for a horizontal bar it does not need.
    const QSize view = area.viewport()->size();
    if (view.width() < form.width() && view.width() >= frame.View()->NarrowestWidth()) {
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_LE(view.height(), form.height());
    }
    EXPECT_LE(frame.frameGeometry().width(), available.width());
    EXPECT_LE(frame.frameGeometry().height(), available.height());
}

// The open dialog on a small screen at a large scale: on the screen, with its
// buttons and name field on it too.
TEST(SmallScreen, TheOpenDialogStaysOnTheScreen) {
    TestProgram run{QStringList()};
    run.StartActive();
    QRect screen, dialogFrame;
    QStringList outside;
    modal_watch::Expect([&](QWidget& dialog) {
        screen = dialog.screen()->availableGeometry();
        dialogFrame = dialog.frameGeometry();
        for (QWidget* part : dialog.findChildren<QWidget*>()) {
            const bool wanted = qobject_cast<QPushButton*>(part) != nullptr ||
                                part->objectName() == QLatin1String("fileNameEdit");
            if (wanted && part->isVisible() &&
                !screen.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size()))) {
                outside << part->objectName() + u' ' +
                               (qobject_cast<QPushButton*>(part) != nullptr
                                    ? qobject_cast<QPushButton*>(part)->text()
                                    : QString());
            }
        }
        static_cast<QDialog&>(dialog).reject();
    });
    FileDialog files;
    EXPECT_TRUE(files.getOpenFileName(&run.Frame(), QString()).isEmpty());
    EXPECT_TRUE(screen.contains(dialogFrame)) << dialogFrame.width() << "x" << dialogFrame.height()
                                              << " on " << screen.width() << "x" << screen.height();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u',').toStdString();
}

}  // namespace

}  // namespace drusk
