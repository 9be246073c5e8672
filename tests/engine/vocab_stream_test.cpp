/*
 * Checks a reader that hands out a text file piece by piece, using real files, pipes and devices
 * instead of a mock. The usual path is to open a stream on prepared bytes, call ReadLine into one
 * reused buffer, and look at the stream's flags straight after each read, because the next read
 * replaces them. Table-driven suites pair raw bytes with the expected pieces, piece ends or
 * end-mark answers, while single tests cover opening, closing and failing. What depends on the
 * operating system is split by platform, and POSIX tests keep their names on Windows as skipped
 * entries. The last test applies the same cut on a character boundary to CopyText.
 */
#include "engine/vocab_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace drusk {

namespace {

// What one ReadLine call left behind: the stored text and both flags as they stood right after it.
// The flags are separate because a last line without a line feed sets `end` but not `fail`; only
// the read after it sets both.
struct Piece {
    std::string text;
    bool end;
    bool fail;
    // EXPECT_EQ on vectors of pieces needs this; it compares the text and both flags.
    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Piece.
// The byte count helps where a difference does not show in print, such as a kept CR.
void PrintTo(const Piece& piece, std::ostream* out) {
    *out << "{\"" << piece.text << "\" (" << piece.text.size() << " bytes), end " << piece.end
         << ", fail " << piece.fail << "}";
}

// Every piece ReadLine gives until the stream fails (at most `limit`).
std::vector<Piece> ReadPieces(VocabStream& stream, int limit = 20) {
    std::vector<Piece> pieces;
    char buffer[kLineCapacity];
    // The loop tests for failure and not for the end, so the failing read is recorded too and
    // closes the list. A stream that has already failed gives an empty list. The limit keeps a
    // stream that never fails from looping forever.
    while (!stream.HasFailed() && static_cast<int>(pieces.size()) < limit) {
        stream.ReadLine(buffer);
        // Building the string from the buffer stops at the first zero byte, so anything stored
        // behind one would not show here. The flags are copied now because the next read changes
        // them.
        pieces.push_back({buffer, stream.AtEnd(), stream.HasFailed()});
    }
    return pieces;
}

// The result of a read that finds nothing left: empty text with both flags set. A blank line is
// also empty text, but with both flags clear.
const Piece kEof{"", true, true};

// The case name fills the NamedCase base and comes first in the braces, followed by the members in
// order, so reordering the members breaks the tables.
struct ReadCase : NamedCase {
    // Content with zero bytes is built with an explicit length, since a plain literal would stop
    // at the first zero. In "a+b\0xyz\nc+d\n" that length is 8 + 4 = 12. Literals are split after
    // \x1a because a following a, b, c or d would be taken as another hex digit.
    std::string bytes;
    // Ends with kEof in each case, because ReadPieces goes on until a read fails.
    std::vector<Piece> pieces;
};

class VocabStreamReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(VocabStreamReadTest, GivesThePiecesOfTheFile) {
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", GetParam().bytes));
    // Checked before reading: after a failed open ReadPieces would return an empty list, and the
    // mismatch would hide the real cause.
    ASSERT_FALSE(stream.HasFailed());
    EXPECT_EQ(ReadPieces(stream), GetParam().pieces);
}

// The parentheses matter: braces would select the initializer-list constructor instead of a count
// and a character.
std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// Three lines of 169 bytes fill 510 bytes, so the next line's CR LF straddles
// the first 512-byte block.
const std::string kCrLfAcrossBlocks =
    Repeat('x', 169) + "\n" + Repeat('y', 169) + "\n" + Repeat('z', 169) + "\n" + "a\r\nb+c\n";

// A piece holds at most 199 bytes. In the long CR-only case, 150 + 2 + 47 = 199 bytes make the
// first piece, leaving 53 + 1. A line of exactly 199 bytes fills its piece before the line feed is
// seen, so the next read meets only the line feed and gives an empty piece. With 198 bytes before
// a two-byte character, only its first byte would fit, so the piece stops at 198 and the whole
// character opens the next one. In the UTF-16 case the zero after the line feed is still a byte,
// so it yields an empty piece with `end` set before kEof.
INSTANTIATE_TEST_SUITE_P(
    Pieces, VocabStreamReadTest,
    ::testing::Values(
        ReadCase{"line_feeds_end_lines",
                 "a+b\nc+d\n",
                 {{"a+b", false, false}, {"c+d", false, false}, kEof}},
        ReadCase{"cr_lf_reads_as_line_feed",
                 "a+b\r\nc+d\r\n",
                 {{"a+b", false, false}, {"c+d", false, false}, kEof}},
        ReadCase{"cr_lf_across_a_block_boundary",
                 kCrLfAcrossBlocks,
                 {{Repeat('x', 169), false, false},
                  {Repeat('y', 169), false, false},
                  {Repeat('z', 169), false, false},
                  {"a", false, false},
                  {"b+c", false, false},
                  kEof}},
        ReadCase{"lone_cr_is_a_character", "a\rb+c\n", {{"a\rb+c", false, false}, kEof}},
        ReadCase{"cr_as_last_byte_is_kept", "a+b\r", {{"a+b\r", true, false}, kEof}},
        ReadCase{
            "cr_only_file_is_one_long_line", "a+b\rc+d\r", {{"a+b\rc+d\r", true, false}, kEof}},
        ReadCase{"cr_only_file_is_read_in_199_byte_pieces",
                 Repeat('x', 150) + "+\r" + Repeat('y', 100) + "\r",
                 {{Repeat('x', 150) + "+\r" + Repeat('y', 47), false, false},
                  {Repeat('y', 53) + "\r", true, false},
                  kEof}},
        ReadCase{
            "no_final_line_feed", "a+b\nc+d", {{"a+b", false, false}, {"c+d", true, false}, kEof}},
        ReadCase{"empty_file", "", {kEof}},
        ReadCase{"0x1a_first_byte_ends_the_file",
                 "\x1a"
                 "a+b\n",
                 {kEof}},
        ReadCase{"nothing_after_0x1a_is_read",
                 "a+b\n\x1a"
                 "c+d\n",
                 {{"a+b", false, false}, kEof}},
        ReadCase{"0x1a_inside_a_line_ends_it",
                 "a+b\x1a"
                 "cd\n",
                 {{"a+b", true, false}, kEof}},
        ReadCase{"cr_before_0x1a_is_a_character", "a+b\r\x1a\n", {{"a+b\r", true, false}, kEof}},
        ReadCase{"zero_byte_ends_the_text_and_the_rest_is_lost",
                 std::string("a+b\0xyz\nc+d\n", 12),
                 {{"a+b", false, false}, {"c+d", false, false}, kEof}},
        ReadCase{"utf16_line_is_cut_at_its_first_zero",
                 std::string("a\0+\0b\0\n\0", 8),
                 {{"a", false, false}, {"", true, false}, kEof}},
        ReadCase{"blank_line_is_an_empty_piece",
                 "a+b\n\nc+d\n",
                 {{"a+b", false, false}, {"", false, false}, {"c+d", false, false}, kEof}},
        ReadCase{"tabs_and_utf8_pass_through",
                 "a\t+ \xE4\xBA\x8C\n",
                 {{"a\t+ \xE4\xBA\x8C", false, false}, kEof}},
        ReadCase{"line_of_199_bytes_is_followed_by_an_empty_piece",
                 Repeat('x', 198) + "+\n",
                 {{Repeat('x', 198) + "+", false, false}, {"", false, false}, kEof}},
        ReadCase{"line_of_250_bytes_is_read_in_two_pieces",
                 Repeat('a', 199) + Repeat('b', 51) + "\n",
                 {{Repeat('a', 199), false, false}, {Repeat('b', 51), false, false}, kEof}},
        ReadCase{"piece_never_ends_inside_a_two_byte_character",
                 Repeat('x', 198) + "\xC3\xA9"
                                    "+y\n",
                 {{Repeat('x', 198), false, false}, {"\xC3\xA9+y", false, false}, kEof}},
        ReadCase{"piece_never_ends_inside_a_three_byte_character",
                 Repeat('x', 197) + "\xE2\x82\xAC"
                                    "+y\n",
                 {{Repeat('x', 197), false, false}, {"\xE2\x82\xAC+y", false, false}, kEof}},
        ReadCase{"piece_never_ends_inside_a_four_byte_character",
                 Repeat('x', 196) + "\xF0\x9F\x98\x80"
                                    "+y\n",
                 {{Repeat('x', 196), false, false}, {"\xF0\x9F\x98\x80+y", false, false}, kEof}},
        ReadCase{"piece_ending_with_a_whole_character_is_kept",
                 Repeat('x', 196) + "\xE2\x82\xAC"
                                    "\n",
                 {{Repeat('x', 196) + "\xE2\x82\xAC", false, false}, {"", false, false}, kEof}}),
    CaseName());

using End = VocabStream::PieceEnd;

// Uses the same byte notation as ReadCase but records why each piece stopped, which the text and
// the two flags cannot tell: a full piece and a line ended by a line feed both leave the flags
// clear.
struct PieceEndCase : NamedCase {
    std::string bytes;
    std::vector<End> ends;  // LastPieceEnd after each read, until the stream fails
};

class VocabStreamPieceEndTest : public ::testing::TestWithParam<PieceEndCase> {};

TEST_P(VocabStreamPieceEndTest, ReportsHowEachPieceEnded) {
    TempDir dir;
    VocabStream stream;
    // Before anything is opened or read there is no piece to describe.
    EXPECT_EQ(stream.LastPieceEnd(), End::kNone);
    stream.Open(dir.Write("vocab.txt", GetParam().bytes));
    std::vector<End> ends;
    char buffer[kLineCapacity];
    // The failing read is recorded as well, so its piece end belongs in the expected list. The cap
    // of 10 ends the loop if the stream never fails.
    do {
        stream.ReadLine(buffer);
        ends.push_back(stream.LastPieceEnd());
    } while (!stream.HasFailed() && ends.size() < 10);
    EXPECT_EQ(ends, GetParam().ends);
}

// The end is reported once. For "a+b\n" the second read stores nothing and fails, yet reports
// kEndOfFile because it is the one that met the end. For "a+b\nc+d" the second read already
// reports the end along with its text, so the third gives kNone. A piece cut at 198 bytes to keep
// a character whole still counts as kFull.
INSTANTIATE_TEST_SUITE_P(
    Ends, VocabStreamPieceEndTest,
    ::testing::Values(
        PieceEndCase{"line_feeds_then_end_of_file",
                     "a+b\nc+d",
                     {End::kLineFeed, End::kEndOfFile, End::kNone}},
        PieceEndCase{"final_line_feed_then_empty_end", "a+b\n", {End::kLineFeed, End::kEndOfFile}},
        PieceEndCase{"end_mark_inside_a_line",
                     "a+b\x1a"
                     "c+d\n",
                     {End::kEndMark, End::kNone}},
        PieceEndCase{"end_mark_after_a_line", "a+b\n\x1a", {End::kLineFeed, End::kEndMark}},
        PieceEndCase{"full_piece_then_its_rest",
                     std::string(199, 'x') + "+y\n",
                     {End::kFull, End::kLineFeed, End::kEndOfFile}},
        PieceEndCase{"full_piece_cut_before_a_character",
                     std::string(198, 'x') + "\xC3\xA9+y",
                     {End::kFull, End::kEndOfFile, End::kNone}},
        PieceEndCase{"empty_file", "", {End::kEndOfFile}}),
    CaseName());

// Covers two questions about what the text alone does not show: whether bytes follow the 0x1a end
// mark, and whether a zero byte was met in a piece.
struct AfterMarkCase : NamedCase {
    std::string bytes;
    bool bytesAfterMark;  // what HasBytesAfterEndMark says once the stream has failed
    bool zeroByteSeen;    // whether some piece held a zero byte
};

class VocabStreamAfterMarkTest : public ::testing::TestWithParam<AfterMarkCase> {};

TEST_P(VocabStreamAfterMarkTest, TellsWhetherTextFollowsTheMark) {
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", GetParam().bytes));
    char buffer[kLineCapacity];
    bool zeroByte = false;
    // Stops at the first read that meets the end, even if it stored text. With "a+b\x1a" followed
    // by "c+d\n", the first read gives "a+b" with the end flag set, so the question below is asked
    // before any read has failed.
    do {
        stream.ReadLine(buffer);
        // LastPieceHadZeroByte speaks of the latest piece only, so the results are gathered over
        // the loop. In the zero-byte case the first line has one and "c+d" does not, and the
        // answer must stay true.
        zeroByte = zeroByte || stream.LastPieceHadZeroByte();
    } while (!stream.HasFailed() && !stream.AtEnd());
    EXPECT_EQ(stream.HasBytesAfterEndMark(), GetParam().bytesAfterMark);
    // Asking must not use up the answer, even if finding it took a further read from the file.
    EXPECT_EQ(stream.HasBytesAfterEndMark(), GetParam().bytesAfterMark) << "asked again";
    EXPECT_EQ(zeroByte, GetParam().zeroByteSeen);
    // Looking beyond the mark must not make those bytes readable as text: a later ReadLine still
    // has to store an empty string.
    stream.ReadLine(buffer);
    EXPECT_STREQ(buffer, "") << "nothing after the mark is ever text";
}

// With 511 bytes before it, the mark is the last byte of the first 512-byte block, so whether text
// follows can be known only by looking into the next block. Reads give 199, 199 and 113 bytes, and
// the third meets the mark. The case with the same 511 bytes and nothing behind the mark must
// answer false.
INSTANTIATE_TEST_SUITE_P(
    AfterMark, VocabStreamAfterMarkTest,
    ::testing::Values(
        AfterMarkCase{"text_after_the_mark",
                      std::string("a+b\x1a"
                                  "c+d\n"),
                      true, false},
        AfterMarkCase{"mark_is_the_last_byte", "a+b\n\x1a", false, false},
        AfterMarkCase{"no_mark_at_all", "a+b\n", false, false},
        AfterMarkCase{"text_in_the_next_block",
                      std::string(511, 'x') + "\x1a"
                                              "c+d",
                      true, false},
        AfterMarkCase{"mark_ends_a_whole_block", std::string(511, 'x') + "\x1a", false, false},
        AfterMarkCase{"utf16_text_after_the_mark",
                      std::string("\xFF\xFE"
                                  "a\0+\0b\0\x1a\0c\0",
                                  12),
                      true, false},
        AfterMarkCase{"zero_byte_in_a_line", std::string("a+\0b\nc+d\n", 9), false, true}),
    CaseName());

// A read that fails for want of a file is not an end of file: it reports kNone, while reading an
// opened empty file reports kEndOfFile.
TEST(VocabStreamTest, ReadWithoutAFileReportsNoPieceEnd) {
    VocabStream stream;
    char buffer[kLineCapacity];
    stream.ReadLine(buffer);
    EXPECT_EQ(stream.LastPieceEnd(), End::kNone);
}

TEST(VocabStreamTest, FreshStreamIsClosedWithBothFlagsClear) {
    VocabStream stream;
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.AtEnd());
    EXPECT_FALSE(stream.HasFailed());
}

TEST(VocabStreamTest, ReadingAClosedStreamFailsAndStoresNothing) {
    VocabStream stream;
    // The old content shows that a failing read still writes an empty string, so a caller never
    // sees the previous line again.
    char buffer[kLineCapacity] = "stale";
    stream.ReadLine(buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(stream.HasFailed());
}

// Opening a path that does not exist succeeds and leaves an empty file behind, which then reads
// like any empty file. This holds only when the parent folder exists, as the next test shows.
TEST(VocabStreamTest, MissingFileIsCreatedEmpty) {
    TempDir dir;
    const std::string path = dir.Path("missing.txt");
    VocabStream stream;
    stream.Open(path);
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_FALSE(stream.HasFailed());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(ReadPieces(stream), std::vector<Piece>{kEof});
}

TEST(VocabStreamTest, OpenFailsWithoutCreatingAnything) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path("folder"));
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty_path", ""},
        {"path_in_missing_folder", dir.Path("no-such-folder/vocab.txt")},
        {"folder", dir.Path("folder")},
        {"path_with_zero_byte", dir.Path("a") + std::string(1, '\0') + "b"},
    };
    // Each case gets its own stream, so one failure cannot pass for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VocabStream stream;
        stream.Open(c.path);
        EXPECT_TRUE(stream.HasFailed());
        EXPECT_FALSE(stream.IsOpen());
    }
    // Creating a missing file must not extend to creating its folders.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("no-such-folder")));
    // A C-style open would take the path with the zero byte as just "a" and create that file, so
    // the whole path has to be refused.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a")));
}

