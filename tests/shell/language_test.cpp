// The language the window speaks: chosen from the desktop's locale, loaded
// from the catalogues, and heard end to end in a drill.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolBar>

#include "res/resource_access.h"
#include "shell/catalogues.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

struct LocaleCase : NamedCase {
    const char *language, *lcAll, *lcMessages, *lang;
    QStringList wanted;
};

class LocaleVariables : public testing::TestWithParam<LocaleCase> {};

// The languages asked for, read as gettext reads the locale variables.
TEST_P(LocaleVariables, AskForTheLanguagesGettextWould) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(LanguagesFromLocale(QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                                  QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)),
              c.wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, LocaleVariables,
    testing::Values(
        LocaleCase{"NothingSet", "", "", "", "", {}},
        LocaleCase{"LangAlone", "", "", "", "de_DE.UTF-8", {QStringLiteral("de_DE")}},
        LocaleCase{"ModifierDropped", "", "", "", "de_DE.UTF-8@euro", {QStringLiteral("de_DE")}},
        LocaleCase{
            "MessagesBeforeLang", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", {QStringLiteral("fr_FR")}},
        LocaleCase{"AllBeforeMessages",
                   "",
                   "ja_JP.UTF-8",
                   "fr_FR.UTF-8",
                   "de_DE.UTF-8",
                   {QStringLiteral("ja_JP")}},
        LocaleCase{"LanguageListFirst",
                   "pt_BR:pt:en",
                   "",
                   "",
                   "de_DE.UTF-8",
                   {QStringLiteral("pt_BR"), QStringLiteral("pt"), QStringLiteral("en")}},
        LocaleCase{"LanguageIgnoredUnderC", "de", "", "", "C", {}},
        LocaleCase{"LanguageIgnoredUnderCUtf8", "de", "C.UTF-8", "", "ar_EG.UTF-8", {}},
        LocaleCase{"LanguageIgnoredUnderPosix", "ru", "", "POSIX", "", {}},
        LocaleCase{"LanguageIgnoredWithoutALocale", "de", "", "", "", {}}),
    CaseName());

struct ChoiceCase : NamedCase {
    QStringList wanted;
    QString language;  // chosen; empty for English
};

class CatalogueChoice : public testing::TestWithParam<ChoiceCase> {};

// The first language asked for that has a catalogue, or its language
// without the country; English where English comes first or nothing fits.
TEST_P(CatalogueChoice, TakesTheFirstLanguageWithACatalogue) {
    ScratchFolder first;
    ScratchFolder second;
    for (const char* name : {"de", "pt_BR", "zh_CN"}) {
        first.Write(QStringLiteral("drusk2_%1.qm").arg(QLatin1String(name)), "qm");
    }
    second.Write(QStringLiteral("drusk2_ja.qm"), "qm");
    const Catalogue chosen = ChooseCatalogue(GetParam().wanted, {first.Root(), second.Root()});
    EXPECT_EQ(chosen.language, GetParam().language);
    if (!GetParam().language.isEmpty()) {
        const QString name = QStringLiteral("drusk2_%1.qm").arg(GetParam().language);
        EXPECT_TRUE(chosen.file == first.Path(name) || chosen.file == second.Path(name))
            << chosen.file.toStdString();
    } else {
        EXPECT_EQ(chosen.file, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, CatalogueChoice,
    testing::Values(ChoiceCase{"Exact", {QStringLiteral("pt_BR")}, QStringLiteral("pt_BR")},
                    ChoiceCase{"CountryDropped", {QStringLiteral("de_AT")}, QStringLiteral("de")},
                    ChoiceCase{"OtherCountryNotTaken", {QStringLiteral("zh_TW")}, QString()},
                    ChoiceCase{"LanguageAloneNotWidened", {QStringLiteral("pt")}, QString()},
                    ChoiceCase{"SecondFolder", {QStringLiteral("ja_JP")}, QStringLiteral("ja")},
                    ChoiceCase{"NextLanguageWhenMissing",
                               {QStringLiteral("fr_FR"), QStringLiteral("de_DE")},
                               QStringLiteral("de")},
                    ChoiceCase{
                        "EnglishFirst", {QStringLiteral("en_GB"), QStringLiteral("de")}, QString()},
                    ChoiceCase{"NothingAsked", {}, QString()},
                    ChoiceCase{"NothingFits", {QStringLiteral("ko_KR")}, QString()}),
    CaseName());

#ifdef Q_OS_WIN
// On Windows the window asks for the display languages of the user's
// settings (under wine, those of the locale wine was started in) and loads
// the build's catalogue they choose, as the program does at its start. The
// build runs this once for each row of its table, which names the language
// it starts wine in and what it expects: DRUSK_TEST_DISPLAY_LANGUAGE, the
// first language asked for, and DRUSK_TEST_CATALOGUE, the catalogue's
// language (empty for English).
TEST(DisplayLanguage, ChoosesTheCatalogueTheWindowLoads) {
    const QString wanted = qEnvironmentVariable("DRUSK_TEST_DISPLAY_LANGUAGE");
    if (wanted.isEmpty()) {
        GTEST_SKIP() << "run by the build's table of display languages";
    }
    const QStringList languages = DesktopLanguages();
    ASSERT_FALSE(languages.isEmpty());
    EXPECT_EQ(languages.front(), wanted) << languages.join(QLatin1Char(' ')).toStdString();
    const Catalogues loaded(ChooseCatalogue(languages, {QStringLiteral(DRUSK_CATALOGUE_DIR)}));
    EXPECT_EQ(loaded.Language(), qEnvironmentVariable("DRUSK_TEST_CATALOGUE"));
}
#endif

// The build's own catalogue for `language`.
Catalogue BuiltCatalogue(const char* language) {
    return ChooseCatalogue({QLatin1String(language)}, {QStringLiteral(DRUSK_CATALOGUE_DIR)});
}

// The program started in the language of the installed catalogues.
class ProgramInLanguage : public TestProgram {
public:
    ProgramInLanguage() : TestProgram(QStringList()) {
        EXPECT_TRUE(Start());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        QCoreApplication::processEvents();
    }
};

// Keeps the text of every menu item a menu draws.
class DrawnLabels : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item != nullptr &&
            item->menuItemType != QStyleOptionMenuItem::Separator) {
            texts << item->text;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStringList texts;
};

QStringList DrawnItems(QMenu& menu) {
    QStyle* own = menu.style();
    DrawnLabels recorder(QStyleFactory::create(own->name()));
    menu.setStyle(&recorder);
    menu.grab();
    menu.setStyle(own);
    return recorder.texts;
}

QStringList MenuTitles(CMainFrame& frame) {
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions()) {
        titles << action->text();
    }
    return titles;
}

