// Every control findable by eye, measured on rendered pixels under the
// default palette, a dark one and both high-contrast schemes: the focus
// ring stands out 3:1 from what it is drawn over (also on the default push
// button, whose default cue alone looks the same with and without the
// focus), and the outlines of buttons, fields, radio buttons, check boxes
// and group boxes stand out 3:1 from what is around them; in a dialog of
// one of each, and in the Options dialog as the program shows it.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "form/options_dlg.h"
#include "shell/visible_style.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

double Luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Filled(const QColor& window, const QColor& text, const QColor& highlight,
                const QColor& highlightedText) {
    QPalette palette(text, window, window.lighter(), window.darker(), window.darker(120), text,
                     text, window, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

QPalette DefaultScheme() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette DarkScheme() {
    return Filled(QColor(45, 45, 48), QColor(230, 230, 230), QColor(42, 130, 218), Qt::white);
}

// The white-on-black scheme the README's screenshots use, as qt6ct keeps it:
// each group's colours in the order of QPalette's roles.
QPalette WhiteOnBlackScheme() {
    QSettings scheme(QStringLiteral(DRUSK_SOURCE_DIR "/scripts/schemes/high-contrast.conf"),
                     QSettings::IniFormat);
    QPalette palette;
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled}};
    for (const auto& [key, group] : groups) {
        const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
        EXPECT_GE(colours.size(), int(QPalette::PlaceholderText) + 1) << key;
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, QPalette::ColorRole(role),
                             QColor::fromString(colours[role].trimmed()));
        }
    }
    return palette;
}

// The black-on-white one, as Windows' "High Contrast White" has it.
QPalette BlackOnWhiteScheme() {
    return Filled(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white);
}

enum class Control { DefaultOk, Button, Radio, Check, Field, Spin, GroupBox };

// Where the controls are: a dialog of one of each, or the Options dialog
// built from its template.
enum class Dialog { OneOfEach, Options };

struct StyleCase : NamedCase {
    QPalette (*scheme)();
    Control control;
    Dialog dialog = Dialog::OneOfEach;
};

