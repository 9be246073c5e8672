/*
 * Finds the translation file for the learner's languages and serves texts from it in two ways.
 * ChooseCatalogue turns a language list and a folder list into a Catalogue. Catalogues installs
 * that file into the running application, while StartTexts queries a translator of its own and
 * installs nothing. In both, m_program stays null for English or a failed load, and the later code
 * tests that pointer.
 */
#include "shell/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>

#include "engine/program_file.h"
#include "engine/ui_languages.h"
#include "res/resource_shapes.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

bool IsEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

}  // namespace

QStringList LanguagesFromLocale(const QString& language, const QString& lcAll,
                                const QString& lcMessages, const QString& lang) {
    QStringList languages;
    // The std::string arguments select the engine's overload, so this is no call to itself.
    for (const std::string& name :
         drusk::LanguagesFromLocale(language.toStdString(), lcAll.toStdString(),
                                    lcMessages.toStdString(), lang.toStdString())) {
        languages << QString::fromStdString(name);
    }
    return languages;
}

QStringList CatalogueFolders() {
    const std::filesystem::path file = ProgramFile();
    if (file.empty()) {
        return {};
    }
    // With the program in /opt/x/bin, the first folder becomes /opt/x/share/drusk2/translations;
    // cleanPath resolves the ".." in the text alone.
    const QString program = QFileInfo(file).absolutePath();
    return {QDir::cleanPath(program + QLatin1String("/../share/drusk2/translations")),
            program + QLatin1String("/translations")};
}

Catalogue ChooseCatalogue(const QStringList& languages, const QStringList& folders) {
    for (const QString& language : languages) {
        if (IsEnglish(language)) {
            return {};
        }
        QStringList names{language};
        // Without a "_" the index is -1, and a leading one gives 0; neither adds a shortened,
        // possibly empty name.
        const qsizetype country = language.indexOf(QLatin1Char('_'));
        if (country > 0) {
            names << language.left(country);
        }
        // Names vary slower than folders: "pt_BR" is looked for in every folder before "pt" is
        // tried in the first.
        for (const QString& name : names) {
            for (const QString& folder : folders) {
                const QString file =
                    folder + QLatin1String("/drusk2_") + name + QLatin1String(".qm");
                if (QFileInfo(file).isFile()) {
                    return {name, file};
                }
            }
        }
    }
    return {};
}

Catalogues::Catalogues(const Catalogue& catalogue)
    : m_direction(QGuiApplication::layoutDirection()) {
    if (catalogue.file.isEmpty()) {
        return;
    }
    auto program = std::make_unique<QTranslator>();
    // Loaded before anything is installed, so a failure leaves the application's translators and
    // direction untouched.
    if (!program->load(catalogue.file)) {
        return;
    }
    // Qt's own first, so that the program's catalogue, searched before it,
    // has the last word where both translate a text.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLatin1String("qtbase_") + catalogue.language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    m_program = std::move(program);
    m_language = catalogue.language;
    // Must follow the installation, because the direction is itself looked up as a translated
    // text.
    QGuiApplication::setLayoutDirection(CatalogueDirection());
}

Catalogues::~Catalogues() {
    for (const auto* translator : {&m_program, &m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
        }
    }
    // m_program is set only where the constructor also changed the direction.
    if (m_program) {
        QGuiApplication::setLayoutDirection(m_direction);
    }
}

StartTexts::StartTexts(const Catalogue& catalogue) {
    if (catalogue.file.isEmpty()) {
        return;
    }
    auto program = std::make_unique<QTranslator>();
    if (program->load(catalogue.file)) {
        m_program = std::move(program);
    }
}

// Defined here because the header only forward-declares QTranslator, which unique_ptr needs
// complete to delete.
StartTexts::~StartTexts() = default;

QString StartTexts::Text(const char* context, const char* text) const {
    const QString translated = m_program ? m_program->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString StartTexts::Counted(const char* context, const char* text, int count) const {
    QString translated =
        m_program ? m_program->translate(context, text, nullptr, count) : QString();
    // The source text has one form for every count: "%n words" with 1 becomes "1 words".
    if (translated.isEmpty()) {
        translated = QString::fromUtf8(text);
    }
    // QCoreApplication::translate puts the count in; a translator alone
    // leaves that to its caller.
    return translated.replace(QLatin1String("%n"), QString::number(count));
}

QString StartTexts::TableText(int id) const {
    // The English string is the lookup key; its temporary UTF-8 bytes last until Text returns.
    return Text(kStringTableContext, SourceString(id).toUtf8().constData());
}

// An untranslated key comes back as itself, which is not "RTL", so the result is left to right.
Qt::LayoutDirection CatalogueDirection() {
    //: "RTL" in a language written right to left, "LTR" in one written left to right.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") ==
                   QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

}  // namespace drusk
