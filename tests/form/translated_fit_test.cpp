// Every dialog and the form in every shipped language, and in two made-up
// ones (an accented one half as long again as English, and one written right
// to left): no text is cut, no two texts overlap, every control stays inside
// its frame or group box and its dialog, and the dialog still fits the
// screen, scrolling where it must. ctest runs these at scales 1, 2 and 3.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>

#include "form/about_dlg.h"
#include "form/drill_words.h"
#include "form/message_dlgs.h"
#include "form/options_dlg.h"
#include "res/resource_access.h"
#include "shell/catalogues.h"
#include "templates/scroll_page.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// A made-up language for finding texts that do not fit: every word half as
// long again, its letters accented, or, right to left, Hebrew letters in
// place of the Latin ones. What the program reads out of a text stays:
// placeholders, the mnemonic mark, the shortcut part after a tab, line
// feeds, the file pattern.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(bool rightToLeft) : m_rightToLeft(rightToLeft) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("QT_LAYOUT_DIRECTION")) {
            return m_rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
        }
        if (qstrncmp(context, "Q", 1) == 0) {
            return {};  // Qt's own texts stay Qt's
        }
        QStringList lines = text.split(u'\n');
        for (QString& line : lines) {
            const qsizetype tab = line.indexOf(u'\t');
            line = tab < 0 ? Words(line) : Words(line.left(tab)) + line.mid(tab);
        }
        return lines.join(u'\n');
    }

private:
    QChar Letter(QChar c) const {
        static const QString accented =
            QStringLiteral("ÀƁÇÐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽàƀçðéƒĝĥîĵķĺṁñöþǫŕšţûṽŵẋýž");
        static const QString hebrew =
            QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתאבגדאבגדהוזחטיכלמנסעפצקרשתאבגד");
        const QString& to = m_rightToLeft ? hebrew : accented;
        if (c >= u'A' && c <= u'Z') {
            return to[c.unicode() - u'A'];
        }
        if (c >= u'a' && c <= u'z') {
            return to[26 + c.unicode() - u'a'];
        }
        return c;
    }

    // Each run of letters changed and, accented, half as long again.
    QString Words(const QString& text) const {
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == u'%' && i + 1 < text.size() &&
                (text[i + 1].isDigit() || text[i + 1] == u'n')) {
                out += text.mid(i, 2);
                i += 2;
                continue;
            }
            if (text.mid(i, 5) == QLatin1String("(*.*)")) {
                out += QStringLiteral("(*.*)");
                i += 5;
                continue;
            }
            if (!c.isLetter() || c.unicode() > 0x7f) {
                out += c;
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text[end].isLetter() && text[end].unicode() <= 0x7f) {
                ++end;
            }
            const QString word = text.mid(i, end - i);
            QString changed;
            for (QChar letter : word) {
                changed += Letter(letter);
            }
            if (!m_rightToLeft) {
                for (qsizetype k = 0; k < (word.size() + 1) / 2; ++k) {
                    changed += Letter(word[k].toLower());
                }
            }
            out += changed;
            i = end;
        }
        return out;
    }

    bool m_rightToLeft;
};

// The learner's language for one row: a shipped catalogue, a made-up one, or
// none (the program's English).
class Language {
public:
    explicit Language(const char* name) {
        const QString language = QLatin1String(name);
        if (language == QLatin1String("accented") || language == QLatin1String("mirrored")) {
            m_pseudo = std::make_unique<PseudoTranslator>(language == QLatin1String("mirrored"));
            QCoreApplication::installTranslator(m_pseudo.get());
            m_direction = QGuiApplication::layoutDirection();
            QGuiApplication::setLayoutDirection(CatalogueDirection());
        } else if (language != QLatin1String("en")) {
            m_catalogue = std::make_unique<Catalogues>(
                ChooseCatalogue({language}, {QStringLiteral(DRUSK_CATALOGUE_DIR)}));
            EXPECT_EQ(m_catalogue->Language(), language);
        }
    }
    ~Language() {
        if (m_pseudo) {
            QCoreApplication::removeTranslator(m_pseudo.get());
            QGuiApplication::setLayoutDirection(m_direction);
        }
    }

private:
    std::unique_ptr<Catalogues> m_catalogue;
    std::unique_ptr<PseudoTranslator> m_pseudo;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

// The widest piece of `text` a wrapped line cannot break.
int WidestWord(const QString& text, const QFontMetrics& metrics) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        widest = std::max(widest, metrics.horizontalAdvance(
                                      text.mid(start, finder.position() - start).trimmed()));
        start = finder.position();
    }
    return widest;
}