// The dialog looked at, under the style and the scheme: the control looked
// at, and another to hold the focus when it is not on it.
class Controls {
public:
    Controls(const QPalette& palette, Dialog which)
        : m_style(new VisibleStyle(QStyleFactory::create(QStringLiteral("Fusion")))) {
        if (which == Dialog::Options) {
            m_dialog = std::make_unique<COptionsDlg>(nullptr);
            Find("okButton", Control::DefaultOk);
            Find("resetButton", Control::Button);
            Find("dir1To2Radio", Control::Radio);
            Find("randomCheck", Control::Check);
            Find("passMarkSpin", Control::Spin);
            // The box with no title, round "Random word order".
            for (QGroupBox* box : m_dialog->findChildren<QGroupBox*>()) {
                if (box->title().isEmpty()) {
                    m_controls[int(Control::GroupBox)] = box;
                }
            }
            m_other = m_dialog->findChild<QWidget*>(QStringLiteral("qsPerLevelSpin"));
        } else {
            m_dialog = std::make_unique<QDialog>();
            auto* layout = new QHBoxLayout(m_dialog.get());
            auto* ok = new QPushButton(QStringLiteral("OK"));
            ok->setDefault(true);
            m_controls[int(Control::DefaultOk)] = ok;
            m_controls[int(Control::Button)] = new QPushButton(QStringLiteral("Reset"));
            m_controls[int(Control::Radio)] = new QRadioButton(QStringLiteral("Random"));
            m_controls[int(Control::Check)] = new QCheckBox(QStringLiteral("Repeat"));
            m_controls[int(Control::Field)] = new QLineEdit(QStringLiteral("answer"));
            m_controls[int(Control::Spin)] = new QSpinBox;
            auto* box = new QGroupBox;
            box->setMinimumSize(60, 40);
            m_controls[int(Control::GroupBox)] = box;
            m_other = new QLineEdit;
            for (QWidget* widget : m_controls) {
                layout->addWidget(widget);
            }
            layout->addWidget(m_other);
        }
        m_dialog->setPalette(palette);
        m_dialog->setStyle(m_style.get());
        for (QWidget* child : m_dialog->findChildren<QWidget*>()) {
            child->setStyle(m_style.get());
        }
        m_dialog->show();
        m_dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    QWidget* Get(Control control) const { return m_controls[int(control)]; }

    // The control drawn as it is in its dialog, with kAround pixels of what
    // is round it on each side.
    static constexpr int kAround = 2;
    QImage Grab(Control control, bool focused) {
        QWidget* widget = Get(control);
        if (widget->focusPolicy() != Qt::NoFocus) {
            (focused ? widget : m_other)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(widget->hasFocus(), focused);
        }
        if (control == Control::DefaultOk) {
            EXPECT_TRUE(qobject_cast<QPushButton*>(widget)->isDefault())
                << "the default cue is drawn either way";
        }
        const QRect where(widget->mapTo(m_dialog.get(), QPoint(0, 0)), widget->size());
        return m_dialog->grab(where.adjusted(-kAround, -kAround, kAround, kAround))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    void Find(const char* name, Control control) {
        m_controls[int(control)] = m_dialog->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(m_controls[int(control)], nullptr) << name;
    }

    std::unique_ptr<QStyle> m_style;
    std::unique_ptr<QDialog> m_dialog;
    QWidget* m_controls[int(Control::GroupBox) + 1] = {};
    QWidget* m_other = nullptr;
};

// Whether, walking from each side of rect towards its middle (at most
// `depth` pixels), a pixel that stands out 3:1 from the ground comes before
// the middle: an edge on all four sides.
bool EdgedOnFourSides(const QImage& image, const QRect& rect, QRgb ground,
                      int depth = std::numeric_limits<int>::max()) {
    const int midY = rect.center().y();
    const int midX = rect.center().x();
    auto found = [&](int x, int y, int stepX, int stepY) {
        for (int step = 0; (x != midX + stepX || y != midY + stepY) && step < depth;
             x += stepX, y += stepY, ++step) {
            if (Contrast(image.pixel(x, y), ground) >= 3.0) {
                return true;
            }
        }
        return false;
    };
    return found(rect.left(), midY, 1, 0) && found(rect.right(), midY, -1, 0) &&
           found(midX, rect.top(), 0, 1) && found(midX, rect.bottom(), 0, -1);
}

// The radio circle or check box of `widget`, in its own coordinates.
QRect IndicatorRect(const QWidget& widget, Control control) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    return widget.style()->subElementRect(
        control == Control::Radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
        &option, &widget);
}

// `rect` of a control in the device pixels of its grab (ctest runs these at
// fractional scales too, where a one-pixel line can fall between them).
QRect DeviceRect(const QRect& rect, const QImage& grab) {
    const double ratio = grab.devicePixelRatio();
    const QRectF logical(rect.translated(Controls::kAround, Controls::kAround));
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect() & grab.rect();
}

class VisibleStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(VisibleStyleTest, TheFocusRingStandsOutFromWhatItCovers) {
    if (GetParam().control == Control::GroupBox) {
        GTEST_SKIP() << "a group box takes no focus";
    }
    Controls controls(GetParam().scheme(), GetParam().dialog);
    const QImage without = controls.Grab(GetParam().control, false);
    const QImage with = controls.Grab(GetParam().control, true);
    ASSERT_EQ(with.size(), without.size());
    ASSERT_NE(with, without) << "the focus shows";
    // A ring all round: at least as many pixels turned 3:1 away from what
    // they were as the control's rectangle has on two sides.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            changed += Contrast(with.pixel(x, y), without.pixel(x, y)) >= 3.0 ? 1 : 0;
        }
    }
    const QSize control = controls.Get(GetParam().control)->size() * with.devicePixelRatio();
    EXPECT_GE(changed, 2 * (control.width() + control.height()));
    // Beside a radio circle or a check box, not over it.
    if (GetParam().control == Control::Radio || GetParam().control == Control::Check) {
        const QRect indicator =
            DeviceRect(IndicatorRect(*controls.Get(GetParam().control), GetParam().control), with);
        EXPECT_EQ(with.copy(indicator), without.copy(indicator)) << "the ring covers the indicator";
        // Round the label, not the whole width a template gives the control.
        QWidget* widget = controls.Get(GetParam().control);
        const int labelEnd =
            IndicatorRect(*widget, GetParam().control).right() + 12 +
            widget->fontMetrics().horizontalAdvance(static_cast<QAbstractButton*>(widget)->text());
        if (labelEnd + 8 < widget->width()) {
            const QRect beyond = DeviceRect(
                QRect(labelEnd + 8, 0, widget->width() - labelEnd - 8, widget->height()), with);
            EXPECT_EQ(with.copy(beyond), without.copy(beyond)) << "the ring runs past the label";
        }
    }
}

