// How the terminal picks its language from what the system names: the
// system's language names as catalogue names, the list gettext is given,
// and, on Windows, the user's display language over the locale of the
// region's formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_languages.h"
#include "term/term_text.h"
#include "term/term_text_platform.h"
#include "tests/support/named_case.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#endif

namespace drusk {

namespace {

struct NameCase : NamedCase {
    const char* system;
    const char* catalogue;
};

class SystemLanguageName : public testing::TestWithParam<NameCase> {};

TEST_P(SystemLanguageName, IsTheCataloguesName) {
    EXPECT_EQ(CatalogueLanguageName(GetParam().system), GetParam().catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Term, SystemLanguageName,
    testing::Values(NameCase{"LanguageAndCountry", "pt-BR", "pt_BR"},
                    NameCase{"LanguageAlone", "de", "de"},
                    NameCase{"AlreadyWithUnderscore", "zh_CN", "zh_CN"},
                    NameCase{"ScriptLeftOut", "sr-Latn-RS", "sr_RS"},
                    NameCase{"ChineseScriptAndCountry", "zh-Hans-CN", "zh_CN"},
                    NameCase{"SimplifiedChineseWithoutCountry", "zh-Hans", "zh_CN"},
                    NameCase{"TraditionalChineseWithoutCountry", "zh-Hant", "zh_TW"},
                    NameCase{"OtherScriptWithoutCountry", "uz-Latn", "uz"},
                    NameCase{"NumericRegion", "es-419", "es_419"}, NameCase{"Empty", "", ""}),
    CaseName());

struct ListCase : NamedCase {
    std::vector<std::string> system;
    const char* language;
};

class DisplayLanguageList : public testing::TestWithParam<ListCase> {};

TEST_P(DisplayLanguageList, IsGettextsLanguageVariable) {
    EXPECT_EQ(GettextLanguageList(GetParam().system), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Term, DisplayLanguageList,
    testing::Values(ListCase{"One", {"de-DE"}, "de_DE"},
                    ListCase{"InTheirOrder", {"pt-BR", "fr-FR"}, "pt_BR:fr_FR"},
                    // Without the English, gettext would go on to the next
                    // language that has a catalogue.
                    ListCase{"EndsAtEnglish", {"de-DE", "en-US", "fr-FR"}, "de_DE:en_US"},
                    ListCase{"EnglishFirst", {"en-GB", "de-DE"}, "en_GB"},
                    ListCase{"EnglishAlone", {"en"}, "en"},
                    ListCase{"EmptyNameSkipped", {"", "ja-JP"}, "ja_JP"}, ListCase{"None", {}, ""}),
    CaseName());

#ifdef _WIN32
// Windows keeps the language the learner reads it in (the display language)
// apart from the formats of the learner's region (the thread's locale, which
// libintl falls back on): a German display language with Japanese formats
// is German, an English one with German formats English. The display
// language is the system's (under wine, the one of the locale wine was
// started in); the formats are set here to another language's.
TEST(DisplayLanguage, SpeaksTheDisplayLanguageNotTheRegionsFormats) {
    const std::vector<std::string> display = UserInterfaceLanguages();
    ASSERT_FALSE(display.empty());
    const std::string language = CatalogueLanguageName(display.front());
    const char* expected = nullptr;
    LANGID formats = 0;
    if (language == "de_DE") {
        expected = "Richtig!";
        formats = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    } else if (language.rfind("en", 0) == 0) {
        expected = "Correct!";
        formats = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    } else {
        GTEST_SKIP() << "no expectation for the display language " << display.front();
    }
    // As Windows starts a program: no locale variable set.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        _putenv_s(variable, "");
    }
    ASSERT_TRUE(SetThreadLocale(MAKELCID(formats, SORT_DEFAULT)));
    StartTermLanguage();
    EXPECT_STREQ(Tr("Correct!"), expected);
}
#endif

}  // namespace

}  // namespace drusk
