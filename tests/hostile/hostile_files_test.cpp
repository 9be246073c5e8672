// Files a learner should never feed the program, opened and started through
// the real window: each gets the program's message in the Comments field or
// a message box, none hangs the program, and afterwards Reset and a good file
// drill as usual. A vocabulary file is only ever read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "tests/hostile/hostile_files.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

// How a case makes the file the learner picks, inside a scratch folder.
using MakeFile = std::function<QString(QTemporaryDir& dir)>;

MakeFile Bytes(const QByteArray& bytes) {
    return [bytes](QTemporaryDir& dir) {
        return WriteFile(dir, QStringLiteral("hostile.txt"), bytes);
    };
}

QByteArray Utf16(const char* text, bool bigEndian, bool byteOrderMark) {
    QByteArray out;
    if (byteOrderMark)
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char* c = text; *c; ++c) {
        out += bigEndian ? QByteArray(1, '\0') + *c : QByteArray(1, *c) + '\0';
    }
    return out;
}

QByteArray AllBytes() {
    QByteArray out;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b)
            out += static_cast<char>(b);
    }
    return out;
}

struct HostileCase : NamedCase {
    MakeFile make;
    // The message box File > Open shows, with %1 the file's full path; empty
    // when the file opens.
    QString openMessage;
    // The Comments field after Start, when the file opened.
    QString comments;
};

// Names the case in test listings instead of dumping its bytes.
class HostileFileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFileTest, GivesItsMessageAndLeavesTheProgramUsable) {
    const HostileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = WriteGoodFile(dir);
    const QString path = c.make(dir);

    StartedProgram program;
    const QString shown = program.Open(path);
    if (!c.openMessage.isEmpty()) {
        EXPECT_EQ(shown, c.openMessage.arg(QDir::toNativeSeparators(path)));
        EXPECT_EQ(program.Messages().Count(), 1);
        EXPECT_EQ(program.Frame().windowTitle(), QStringLiteral("The Drusk v2.0 - Untitled"));
    } else {
        ASSERT_EQ(shown, QString()) << "File > Open refused the file";
        program.Command(ID_BUTTONS_START);
        EXPECT_EQ(program.Text("commentsEdit"), c.comments);
        EXPECT_EQ(program.Text("questionEdit"), kBlank);
        // Nothing to answer: only Reset is left, as the message says.
        EXPECT_FALSE(program.Answer()->isEnabled());
        EXPECT_FALSE(program.Button()->isEnabled());
        program.Frame().UpdateCmdUI();
        EXPECT_FALSE(program.Frame().Action(ID_BUTTONS_START)->isEnabled());
        EXPECT_FALSE(program.Frame().Action(ID_BUTTONS_OPTIONS)->isEnabled());
        EXPECT_TRUE(program.Frame().Action(ID_BUTTONS_RESET)->isEnabled());
    }
    ExpectDrillsGoodFile(program, good);
}

#ifndef _WIN32
// Windows has neither named pipes in the file system nor /dev/zero, and no
// permission bits that deny reading.
MakeFile Fifo() {
    return [](QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("pipe"));
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;  // nobody ever writes to it
    };
}

MakeFile Path(const char* path) {
    return [path](QTemporaryDir&) { return QString::fromLatin1(path); };
}
#endif

MakeFile Folder() {
    return [](QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("words"));
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("words")));
        return path;
    };
}

MakeFile InMissingFolder() {
    return [](QTemporaryDir& dir) { return dir.filePath(QStringLiteral("gone/words.txt")); };
}

