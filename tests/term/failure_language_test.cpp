// Why a list in another trainer's format cannot be read, worded by the
// terminal from the failure's identity: each one in English as it always
// was, and in German under a German locale, with its values in place.

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/list_source.h"
#include "term/term_reports.h"
#include "term/term_text.h"
#include "tests/support/named_case.h"

namespace drusk {
namespace {

// One failure with its wording in both languages. For kReadFailed `german` holds just the words
// before the system's reason, which the test appends.
struct FailureCase : NamedCase {
    ListFailure failure;
    std::string english;
    std::string german;
};

// The number given to Limit() turns up in the text: 1 as "1 MiB", 64 as "64 deep". The last row is
// a default ListFailure, which has an empty text in both languages.
const FailureCase kFailures[] = {
    {{"Unopenable"},
     ListFailure::Of(ListFault::kUnopenable),
     "cannot be opened for reading",
     "lässt sich nicht zum Lesen öffnen"},
    {{"NoMemory"},
     ListFailure::Of(ListFault::kNoMemory),
     "not enough memory to read the file",
     "nicht genug Speicher, um die Datei zu lesen"},
    // The system's reason is the C library's, in its own words for the locale.
    {{"ReadFailed"},
     ListFailure::ReadFailed(EIO),
     "reading failed: Input/output error",
     "das Lesen schlug fehl: "},
    // Expat has no translations: its message stays as it gives it.
    {{"NotWellFormed"},
     ListFailure::Naming(ListFault::kNotWellFormed, "mismatched tag"),
     "not well-formed XML: mismatched tag",
     "kein wohlgeformtes XML: mismatched tag"},
    {{"CommentTooLong"},
     ListFailure::Limit(ListFault::kCommentTooLong, 1),
     "a comment longer than 1 MiB: no list holds one so long",
     "ein Kommentar länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"CdataTooLong"},
     ListFailure::Limit(ListFault::kCdataTooLong, 1),
     "a CDATA section longer than 1 MiB: no list holds one so long",
     "ein CDATA-Abschnitt länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"DeclarationTooLong"},
     ListFailure::Limit(ListFault::kDeclarationTooLong, 1),
     "a declaration longer than 1 MiB: no list holds one so long",
     "eine Deklaration länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"ProcessingInstructionTooLong"},
     ListFailure::Limit(ListFault::kProcessingInstructionTooLong, 1),
     "a processing instruction longer than 1 MiB: no list holds one so long",
     "eine Verarbeitungsanweisung länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"EndTagTooLong"},
     ListFailure::Limit(ListFault::kEndTagTooLong, 1),
     "an end tag longer than 1 MiB: no list holds one so long",
     "ein End-Tag länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"TagTooLong"},
     ListFailure::Limit(ListFault::kTagTooLong, 1),
     "a tag with its attributes longer than 1 MiB: no list holds one so long",
     "ein Tag mit seinen Attributen länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"ReferenceTooLong"},
     ListFailure::Limit(ListFault::kReferenceTooLong, 1),
     "a reference longer than 1 MiB: no list holds one so long",
     "eine Referenz länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"MarkupTooLong"},
     ListFailure::Limit(ListFault::kMarkupTooLong, 1),
     "a piece of markup longer than 1 MiB: no list holds one so long",
     "ein Stück Markup länger als 1 MiB: keine Liste enthält so etwas Langes"},
    {{"NestedTooDeep"},
     ListFailure::Limit(ListFault::kNestedTooDeep, 64),
     "elements nested more than 64 deep: a list needs fewer than 10",
     "Elemente tiefer verschachtelt als 64 Ebenen: eine Liste braucht weniger als 10"},
    {{"OtherRoot"},
     ListFailure::Naming(ListFault::kOtherRoot, "html"),
     "the root element is <html>, not <kvtml>",
     "das Wurzelelement ist <html>, nicht <kvtml>"},
    {{"None"}, ListFailure(), "", ""},
};

// The messages' locale for one case: German from the build's catalogue,
// then C again for whatever runs next in the process.
class FailureLanguage : public testing::TestWithParam<FailureCase> {
protected:
    // Runs also when an ASSERT_ leaves the test body early, so a failed German half does not leave
    // its locale to the next case.
    void TearDown() override {
        unsetenv("LANG");
        std::setlocale(LC_MESSAGES, "C");
    }
};

// Words the same failure object twice, first under C and then under German: the text is chosen
// when ListFailureText() is called, not when the failure is made.
TEST_P(FailureLanguage, EnglishUnderCAndGermanByIdentity) {
    const FailureCase& row = GetParam();
    // Set directly, so that the English half does not depend on the environment the test was
    // started in.
    std::setlocale(LC_MESSAGES, "C");
    EXPECT_EQ(ListFailureText(row.failure), row.english);

    // glibc looks for its compiled locales in the folder LOCPATH names. The whole environment has
    // to be in place before StartTermLanguage() is called.
    setenv("LOCPATH", DRUSK_TEST_LOCALES, 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    // These three would win over LANG: LC_ALL and LC_MESSAGES when the locale is chosen, LANGUAGE
    // when gettext picks a catalogue.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    StartTermLanguage();
    // Checks a known message first, so that a catalogue that did not load is reported as such and
    // not as a wrong wording in each row. The row "None" would even pass without it, its text
    // being empty in both languages.
    ASSERT_STREQ(Tr("side 1 is empty"), "Seite 1 ist leer") << "the German catalogue is not loaded";
    // The reason is asked for after the switch to German, so it comes in the same language as the
    // one in the tested text. Where the C library has no German messages both sides hold the
    // English one, and the comparison still works.
    const std::string german = row.failure.fault == ListFault::kReadFailed
                                   ? row.german + std::generic_category().message(row.failure.error)
                                   : row.german;
    EXPECT_EQ(ListFailureText(row.failure), german);
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, FailureLanguage, testing::ValuesIn(kFailures), CaseName());

}  // namespace
}  // namespace drusk
