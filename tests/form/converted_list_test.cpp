// A list from another trainer, opened in the window, drilled as the list it
// converts to.
#include <QDialog>
#include <QFile>

#include "import/list_convert.h"
#include "shell/catalogues.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {
namespace {

// Two entries, each pairing translation 0 (German) with translation 1 (English). The umlaut is
// spelled as its two UTF-8 bytes; the escape \xA4 ends at the t only because t is no hex digit, so
// a letter from a to f there would be swallowed.
const QByteArray kKvtml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
    "<kvtml version=\"2.0\">\n"
    "<identifiers><identifier id=\"0\"><name>German</name></identifier>"
    "<identifier id=\"1\"><name>English</name></identifier></identifiers>\n<entries>\n"
    "<entry id=\"0\"><translation id=\"0\"><text>Hund</text></translation>"
    "<translation id=\"1\"><text>dog</text></translation></entry>\n"
    "<entry id=\"1\"><translation id=\"0\"><text>K\xC3\xA4tzchen</text></translation>"
    "<translation id=\"1\"><text>kitten</text></translation></entry>\n"
    "</entries>\n</kvtml>\n";

// The converter as main() hands it to the program.
const ImportingConverter kConverter;

TEST(ConvertedList, KvtmlFileDrillsToCongratulations) {
    ScratchFolder folder;
    const QString path = folder.Write(QStringLiteral("words.kvtml"), kKvtml);
    StartedProgram form(&kConverter);
    form.KeyOpen(path);
    EXPECT_EQ(form.Frame().windowTitle(), AppTitle(QStringLiteral("words.kvtml")));

    for (int run = 0; run < 2; ++run) {
        form.KeyCommand(ID_BUTTONS_START);
        EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Hund"));
        form.Type(QStringLiteral("dog"));
        form.Enter();
        EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("Correct!"));
        form.Enter();
        EXPECT_EQ(form.Text("questionEdit"), QString::fromUtf8("K\xC3\xA4tzchen"));
        QString texts;
        modal_watch::Expect([&texts](QWidget& dialog) {
            texts = modal_watch::TextsOf(dialog);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        form.Type(QStringLiteral("kitten"));
        form.Enter();
        EXPECT_TRUE(texts.contains(QStringLiteral("Congratulations!"))) << texts.toStdString();
        // Each Start reads the file anew.
        form.KeyCommand(ID_BUTTONS_RESET);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kKvtml);
}

// A list that cannot be read, in German: the window says so in the drill's
// own words, from the catalogue, as for any file it cannot read; nothing of
// the reader's reason comes through in English.
TEST(ConvertedList, UnreadableListInGerman) {
    const Catalogues german(
        ChooseCatalogue({QStringLiteral("de")}, {QStringLiteral(DRUSK_CATALOGUE_DIR)}));
    ASSERT_EQ(german.Language(), QStringLiteral("de"));
    ScratchFolder folder;
    const QString path =
        folder.Write(QStringLiteral("cut.kvtml"), "<kvtml>\n<e><o>a</o><t>b</t></e>\n");
    TestProgram form(QStringList(), &kConverter);
    ASSERT_TRUE(form.Start());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Frame()));
    QCoreApplication::processEvents();
    form.KeyOpen(path);
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("commentsEdit"),
              QStringLiteral("DATEIFEHLER !  Mögliche Ursachen stehen in der Datei 'Read_Me'.  "
                             "DRÜCKEN SIE ZURÜCKSETZEN !"));
}

}  // namespace
}  // namespace drusk