// Why `widget`'s text does not fit its box; empty when it does.
QString Cut(QWidget& widget, const QStringList& otherLabels) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        if (WidestWord(label->text(), metrics) > label->width()) {
            return QStringLiteral("a word wider than the label");
        }
        if (label->heightForWidth(label->width()) > label->height()) {
            return QStringLiteral("lines taller than the label");
        }
        return {};
    }
    if (auto* push = qobject_cast<QPushButton*>(&widget)) {
        const int margin = 2 * push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
        for (const QString& text : QStringList{push->text()} + otherLabels) {
            QString shown = text;
            shown.remove(u'&');
            if (metrics.horizontalAdvance(shown) + margin > push->width()) {
                return QStringLiteral("wider than the button: ") + text;
            }
        }
        return {};
    }
    if (qobject_cast<QRadioButton*>(&widget) != nullptr ||
        qobject_cast<QCheckBox*>(&widget) != nullptr) {
        return widget.sizeHint().width() > widget.width() ? QStringLiteral("wider than its box")
                                                          : QString();
    }
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        // Where the style draws the title in this box, measured for the
        // whole text: inside the box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const bool whole = box->rect().contains(title);
        return whole ? QString() : QStringLiteral("title cut");
    }
    return {};
}

// The part of `widget` that shows text, in its parent's coordinates; empty
// for a widget that shows none. A group box shows its title only.
QRect TextArea(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return box->title().isEmpty()
                   ? QRect()
                   : QRect(box->x(), box->y(), box->width(), box->fontMetrics().height());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text().isEmpty() ? QRect() : label->geometry();
    }
    const bool texts = qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
                       qobject_cast<const QLineEdit*>(&widget) != nullptr ||
                       qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
    return texts ? widget.geometry() : QRect();
}

QString Name(const QWidget& widget, const ControlData& row) {
    return QStringLiteral("%1 \"%2\"")
        .arg(widget.metaObject()->className(), QString::fromUtf8(row.text));
}

