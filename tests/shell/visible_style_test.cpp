// Every control findable by eye, measured on rendered pixels under the
// default palette, a dark one and both high-contrast schemes: the focus
// ring stands out 3:1 from what it is drawn over (also on the default push
// button, whose default cue alone looks the same with and without the
// focus), and the outlines of buttons, fields, radio buttons and check
// boxes stand out 3:1 from the window.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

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

enum class Control { DefaultOk, Radio, Check, Field, Spin };

struct StyleCase : NamedCase {
    QPalette (*scheme)();
    Control control;
};

// A dialog with one of each control; the one looked at and a field to hold
// the focus when it is not on it.
class Controls {
public:
    explicit Controls(const QPalette& palette)
        : m_style(new VisibleStyle(QStyleFactory::create(QStringLiteral("Fusion")))) {
        m_dialog.setPalette(palette);
        auto* layout = new QHBoxLayout(&m_dialog);
        m_ok = new QPushButton(QStringLiteral("OK"));
        m_ok->setDefault(true);
        m_radio = new QRadioButton(QStringLiteral("Random"));
        m_check = new QCheckBox(QStringLiteral("Repeat"));
        m_field = new QLineEdit(QStringLiteral("answer"));
        m_spin = new QSpinBox;
        m_other = new QLineEdit;
        for (QWidget* widget : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_radio),
                                static_cast<QWidget*>(m_check), static_cast<QWidget*>(m_field),
                                static_cast<QWidget*>(m_spin), static_cast<QWidget*>(m_other)}) {
            layout->addWidget(widget);
        }
        m_dialog.setStyle(m_style.get());
        for (QWidget* child : m_dialog.findChildren<QWidget*>()) {
            child->setStyle(m_style.get());
        }
        m_dialog.show();
        m_dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }

    QWidget* Get(Control control) const {
        switch (control) {
            case Control::DefaultOk:
                return m_ok;
            case Control::Radio:
                return m_radio;
            case Control::Check:
                return m_check;
            case Control::Field:
                return m_field;
            case Control::Spin:
                return m_spin;
        }
        return nullptr;
    }

    QImage Grab(Control control, bool focused) {
        QWidget* widget = Get(control);
        (focused ? widget : m_other)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(widget->hasFocus(), focused);
        if (control == Control::DefaultOk) {
            EXPECT_TRUE(m_ok->isDefault()) << "the default cue is drawn either way";
        }
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRgb Window() const { return m_dialog.palette().color(QPalette::Window).rgb(); }

private:
    std::unique_ptr<QStyle> m_style;
    QDialog m_dialog;
    QPushButton* m_ok;
    QRadioButton* m_radio;
    QCheckBox* m_check;
    QLineEdit* m_field;
    QSpinBox* m_spin;
    QLineEdit* m_other;
};

// Whether, walking from each side of rect towards its middle, a pixel that
// stands out 3:1 from the window comes before the middle: an edge on all
// four sides.
bool EdgedOnFourSides(const QImage& image, const QRect& rect, QRgb window) {
    const int midY = rect.center().y();
    const int midX = rect.center().x();
    auto found = [&](int x, int y, int stepX, int stepY) {
        for (; x != midX + stepX || y != midY + stepY; x += stepX, y += stepY) {
            if (Contrast(image.pixel(x, y), window) >= 3.0) {
                return true;
            }
        }
        return false;
    };
    return found(rect.left(), midY, 1, 0) && found(rect.right(), midY, -1, 0) &&
           found(midX, rect.top(), 0, 1) && found(midX, rect.bottom(), 0, -1);
}

class VisibleStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(VisibleStyleTest, TheFocusRingStandsOutFromWhatItCovers) {
    Controls controls(GetParam().scheme());
    const QImage without = controls.Grab(GetParam().control, false);
    const QImage with = controls.Grab(GetParam().control, true);
    ASSERT_EQ(with.size(), without.size());
    ASSERT_NE(with, without) << "the focus shows";
    // A ring all round: at least as many pixels turned 3:1 away from what
    // they were as the rectangle has on two sides.
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            changed += Contrast(with.pixel(x, y), without.pixel(x, y)) >= 3.0 ? 1 : 0;
        }
    }
    EXPECT_GE(changed, 2 * (with.width() + with.height()));
}

TEST_P(VisibleStyleTest, TheOutlineStandsOutFromTheWindow) {
    Controls controls(GetParam().scheme());
    const QImage image = controls.Grab(GetParam().control, false);
    QRect rect = image.rect();
    QWidget* widget = controls.Get(GetParam().control);
    if (GetParam().control == Control::Radio || GetParam().control == Control::Check) {
        QStyleOptionButton option;
        option.initFrom(widget);
        rect = widget->style()->subElementRect(GetParam().control == Control::Radio
                                                   ? QStyle::SE_RadioButtonIndicator
                                                   : QStyle::SE_CheckBoxIndicator,
                                               &option, widget);
    }
    EXPECT_TRUE(EdgedOnFourSides(image, rect, controls.Window()))
        << "outline in " << rect.x() << "," << rect.y();
}

constexpr StyleCase kCases[] = {
    {{"DefaultOk"}, DefaultScheme, Control::DefaultOk},
    {{"DefaultRadio"}, DefaultScheme, Control::Radio},
    {{"DefaultCheck"}, DefaultScheme, Control::Check},
    {{"DefaultField"}, DefaultScheme, Control::Field},
    {{"DefaultSpin"}, DefaultScheme, Control::Spin},
    {{"DarkOk"}, DarkScheme, Control::DefaultOk},
    {{"DarkRadio"}, DarkScheme, Control::Radio},
    {{"DarkCheck"}, DarkScheme, Control::Check},
    {{"DarkField"}, DarkScheme, Control::Field},
    {{"DarkSpin"}, DarkScheme, Control::Spin},
    {{"WhiteOnBlackOk"}, WhiteOnBlackScheme, Control::DefaultOk},
    {{"WhiteOnBlackRadio"}, WhiteOnBlackScheme, Control::Radio},
    {{"WhiteOnBlackCheck"}, WhiteOnBlackScheme, Control::Check},
    {{"WhiteOnBlackField"}, WhiteOnBlackScheme, Control::Field},
    {{"WhiteOnBlackSpin"}, WhiteOnBlackScheme, Control::Spin},
    {{"BlackOnWhiteOk"}, BlackOnWhiteScheme, Control::DefaultOk},
    {{"BlackOnWhiteRadio"}, BlackOnWhiteScheme, Control::Radio},
    {{"BlackOnWhiteCheck"}, BlackOnWhiteScheme, Control::Check},
    {{"BlackOnWhiteField"}, BlackOnWhiteScheme, Control::Field},
    {{"BlackOnWhiteSpin"}, BlackOnWhiteScheme, Control::Spin},
};

INSTANTIATE_TEST_SUITE_P(Schemes, VisibleStyleTest, testing::ValuesIn(kCases), CaseName());

}  // namespace

}  // namespace drusk