const QString kAccessDenied = QStringLiteral("Access to %1 was denied.");
const QString kInvalidPath = QStringLiteral("%1 contains an invalid path.");

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases{
        HostileCase{"binary_starting_with_zero_byte", Bytes(AllBytes()), {}, kReadMe},
        HostileCase{"binary_png_signature",
                    Bytes(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
                    {},
                    kNoQuestions},
        HostileCase{
            "utf16_big_endian_without_mark", Bytes(Utf16("Hund+dog\n", true, false)), {}, kReadMe},
        HostileCase{"starts_with_0x1A", Bytes("\x1aHund+dog\nKatze+cat\n"), {}, kReadMe},
        HostileCase{"empty_file", Bytes(QByteArray()), {}, kReadMe},
        HostileCase{"blank_first_line", Bytes("\nHund+dog\n"), {}, kReadMe},
        HostileCase{"title_line_first", Bytes("German words\nHund+dog\n"), {}, kNoQuestions},
        HostileCase{"folder", Folder(), kAccessDenied, {}},
        HostileCase{"path_in_missing_folder", InMissingFolder(), kInvalidPath, {}}};
#ifndef _WIN32
    cases.push_back(HostileCase{"dev_zero", Path("/dev/zero"), {}, kReadMe});
    cases.push_back(HostileCase{"fifo_without_writer", Fifo(), {}, kReadMe});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(HostileCases()), CaseName());

// Old Macintosh line ends are not line ends: the file is one long line, so
// its first pair's second side runs on to the end of the file.
TEST(HostileFile, CarriageReturnOnlyFileIsOneLine) {
    QTemporaryDir dir;
    const QString good = WriteGoodFile(dir);
    const QString path = Bytes("Hund+dog\rKatze+cat\r")(dir);

    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("questionEdit"), QStringLiteral("Hund"));
    program.AnswerWith(QStringLiteral("dog"));
    EXPECT_EQ(program.Text("resultEdit"), QStringLiteral("Incorrect!"));
    EXPECT_TRUE(
        program.Text("commentsEdit").startsWith(QStringLiteral("The correct answer is: dog")));
    ExpectDrillsGoodFile(program, good);
}

#ifndef _WIN32
// A pipe whose writer is there but sends nothing: a read that would wait
// counts as the end of the file, so Start answers at once.
TEST(HostileFile, FifoWithSilentWriter) {
    QTemporaryDir dir;
    const QString good = WriteGoodFile(dir);
    const QString path = Fifo()(dir);
    // Opening both ends in this process keeps a writer on the pipe.
    const int writer = open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("commentsEdit"), kReadMe);
    ExpectDrillsGoodFile(program, good);
    close(writer);
}

// Reads that fail (EIO at the first byte: the program's own memory at
// address 0) end the file as the file error, and the program stays usable.
TEST(HostileFile, FailingReadsEndWithTheFileError) {
    QTemporaryDir dir;
    const QString good = WriteGoodFile(dir);
    StartedProgram program;
    ASSERT_EQ(program.Open(QStringLiteral("/proc/self/mem")), QString());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("commentsEdit"), kReadMe);
    ExpectDrillsGoodFile(program, good);
}

TEST(HostileFile, UnreadableFileIsRefusedAtOpen) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not deny access to root";
    }
    QTemporaryDir dir;
    const QString good = WriteGoodFile(dir);
    const QString path = Bytes("Hund+dog\n")(dir);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);

    StartedProgram program;
    EXPECT_EQ(program.Open(path), kAccessDenied.arg(QDir::toNativeSeparators(path)));
    ExpectDrillsGoodFile(program, good);
}
#endif

// The folder of an opened file disappears before Start: the file cannot be
// opened (nor created) any more, and the Comments field sends the learner to
// the Read_Me.
TEST(HostileFile, FolderGoneBeforeStart) {
    QTemporaryDir dir;
    const QString good = WriteGoodFile(dir);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lesson")));
    const QString path = WriteFile(dir, QStringLiteral("lesson/words.txt"), kGoodFile);

    StartedProgram program;
    ASSERT_EQ(program.Open(path), QString());
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("lesson"))).removeRecursively());
    program.Command(ID_BUTTONS_START);
    EXPECT_EQ(program.Text("commentsEdit"), kReadMe);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("lesson"))));
    ExpectDrillsGoodFile(program, good);
}

}  // namespace

}  // namespace drusk
