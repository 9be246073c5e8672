// The window's catalogues as shipped: complete, and every translation keeps
// what the program reads out of its text (placeholders, plural forms, a
// command string's prompt and tooltip, a menu's mnemonics and shortcut
// labels, the file dialog's pattern, the layout direction).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "res/resource_access.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

// One message of a catalogue.
struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    bool plural = false;
    bool finished = true;
};

struct Catalogue {
    QString language;  // as the file says
    std::vector<Message> messages;

    const Message* Find(const QString& context, const QString& source) const {
        for (const Message& message : messages) {
            if (message.context == context && message.source == source) {
                return &message;
            }
        }
        return nullptr;
    }
    // The translation of `source` under `context`; the source itself without one.
    QString Translate(const QString& context, const char* source) const {
        const Message* message = Find(context, QString::fromUtf8(source));
        return message != nullptr && !message->translations.isEmpty()
                   ? message->translations.front()
                   : QString::fromUtf8(source);
    }
};

Catalogue Read(const QString& path) {
    Catalogue catalogue;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                catalogue.messages.push_back(message);
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, false, true};
            message.plural =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            message.finished = type != QLatin1String("unfinished") &&
                               type != QLatin1String("vanished") &&
                               type != QLatin1String("obsolete");
            if (!message.plural) {
                message.translations << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The placeholders of a text, sorted: "%1", "%L2", "%n".
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// The mnemonic letter of a menu text, lower case; empty without one, "?" with
// more than one.
QString Mnemonic(const QString& text) {
    QString found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!found.isEmpty()) {
            return QStringLiteral("?");
        }
        found = text.mid(i + 1, 1).toLower();
    }
    return found;
}

QString ShortcutPart(const QString& label) {
    const qsizetype tab = label.indexOf(u'\t');
    return tab < 0 ? QString() : label.mid(tab + 1);
}

struct LanguageCase : NamedCase {
    const char* language;
    int pluralForms;  // as Qt's plural rules for the language have them
    const char* direction;
};

class ShippedCatalogue : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        catalogue = Read(QStringLiteral(DRUSK_SOURCE_DIR "/translations/drusk2_%1.ts")
                             .arg(QLatin1String(GetParam().language)));
        ASSERT_FALSE(catalogue.messages.empty());
    }
    Catalogue catalogue;
};

TEST_P(ShippedCatalogue, IsCompleteForItsLanguage) {
    EXPECT_EQ(catalogue.language, QLatin1String(GetParam().language));
    for (const Message& message : catalogue.messages) {
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        EXPECT_TRUE(message.finished) << "unfinished";
        ASSERT_FALSE(message.translations.isEmpty());
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty()) << "untranslated";
        }
    }
}

TEST_P(ShippedCatalogue, KeepsEveryPlaceholderAndPluralForm) {
    for (const Message& message : catalogue.messages) {
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        if (message.plural) {
            EXPECT_EQ(message.translations.size(), GetParam().pluralForms);
        }
        for (const QString& translation : message.translations) {
            EXPECT_EQ(Placeholders(translation), Placeholders(message.source))
                << translation.toStdString();
        }
    }
}

// A command string is a status-bar prompt and a tooltip, split at its one
// line feed; a translation keeps both parts and nothing else is split.
TEST_P(ShippedCatalogue, KeepsEachCommandStringsPromptAndTooltip) {
    for (const Message& message : catalogue.messages) {
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        for (const QString& translation : message.translations) {
            EXPECT_EQ(translation.count(u'\n'), message.source.count(u'\n'))
                << translation.toStdString();
            if (message.source.contains(u'\n')) {
                EXPECT_FALSE(translation.section(u'\n', 0, 0).trimmed().isEmpty());
                EXPECT_FALSE(translation.section(u'\n', 1).trimmed().isEmpty());
            }
        }
    }
}

