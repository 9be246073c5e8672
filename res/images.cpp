// The program's pixel art. Each image is its own XPM file in res/images/, so
// it can be reviewed as text and converted by ordinary image tools. The
// toolbar images leave their background transparent: the buttons' own face
// colour shows through, as the design's light grey background was meant to.
#include "res/resource_access.h"

#include <iterator>

#include "res/images/icon16.xpm"
#include "res/images/icon32.xpm"
#include "res/images/toolbar_about.xpm"
#include "res/images/toolbar_open.xpm"
#include "res/images/toolbar_options.xpm"
#include "res/images/toolbar_reset.xpm"
#include "res/images/toolbar_start.xpm"

namespace drusk {

namespace {

// In toolbar order: Open, Start, Reset, Options, About.
const char* const* const kToolbarImages[] = {
    toolbar_open_xpm, toolbar_start_xpm, toolbar_reset_xpm, toolbar_options_xpm, toolbar_about_xpm,
};

}  // namespace

const char* const* ToolbarImageXpm(int index) {
    constexpr int count = static_cast<int>(std::size(kToolbarImages));
    return index >= 0 && index < count ? kToolbarImages[index] : nullptr;
}

const char* const* IconXpm(int size) {
    return size >= 32 ? icon32_xpm : icon16_xpm;
}

}  // namespace drusk
