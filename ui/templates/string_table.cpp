/*
 * Looks up a string by id with a linear scan, then returns it translated or raw, or cuts
 * line-feed-separated parts from the translated text.
 */
#include "templates/string_table.h"

#include <QCoreApplication>

#include "res/resource_access.h"

namespace drusk {

namespace {

const StringData* FindString(int id) {
    // Where an id occurs twice, the first entry wins.
    for (const StringData& entry : StringTable()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

QString TableString(int id) {
    const StringData* entry = FindString(id);
    return entry != nullptr ? QCoreApplication::translate(kStringTableContext, entry->text)
                            : QString();
}

QString SourceString(int id) {
    const StringData* entry = FindString(id);
    return entry != nullptr ? QString::fromUtf8(entry->text) : QString();
}

QString CommandPrompt(int id) {
    const QString text = TableString(id);
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(int id) {
    const QString text = TableString(id);
    // The split follows translation, so a translation without the line feed gives no tooltip.
    const qsizetype feed = text.indexOf(QLatin1Char('\n'));
    return feed < 0 ? QString() : text.mid(feed + 1);
}

QString DocStringField(int index) {
    // For "a\nb", index 1 gives "b" and index 2 an empty string; negative indexes count from the
    // end.
    return TableString(IDR_MAINFRAME).section(QLatin1Char('\n'), index, index);
}

}  // namespace drusk
