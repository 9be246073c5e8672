#include "shell/profile_text.h"

#include <functional>

namespace drusk {

namespace {

// One line of the text: [begin, contentEnd) its content, [contentEnd, end)
// its line end (empty for a last line without one).
struct Line {
    qsizetype begin;
    qsizetype contentEnd;
    qsizetype end;
};

// Calls `visit` with each line, the group it is in (a header line is in the
// group it begins) and whether it is a header.
void ForEachLine(
    const QByteArray& text,
    const std::function<void(const Line&, const QByteArray& group, bool header)>& visit) {
    QByteArray group;
    qsizetype at = 0;
    while (at < text.size()) {
        Line line{at, at, at};
        while (line.contentEnd < text.size() && text[line.contentEnd] != '\n' &&
               text[line.contentEnd] != '\r') {
            ++line.contentEnd;
        }
        line.end = line.contentEnd;
        if (line.end < text.size()) {
            line.end +=
                text[line.end] == '\r' && line.end + 1 < text.size() && text[line.end + 1] == '\n'
                    ? 2
                    : 1;
        }
        // Most lines are keys: only one that starts with '[' is looked at
        // closer.
        bool header = false;
        qsizetype first = line.begin;
        while (first < line.contentEnd && (text[first] == ' ' || text[first] == '\t')) {
            ++first;
        }
        if (first < line.contentEnd && text[first] == '[') {
            const QByteArray content = text.mid(first, line.contentEnd - first).trimmed();
            if (content.endsWith(']')) {
                group = content.mid(1, content.size() - 2);
                header = true;
            }
        }
        visit(line, group, header);
        at = line.end;
    }
}

// Where the value of `key` starts on `line`, or -1 when the line sets
// another key (or none).
qsizetype ValueStart(const QByteArray& text, const Line& line, const QByteArray& key) {
    const QByteArray content = text.mid(line.begin, line.contentEnd - line.begin);
    const qsizetype equals = content.indexOf('=');
    if (equals < 0 || content.left(equals).trimmed() != key) {
        return -1;
    }
    qsizetype start = equals + 1;
    while (start < content.size() && (content[start] == ' ' || content[start] == '\t')) {
        ++start;
    }
    return line.begin + start;
}

}  // namespace

bool HasGroup(const QByteArray& text, const QByteArray& group) {
    bool found = false;
    ForEachLine(text, [&](const Line&, const QByteArray& lineGroup, bool header) {
        found = found || (header && lineGroup == group);
    });
    return found;
}

QByteArray GroupAppendix(const QByteArray& text, const QByteArray& group) {
    QByteArray appendix;
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) {
        appendix = "\n";
    }
    return appendix + "[" + group + "]\n";
}

std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& group,
                                   const QByteArray& key) {
    std::optional<QByteArray> value;
    ForEachLine(text, [&](const Line& line, const QByteArray& lineGroup, bool header) {
        const qsizetype start = !header && lineGroup == group ? ValueStart(text, line, key) : -1;
        if (start >= 0) {
            value = text.mid(start, line.contentEnd - start).trimmed();
        }
    });
    return value;
}

QByteArray WithIniValue(const QByteArray& text, const QByteArray& group, const QByteArray& key,
                        const QByteArray& value) {
    QByteArray result;
    bool set = false;
    qsizetype headerEnd = -1;  // in `result`, after the group's first header
    QByteArray headerLineEnd;
    ForEachLine(text, [&](const Line& line, const QByteArray& lineGroup, bool header) {
        const qsizetype start = !header && lineGroup == group ? ValueStart(text, line, key) : -1;
        if (start >= 0) {
            result += text.mid(line.begin, start - line.begin) + value +
                      text.mid(line.contentEnd, line.end - line.contentEnd);
            set = true;
            return;
        }
        result += text.mid(line.begin, line.end - line.begin);
        if (headerEnd < 0 && header && lineGroup == group) {
            headerEnd = result.size();
            headerLineEnd = text.mid(line.contentEnd, line.end - line.contentEnd);
        }
    });
    if (set) {
        return result;
    }
    if (headerEnd < 0) {
        return result + GroupAppendix(result, group) + key + "=" + value + "\n";
    }
    // The new line ends as the header's does; a header that ends the text
    // without a line end gets one first.
    const QByteArray lineEnd = headerLineEnd.isEmpty() ? QByteArray("\n") : headerLineEnd;
    return result.left(headerEnd) + (headerLineEnd.isEmpty() ? lineEnd : QByteArray()) + key + "=" +
           value + lineEnd + result.mid(headerEnd);
}

int StoredNumber(const std::optional<QByteArray>& value) {
    bool ok = false;
    const int number = value ? value->trimmed().toInt(&ok) : 0;
    return ok ? number : 0;
}

}  // namespace drusk