// Checks one built template; `otherLabels` are texts the template's default
// button shows besides its own.
void CheckFit(const DialogData& data, const BuiltDialog& built, const QStringList& otherLabels) {
    // The widgets are in template order; an edit and its arrows are one.
    std::vector<const ControlData*> rows;
    for (const ControlData& control : data.controls) {
        if (control.kind != ControlKind::UpDown) {
            rows.push_back(&control);
        }
    }
    ASSERT_EQ(rows.size(), built.widgets.size());
    const QRect dialog(QPoint(0, 0), built.size);
    // The dialog's margin: the least room its template leaves between a
    // control and the dialog's left or right edge.
    const QSize base = DialogBaseUnits(DialogFont(data));
    const int templateWidth = DluToPixels(QRect(0, 0, data.cx, data.cy), base).width();
    const auto templateRect = [&base](const ControlData& row) {
        return DluToPixels(QRect(row.x, row.y, row.cx, row.cy), base);
    };
    int margin = templateWidth;
    for (const ControlData* row : rows) {
        const QRect rect = templateRect(*row);
        margin = std::min({margin, rect.left(), templateWidth - rect.left() - rect.width()});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QWidget& widget = *built.widgets[i];
        const QString name = Name(widget, *rows[i]);
        SCOPED_TRACE(name.toStdString());
        const bool isDefault = rows[i]->kind == ControlKind::DefPushButton;
        EXPECT_EQ(Cut(widget, isDefault ? otherLabels : QStringList()).toStdString(), "");
        EXPECT_TRUE(dialog.contains(widget.geometry())) << "outside the dialog";
        // A widened control keeps the dialog's margin (or its own, where
        // that is less), taking the room beside it or growing the dialog.
        const QRect own = templateRect(*rows[i]);
        EXPECT_GE(std::min(widget.x(), built.size.width() - widget.x() - widget.width()),
                  std::min({own.left(), templateWidth - own.left() - own.width(), margin}))
            << "over the dialog's margin";
        const QRect text = TextArea(widget);
        const QRect template_(rows[i]->x, rows[i]->y, rows[i]->cx, rows[i]->cy);
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j == i) {
                continue;
            }
            const QRect other(rows[j]->x, rows[j]->y, rows[j]->cx, rows[j]->cy);
            const bool holder =
                rows[j]->kind == ControlKind::GroupBox || rows[j]->kind == ControlKind::BlackFrame;
            if (holder && other.contains(template_)) {
                EXPECT_TRUE(built.widgets[j]->geometry().contains(widget.geometry()))
                    << "out of " << Name(*built.widgets[j], *rows[j]).toStdString();
            }
            // Boxes drawn one under another in the template keep their
            // common edges, however their titles grew them, and so do push
            // buttons.
            const bool holds =
                rows[i]->kind == ControlKind::GroupBox || rows[i]->kind == ControlKind::BlackFrame;
            const auto isPush = [](const ControlData& row) {
                return row.kind == ControlKind::PushButton ||
                       row.kind == ControlKind::DefPushButton;
            };
            const bool sameKind = (holds && holder) || (isPush(*rows[i]) && isPush(*rows[j]));
            if (sameKind && other.left() == template_.left() &&
                other.right() == template_.right()) {
                EXPECT_EQ(built.widgets[j]->geometry().left(), widget.geometry().left())
                    << "not lined up with " << Name(*built.widgets[j], *rows[j]).toStdString();
                EXPECT_EQ(built.widgets[j]->geometry().right(), widget.geometry().right())
                    << "not lined up with " << Name(*built.widgets[j], *rows[j]).toStdString();
            }
            if (rows[j]->kind == ControlKind::Icon && !text.isEmpty()) {
                EXPECT_FALSE(text.intersects(built.widgets[j]->geometry())) << "over the icon";
            }
            const QRect otherText = TextArea(*built.widgets[j]);
            if (j > i && !text.isEmpty() && !otherText.isEmpty()) {
                EXPECT_FALSE(text.intersects(otherText))
                    << "overlaps " << Name(*built.widgets[j], *rows[j]).toStdString();
            }
        }
    }
}

// A dialog fitted to the screen lies on it whole and scrolls what it cannot
// show.
void CheckOnScreen(CTemplateDialog& dialog) {
    dialog.FitToScreen();
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), available.width());
    EXPECT_LE(dialog.height(), available.height());
    const QSize page = dialog.Controls().size;
    PageScrollArea& area = *dialog.ScrollArea();
    dialog.show();
    QCoreApplication::processEvents();
    if (area.viewport()->width() < page.width()) {
        EXPECT_TRUE(area.horizontalScrollBar()->isVisible()) << "the page is cut across";
    }
    if (area.viewport()->height() < page.height()) {
        EXPECT_TRUE(area.verticalScrollBar()->isVisible()) << "the page is cut down";
    }
    dialog.hide();
}

struct FitCase : NamedCase {
    int templateId;
    const char* language;  // a shipped catalogue, "en", "accented" or "mirrored"
};

class TranslatedFit : public testing::TestWithParam<FitCase> {};

