// The program only ever reads a vocabulary file: a whole run through the
// window, a second run and a Reset leave its bytes, its modification time and
// its folder exactly as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "tests/hostile/hostile_files.h"

namespace drusk {

namespace {

struct FileStamp {
    QByteArray bytes;
    timespec modified{};
    off_t size = 0;
    QStringList folder;
};

FileStamp StampOf(const QString& path) {
    FileStamp stamp;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    stamp.bytes = file.readAll();
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    stamp.modified = info.st_mtim;
    stamp.size = info.st_size;
    stamp.folder =
        QDir(QFileInfo(path).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return stamp;
}

TEST(VocabularyFile, UnchangedByARunAndAReset) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WriteFile(dir, QStringLiteral("words.txt"), "Hund+dog\r\nKatze+cat\r\n");
    // A time well in the past, so that any write would move it visibly.
    const timespec past[2] = {{978307200, 0}, {978307200, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), past, 0), 0);
    const FileStamp before = StampOf(path);

    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    ASSERT_EQ(program.Text("questionEdit"), QStringLiteral("Hund"));
    program.AnswerWith(QStringLiteral("cat"));
    EXPECT_EQ(program.Text("resultEdit"), QStringLiteral("Incorrect!"));
    program.Button()->click();
    ASSERT_EQ(program.Text("questionEdit"), QStringLiteral("Katze"));
    program.AnswerWith(QStringLiteral("cat"));
    program.Button()->click();
    ASSERT_EQ(program.Text("questionEdit"), QStringLiteral("Hund"));
    QString dialogTitle;
    modal_watch::Expect(modal_watch::Record(&dialogTitle));
    program.AnswerWith(QStringLiteral("dog"));  // the last question: 2 of 3 passes
    EXPECT_EQ(dialogTitle, QStringLiteral("The Drusk v2.0 Message"));

    // A second run, left by Reset in the middle.
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("questionEdit"), QStringLiteral("Hund"));
    program.Command(ID_BUTTONS_RESET);

    const FileStamp after = StampOf(path);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
    EXPECT_EQ(after.folder, before.folder);
}

}  // namespace

}  // namespace drusk
