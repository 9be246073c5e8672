// Accelerator table 128: exactly these five Ctrl+letter keys, in this order.
// Esc is deliberately absent although the Exit item's label shows it.
#include "res/resource_access.h"

namespace drusk {

namespace {

constexpr AcceleratorData kAccelerators[] = {
    {'A', ID_APP_ABOUT},     {'O', ID_FILE_OPEN},     {'P', ID_BUTTONS_OPTIONS},
    {'R', ID_BUTTONS_RESET}, {'S', ID_BUTTONS_START},
};

}  // namespace

std::span<const AcceleratorData> AcceleratorTable() {
    return kAccelerators;
}

}  // namespace drusk
