/*
 * Turns the resource XPM data into the program's icon and the toolbar's pixmaps, putting a toolbar
 * image on its grey background when the button face is too dark for black outlines.
 */
#include "templates/res_images.h"

#include <QPainter>
#include <cmath>

#include "res/resource_access.h"

namespace drusk {

QIcon ProgramIcon() {
    // Built on the first call, which must come after the QGuiApplication exists, as QPixmap needs
    // it.
    static const QIcon icon = [] {
        QIcon result;
        result.addPixmap(QPixmap(IconXpm(16)));
        result.addPixmap(QPixmap(IconXpm(32)));
        return result;
    }();
    return icon;
}

QPixmap ToolbarPixmap(int index) {
    return QPixmap(ToolbarImageXpm(index));
}

namespace {

// The background the toolbar images were drawn on.
const QColor kImageBackground(192, 192, 192);
// Below this contrast with the button face, black outlines are lost.
constexpr double kLeastOutlineContrast = 3.0;

// WCAG relative luminance, 0 for black to 1 for white; the channels are made linear before
// weighting.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

QPixmap ToolbarPixmap(int index, const QColor& face) {
    QPixmap image = ToolbarPixmap(index);
    // Contrast against black, whose luminance is 0: a white face gives 1.05 / 0.05 = 21, and a
    // luminance of 0.1 is the limit of 3.
    const double outlineContrast = (Luminance(face) + 0.05) / 0.05;
    if (image.isNull() || outlineContrast >= kLeastOutlineContrast) {
        return image;
    }
    QPixmap backed(image.size());
    backed.fill(kImageBackground);
    QPainter painter(&backed);
    painter.drawPixmap(0, 0, image);
    painter.end();
    return backed;
}

}  // namespace drusk
