// Placeholder images until the pixel art lands.
#include "resources.h"

namespace {
static const char* const kIcon16[] = {
    "16 16 3 1",        "r c #FF0000",      "y c #FFFF00",      "g c #C0C0C0",
    "rrrrrrrrrrrrrrrr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr",
    "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr",
    "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr",
    "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "ryyyyyyyyyyyyyyr", "rrrrrrrrrrrrrrrr"};
static const char* const kIcon32[] = {"32 32 3 1",
                                      "r c #FF0000",
                                      "y c #FFFF00",
                                      "g c #C0C0C0",
                                      "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "ryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyr",
                                      "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr"};
static const char* const kTool[] = {
    "16 15 3 1",        "r c #FF0000",      "y c #FFFF00",      "g c #C0C0C0",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg",
    "gggggggggggggggg", "gggggggggggggggg", "gggggggggggggggg"};
}  // namespace

const char* const* ToolbarImageXpm(int) {
    return kTool;
}
const char* const* IconXpm(int size) {
    return size >= 32 ? kIcon32 : kIcon16;
}
