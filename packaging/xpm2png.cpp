// Build-time helper: writes the program's icon, as the resource data holds
// it, to a PNG file for the desktop's icon theme. Reading the same XPM data
// the window uses keeps the installed icon in step with the program's art.
//
// Usage: drusk2_xpm2png <size 16|32> <output.png>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "res/resource_access.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <16|32> <output.png>\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size != 16 && size != 32) {
        std::fprintf(stderr, "%s: size must be 16 or 32, not '%s'\n", argv[0], argv[1]);
        return 2;
    }
    const QImage image(drusk::IconXpm(size));
    if (image.isNull() || image.width() != size || image.height() != size) {
        std::fprintf(stderr, "%s: the %dx%d icon data is not a %dx%d image\n", argv[0], size, size,
                     size, size);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