TEST_P(VisibleStyleTest, TheOutlineStandsOutFromWhatIsAroundIt) {
    Controls controls(GetParam().scheme(), GetParam().dialog);
    const QImage image = controls.Grab(GetParam().control, false);
    QWidget* widget = controls.Get(GetParam().control);
    QRect rect = widget->rect();
    int depth = std::numeric_limits<int>::max();
    if (GetParam().control == Control::Radio || GetParam().control == Control::Check) {
        rect = IndicatorRect(*widget, GetParam().control);
    } else if (GetParam().control == Control::GroupBox) {
        // The frame itself, not what it holds.
        QStyleOptionGroupBox option;
        option.initFrom(widget);
        option.subControls = QStyle::SC_GroupBoxFrame;
        rect = widget->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                               QStyle::SC_GroupBoxFrame, widget);
        depth = 3;
    }
    // The ground is what lies just outside the control: the window, or the
    // face of the group box it sits in.
    const QRgb ground = image.pixel(0, 0);
    const double ratio = image.devicePixelRatio();
    rect = DeviceRect(rect, image);
    if (depth != std::numeric_limits<int>::max()) {
        depth = static_cast<int>(std::ceil(depth * ratio));
    }
    EXPECT_TRUE(EdgedOnFourSides(image, rect, ground, depth))
        << "outline in " << rect.x() << "," << rect.y() << " " << rect.width() << "x"
        << rect.height();
}

