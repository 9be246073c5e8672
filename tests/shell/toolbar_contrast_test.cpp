// The toolbar's images under every colour scheme: their black outlines keep
// a readable contrast with what lies behind them.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QToolBar>
#include <cmath>

#include "res/resource_access.h"
#include "templates/res_images.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast between a black outline pixel of the image and a
// neighbour that is not part of the drawing, as shown on `face`.
double OutlineContrast(const QImage& shown, const QImage& original, const QColor& face) {
    double least = 21;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QColor pixel = original.pixelColor(x, y);
            if (pixel.alpha() == 0 || pixel.rgb() != qRgb(0, 0, 0)) {
                continue;
            }
            for (const QPoint next :
                 {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                if (!original.rect().contains(next) || original.pixelColor(next).alpha() != 0) {
                    continue;
                }
                QColor behind = shown.pixelColor(next);
                if (behind.alpha() == 0) {
                    behind = face;
                }
                least = std::min(least, Contrast(Qt::black, behind));
            }
        }
    }
    return least;
}

struct SchemeCase : NamedCase {
    QColor face;
    QColor text;
};

class ToolbarContrast : public testing::TestWithParam<SchemeCase> {};

// On any button face, light or dark, each image's outline stands out at
// least 3:1 against what is behind it, and on a light face the image keeps
// its clear background. The frame takes the images for the palette it
// starts with and for one chosen while it runs.
TEST_P(ToolbarContrast, OutlinesStandOutOnTheButtonFace) {
    const SchemeCase& c = GetParam();
    const QPalette saved = QApplication::palette();
    QPalette scheme = saved;
    scheme.setColor(QPalette::Button, c.face);
    scheme.setColor(QPalette::ButtonText, c.text);
    scheme.setColor(QPalette::Window, c.face);
    scheme.setColor(QPalette::WindowText, c.text);
    for (bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning ? "chosen while running" : "at start");
        if (!whileRunning) {
            QApplication::setPalette(scheme);
        }
        {
            TestProgram run({});
            ASSERT_TRUE(run.Start());
            if (whileRunning) {
                QApplication::setPalette(scheme);
                QCoreApplication::processEvents();
            }
            for (const ToolbarEntryData& entry : ToolbarEntries()) {
                if (entry.id == 0) {
                    continue;
                }
                const QImage original = ToolbarPixmap(entry.image).toImage();
                const QImage shown =
                    run.Frame().Action(entry.id)->icon().pixmap(original.size()).toImage();
                SCOPED_TRACE(entry.image);
                EXPECT_GE(OutlineContrast(shown, original, c.face), 3.0);
                if (Contrast(Qt::black, c.face) >= 3.0) {
                    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0) << "the face shows through";
                }
            }
        }
        QApplication::setPalette(saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, ToolbarContrast,
                         testing::Values(SchemeCase{"LightGrey", QColor(239, 239, 239), Qt::black},
                                         SchemeCase{"WhiteOnBlack", Qt::black, Qt::white},
                                         SchemeCase{"YellowOnBlack", Qt::black, Qt::yellow},
                                         SchemeCase{"DarkGrey", QColor(53, 53, 53),
                                                    QColor(230, 230, 230)},
                                         SchemeCase{"BlackOnWhite", Qt::white, Qt::black}),
                         CaseName());

}  // namespace

}  // namespace drusk
