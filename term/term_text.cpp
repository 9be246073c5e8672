/*
 * Looks up the terminal's texts through gettext by their English wording and fills values into the
 * translated sentences. StartTermLanguage sets the locale, the language and the place of the
 * catalogues, and has to run before the first lookup; Tr and TrN then read that process-wide
 * state. DrillTextShown takes a drill text's id to its English in the table here and passes that
 * to Tr, while Fill puts values in after the translation, so that a lookup sees just the fixed
 * sentence.
 */
#include "term/term_text.h"

#include <libintl.h>
#include <locale.h>

#include <string_view>

#include "engine/ui_languages.h"
#include "term/term_text_platform.h"

namespace drusk {

namespace {

constexpr char kDomain[] = "drusk2-term";

// The drill's texts as the catalogue knows them: each the engine's own
// English, which the compiler holds to it.
struct DrillTextEntry {
    DrillText id;
    const char* english;
};

constexpr DrillTextEntry kDrillTexts[] = {
    {DrillText::kOpenAFile, DRUSK_N_("Open a file.")},
    {DrillText::kFileError, DRUSK_N_("FILE ERROR!!")},
    // The terminal has no Reset button: its run ends, and it says what to do instead.
    {DrillText::kReadMe,
     DRUSK_N_("FILE ERROR !  See the 'Read_Me' file for possible causes, mend the file and run "
              "drusk2-term on it again.")},
    {DrillText::kNoQuestions,
     DRUSK_N_("No questions found! Every line needs a plus sign (+) between its two sides.  Mend "
              "the file and run drusk2-term on it again.")},
    {DrillText::kCorrect, DRUSK_N_("Correct!")},
    {DrillText::kIncorrect, DRUSK_N_("Incorrect!")},
    {DrillText::kPassed, DRUSK_N_("You passed! Try the next level....")},
    {DrillText::kMasteredAtCheck,
     DRUSK_N_("Congratulations! You`ve mastered everything in the file!")},
    {DrillText::kMasteredAtEmptyLevel,
     DRUSK_N_("Congratulations! You've mastered everything in the file!")},
    {DrillText::kFailed, DRUSK_N_("You failed. Better luck next time!")},
};

// Through string_view, since == on two char pointers would compare addresses, not letters.
constexpr bool SameText(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

constexpr const char* EntryText(DrillText id) {
    for (const DrillTextEntry& entry : kDrillTexts) {
        if (entry.id == id) {
            return entry.english;
        }
    }
    // No entry: DrillTextShown takes this as the sign to show the engine's own text.
    return "";
}

// A changed wording in the engine stops the build here until the table follows. A new entry in the
// table needs its own line below.
static_assert(SameText(EntryText(DrillText::kOpenAFile), kOpenAFileText));
static_assert(SameText(EntryText(DrillText::kFileError), kFileErrorText));
// The window's two texts that end in "PRESS RESET !" say the same before it.
constexpr bool SameBeforeReset(const char* terminal, const char* window) {
    constexpr std::string_view kReset = "  PRESS RESET !";
    const std::string_view ours(window);
    // For a window text shorter than kReset this wraps round and substr throws, which in a
    // static_assert is a compile error. The character just before the ending is not compared, so
    // the terminal's sentence may go on with other punctuation there.
    const std::size_t kept = ours.size() - kReset.size();
    return ours.substr(kept) == kReset &&
           std::string_view(terminal).substr(0, kept - 1) == ours.substr(0, kept - 1);
}
static_assert(SameBeforeReset(EntryText(DrillText::kReadMe), kReadMeText));
static_assert(SameBeforeReset(EntryText(DrillText::kNoQuestions), kNoQuestionsText));
static_assert(SameText(EntryText(DrillText::kCorrect), kCorrectText));
static_assert(SameText(EntryText(DrillText::kIncorrect), kIncorrectText));
static_assert(SameText(EntryText(DrillText::kPassed), kPassedText));
static_assert(SameText(EntryText(DrillText::kMasteredAtCheck), kMasteredAtCheckText));
static_assert(SameText(EntryText(DrillText::kMasteredAtEmptyLevel), kMasteredAtEmptyLevelText));
static_assert(SameText(EntryText(DrillText::kFailed), kFailedText));

bool IsEnglish(const std::string& language) {
    // The underscore keeps out longer language codes that merely begin with "en".
    return language == "en" || language.rfind("en_", 0) == 0;
}

}  // namespace

void StartTermLanguage() {
    // Only the messages follow the locale: the drill reads and writes UTF-8
    // whatever the locale's character set. (libintl's own setlocale where
    // the C library has no LC_MESSAGES.)
    setlocale(LC_MESSAGES, "");
    // After setlocale, whose result it may inspect and replace; the other way round, setlocale
    // would undo its choice.
    ChooseSystemLanguage();
    BindCatalogues(kDomain);
    // The catalogues are UTF-8, and so is everything the terminal writes.
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
}

const char* Tr(const char* english) {
    return dgettext(kDomain, english);
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
    // `n` only picks the form and is not written into the text. Without a translation, 1 gives
    // `singular` and any other count, 0 included, `plural`.
    return dngettext(kDomain, singular, plural, n);
}

std::string GettextLanguageList(const std::vector<std::string>& systemLanguages) {
    std::string list;
    for (const std::string& systemName : systemLanguages) {
        const std::string language = CatalogueLanguageName(systemName);
        // Skipped before the separator is added, so the list gets no empty item.
        if (language.empty()) {
            continue;
        }
        if (!list.empty()) {
            list += ':';
        }
        list += language;
        // Tested after the append, so English itself stays in the list as its last item.
        if (IsEnglish(language)) {
            break;
        }
    }
    return list;
}

// One pass over `format`: inserted texts are not scanned again, so a "%1$s" inside an argument
// stays as it is.
std::string Fill(const char* format, std::initializer_list<std::string> args) {
    std::string out;
    const std::string_view text(format);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %N$s: N counts from 1.
        std::size_t j = i + 1;
        std::size_t number = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            number = number * 10 + static_cast<std::size_t>(text[j] - '0');
            ++j;
        }
        // For "%2$s" at i = 0, number is 2 and j stops at the '$', 2; i becomes 3, the 's', and
        // the loop steps past it. Without digits number stays 0 and matches no argument.
        if (number >= 1 && number <= args.size() && j + 1 < text.size() && text[j] == '$' &&
            text[j + 1] == 's') {
            out += *(args.begin() + (number - 1));
            i = j + 1;
        } else {
            // Only the '%' is copied; the next rounds copy the rest, so "%5$s" with one argument
            // comes out unchanged.
            out += text[i];
        }
    }
    return out;
}

std::string DrillTextShown(DrillText id, const std::string& english, const std::string& answer) {
    if (id == DrillText::kCorrectAnswerIs) {
        // The engine's intro, then the answer.
        constexpr std::string_view kSentence = "The correct answer is: %1$s";
        // The 4 characters cut off are "%1$s"; what is left must be the engine's intro, its last
        // space included.
        static_assert(kSentence.substr(0, kSentence.size() - 4) == kCorrectAnswerIsText);
        return Fill(Tr("The correct answer is: %1$s"), {answer});
    }
    const char* const source = EntryText(id);
    // The test also keeps an empty text from gettext, which answers it with the catalogue's
    // header.
    return *source != '\0' ? Tr(source) : english;
}

}  // namespace drusk