// The first open fails and leaves the stream closed, so it can be opened again without a Close in
// between.
TEST(VocabStreamTest, SuccessfulOpenClearsAnEarlierFailure) {
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Path("no-such-folder/vocab.txt"));
    ASSERT_TRUE(stream.HasFailed());
    stream.Open(dir.Write("vocab.txt", "a+b\n"));
    EXPECT_FALSE(stream.HasFailed());
    char buffer[kLineCapacity];
    stream.ReadLine(buffer);
    EXPECT_STREQ(buffer, "a+b");
}

TEST(VocabStreamTest, OpenWhileOpenFailsAndKeepsTheFirstFile) {
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("first.txt", "a+b\n"));
    // The second open is refused because a file is still held. The failure flag is set although
    // the stream stays open, so HasFailed alone does not tell whether there is something to close.
    stream.Open(dir.Write("second.txt", "c+d\n"));
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_TRUE(stream.IsOpen());
    // Close succeeds because a file was open, and that also clears the failure left by the refused
    // open.
    stream.Close();
    EXPECT_FALSE(stream.HasFailed());
}

TEST(VocabStreamTest, CloseReleasesWithUnreadTextAndClearsFlags) {
    TempDir dir;
    VocabStream stream;
    stream.Open(dir.Write("vocab.txt", "a+b\n"));
    char buffer[kLineCapacity];
    stream.ReadLine(buffer);
    // The first read takes the only line; this one finds the end and sets both flags, so Close has
    // something to clear.
    stream.ReadLine(buffer);
    ASSERT_TRUE(stream.HasFailed());
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.AtEnd());
    EXPECT_FALSE(stream.HasFailed());
}