TEST_P(TranslatedFit, EveryTextFitsInsideItsBoxesAndNoneOverlaps) {
    const FitCase& c = GetParam();
    const Language language(c.language);
    const DialogData& data = *FindDialogData(c.templateId);
    QWidget owner;
    if (c.templateId == IDD_DRUSK2_FORM) {
        const QStringList labels{DrillWords(DrillText::kCheckButton),
                                 DrillWords(DrillText::kNextButton)};
        QWidget host;
        const BuiltDialog built = BuildDialog(data, host,
                                              {{IDC_OK_NEXT, kCheckButtonText, labels[0]},
                                               {IDC_OK_NEXT, kNextButtonText, labels[1]}});
        CheckFit(data, built, labels);
        // The form itself relabels its button with both texts, and takes the
        // size its template grew to.
        CDrusk2Doc document;
        CDrusk2View view(document);
        EXPECT_EQ(view.sizeHint(), built.size);
        auto* button = view.findChild<QPushButton*>(QStringLiteral("okNextButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Cut(*button, labels).toStdString(), "");
        return;
    }
    std::unique_ptr<CTemplateDialog> dialog;
    switch (c.templateId) {
        case IDD_ABOUTBOX:
            dialog = std::make_unique<CAboutDlg>(&owner);
            break;
        case IDD_OPTIONS:
            dialog = std::make_unique<COptionsDlg>(&owner);
            break;
        case IDD_MASTERED:
            dialog = std::make_unique<CMasteredDlg>(&owner);
            break;
        default:
            dialog = std::make_unique<CFailedDlg>(&owner);
            break;
    }
    CheckFit(data, dialog->Controls(), {});
    if (c.templateId == IDD_ABOUTBOX) {
        // The About box sets a credit line too long for its box smaller; it
        // stays readable.
        for (QWidget* widget : dialog->Controls().widgets) {
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                EXPECT_GE(label->font().pointSize(), data.pointSize - 2)
                    << label->text().toStdString();
            }
        }
    }
    CheckOnScreen(*dialog);
}

// Under a language written right to left the template is mirrored as a
// whole: each control's x becomes the width less its right edge.
TEST(MirroredTemplate, PutsEachControlWhereTheMirrorOfItsPlaceIs) {
    QWidget leftToRight;
    const BuiltDialog plain = BuildDialog(*FindDialogData(IDD_OPTIONS), leftToRight);
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    const BuiltDialog mirrored = BuildDialog(*FindDialogData(IDD_OPTIONS), rightToLeft);
    ASSERT_EQ(plain.size, mirrored.size);
    ASSERT_EQ(plain.widgets.size(), mirrored.widgets.size());
    for (std::size_t i = 0; i < plain.widgets.size(); ++i) {
        const QRect left = plain.widgets[i]->geometry();
        const QRect right = mirrored.widgets[i]->geometry();
        EXPECT_EQ(right.x(), plain.size.width() - left.x() - left.width()) << i;
        EXPECT_EQ(right.y(), left.y()) << i;
        EXPECT_EQ(right.size(), left.size()) << i;
    }
}

struct NarrowCase : NamedCase {
    const char* language;  // a shipped catalogue, "en", "accented" or "mirrored"
    double width;          // of the view, by the form's controls' width; 0 the least
};

class NarrowedForm : public testing::TestWithParam<NarrowCase> {};

// A form wider than its view narrows across its middle: the fields there
// give up width, captions and buttons keep theirs, every control keeps its
// row and height, and controls side by side in a row stay apart in their
// order (the other way round when mirrored). As wide as its controls,
// the form is as its template.
TEST_P(NarrowedForm, KeepsItsControlsApartAndInOrder) {
    const NarrowCase& c = GetParam();
    const Language language(c.language);
    CDrusk2Doc document;
    CDrusk2View view(document);
    const QList<QWidget*> controls = view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<QRect> placed;
    int extent = 0;
    for (const QWidget* control : controls) {
        placed.push_back(control->geometry());
        extent = std::max(extent, control->x() + control->width());
    }
    int start = extent;  // the controls' first edge, left to right
    for (const QRect& rect : placed) {
        start = std::min(start, rect.x());
    }
    const int templateWidth = view.sizeHint().width();
    const int width = c.width >= 1 ? templateWidth : static_cast<int>(extent * c.width);
    view.NarrowTo(width);
    int narrowed = 0;
    int narrowedStart = width;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect now = controls[i]->geometry();
        const std::string name = controls[i]->objectName().toStdString();
        narrowed = std::max(narrowed, now.x() + now.width());
        narrowedStart = std::min(narrowedStart, now.x());
        EXPECT_EQ(now.y(), placed[i].y()) << name;
        EXPECT_EQ(now.height(), placed[i].height()) << name;
        if (qobject_cast<QLineEdit*>(controls[i]) == nullptr) {
            EXPECT_EQ(now.width(), placed[i].width()) << name;
        }
        EXPECT_GE(now.x(), 0) << name;
        EXPECT_GE(now.width() * 4, placed[i].width()) << name;
        for (qsizetype j = 0; j < controls.size(); ++j) {
            const int gap = placed[j].x() - (placed[i].x() + placed[i].width());
            const bool sameRow = placed[j].y() < placed[i].y() + placed[i].height() &&
                                 placed[i].y() < placed[j].y() + placed[j].height();
            if (sameRow && gap >= 0) {
                const QRect other = controls[j]->geometry();
                const int nowGap = other.x() - (now.x() + now.width());
                EXPECT_GE(nowGap, 0) << name << " and " << other.x();
                if (gap > 0) {
                    EXPECT_GT(nowGap, 0) << name << " and " << other.x();
                }
            }
        }
    }
    if (c.width >= 1) {
        for (qsizetype i = 0; i < controls.size(); ++i) {
            EXPECT_EQ(controls[i]->geometry(), placed[i])
                << controls[i]->objectName().toStdString();
        }
    } else if (c.width > 0) {
        EXPECT_LE(narrowed, width);
        // The margin before the controls stays; the one after them goes.
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
            EXPECT_EQ(width - narrowed, templateWidth - extent);
        } else {
            EXPECT_EQ(narrowedStart, start);
        }
    } else {
        // By a quarter at least, in every language.
        EXPECT_LT(narrowed, extent * 3 / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Form, NarrowedForm,
                         testing::Values(NarrowCase{"EnglishWideEnough", "en", 1},
                                         NarrowCase{"EnglishNarrower", "en", 0.75},
                                         NarrowCase{"EnglishLeast", "en", 0},
                                         NarrowCase{"RussianNarrower", "ru", 0.75},
                                         NarrowCase{"RussianLeast", "ru", 0},
                                         NarrowCase{"AccentedLeast", "accented", 0},
                                         NarrowCase{"MirroredWideEnough", "mirrored", 1},
                                         NarrowCase{"MirroredNarrower", "mirrored", 0.75},
                                         NarrowCase{"MirroredLeast", "mirrored", 0}),
                         CaseName());

// A template whose texts are all its own keeps its size exactly; one with
// longer texts grows only where they need it.
TEST(GrownTemplate, GrowsOnlyForTranslatedTexts) {
    for (int id : {IDD_ABOUTBOX, IDD_DRUSK2_FORM, IDD_OPTIONS, IDD_MASTERED, IDD_FAILED}) {
        const DialogData& data = *FindDialogData(id);
        const QSize templateSize =
            DluToPixels(QRect(0, 0, data.cx, data.cy), DialogBaseUnits(DialogFont(data))).size();
        QWidget english;
        EXPECT_EQ(BuildDialog(data, english).size, templateSize) << id;
        const Language accented("accented");
        QWidget longer;
        const QSize grown = BuildDialog(data, longer).size;
        EXPECT_GE(grown.width(), templateSize.width()) << id;
        EXPECT_GE(grown.height(), templateSize.height()) << id;
    }
}

// A column of push buttons at the dialog's right margin beside a group box,
// its texts translated longer than the column.
struct ColumnCase : NamedCase {
    const char* language;  // "accented" or "mirrored"
    int boxWidth;          // dialog units; the buttons start at 70
    bool grows;            // the room between the box and the buttons is not enough
};

class TranslatedColumn : public testing::TestWithParam<ColumnCase> {};

// A translated column takes the free room beside it before the dialog grows,
// and keeps the dialog's margin and its common edges.
TEST_P(TranslatedColumn, TakesTheFreeRoomBeforeTheDialogGrows) {
    const ColumnCase& c = GetParam();
    const Language language(c.language);
    const ControlData controls[] = {
        {IDOK, ControlKind::DefPushButton, "OK", 70, 5, 26, 14, kTabStop},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 70, 25, 26, 14, kTabStop},
        {-1, ControlKind::GroupBox, "", 5, 5, c.boxWidth, 40, 0},
    };
    const DialogData data{0, "Column", 100, 50, "Arial", 8, controls, "OptionsDialog"};
    QWidget host;
    host.setLayoutDirection(QGuiApplication::layoutDirection());
    const BuiltDialog built = BuildDialog(data, host);
    const QSize base = DialogBaseUnits(DialogFont(data));
    const int templateWidth = DluToPixels(QRect(0, 0, data.cx, data.cy), base).width();
    const QRect column = DluToPixels(QRect(70, 5, 26, 14), base);
    const int margin = std::min(templateWidth - column.x() - column.width(),
                                DluToPixels(QRect(0, 0, 4, 0), base).width());
    QWidget& ok = *built.widgets[0];
    QWidget& cancel = *built.widgets[1];
    const QRect box = built.widgets[2]->geometry();
    EXPECT_EQ(Cut(cancel, {}).toStdString(), "");
    EXPECT_EQ(ok.x(), cancel.x());
    EXPECT_EQ(ok.width(), cancel.width());
    EXPECT_GT(cancel.width(), column.width());
    if (host.layoutDirection() == Qt::LeftToRight) {
        EXPECT_EQ(built.size.width() - cancel.geometry().right() - 1, margin);
        EXPECT_GT(cancel.x(), box.right()) << "over the group box";
    } else {
        EXPECT_EQ(cancel.x(), margin);
        EXPECT_LT(cancel.geometry().right(), box.x()) << "over the group box";
    }
    if (c.grows) {
        EXPECT_GT(built.size.width(), templateWidth);
    } else {
        EXPECT_EQ(built.size.width(), templateWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, TranslatedColumn,
    testing::Values(ColumnCase{{"AccentedIntoFreeRoom"}, "accented", 30, false},
                    ColumnCase{{"MirroredIntoFreeRoom"}, "mirrored", 30, false},
                    ColumnCase{{"AccentedBoxedIn"}, "accented", 63, true}),
    CaseName());

std::vector<FitCase> AllCases() {
    static const struct {
        const char* name;
        int id;
    } kDialogs[] = {{"About", IDD_ABOUTBOX},
                    {"Form", IDD_DRUSK2_FORM},
                    {"Options", IDD_OPTIONS},
                    {"Mastered", IDD_MASTERED},
                    {"Failed", IDD_FAILED}};
    static const struct {
        const char* name;
        const char* language;
    } kLanguages[] = {{"English", "en"},
                      {"German", "de"},
                      {"Spanish", "es"},
                      {"French", "fr"},
                      {"BrazilianPortuguese", "pt_BR"},
                      {"Russian", "ru"},
                      {"SimplifiedChinese", "zh_CN"},
                      {"Japanese", "ja"},
                      {"Arabic", "ar"},
                      {"Accented", "accented"},
                      {"Mirrored", "mirrored"}};
    static std::vector<std::string> names;
    std::vector<FitCase> cases;
    names.reserve(std::size(kDialogs) * std::size(kLanguages));
    for (const auto& dialog : kDialogs) {
        for (const auto& language : kLanguages) {
            names.push_back(std::string(dialog.name) + "In" + language.name);
            cases.push_back(FitCase{{names.back().c_str()}, dialog.id, language.language});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFit, testing::ValuesIn(AllCases()), CaseName());

}  // namespace

}  // namespace drusk
