// Dialog templates as the builder lays them out, and the two dialogs that end
// a run.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "form/message_dlgs.h"
#include "res/resource_access.h"
#include "templates/dialog_builder.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

struct LayoutCase : NamedCase {
    int templateId;
    std::size_t widgets;        // an edit with its arrows is one spin box
    std::vector<int> tabChain;  // control ids, in tab order
};

class TemplateLayout : public testing::TestWithParam<LayoutCase> {};

// Every control of the template exists, and only its tab stops take the
// focus from the keyboard, in template order.
TEST_P(TemplateLayout, HasItsControlsAndTabStopsInTemplateOrder) {
    const LayoutCase& c = GetParam();
    QWidget host;
    const BuiltDialog built = BuildDialog(*FindDialogData(c.templateId), host);
    EXPECT_EQ(built.widgets.size(), c.widgets);
    std::vector<int> chain;
    for (QWidget* w = host.nextInFocusChain(); w != &host; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        for (const auto& [id, widget] : built.byId) {
            // A spin box is listed under its field's id and its arrows'
            // id; the arrows' (the lower id here) are the tab stop.
            if (widget == w) {
                chain.push_back(id);
                break;
            }
        }
    }
    EXPECT_EQ(chain, c.tabChain);
}

// The builder hands back the template's size and leaves the host's size to
// its caller; every control it names is found by that name, unrenamed.
TEST_P(TemplateLayout, ReturnsTheTemplateSizeAndNamesItsControls) {
    const DialogData& data = *FindDialogData(GetParam().templateId);
    QWidget host;
    const BuiltDialog built = BuildDialog(data, host);
    EXPECT_EQ(built.size,
              DluToPixels(QRect(0, 0, data.cx, data.cy), DialogBaseUnits(DialogFont(data))).size());
    EXPECT_EQ(host.minimumSize(), QSize(0, 0));
    EXPECT_EQ(host.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (const auto& [id, widget] : built.byId) {
        const QLatin1String name = ControlObjectName(id);
        if (name.isEmpty()) {
            continue;
        }
        EXPECT_EQ(built.Named(name.data()), widget) << id;
        EXPECT_EQ(widget->objectName(), name) << id;
    }
}

// Every control of a template with the widget it became (an edit and its
// arrows are one spin box).
std::vector<std::pair<const ControlData*, QWidget*>> Built(const DialogData& data,
                                                           const BuiltDialog& built) {
    std::vector<std::pair<const ControlData*, QWidget*>> pairs;
    std::size_t widget = 0;
    for (const ControlData& control : data.controls) {
        if (control.kind == ControlKind::UpDown) {
            continue;  // one spin box with its field
        }
        EXPECT_LT(widget, built.widgets.size());
        if (widget < built.widgets.size()) {
            pairs.emplace_back(&control, built.widgets[widget]);
        }
        ++widget;
    }
    return pairs;
}

bool IsHolder(const ControlData& control) {
    return control.kind == ControlKind::GroupBox || control.kind == ControlKind::BlackFrame;
}

bool IsPushButton(const ControlData& control) {
    return control.kind == ControlKind::PushButton || control.kind == ControlKind::DefPushButton;
}

// The frames and group boxes of a template with the widgets they became.
std::vector<std::pair<const ControlData*, QWidget*>> Holders(const DialogData& data,
                                                             const BuiltDialog& built) {
    std::vector<std::pair<const ControlData*, QWidget*>> holders;
    for (const auto& pair : Built(data, built)) {
        if (IsHolder(*pair.first)) {
            holders.push_back(pair);
        }
    }
    return holders;
}

// In the template's own texts, every frame and group box lies exactly
// where its dialog units put it: a title that fits its box widens nothing.
TEST_P(TemplateLayout, PutsFramesAndGroupBoxesOnTheirTemplateRects) {
    const DialogData& data = *FindDialogData(GetParam().templateId);
    QWidget host;
    const BuiltDialog built = BuildDialog(data, host);
    const QSize base = DialogBaseUnits(DialogFont(data));
    for (const auto& [control, widget] : Holders(data, built)) {
        EXPECT_EQ(widget->geometry(),
                  DluToPixels(QRect(control->x, control->y, control->cx, control->cy), base))
            << control->text;
    }
}

// Boxes drawn one under another in the template keep their common edges,
// and so do push buttons, also where a face wider than the template's
// widens one of them.
TEST_P(TemplateLayout, KeepsBoxesLinedUpAsTheTemplateDrawsThem) {
    const DialogData& data = *FindDialogData(GetParam().templateId);
    QWidget host;
    const BuiltDialog built = BuildDialog(data, host);
    const auto controls = Built(data, built);
    for (const auto& [control, widget] : controls) {
        for (const auto& [other, otherWidget] : controls) {
            const bool sameKind = (IsHolder(*control) && IsHolder(*other)) ||
                                  (IsPushButton(*control) && IsPushButton(*other));
            if (sameKind && other->x == control->x && other->cx == control->cx) {
                EXPECT_EQ(otherWidget->x(), widget->x()) << control->text << " / " << other->text;
                EXPECT_EQ(otherWidget->width(), widget->width())
                    << control->text << " / " << other->text;
            }
        }
    }
}

// A control widened for its text keeps the room the template leaves between
// its controls and the dialog's edges (or as much as it has there itself,
// where that is less): it widens into free room beside it, and the dialog
// grows where there is none.
TEST_P(TemplateLayout, KeepsTheDialogsMarginWhereAControlWidens) {
    const DialogData& data = *FindDialogData(GetParam().templateId);
    QWidget host;
    const BuiltDialog built = BuildDialog(data, host);
    const QSize base = DialogBaseUnits(DialogFont(data));
    const QRect dialog = DluToPixels(QRect(0, 0, data.cx, data.cy), base);
    const auto controls = Built(data, built);
    int margin = dialog.width();
    for (const auto& [control, widget] : controls) {
        const QRect rect =
            DluToPixels(QRect(control->x, control->y, control->cx, control->cy), base);
        margin = std::min({margin, rect.left(), dialog.width() - rect.left() - rect.width()});
    }
    for (const auto& [control, widget] : controls) {
        const QRect rect =
            DluToPixels(QRect(control->x, control->y, control->cx, control->cy), base);
        const QRect shown = widget->geometry();
        EXPECT_GE(shown.left(), std::min(rect.left(), margin)) << control->text;
        EXPECT_GE(built.size.width() - shown.left() - shown.width(),
                  std::min(dialog.width() - rect.left() - rect.width(), margin))
            << control->text;
    }
}

// A dialog keeps exactly its template's size.
TEST(TemplateDialog, KeepsItsTemplatesSize) {
    QWidget owner;
    CMasteredDlg mastered(&owner);
    CFailedDlg failed(&owner);
    for (const CTemplateDialog* dialog : {static_cast<const CTemplateDialog*>(&mastered),
                                          static_cast<const CTemplateDialog*>(&failed)}) {
        EXPECT_FALSE(dialog->Controls().size.isEmpty());
        EXPECT_EQ(dialog->minimumSize(), dialog->Controls().size);
        EXPECT_EQ(dialog->maximumSize(), dialog->Controls().size);
    }
}

const auto kTemplates = testing::Values(
    LayoutCase{"DrillForm", IDD_DRUSK2_FORM, 15, {IDC_OK_NEXT, IDC_ANSWER}},
    LayoutCase{"Options",
               IDD_OPTIONS,
               15,
               {IDOK, IDC_RESET_DEFAULTS, IDCANCEL, IDC_SPIN_PASSMARK, IDC_SPIN_QSPERLEVEL,
                IDC_DIR_1TO2, IDC_DIR_2TO1, IDC_RANDOM}},
    LayoutCase{"Mastered", IDD_MASTERED, 5, {IDOK}}, LayoutCase{"Failed", IDD_FAILED, 5, {IDOK}});

class ControlText : public testing::TestWithParam<LayoutCase> {};

// No button's text, no group box's title is cut by its own box, in the face
// the template is shown in: the box is widened where the face needs it.
TEST_P(ControlText, NeverWiderThanItsBox) {
    QWidget host;
    const BuiltDialog built = BuildDialog(*FindDialogData(GetParam().templateId), host);
    for (QWidget* widget : built.widgets) {
        int needed = 0;
        QString text;
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            text = push->text();
            needed = push->fontMetrics().horizontalAdvance(text) +
                     2 * push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (auto* box = qobject_cast<QGroupBox*>(widget); box && !box->title().isEmpty()) {
            text = box->title();
            needed = box->fontMetrics().horizontalAdvance(text);
        } else {
            continue;
        }
        EXPECT_LE(needed, widget->width()) << text.toStdString();
        EXPECT_LE(widget->geometry().right(), built.size.width()) << text.toStdString();
    }
}

struct FramedCase : NamedCase {
    int templateId;
};

class FrameEdges : public testing::TestWithParam<FramedCase> {};

// Whether, across the strip of `image` (of device pixels) that the logical
// pixel row or column from `from` to `to` covers, at `along`, some pixel is
// `colour`.
bool StripHas(const QImage& image, double ratio, Qt::Orientation across, int from, int along,
              QRgb colour) {
    const int first = static_cast<int>(std::floor(from * ratio));
    const int last = static_cast<int>(std::ceil((from + 1) * ratio)) - 1;
    const int at = static_cast<int>(along * ratio);
    for (int i = first; i <= last; ++i) {
        const QPoint pixel = across == Qt::Horizontal ? QPoint(i, at) : QPoint(at, i);
        if (image.rect().contains(pixel) && image.pixel(pixel) == colour) {
            return true;
        }
    }
    return false;
}

// Every frame shows all four edges in its colours (a sunken one dark at the
// top and left, light at the bottom and right), also at the fractional
// scales ctest runs this at, where a one-pixel line at the far edge can fall
// outside the device pixels its widget paints.
TEST_P(FrameEdges, ShowAllFourSides) {
    CTemplateDialog dialog(GetParam().templateId, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    for (QWidget* widget : dialog.Controls().widgets) {
        const auto* frame = qobject_cast<QFrame*>(widget);
        if (frame == nullptr ||
            (frame->frameShape() != QFrame::Box && frame->frameShape() != QFrame::Panel)) {
            continue;
        }
        const bool sunken = frame->frameShadow() == QFrame::Sunken;
        const QRgb topLeft =
            frame->palette().color(sunken ? QPalette::Dark : QPalette::WindowText).rgb();
        const QRgb bottomRight = sunken ? frame->palette().color(QPalette::Light).rgb() : topLeft;
        const QRect r(frame->mapTo(&dialog, QPoint(0, 0)), frame->size());
        const int midX = r.x() + r.width() / 2;
        const int midY = r.y() + r.height() / 2;
        SCOPED_TRACE(testing::Message() << "frame at " << r.x() << "," << r.y() << " " << r.width()
                                        << "x" << r.height() << " scale " << ratio);
        EXPECT_TRUE(StripHas(image, ratio, Qt::Vertical, r.top(), midX, topLeft)) << "top";
        EXPECT_TRUE(StripHas(image, ratio, Qt::Horizontal, r.left(), midY, topLeft)) << "left";
        EXPECT_TRUE(StripHas(image, ratio, Qt::Vertical, r.bottom(), midX, bottomRight))
            << "bottom";
        EXPECT_TRUE(StripHas(image, ratio, Qt::Horizontal, r.right(), midY, bottomRight))
            << "right";
    }
}

INSTANTIATE_TEST_SUITE_P(Form, TemplateLayout, kTemplates, CaseName());

// A column of push buttons at the dialog's right margin, one of them with a
// text longer than the column, beside a group box.
struct ColumnCase : NamedCase {
    int boxWidth;  // dialog units; the buttons start at 70
    Qt::LayoutDirection direction;
    bool grows;  // the room between the box and the buttons is not enough
};

class WidenedColumn : public testing::TestWithParam<ColumnCase> {};

// The widened column stays lined up, keeps the dialog's margin, and takes
// the free room beside it; the dialog grows only where that is not enough.
TEST_P(WidenedColumn, KeepsItsEdgesAndTheMargin) {
    const ColumnCase& c = GetParam();
    const ControlData controls[] = {
        {IDOK, ControlKind::DefPushButton, "OK", 70, 5, 26, 14, kTabStop},
        {IDCANCEL, ControlKind::PushButton, "Widened", 70, 25, 26, 14, kTabStop},
        {-1, ControlKind::GroupBox, "", 5, 5, c.boxWidth, 40, 0},
    };
    const DialogData data{0, "Column", 100, 50, "Arial", 8, controls, nullptr};
    QWidget host;
    host.setLayoutDirection(c.direction);
    const BuiltDialog built = BuildDialog(data, host);
    const QSize base = DialogBaseUnits(DialogFont(data));
    const QSize templateSize = DluToPixels(QRect(0, 0, data.cx, data.cy), base).size();
    // The buttons' own margin, 4 dialog units, as the template rounds it.
    const QRect column = DluToPixels(QRect(70, 5, 26, 14), base);
    const int margin = std::min(templateSize.width() - column.x() - column.width(),
                                DluToPixels(QRect(0, 0, 4, 0), base).width());
    QWidget& ok = *built.widgets[0];
    auto& widened = *qobject_cast<QPushButton*>(built.widgets[1]);
    const QRect box = built.widgets[2]->geometry();
    const int needed = widened.fontMetrics().horizontalAdvance(widened.text()) +
                       2 * widened.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widened);
    EXPECT_GE(widened.width(), needed) << "text cut";
    EXPECT_EQ(ok.x(), widened.x());
    EXPECT_EQ(ok.width(), widened.width());
    EXPECT_EQ(box.size(), DluToPixels(QRect(5, 5, c.boxWidth, 40), base).size());
    if (c.direction == Qt::LeftToRight) {
        EXPECT_EQ(built.size.width() - widened.geometry().right() - 1, margin);
        EXPECT_GT(widened.x(), box.right()) << "over the group box";
    } else {
        EXPECT_EQ(widened.x(), margin);
        EXPECT_LT(widened.geometry().right(), box.x()) << "over the group box";
    }
    EXPECT_EQ(built.size.height(), templateSize.height());
    if (c.grows) {
        EXPECT_GT(built.size.width(), templateSize.width());
    } else {
        EXPECT_EQ(built.size.width(), templateSize.width());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, WidenedColumn,
    testing::Values(ColumnCase{"IntoFreeRoom", 30, Qt::LeftToRight, false},
                    ColumnCase{"IntoFreeRoomMirrored", 30, Qt::RightToLeft, false},
                    ColumnCase{"GrowsTheDialogWhenBoxedIn", 63, Qt::LeftToRight, true},
                    ColumnCase{"GrowsTheDialogWhenBoxedInMirrored", 63, Qt::RightToLeft, true}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Form, FrameEdges,
                         testing::Values(FramedCase{"About", IDD_ABOUTBOX},
                                         FramedCase{"DrillForm", IDD_DRUSK2_FORM},
                                         FramedCase{"Mastered", IDD_MASTERED},
                                         FramedCase{"Failed", IDD_FAILED}),
                         CaseName());

INSTANTIATE_TEST_SUITE_P(Form, ControlText, kTemplates, CaseName());

struct DluCase : NamedCase {
    QRect dlu;
    QSize base;
    QRect pixels;
};

class DialogUnits : public testing::TestWithParam<DluCase> {};

// Across a quarter, down an eighth of the base units, each rounded to the
// nearest pixel.
TEST_P(DialogUnits, ConvertToPixelsRoundingToNearest) {
    const DluCase& c = GetParam();
    EXPECT_EQ(DluToPixels(c.dlu, c.base), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Form, DialogUnits,
    testing::Values(DluCase{"Exact", {8, 16, 4, 8}, {8, 16}, {16, 32, 8, 16}},
                    DluCase{"HalfRoundsUp", {10, 20, 190, 12}, {9, 24}, {23, 60, 428, 36}},
                    DluCase{"BelowHalfRoundsDown", {1, 1, 1, 1}, {5, 11}, {1, 1, 1, 1}},
                    DluCase{"Zero", {0, 0, 0, 0}, {9, 24}, {0, 0, 0, 0}}),
    CaseName());

// The form and the Options dialog must show Japanese vocabulary.
TEST(DialogFont, FormAndOptionsFacesShowJapanese) {
    for (int id : {IDD_DRUSK2_FORM, IDD_OPTIONS}) {
        const QFontMetrics metrics(DialogFont(*FindDialogData(id)));
        for (char32_t c : {U'犬', U'語', U'ア', U'A'}) {
            EXPECT_TRUE(metrics.inFontUcs4(c)) << id << " U+" << std::hex << unsigned(c);
        }
    }
}

struct CloseCase : NamedCase {
    std::function<void(QDialog&)> close;
};

class MessageDialogClose : public testing::TestWithParam<CloseCase> {};

// OK, Enter, Esc or the close button ends either dialog, with OK focused
// while it is open.
TEST_P(MessageDialogClose, EndsTheDialog) {
    QWidget owner;
    owner.show();
    CMasteredDlg mastered(&owner);
    CFailedDlg failed(&owner);
    for (CTemplateDialog* dialog :
         {static_cast<CTemplateDialog*>(&mastered), static_cast<CTemplateDialog*>(&failed)}) {
        bool answered = false;
        modal_watch::Expect([&](QWidget& open) {
            answered = true;
            auto* shown = qobject_cast<QDialog*>(&open);
            ASSERT_EQ(shown, dialog);
            auto* ok = qobject_cast<QPushButton*>(shown->focusWidget());
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            GetParam().close(*shown);
        });
        dialog->DoModal();
        EXPECT_TRUE(answered);
        EXPECT_FALSE(dialog->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, MessageDialogClose,
    testing::Values(
        CloseCase{"OkButton",
                  [](QDialog& d) { QTest::mouseClick(d.focusWidget(), Qt::LeftButton); }},
        CloseCase{"Enter", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }},
        CloseCase{"Escape", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }},
        CloseCase{"CloseButton", [](QDialog& d) { d.close(); }}),
    CaseName());

}  // namespace

}  // namespace drusk
