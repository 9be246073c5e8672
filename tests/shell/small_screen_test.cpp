// The drill on a client area smaller than the form: what the learner needs
// stays in view as the form scrolls, and one scroll bar is enough where the
// screen has room for it. ctest also runs these on small screens at large
// scales.
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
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

struct ViewCase : NamedCase {
    double width, height;  // of the fitted frame's size; 1 leaves it
};

class SmallScreenView : public testing::TestWithParam<ViewCase> {};

// As the form moves on, the view keeps the question, the answer field and
// OK/Next together, and after a check Result, Comments and OK/Next, where
// they fit; where they do not, at least the answer field (as much of it as
// the view holds) while typing, and Result after a check.
TEST_P(SmallScreenView, KeepsTheQuestionAndTheVerdictInView) {
    const ViewCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram run;
    CMainFrame& frame = run.Frame();
    frame.setFixedSize(static_cast<int>(frame.width() * c.width),
                       static_cast<int>(frame.height() * c.height));
    run.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    run.KeyCommand(ID_BUTTONS_START);

    const std::vector<const char*> asking = {"questionEdit", "answerEdit", "okNextButton"};
    const std::vector<const char*> judged = {"resultEdit", "commentsEdit", "okNextButton"};
    bool fit = false;
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(run.Focus(), run.Answer());
        QStringList out = OutOfView(run, asking, fit);
        if (fit) {
            EXPECT_TRUE(out.isEmpty()) << out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(out.contains("answerEdit"));
        }
        run.Type(QStringLiteral("wrong"));
        run.Enter();
        ASSERT_EQ(run.Text("resultEdit"), QStringLiteral("Incorrect!"));
        out = OutOfView(run, judged, fit);
        if (fit) {
            EXPECT_TRUE(out.isEmpty()) << out.join(' ').toStdString();
        } else {
            EXPECT_FALSE(out.contains("resultEdit"));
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
