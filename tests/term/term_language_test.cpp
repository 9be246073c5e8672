// drusk2-term in the learner's language: the locale of the environment picks
// the catalogue; under C, or with no catalogue for the language, every text
// is the English source byte for byte.

#include <cstdlib>
#include <map>

#include "tests/term/term_harness.h"

namespace drusk {

namespace {

// The environment of the program's run: the locale variables as given,
// every other one of them unset, and the locales the build generated.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::map<std::string, std::string>& set) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LOCPATH"}) {
            const char* value = std::getenv(name);
            if (value != nullptr) {
                saved_[name] = value;
            }
            unsetenv(name);
        }
        setenv("LOCPATH", DRUSK_TEST_LOCALES, 1);
        for (const auto& [name, value] : set) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~LocaleEnvironment() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LOCPATH"}) {
            unsetenv(name);
        }
        for (const auto& [name, value] : saved_) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> saved_;
};

TermRun RunIn(const std::map<std::string, std::string>& locale, const TempDir& dir,
              std::vector<std::string> args, const std::string& input = "") {
    const LocaleEnvironment environment(locale);
    return RunTerm(dir, std::move(args), input);
}

const char kEnglishHelpStart[] =
    "Usage: drusk2-term [--pass-mark N] [--per-level N] [--reverse] [--random] FILE\n";

// A run through every kind of line the drill prints: a miss, a hit, the
// mastered dialog and the reset.
const char kWords[] = "der Hund+dog\n";
const char kAnswers[] = "cat\ndog\n";

