#pragma once

// Files a GUI test needs, written into a folder of its own that goes away
// with the test.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace drusk {

// Writes `bytes` as the file at `path` and returns the path.
inline QString WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

class ScratchFolder {
public:
    // Writes `bytes` as file `name` and returns its full path.
    QString Write(const QString& name, const QByteArray& bytes) {
        return WriteBytes(Path(name), bytes);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

}  // namespace drusk
