#include "templates/string_table.h"

#include "res/resource_access.h"

namespace drusk {

QString TableString(int id) {
    for (const StringData& entry : StringTable()) {
        if (entry.id == id) {
            return QString::fromUtf8(entry.text);
        }
    }
    return {};
}

QString CommandPrompt(int id) {
    const QString text = TableString(id);
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(int id) {
    const QString text = TableString(id);
    const qsizetype feed = text.indexOf(QLatin1Char('\n'));
    return feed < 0 ? QString() : text.mid(feed + 1);
}

QString DocStringField(int index) {
    return TableString(IDR_MAINFRAME).section(QLatin1Char('\n'), index, index);
}

}  // namespace drusk
