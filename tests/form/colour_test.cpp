// Colours under a dark desktop palette: the texts on the form's blue stay
// black, the judged answer stays readable, and the dialogs that keep the
// desktop's colours stay readable in them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "form/message_dlgs.h"
#include "form/options_dlg.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;  // WCAG AA for normal text

// A dark desktop: light texts on dark grounds, as a dark theme sets them.
QPalette DarkPalette() {
    QPalette dark;
    const QColor ground(45, 45, 48), field(30, 30, 30), light(230, 230, 230);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, ground);
        dark.setColor(group, QPalette::WindowText, light);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::Text, light);
        dark.setColor(group, QPalette::Button, ground);
        dark.setColor(group, QPalette::ButtonText, light);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, ground);
    dark.setColor(QPalette::Disabled, QPalette::Base, ground);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return dark;
}

// The test's dark palette, the desktop's again afterwards.
class DarkDesktop : public testing::Test {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

// How a widget's text stands against what it is drawn on.
double TextContrast(const QWidget& widget, QPalette::ColorGroup group = QPalette::Active) {
    const QPalette& palette = widget.palette();
    return Contrast(palette.color(group, widget.foregroundRole()),
                    palette.color(group, widget.backgroundRole()));
}

const QColor kBlue(140, 160, 245);

TEST_F(DarkDesktop, FormTextsStayBlackOnTheBlue) {
    StartedProgram form;
    CDrusk2View& view = form.View();
    ASSERT_EQ(view.palette().color(QPalette::Window), kBlue);
    int labels = 0;
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;  // the icon
        }
        if (label->objectName() == QLatin1String("idleHint")) {
            // Greyed as a placeholder, yet readable on the blue.
            EXPECT_GE(Contrast(label->palette().color(label->foregroundRole()), kBlue), 4.5);
            continue;
        }
        ++labels;
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::black))
            << label->text().toStdString();
        EXPECT_EQ(label->palette().color(label->backgroundRole()), kBlue);
    }
    EXPECT_EQ(labels, 6);
    for (const char* name :
         {"questionEdit", "resultEdit", "commentsEdit", "scoreEdit", "levelEdit"}) {
        QLineEdit* field = form.Field(name);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(field->palette().color(group, QPalette::Text), QColor(Qt::black)) << name;
            EXPECT_EQ(field->palette().color(group, QPalette::Base), kBlue) << name;
        }
    }
    EXPECT_GE(Contrast(Qt::black, kBlue), 8.4);
}

// The judged answer is greyed on the blue, yet at least 4.5:1 and lighter
// than the black of the other texts; typed, it has the desktop's colours.
// The first difference of a missed answer is selected in Comments: the
// selection stands out from the blue and its letter from the selection, on
// rendered pixels, whatever the desktop's highlight colour.
TEST_F(DarkDesktop, TheMarkedDifferenceStandsOut) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("dig"));
    form.Enter();
    QLineEdit* comments = form.Field("commentsEdit");
    ASSERT_EQ(comments->selectedText(), QStringLiteral("o"));
    const QImage image = comments->grab().toImage();
    // The selection's box: the pixels of the highlight colour.
    const QColor highlight = comments->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor letter = comments->palette().color(QPalette::Active, QPalette::HighlightedText);
    int boxPixels = 0;
    int letterPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            boxPixels += pixel == highlight ? 1 : 0;
            letterPixels += pixel == letter ? 1 : 0;
        }
    }
    EXPECT_GT(boxPixels, 20) << "the selection is drawn without the focus";
    EXPECT_GT(letterPixels, 0);
    EXPECT_GE(Contrast(highlight, kBlue), 3.0);
    EXPECT_GE(Contrast(highlight, letter), 4.5);
}

TEST_F(DarkDesktop, TheAnswerFieldIsReadableEnabledAndJudged) {
    StartedProgram form;
    QLineEdit* answer = form.Answer();
    ASSERT_FALSE(answer->isEnabled());
    const QPalette& palette = answer->palette();
    const QColor judged = palette.color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), kBlue);
    EXPECT_GE(Contrast(judged, kBlue), kReadable);
    EXPECT_GT(Luminance(judged), Luminance(Qt::black));
    EXPECT_GE(Contrast(judged, Qt::black), 1.5) << "must still look greyed";
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), DarkPalette().color(QPalette::Base));
    EXPECT_GE(Contrast(palette.color(QPalette::Active, QPalette::Text),
                       palette.color(QPalette::Active, QPalette::Base)),
              kReadable);
}

// Every text the dialogs show, against its own ground.
void ExpectReadable(QWidget& dialog) {
    int texts = 0;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool hasText = (label != nullptr && !label->text().isEmpty()) ||
                             qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QGroupBox*>(widget) != nullptr ||
                             qobject_cast<QSpinBox*>(widget) != nullptr;
        if (!hasText) {
            continue;
        }
        ++texts;
        EXPECT_GE(TextContrast(*widget), kReadable) << widget->metaObject()->className();
    }
    EXPECT_GT(texts, 2);
}

TEST_F(DarkDesktop, EndDialogsAndOptionsKeepReadableDesktopColours) {
    StartedProgram form;
    CMasteredDlg mastered(&form.Frame());
    CFailedDlg failed(&form.Frame());
    COptionsDlg options(&form.Frame());
    for (QWidget* dialog : std::initializer_list<QWidget*>{&mastered, &failed, &options}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(dialog->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
        ExpectReadable(*dialog);
    }
}

}  // namespace

}  // namespace drusk
