/*
 * Always returns an empty list, without reading the locale variables itself.
 */
#include "engine/ui_languages.h"

namespace drusk {

std::vector<std::string> UserInterfaceLanguages() {
    return {};
}

}  // namespace drusk