// Every pop-up title of the menu bar has a mnemonic of its own, and so has
// every item within its pop-up; an item's shortcut label stays as written.
TEST_P(ShippedCatalogue, KeepsMnemonicsUniqueAndShortcutLabels) {
    const QString context = QLatin1String(kMenuContext);
    QSet<QString> titles;
    for (const MenuPopupData& popup : MainMenuData()) {
        const QString title = catalogue.Translate(context, popup.title);
        const QString titleKey = Mnemonic(title);
        EXPECT_FALSE(titleKey.isEmpty() || titleKey == u'?') << title.toStdString();
        EXPECT_FALSE(titles.contains(titleKey)) << title.toStdString();
        titles.insert(titleKey);
        QSet<QString> items;
        for (const MenuItemData& item : popup.items) {
            if (item.text == nullptr) {
                continue;
            }
            const QString label = catalogue.Translate(context, item.text);
            SCOPED_TRACE(label.toStdString());
            const QString key = Mnemonic(label);
            EXPECT_FALSE(key.isEmpty() || key == u'?');
            EXPECT_FALSE(items.contains(key))
                << "the same mnemonic twice in " << title.toStdString();
            items.insert(key);
            EXPECT_EQ(ShortcutPart(label), ShortcutPart(QString::fromUtf8(item.text)));
        }
    }
}

// The open dialog reads its one filter's pattern out of the filter's name.
TEST_P(ShippedCatalogue, KeepsTheFilePattern) {
    const QString filter =
        catalogue.Translate(QLatin1String(kStringTableContext), "All Files (*.*)");
    EXPECT_TRUE(filter.endsWith(QLatin1String("(*.*)"))) << filter.toStdString();
}

TEST_P(ShippedCatalogue, SaysWhichWayItsTextRuns) {
    EXPECT_EQ(catalogue.Translate(QStringLiteral("QGuiApplication"), "QT_LAYOUT_DIRECTION"),
              QLatin1String(GetParam().direction));
}

// Every text of the tables is in the catalogue under its table's context,
// so that the window finds the translation where it looks for it.
TEST_P(ShippedCatalogue, HoldsEveryTableTextUnderItsContext) {
    const QString menu = QLatin1String(kMenuContext);
    for (const MenuPopupData& popup : MainMenuData()) {
        EXPECT_NE(catalogue.Find(menu, QString::fromUtf8(popup.title)), nullptr) << popup.title;
        for (const MenuItemData& item : popup.items) {
            if (item.text != nullptr) {
                EXPECT_NE(catalogue.Find(menu, QString::fromUtf8(item.text)), nullptr) << item.text;
            }
        }
    }
    for (const StringData& entry : StringTable()) {
        if (entry.id == IDR_MAINFRAME || entry.id == AFX_IDS_APP_TITLE) {
            continue;  // the program's name, the same in every language
        }
        EXPECT_NE(catalogue.Find(QLatin1String(kStringTableContext), QString::fromUtf8(entry.text)),
                  nullptr)
            << entry.text;
    }
    for (int id : {IDD_ABOUTBOX, IDD_DRUSK2_FORM, IDD_OPTIONS, IDD_MASTERED, IDD_FAILED}) {
        const DialogData& dialog = *FindDialogData(id);
        const QString context = QLatin1String(dialog.context);
        if (dialog.caption != nullptr) {
            EXPECT_NE(catalogue.Find(context, QString::fromUtf8(dialog.caption)), nullptr)
                << dialog.caption;
        }
        for (const ControlData& control : dialog.controls) {
            const QString text = QString::fromUtf8(control.text);
            const bool shown =
                !text.isEmpty() && control.kind != ControlKind::UpDown && !text.startsWith(u'/');
            if (shown) {
                EXPECT_NE(catalogue.Find(context, text), nullptr) << id << " " << control.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue,
                         testing::Values(LanguageCase{"German", "de", 2, "LTR"},
                                         LanguageCase{"Spanish", "es", 2, "LTR"},
                                         LanguageCase{"French", "fr", 2, "LTR"},
                                         LanguageCase{"BrazilianPortuguese", "pt_BR", 2, "LTR"},
                                         LanguageCase{"Russian", "ru", 3, "LTR"},
                                         LanguageCase{"SimplifiedChinese", "zh_CN", 1, "LTR"},
                                         LanguageCase{"Japanese", "ja", 1, "LTR"},
                                         LanguageCase{"Arabic", "ar", 6, "RTL"}),
                         CaseName());

// The rows above are the languages the build compiles and installs.
TEST(ShippedLanguages, EachHasItsRowAbove) {
    QStringList rows;
    for (const char* language : {"de", "es", "fr", "pt_BR", "ru", "zh_CN", "ja", "ar"}) {
        rows << QLatin1String(language);
    }
    EXPECT_EQ(QStringLiteral(DRUSK_LANGUAGES).split(u','), rows);
}

}  // namespace

}  // namespace drusk
