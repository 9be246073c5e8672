// The profile's text edited line by line: our key's lines change, every
// other byte of the file stays.
#include <gtest/gtest.h>

#include "shell/profile_text.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

// Checks how the text of an INI profile, held as bytes, is edited, read and extended by a group,
// with no file or program involved. Tables of named cases drive the tests: a case struct carries
// the input and the expected result, and the group and key stay fixed, so a new case needs just a
// row. An edited text is also read back, which ties the writer to the reader.
struct EditCase : NamedCase {
    QByteArray before;
    QByteArray after;  // with PreviewPages of Settings set to 7
};

class ProfileEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ProfileEdit, ChangesOnlyTheLinesOfTheKey) {
    const QByteArray after =
        WithIniValue(GetParam().before, "Settings", "PreviewPages", QByteArray("7"));
    EXPECT_EQ(after, GetParam().after);
    // Read back because the key may have been created or may stand twice; the reader must find 7
    // wherever the writer put it.
    EXPECT_EQ(IniValue(after, "Settings", "PreviewPages"), QByteArray("7"));
}

// A missing key goes directly under its header, not at the end of the group, and takes the CRLF of
// that text. A missing group goes to the end, after an open last line such as "k=v" has been
// closed. Where the group stands twice both lines change, so no stale 2 is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileEdit,
    testing::Values(
        EditCase{"OtherGroupsCommentsAndSpacing",
                 "[Other]\n; keep me\nk = a b\n\n[Settings]\nPreviewPages=3\n[Last]\n  x  =  y",
                 "[Other]\n; keep me\nk = a b\n\n[Settings]\nPreviewPages=7\n[Last]\n  x  =  y"},
        EditCase{"SpellingAroundTheEqualsSign", "[Settings]\n  PreviewPages =\t3  \n",
                 "[Settings]\n  PreviewPages =\t7\n"},
        EditCase{"CrLfLines", "[A]\r\nk=v\r\n[Settings]\r\nPreviewPages=3\r\n",
                 "[A]\r\nk=v\r\n[Settings]\r\nPreviewPages=7\r\n"},
        EditCase{"LastLineWithoutEnd", "[Settings]\nPreviewPages=3", "[Settings]\nPreviewPages=7"},
        EditCase{"SameKeyInAnotherGroup", "[Other]\nPreviewPages=3\n[Settings]\nPreviewPages=3\n",
                 "[Other]\nPreviewPages=3\n[Settings]\nPreviewPages=7\n"},
        EditCase{"KeyMissingInTheGroup", "[Settings]\r\nOther=1\r\n[B]\r\n",
                 "[Settings]\r\nPreviewPages=7\r\nOther=1\r\n[B]\r\n"},
        EditCase{"GroupHeaderEndsTheFile", "[A]\nk=v\n[Settings]",
                 "[A]\nk=v\n[Settings]\nPreviewPages=7\n"},
        EditCase{"GroupMissing", "[A]\nk=v", "[A]\nk=v\n[Settings]\nPreviewPages=7\n"},
        EditCase{"EmptyFile", "", "[Settings]\nPreviewPages=7\n"},
        EditCase{"GroupTwice", "[Settings]\nPreviewPages=1\n[A]\n[Settings]\nPreviewPages=2\n",
                 "[Settings]\nPreviewPages=7\n[A]\n[Settings]\nPreviewPages=7\n"}),
    CaseName());

struct ReadCase : NamedCase {
    QByteArray text;
    // Empty when the group lacks the key, which keeps "absent" apart from a text that is no
    // number; the number is 0 for both.
    std::optional<QByteArray> value;
    int number;
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheKeyInItsGroupOnly) {
    const std::optional<QByteArray> value = IniValue(GetParam().text, "Settings", "PreviewPages");
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(StoredNumber(value), GetParam().number);
}

// Of two lines with the key the later wins, so 4 then 5 reads as 5. 99999999999 does not fit an
// int: the text comes back whole, but its number is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"Absent", "[Settings]\n", std::nullopt, 0},
        ReadCase{"InAnotherGroup", "[Other]\nPreviewPages=4\n", std::nullopt, 0},
        ReadCase{"BeforeAnyGroup", "PreviewPages=4\n[Settings]\n", std::nullopt, 0},
        ReadCase{"Loose", "[Settings]\n PreviewPages = 4 \n", QByteArray("4"), 4},
        ReadCase{"LastLineCounts", "[Settings]\nPreviewPages=4\nPreviewPages=5", QByteArray("5"),
                 5},
        ReadCase{"CarriageReturnsOnly", "[Settings]\rPreviewPages=6\r", QByteArray("6"), 6},
        ReadCase{"NotANumber", "[Settings]\nPreviewPages=many\n", QByteArray("many"), 0},
        ReadCase{"TooLarge", "[Settings]\nPreviewPages=99999999999\n", QByteArray("99999999999"),
                 0}),
    CaseName());

struct GroupCase : NamedCase {
    QByteArray text;
    bool has;
    // The bytes to add at the end of the text, not the resulting text.
    QByteArray appendix;
};

class ProfileGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(ProfileGroup, IsAppendedOnALineOfItsOwn) {
    EXPECT_EQ(HasGroup(GetParam().text, "Settings"), GetParam().has);
    // Asked even where the group exists, and the header is still returned: the appendix does not
    // depend on HasGroup.
    EXPECT_EQ(GroupAppendix(GetParam().text, "Settings"), GetParam().appendix);
}

// "[Sett" has no line end, so the appendix starts with one; without it the header would be glued
// on as "[Sett[Settings]".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileGroup,
    testing::Values(GroupCase{"Empty", "", false, "[Settings]\n"},
                    GroupCase{"LineEnded", "[A]\n", false, "[Settings]\n"},
                    GroupCase{"TornHeader", "[A]\n[Sett", false, "\n[Settings]\n"},
                    GroupCase{"HeaderWithBlanks", "[A]\n  [Settings]  \r\n", true, "[Settings]\n"},
                    GroupCase{"KeyNamedLikeTheGroup", "[A]\nx=[Settings]\n", false,
                              "[Settings]\n"}),
    CaseName());

}  // namespace

}  // namespace drusk