// Under German the window and a drill speak German from start to end: the
// About box, the menus, the prompts, the form's captions, the verdicts and
// the comments, and the button's two labels.
TEST(WindowLanguage, GermanFromStartToEnd) {
    const Catalogues german(BuiltCatalogue("de"));
    ASSERT_EQ(german.Language(), QStringLiteral("de"));
    // Qt's own texts too: the standard buttons, the file dialog.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    ScratchFolder folder;
    ProgramInLanguage form;
    EXPECT_EQ(form.aboutTitle, QStringLiteral("Über The Drusk v2.0"));
    EXPECT_TRUE(form.aboutTexts.contains(QStringLiteral("siehe README.md")))
        << form.aboutTexts.toStdString();
    EXPECT_EQ(MenuTitles(form.Frame()),
              (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Ansicht"),
                           QStringLiteral("&Schaltflächen"), QStringLiteral("&Hilfe")}));
    EXPECT_EQ(form.Frame().Action(ID_BUTTONS_OPTIONS)->toolTip(), QStringLiteral("Optionen"));
    // The shortcut labels as German keyboards name the keys.
    EXPECT_EQ(
        DrawnItems(*form.Frame().menuBar()->actions().value(0)->menu()),
        (QStringList{QStringLiteral("Ö&ffnen...\tStrg+O"), QStringLiteral("&Beenden \tEsc")}));
    EXPECT_EQ(form.Frame().windowTitle(), QStringLiteral("The Drusk v2.0 - Unbenannt"));
    EXPECT_EQ(form.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("ID_SEPARATOR"))->text(),
              QStringLiteral("Weiter lernen!"));

    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("Öffnen Sie eine Datei."));
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nHaus+house\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.AnswerWith(QStringLiteral("cat"));
    EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("Falsch!"));
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("Die richtige Antwort lautet: dog"));
    EXPECT_EQ(form.Button()->text(), QStringLiteral("Weiter"));
    form.Enter();
    EXPECT_EQ(form.Button()->text(), QStringLiteral("OK"));
    form.AnswerWith(QStringLiteral("house"));
    EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("Richtig!"));
}

// Where the cursor stands in `field` before the character at `position`.
int CursorX(QLineEdit& field, int position) {
    const int saved = field.cursorPosition();
    field.setCursorPosition(position);
    const int x = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(saved);
    return x;
}

// Under Arabic the window is mirrored as a whole: menus and toolbar from
// the right, the form's controls where the mirror puts them. The words of
// a German list still run left to right, in the question and in the
// correct answer set into the Arabic comment.
TEST(WindowLanguage, ArabicMirroredWithTheVocabularyInItsOwnDirection) {
    const Catalogues arabic(BuiltCatalogue("ar"));
    ASSERT_EQ(arabic.Language(), QStringLiteral("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ScratchFolder folder;
    ProgramInLanguage form;
    EXPECT_EQ(form.Frame().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(MenuTitles(form.Frame()).value(0), QStringLiteral("&ملف"));
    QToolBar* bar = form.Frame().findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QWidget* open = bar->widgetForAction(form.Frame().Action(ID_FILE_OPEN));
    QWidget* about = bar->widgetForAction(form.Frame().Action(ID_APP_ABOUT));
    ASSERT_TRUE(open != nullptr && about != nullptr);
    EXPECT_GT(open->x(), about->x()) << "the toolbar's first button is at its right";
    QLineEdit* question = form.Field("questionEdit");
    EXPECT_GT(question->x(), form.Field("scoreEdit")->x()) << "the score is at the form's left";

    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund und Katze+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    ASSERT_EQ(question->text(), QStringLiteral("Hund und Katze"));
    EXPECT_LT(CursorX(*question, 1), CursorX(*question, 10)) << "the question runs left to right";
    form.AnswerWith(QStringLiteral("cat"));
    EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("خطأ!"));
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("الإجابة الصحيحة هي: ") + QChar(0x2066) +
                                             QStringLiteral("dog") + QChar(0x2069));
}

// Without a catalogue, and again once one is removed, every text is the
// program's English as the tables have it.
TEST(WindowLanguage, EnglishWithoutACatalogueAndAfterOne) {
    {
        const Catalogues german(BuiltCatalogue("de"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    const Catalogues none(Catalogue{});
    EXPECT_EQ(none.Language(), QString());
    StartedProgram form;
    EXPECT_EQ(MenuTitles(form.Frame()),
              (QStringList{QStringLiteral("&File"), QStringLiteral("&View"),
                           QStringLiteral("&Buttons"), QStringLiteral("&Help")}));
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("Open a file."));
}

}  // namespace

}  // namespace drusk
