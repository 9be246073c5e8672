/*
 * Keeps one process-wide, non-owning converter pointer, which stays null until a caller installs
 * one.
 */
#include "engine/list_source.h"

namespace drusk {

namespace {
const ListConverter* g_converter = nullptr;
}

void SetListConverter(const ListConverter* converter) {
    g_converter = converter;
}

const ListConverter* InstalledListConverter() {
    return g_converter;
}

}  // namespace drusk
