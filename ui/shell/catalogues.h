#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace drusk {

// The languages the program speaks besides its own English, and how the one
// the learner reads is chosen and loaded.

// The learner's languages, most wanted first, as the desktop gives them
// ("de_DE", "pt_BR", "fr"): LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux,
// the user's display languages on Windows. Empty where the desktop asks for
// none, or for the "C" locale.
QStringList DesktopLanguages();

// The languages the locale variables ask for, read as gettext reads them:
// the first of `lcAll`, `lcMessages` and `lang` that is set names the locale;
// under none or "C" (or "POSIX") the answer is empty, whatever `language`
// says; otherwise `language`'s list (separated by ":") where it has one, else
// that locale. Each name loses its code set and modifier ("de_DE.UTF-8@euro"
// gives "de_DE").
QStringList LanguagesFromLocale(const QString& language, const QString& lcAll,
                                const QString& lcMessages, const QString& lang);

// Where the program's catalogues are looked for: the data folder of the
// installation the program runs from (share/drusk2/translations beside its
// bin folder, as the build folder has it too), then "translations" beside
// the program. Needs no application object, so that the lines printed before
// the window system starts are chosen the same way; empty where the system
// does not say where the program is.
QStringList CatalogueFolders();

// The catalogue for `languages` among those in `folders`: for each language
// in turn, the catalogue "drusk2_<language>.qm", then the one of the language
// without its country ("pt_BR", then "pt"; "zh_CN", then "zh"). English ("en"
// or "en_*") wanted before any catalogue is found means no catalogue. The
// catalogue's language ("pt_BR") and its file; both empty for English.
struct Catalogue {
    QString language;
    QString file;
};
Catalogue ChooseCatalogue(const QStringList& languages, const QStringList& folders);

// The catalogues installed into the application while this lives: Qt's own
// for the language first (its dialogs' and standard buttons' texts), then the
// program's, which takes its layout direction from its catalogue: right to
// left where the catalogue says so ("RTL"). Removed, and the direction put
// back, when it ends. A catalogue that cannot be loaded is left out silently.
class Catalogues {
public:
    explicit Catalogues(const Catalogue& catalogue);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // The language of the program's catalogue loaded; empty for English.
    QString Language() const { return m_language; }

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_program;
    QString m_language;
    Qt::LayoutDirection m_direction;
};

// The program's catalogue read on its own, without an application object:
// before the window system starts no translator can be installed, and the
// lines printed then (no display, -Unregister without one) are worded
// through this instead. English where the catalogue is empty or cannot be
// loaded.
class StartTexts {
public:
    explicit StartTexts(const Catalogue& catalogue);
    ~StartTexts();
    StartTexts(const StartTexts&) = delete;
    StartTexts& operator=(const StartTexts&) = delete;

    // `text`, a source text of `context`, in the catalogue's language, or
    // as it stands where the catalogue has none.
    QString Text(const char* context, const char* text) const;

    // A text marked as counted: the form for `count` in the catalogue's
    // language, each "%n" replaced by `count`.
    QString Counted(const char* context, const char* text, int count) const;

    // String `id` of the string table, as TableString gives it once the
    // window's catalogues are installed.
    QString TableText(int id) const;

private:
    std::unique_ptr<QTranslator> m_program;
};

// The direction the program's texts run in under the installed catalogues.
Qt::LayoutDirection CatalogueDirection();

}  // namespace drusk