constexpr StyleCase kCases[] = {
    {{"DefaultOk"}, DefaultScheme, Control::DefaultOk},
    {{"DefaultButton"}, DefaultScheme, Control::Button},
    {{"DefaultRadio"}, DefaultScheme, Control::Radio},
    {{"DefaultCheck"}, DefaultScheme, Control::Check},
    {{"DefaultField"}, DefaultScheme, Control::Field},
    {{"DefaultSpin"}, DefaultScheme, Control::Spin},
    {{"DefaultGroupBox"}, DefaultScheme, Control::GroupBox},
    {{"DarkOk"}, DarkScheme, Control::DefaultOk},
    {{"DarkButton"}, DarkScheme, Control::Button},
    {{"DarkRadio"}, DarkScheme, Control::Radio},
    {{"DarkCheck"}, DarkScheme, Control::Check},
    {{"DarkField"}, DarkScheme, Control::Field},
    {{"DarkSpin"}, DarkScheme, Control::Spin},
    {{"DarkGroupBox"}, DarkScheme, Control::GroupBox},
    {{"WhiteOnBlackOk"}, WhiteOnBlackScheme, Control::DefaultOk},
    {{"WhiteOnBlackButton"}, WhiteOnBlackScheme, Control::Button},
    {{"WhiteOnBlackRadio"}, WhiteOnBlackScheme, Control::Radio},
    {{"WhiteOnBlackCheck"}, WhiteOnBlackScheme, Control::Check},
    {{"WhiteOnBlackField"}, WhiteOnBlackScheme, Control::Field},
    {{"WhiteOnBlackSpin"}, WhiteOnBlackScheme, Control::Spin},
    {{"WhiteOnBlackGroupBox"}, WhiteOnBlackScheme, Control::GroupBox},
    {{"BlackOnWhiteOk"}, BlackOnWhiteScheme, Control::DefaultOk},
    {{"BlackOnWhiteButton"}, BlackOnWhiteScheme, Control::Button},
    {{"BlackOnWhiteRadio"}, BlackOnWhiteScheme, Control::Radio},
    {{"BlackOnWhiteCheck"}, BlackOnWhiteScheme, Control::Check},
    {{"BlackOnWhiteField"}, BlackOnWhiteScheme, Control::Field},
    {{"BlackOnWhiteSpin"}, BlackOnWhiteScheme, Control::Spin},
    {{"BlackOnWhiteGroupBox"}, BlackOnWhiteScheme, Control::GroupBox},
    // The Options dialog as the program shows it (it has no plain field).
    {{"OptionsDefaultOk"}, DefaultScheme, Control::DefaultOk, Dialog::Options},
    {{"OptionsDefaultReset"}, DefaultScheme, Control::Button, Dialog::Options},
    {{"OptionsDefaultRadio"}, DefaultScheme, Control::Radio, Dialog::Options},
    {{"OptionsDefaultCheck"}, DefaultScheme, Control::Check, Dialog::Options},
    {{"OptionsDefaultSpin"}, DefaultScheme, Control::Spin, Dialog::Options},
    {{"OptionsDefaultGroupBox"}, DefaultScheme, Control::GroupBox, Dialog::Options},
    {{"OptionsDarkOk"}, DarkScheme, Control::DefaultOk, Dialog::Options},
    {{"OptionsDarkReset"}, DarkScheme, Control::Button, Dialog::Options},
    {{"OptionsDarkRadio"}, DarkScheme, Control::Radio, Dialog::Options},
    {{"OptionsDarkCheck"}, DarkScheme, Control::Check, Dialog::Options},
    {{"OptionsDarkSpin"}, DarkScheme, Control::Spin, Dialog::Options},
    {{"OptionsDarkGroupBox"}, DarkScheme, Control::GroupBox, Dialog::Options},
    {{"OptionsWhiteOnBlackOk"}, WhiteOnBlackScheme, Control::DefaultOk, Dialog::Options},
    {{"OptionsWhiteOnBlackReset"}, WhiteOnBlackScheme, Control::Button, Dialog::Options},
    {{"OptionsWhiteOnBlackRadio"}, WhiteOnBlackScheme, Control::Radio, Dialog::Options},
    {{"OptionsWhiteOnBlackCheck"}, WhiteOnBlackScheme, Control::Check, Dialog::Options},
    {{"OptionsWhiteOnBlackSpin"}, WhiteOnBlackScheme, Control::Spin, Dialog::Options},
    {{"OptionsWhiteOnBlackGroupBox"}, WhiteOnBlackScheme, Control::GroupBox, Dialog::Options},
    {{"OptionsBlackOnWhiteOk"}, BlackOnWhiteScheme, Control::DefaultOk, Dialog::Options},
    {{"OptionsBlackOnWhiteReset"}, BlackOnWhiteScheme, Control::Button, Dialog::Options},
    {{"OptionsBlackOnWhiteRadio"}, BlackOnWhiteScheme, Control::Radio, Dialog::Options},
    {{"OptionsBlackOnWhiteCheck"}, BlackOnWhiteScheme, Control::Check, Dialog::Options},
    {{"OptionsBlackOnWhiteSpin"}, BlackOnWhiteScheme, Control::Spin, Dialog::Options},
    {{"OptionsBlackOnWhiteGroupBox"}, BlackOnWhiteScheme, Control::GroupBox, Dialog::Options},
};

INSTANTIATE_TEST_SUITE_P(Schemes, VisibleStyleTest, testing::ValuesIn(kCases), CaseName());

}  // namespace

}  // namespace drusk
