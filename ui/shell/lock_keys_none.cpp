#include "shell/lock_keys_platform.h"

namespace drusk {

// Without an X connection the window system reports no lock indicators.
IndicatorSource ListenToIndicators() {
    return {};
}

}  // namespace drusk