TEST(TermLanguage, GermanHelpAndDrillEndToEnd) {
    TempDir dir;
    const std::map<std::string, std::string> german = {{"LANG", "de_DE.UTF-8"}};
    const TermRun help = RunIn(german, dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Aufruf: drusk2-term [--pass-mark N]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("  --reverse      fragt Seite 2 ab und erwartet Seite 1\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("  --per-level N  Fragen pro Stufe, 1 bis "), std::string::npos)
        << help.out;

    const TermRun drill =
        RunIn(german, dir, {"--pass-mark", "50", dir.Write("w.txt", kWords)}, kAnswers);
    EXPECT_EQ(drill.out,
              "Stufe: 1\nPunkte: 0\nFrage: der Hund\nIhre Antwort: cat\nErgebnis: Falsch!\n"
              "Hinweise: Die richtige Antwort lautet: dog\n"
              "Frage: der Hund\nIhre Antwort: dog\nErgebnis: Richtig!\nPunkte: 50\n"
              "Hinweise: Glückwunsch! Sie beherrschen alles in der Datei!\n"
              "Alles beherrscht: 1 von 2 Antworten richtig, Punkte 50\n");
    EXPECT_EQ(drill.status, 0) << "the exit status does not change with the language";

    const TermRun bad = RunIn(german, dir, {"--per-level", "0", "w.txt"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.rfind("drusk2-term: --per-level: „0“ ist keine Zahl von 1 bis ", 0), 0u)
        << bad.err;
}

// The converter's report in German, every sentence of it: the readers name
// what they found, and the terminal words it in the learner's language.
TEST(TermLanguage, GermanConverterReport) {
    TempDir dir;
    const std::string path =
        dir.Write("deck.txt", "#separator:weird\nHund\tdog\na+b\tx\n\tleer\nKatze\tcat\n");
    const TermRun run =
        RunIn({{"LANG", "de_DE.UTF-8"}}, dir, {"--convert", "--from", "anki", path});
    EXPECT_EQ(run.out, "Hund+dog\nKatze+cat\n");
    EXPECT_EQ(run.err, path +
                           ":1: Warnung: unbekanntes Trennzeichen „weird“: ein Tabulator wird "
                           "verwendet\n" +
                           path + ":3: ausgelassen: Seite 1 enthält „+“\n" + path +
                           ":4: ausgelassen: Seite 1 ist leer\n"
                           "Paare geschrieben: 2, ausgelassen: 2\n");
    EXPECT_EQ(run.status, 1) << "the exit status does not change with the language";
}

// A list that cannot be read, converted and checked in German: the reader
// names the failure and its values, the terminal words it; the frame of the
// line and the exit status stay as they are.
TEST(TermLanguage, GermanUnreadableList) {
    TempDir dir;
    std::string nested;
    for (int depth = 0; depth < 70; ++depth) {
        nested += "<x>";
    }
    const std::string path =
        dir.Write("deep.kvtml", "<kvtml>\n<e><o>a</o><t>b</t></e>\n" + nested + "\n</kvtml>");
    const std::map<std::string, std::string> german = {{"LANG", "de_DE.UTF-8"}};
    const TermRun convert = RunIn(german, dir, {"--convert", path});
    EXPECT_EQ(convert.out, "");
    EXPECT_EQ(convert.err, path +
                               ":3: Elemente tiefer verschachtelt als 64 Ebenen: eine Liste "
                               "braucht weniger als 10: nichts geschrieben\n");
    EXPECT_EQ(convert.status, 2);
    const TermRun check = RunIn(german, dir, {"--check", path});
    EXPECT_NE(check.out.find("\n" + path +
                             ":3: Elemente tiefer verschachtelt als 64 Ebenen: eine Liste "
                             "braucht weniger als 10: es lässt sich nicht abfragen\n"),
              std::string::npos)
        << check.out;
    EXPECT_EQ(check.status, 1);
}

struct LanguageCase : NamedCase {
    const char* locale;
    const char* helpStart;  // the translated synopsis
    const char* correct;    // the result of a right answer, with its label
    const char* tally;      // one of one answer right
};

class TermLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(TermLanguageTest, SpeaksTheLanguageOfTheLocale) {
    const LanguageCase& row = GetParam();
    TempDir dir;
    const std::map<std::string, std::string> locale = {{"LANG", row.locale}};
    const TermRun help = RunIn(locale, dir, {"--help"});
    EXPECT_EQ(help.out.rfind(row.helpStart, 0), 0u) << help.out;
    EXPECT_EQ(help.out.find("Drills the word pairs"), std::string::npos) << help.out;
    const TermRun drill = RunIn(locale, dir, {dir.Write("w.txt", kWords)}, "dog\n");
    EXPECT_NE(drill.out.find(row.correct), std::string::npos) << drill.out;
    EXPECT_NE(drill.out.find(row.tally), std::string::npos) << drill.out;
    EXPECT_EQ(drill.out.find("Correct!"), std::string::npos) << drill.out;
    EXPECT_EQ(drill.status, 0);
}

const LanguageCase kLanguages[] = {
    {{"German"}, "de_DE.UTF-8", "Aufruf: ", "Ergebnis: Richtig!\n", "1 von 1 Antwort richtig"},
    {{"Spanish"}, "es_ES.UTF-8", "Uso: ", "Resultado: ¡Correcto!\n", "1 de 1 respuesta correcta"},
    {{"French"},
     "fr_FR.UTF-8",
     "Utilisation : ",
     "Résultat\u00a0: Correct\u00a0!\n",
     "1 bonne réponse sur 1"},
    {{"BrazilianPortuguese"},
     "pt_BR.UTF-8",
     "Uso: ",
     "Resultado: Correto!\n",
     "1 de 1 resposta certa"},
    {{"Russian"}, "ru_RU.UTF-8", "Использование: ", "Результат: Верно!\n", "1 верный ответ из 1"},
    {{"SimplifiedChinese"}, "zh_CN.UTF-8", "用法：", "结果：正确！\n", "1 个答案中答对 1 个"},
    {{"Japanese"}, "ja_JP.UTF-8", "使い方: ", "結果：正解！\n", "1 問中 1 問正解"},
    {{"Arabic"}, "ar_EG.UTF-8", "الاستعمال: ", "النتيجة: صحيح!\n", "إجابة صحيحة واحدة (1) من 1"},
    // A locale the system has not installed still names the language, as it
    // does for the window.
    {{"GermanNotInstalled"},
     "de_AT.UTF-8",
     "Aufruf: ",
     "Ergebnis: Richtig!\n",
     "1 von 1 Antwort richtig"},
};
INSTANTIATE_TEST_SUITE_P(Languages, TermLanguageTest, testing::ValuesIn(kLanguages), CaseName());

struct EnglishCase : NamedCase {
    std::map<std::string, std::string> locale;
};

class TermEnglishTest : public testing::TestWithParam<EnglishCase> {};

// The same run with no locale at all and under each of these is the same
// bytes: the English source.
TEST_P(TermEnglishTest, IsTheEnglishSourceByteForByte) {
    const EnglishCase& row = GetParam();
    TempDir dir;
    const std::string words = dir.Write("w.txt", kWords);
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"--version"}, {"--pass-mark", "50", words}, {"--bogus"}};
    for (const std::vector<std::string>& args : commands) {
        const TermRun plain = RunIn({}, dir, args, kAnswers);
        const TermRun run = RunIn(row.locale, dir, args, kAnswers);
        EXPECT_EQ(run.out, plain.out) << args[0];
        EXPECT_EQ(run.err, plain.err) << args[0];
        EXPECT_EQ(run.status, plain.status) << args[0];
    }
    EXPECT_EQ(RunIn(row.locale, dir, {"--help"}).out.rfind(kEnglishHelpStart, 0), 0u);
}

const EnglishCase kEnglish[] = {
    {{"C"}, {{"LANG", "C"}}},
    // gettext leaves LANGUAGE aside under the C locale.
    {{"LanguageUnderC"}, {{"LANG", "C"}, {"LANGUAGE", "de"}}},
    {{"LcAllCOverGerman"}, {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}},
    {{"English"}, {{"LANG", "en_US.UTF-8"}}},
    // A language with no catalogue of its own is English, silently.
    {{"NoCatalogue"}, {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it"}}},
    // As in the window: C with a code set is C, and English named first
    // is English, though a catalogue for a language after it is there.
    {{"LanguageUnderCUtf8"}, {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}},
    {{"EnglishNamedFirst"}, {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}},
};
INSTANTIATE_TEST_SUITE_P(Locales, TermEnglishTest, testing::ValuesIn(kEnglish), CaseName());

// LANGUAGE picks the catalogue over LANG, and LC_MESSAGES over LANG.
TEST(TermLanguage, LanguageAndLcMessagesWinOverLang) {
    TempDir dir;
    const TermRun byLanguage =
        RunIn({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, dir, {"--help"});
    EXPECT_EQ(byLanguage.out.rfind("Utilisation : ", 0), 0u) << byLanguage.out;
    const TermRun byMessages =
        RunIn({{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, dir, {"--help"});
    EXPECT_EQ(byMessages.out.rfind("使い方: ", 0), 0u) << byMessages.out;
}

}  // namespace

}  // namespace drusk