// Close is not a silent no-op on a closed stream: it sets the failure flag, so a second Close in a
// row counts as an error.
TEST(VocabStreamTest, CloseWithNothingOpenFails) {
    VocabStream stream;
    stream.Close();
    EXPECT_TRUE(stream.HasFailed());
}

TEST(VocabStreamTest, ReadingLeavesTheFileUnchanged) {
    TempDir dir;
    // Contains CR LF pairs and an end mark with text behind it, the bytes that reading treats
    // specially, so rewriting any of them would show in the comparison.
    const std::string bytes =
        "a+b\r\nc+d\r\n\x1a"
        "e+f\n";
    const std::string path = dir.Write("vocab.txt", bytes);
    // Taken before the open, so that opening an existing file for reading is also covered by the
    // time check.
    const auto written = std::filesystem::last_write_time(path);
    {
        VocabStream stream;
        stream.Open(path);
        ReadPieces(stream);
        stream.Close();
    }
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

#if defined(__unix__) || defined(__APPLE__)

// A plain blocking open of a FIFO for reading waits until a writer appears, which would hang the
// test here. With no writer, a read returns no bytes, and that counts as the end of the file.
TEST(VocabStreamPosixTest, FifoWithoutWriterOpensAndEndsAtOnce) {
    TempDir dir;
    const std::string path = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    VocabStream stream;
    stream.Open(path);
    ASSERT_FALSE(stream.HasFailed());
    EXPECT_EQ(ReadPieces(stream), std::vector<Piece>{kEof});
}

TEST(VocabStreamPosixTest, EndlessZeroDeviceGivesEmptyPieces) {
    if (!std::filesystem::exists("/dev/zero")) {
        GTEST_SKIP() << "no /dev/zero";
    }
    VocabStream stream;
    stream.Open("/dev/zero");
    ASSERT_FALSE(stream.HasFailed());
    char buffer[kLineCapacity] = "stale";
    // The device supplies neither a line feed nor an end, so the read can finish only by filling
    // its piece. The piece is all zeros and therefore reads as an empty string, without failure.
    stream.ReadLine(buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(stream.HasFailed());
}

TEST(VocabStreamPosixTest, UnreadableFileFailsToOpen) {
    // Permission bits do not stop root from reading, so the open would succeed and the test would
    // fail for no fault of the stream.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    TempDir dir;
    const std::string path = dir.Write("locked.txt", "a+b\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    VocabStream stream;
    stream.Open(path);
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_FALSE(stream.IsOpen());
}

TEST(VocabStreamPosixTest, DanglingLinkIsNotFollowedToCreateItsTarget) {
    TempDir dir;
    const std::string link = dir.Path("vocab.txt");
    const std::string target = dir.Path("elsewhere.txt");
    // The target does not exist, so the link dangles. An ordinary creating open would follow it
    // and make a file at the far end; here the open must fail and the target must stay absent.
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    VocabStream stream;
    stream.Open(link);
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(VocabStreamPosixTest, OpenFileIsStillReadAfterItIsDeleted) {
    TempDir dir;
    const std::string path = dir.Write("vocab.txt", "a+b\nc+d\n");
    VocabStream stream;
    stream.Open(path);
    // On POSIX, removing a file takes away only its name; the content stays until the last
    // descriptor is closed. Both lines must therefore still be readable.
    std::filesystem::remove(path);
    EXPECT_EQ(ReadPieces(stream),
              (std::vector<Piece>{{"a+b", false, false}, {"c+d", false, false}, kEof}));
}

#else

// Windows has no FIFOs, no /dev/zero and no POSIX modes, keeps an open file
// from being deleted, and wine makes no symbolic links: these cases are listed
// as skipped, and the Windows cases below stand for them.
TEST(VocabStreamPosixTest, FifoWithoutWriterOpensAndEndsAtOnce) {
    GTEST_SKIP() << "no FIFOs; see PipeIsReadWithoutWaiting";
}
TEST(VocabStreamPosixTest, EndlessZeroDeviceGivesEmptyPieces) {
    GTEST_SKIP() << "no /dev/zero";
}
TEST(VocabStreamPosixTest, UnreadableFileFailsToOpen) {
    GTEST_SKIP() << "no POSIX modes";
}
TEST(VocabStreamPosixTest, DanglingLinkIsNotFollowedToCreateItsTarget) {
    GTEST_SKIP() << "symbolic links need rights or wine support";
}
TEST(VocabStreamPosixTest, OpenFileIsStillReadAfterItIsDeleted) {
    GTEST_SKIP() << "an open file cannot be deleted; see OpenFileCannotBeDeletedOrRenamed";
}

#endif

#ifdef _WIN32

// The names of the entries in `folder`, sorted.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so sorting makes the result comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(VocabStreamWindowsTest, OpenFileCannotBeDeletedOrRenamed) {
    TempDir dir;
    const std::string path = dir.Write("vocab.txt", "a+b\n");
    VocabStream stream;
    stream.Open(path);
    ASSERT_TRUE(stream.IsOpen());
    std::error_code error;
    // The overloads that take an error code report failure instead of throwing. The rename below
    // sets the code anew and clears it on success, so the check after it speaks of the rename
    // alone.
    EXPECT_FALSE(std::filesystem::remove(path, error));
    std::filesystem::rename(path, dir.Path("moved.txt"), error);
    EXPECT_TRUE(error);
    EXPECT_EQ(Entries(dir.Path("")), std::vector<std::string>{"vocab.txt"});
    stream.Close();
    // Once the stream is closed the same removal succeeds, which shows that the open stream was
    // what blocked it.
    EXPECT_TRUE(std::filesystem::remove(path));
}

TEST(VocabStreamWindowsTest, OthersMayReadAndWriteTheOpenFile) {
    TempDir dir;
    const std::string path = dir.Write("vocab.txt", "a+b\n");
    VocabStream stream;
    stream.Open(path);
    ASSERT_TRUE(stream.IsOpen());
    {
        // The inner block closes the writer, so its text is flushed before the file is read back.
        // The stream has read nothing yet and must still see the added line.
        std::ofstream other(path, std::ios::binary | std::ios::app);
        ASSERT_TRUE(other.is_open());
        other << "c+d\n";
    }
    EXPECT_EQ(ReadBytes(path), "a+b\nc+d\n");
    EXPECT_EQ(ReadPieces(stream),
              (std::vector<Piece>{{"a+b", false, false}, {"c+d", false, false}, kEof}));
}

// A program that lets others only read may open the file beside the run: it
// could not if the run held the file, found or made, with write access.
TEST(VocabStreamWindowsTest, FileIsHeldForReadingOnly) {
    TempDir dir;
    // The first file exists and the second is made by Open itself, so both ways of getting a
    // handle are checked for leftover write access.
    const std::string paths[] = {dir.Write("found.txt", "a+b\n"), dir.Path("made.txt")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        VocabStream stream;
        stream.Open(path);
        ASSERT_TRUE(stream.IsOpen());
        HANDLE other = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(other, INVALID_HANDLE_VALUE);
        if (other != INVALID_HANDLE_VALUE) {
            ::CloseHandle(other);
        }
    }
}

TEST(VocabStreamWindowsTest, Utf8PathNamesTheFile) {
    TempDir dir;
    // Not in any single-byte code page, so only a UTF-8 reading finds it. The
    // paths are joined as bytes: the library would read a name in the ANSI
    // code page.
    const std::u8string name = u8"\u5358\u8a9e.txt";
    const std::string utf8(name.begin(), name.end());
    const std::filesystem::path folder(dir.Path(""));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(folder / name, std::ios::binary) << "a+b\n";
    VocabStream stream;
    stream.Open(dir.Path("") + utf8);
    ASSERT_FALSE(stream.HasFailed());
    EXPECT_EQ(ReadPieces(stream), (std::vector<Piece>{{"a+b", false, false}, kEof}));

    VocabStream created;
    // Creating a file must read the name as UTF-8 as well, or the new file would appear under a
    // garbled name and the check through the wide path would miss it.
    created.Open(dir.Path("") + "new-" + utf8);
    EXPECT_TRUE(created.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(folder / (u8"new-" + name)));
}

TEST(VocabStreamWindowsTest, PipeIsReadWithoutWaiting) {
    const std::string name = "\\\\.\\pipe\\drusk-engine-" + std::to_string(::GetCurrentProcessId());
    // Widening byte by byte is correct only because the name is plain ASCII. The process id keeps
    // parallel runs from sharing one pipe.
    const std::wstring wide(name.begin(), name.end());
    HANDLE server = ::CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 512,
                                       512, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    VocabStream stream;
    stream.Open(name);
    ASSERT_TRUE(stream.IsOpen());
    // What the writer has sent is read; then an empty pipe ends the file
    // instead of waiting for more.
    DWORD written = 0;
    // Sent after the open, because writing to a named pipe fails until a client has connected.
    ASSERT_TRUE(::WriteFile(server, "a+b\n", 4, &written, nullptr));
    EXPECT_EQ(ReadPieces(stream), (std::vector<Piece>{{"a+b", false, false}, kEof}));
    stream.Close();
    ::CloseHandle(server);
}

struct RefusedCase : NamedCase {
    std::string path;  // in the test's folder (joined as bytes) unless it begins with a backslash
};

class VocabStreamRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// None of these is opened, and nothing is made or changed in the folder.
TEST_P(VocabStreamRefusedTest, FailsAndLeavesTheFolderAsItWas) {
    // Holds one known file, so anything made by a refused open would show as a second entry.
    TempDir dir;
    const std::string bytes = "a+b\n";
    const std::string existing = dir.Write("vocab.txt", bytes);
    const auto written = std::filesystem::last_write_time(existing);
    VocabStream stream;
    const std::string& path = GetParam().path;
    // Device paths begin with a backslash and are used as they stand. The others are appended as
    // bytes, since going through a path object could convert the invalid UTF-8 name or change its
    // ending.
    stream.Open(path.starts_with('\\') ? path : dir.Path("") + path);
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(Entries(dir.Path("")), std::vector<std::string>{"vocab.txt"});
    EXPECT_EQ(ReadBytes(existing), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(existing), written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, VocabStreamRefusedTest,
    ::testing::Values(RefusedCase{"name_that_is_not_utf8", "caf\xe9.txt"},
                      RefusedCase{"stream_of_an_existing_file", "vocab.txt:notes"},
                      RefusedCase{"stream_of_a_missing_file", "other.txt:notes"},
                      // Windows would drop the end and make a file of another name.
                      RefusedCase{"missing_name_ending_in_a_dot", "other.txt."},
                      RefusedCase{"missing_name_ending_in_a_space", "other.txt "},
                      RefusedCase{"missing_name_ending_in_a_separator", "other.txt\\"},
                      RefusedCase{"missing_name_ending_in_a_slash", "other.txt/"},
                      // A device could make a read wait (the console does).
                      RefusedCase{"device", "\\\\.\\NUL"},
                      RefusedCase{"device_name_in_a_folder", "NUL"}),
    CaseName());

#endif

TEST(CopyTextTest, CutsAtTheCapacityOnACharacterBoundary) {
    // One field serves all three copies, so the last and shorter one also shows that a new
    // terminator is written over the old text.
    char field[kSideCapacity];
    const std::string fits(99, 'x');
    EXPECT_EQ(CopyText(field, sizeof field, fits), 99u);
    EXPECT_EQ(std::string(field), fits);

    // The terminator needs one byte of the field, so 100 bytes of text are cut to 99. The return
    // value counts the stored text without the terminator.
    const std::string exactlyTheCapacity(100, 'x');
    EXPECT_EQ(CopyText(field, sizeof field, exactlyTheCapacity), 99u);
    EXPECT_EQ(std::string(field), fits);

    // 98 + 3 = 101 bytes do not fit. Cutting at 99 would keep just the first byte of the
    // three-byte character, so the copy steps back to 98 and drops it whole.
    const std::string cutInEuro = std::string(98, 'x') + "\xE2\x82\xAC";
    EXPECT_EQ(CopyText(field, sizeof field, cutInEuro), 98u);
    EXPECT_EQ(std::string(field), std::string(98, 'x'));
}

}  // namespace

}  // namespace drusk
