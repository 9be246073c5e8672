#include "templates/dialog_builder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

#include "res/resource_ids.h"
#include "templates/res_images.h"

namespace drusk {

namespace {

// An icon control shows the icon at its own size, whatever its template size.
constexpr QSize kIconSize(32, 32);
// The least room, in dialog units across, that a widened control keeps to the
// dialog's edges and to the controls beside it.
constexpr int kMarginDlu = 4;

bool Has(unsigned style, unsigned bit) {
    return (style & bit) != 0;
}

// The database lists a face under its name in the desktop's language where
// the face has one ("IPA Pゴシック" under a Japanese locale); hasFamily knows
// it by its other names too.
QString FirstInstalled(std::initializer_list<const char*> faces) {
    for (const char* face : faces) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(face))) {
            return QString::fromUtf8(face);
        }
    }
    return {};
}

// Dialog-unit conversions round to the nearest pixel, as Windows does.
int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) /
                            denominator);
}

Qt::Alignment TextAlignment(unsigned style) {
    return Has(style, kCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A template's frame: a one-pixel box in the text colour, or sunken (dark
// along the top and left, light along the bottom and right). It is filled
// edge by edge as whole strips of the widget: the style's one-pixel lines
// are put on device pixels apart from the widget's own, and at a fractional
// scale (1.25, 1.75) the bottom or right one can fall outside what the
// widget paints and vanish.
class TemplateFrame : public QFrame {
public:
    TemplateFrame(bool sunken, QWidget& parent) : QFrame(&parent), m_sunken(sunken) {
        setFrameStyle(sunken ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double w = width();
        const double h = height();
        const QColor topLeft = palette().color(m_sunken ? QPalette::Dark : QPalette::WindowText);
        const QColor bottomRight = m_sunken ? palette().color(QPalette::Light) : topLeft;
        painter.fillRect(QRectF(0, 0, w, 1), topLeft);
        painter.fillRect(QRectF(0, 0, 1, h), topLeft);
        painter.fillRect(QRectF(0, h - 1, w, 1), bottomRight);
        painter.fillRect(QRectF(w - 1, 0, 1, h), bottomRight);
    }

private:
    bool m_sunken;
};

QWidget* MakeControl(const ControlData& control, const QString& text, QWidget& host) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, &host);
            // A focused push button takes Enter; elsewhere Enter goes to the
            // default button, as in Windows dialogs.
            button->setAutoDefault(true);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, &host);
            edit->setReadOnly(Has(control.style, kReadOnly));
            edit->setFrame(Has(control.style, kBorder));
            edit->setAlignment(TextAlignment(control.style) | Qt::AlignVCenter);
            // A number field needs no validator: every one in the templates
            // is read-only, and only the program writes its digits.
            return edit;
        }
        case ControlKind::StaticText: {
            auto* label = new QLabel(text, &host);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(TextAlignment(control.style) | Qt::AlignTop);
            return label;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(&host);
            label->setPixmap(ProgramIcon().pixmap(kIconSize));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::BlackFrame:
            return new TemplateFrame(Has(control.style, kSunken), host);
        case ControlKind::GroupBox:
            return new QGroupBox(text, &host);
        case ControlKind::RadioButton:
            return new QRadioButton(text, &host);
        case ControlKind::CheckBox:
            return new QCheckBox(text, &host);
        case ControlKind::UpDown:
            break;  // handled together with its field
    }
    return nullptr;
}

// A spin box whose number only its arrows (and the program) change: the
// field takes no typing or pasting, while the arrows and the Up and Down keys
// still step it.
class ReadOnlySpinBox : public QSpinBox {
public:
    explicit ReadOnlySpinBox(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

// An edit field and the up-down arrows that follow it become one spin box
// over the field's rectangle: the arrows sit inside its right edge.
QSpinBox* MakeSpinBox(const ControlData& field, const ControlData& arrows, QWidget& host) {
    QSpinBox* spin = Has(field.style, kReadOnly) ? new ReadOnlySpinBox(&host) : new QSpinBox(&host);
    spin->setWrapping(Has(arrows.style, kWrap));
    spin->setAlignment(TextAlignment(field.style) | Qt::AlignVCenter);
    spin->setFrame(Has(field.style, kBorder));
    spin->setAccelerated(true);
    return spin;
}

// The width a group box needs for its title: where the style puts the
// title, with the same margin after it as before it. (The box's least size
// is more: it makes room for contents laid out in it, which the template
// places itself.)
int GroupBoxTitleWidth(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    option.lineWidth = 1;
    // Measured left to right: a title put at the right keeps the same margins.
    option.direction = Qt::LeftToRight;
    // Laid out in a box wide enough, the title's place is the style's whole
    // measure of it.
    option.rect.setSize(QSize(box.fontMetrics().horizontalAdvance(box.title()) * 2 + 100,
                              box.fontMetrics().height() * 2));
    const QRect title =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return 2 * std::max(title.left(), 0) + title.width();
}

// The width `widget` needs to show its text whole in its face: a push
// button's text with its margin and frame on either side (not the least
// width the style gives any button: Fusion's 80 pixels would widen every
// template's buttons), a radio button's or check box's indicator and text, a
// group box's title; 0 for other controls.
int TextBoxWidth(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QStyle& style = *button->style();
        int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (button->isDefault()) {
            margin += style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
        }
        QString text = button->text();
        text.remove(u'&');
        return button->fontMetrics().horizontalAdvance(text) + 2 * margin;
    }
    if (qobject_cast<const QRadioButton*>(&widget) != nullptr ||
        qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        return widget.sizeHint().width();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return box->title().isEmpty() ? 0 : GroupBoxTitleWidth(*box);
    }
    return 0;
}

// The widest piece of `text` that a wrapped line cannot break.
int WidestUnbreakable(const QString& text, const QFontMetrics& metrics) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        widest =
            std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// Whether a static text's template box holds one line of its face only: such
// a text is meant to stay on one line.
bool IsOneLine(const QLabel& label, const QRect& box) {
    return box.height() < 2 * label.fontMetrics().height();
}

// The width a translated text needs in `widget` (laid out in `box`): a
// button's, a group box's as TextBoxWidth, a one-line static text's whole
// text, a wrapped one's widest unbreakable piece; 0 for other controls.
int TranslatedWidth(QWidget& widget, const QRect& box) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return 0;
        }
        // A one-line text keeps a little room at its end, so that it never
        // runs into a text beside it.
        const QFontMetrics metrics = label->fontMetrics();
        return IsOneLine(*label, box)
                   ? metrics.horizontalAdvance(label->text()) + metrics.averageCharWidth() / 2
                   : WidestUnbreakable(label->text(), metrics);
    }
    return TextBoxWidth(widget);
}

// A control as placed from its template row.
struct Placed {
    const ControlData* control;
    QWidget* widget;
    QRect rect;               // where it goes, in pixels
    bool translated = false;  // its text (or another it shows) is not the template's
    int ownHeight = 0;        // a static text's height with the template's text, at least its box's
};

bool IsField(const Placed& placed) {
    return qobject_cast<QLineEdit*>(placed.widget) != nullptr ||
           qobject_cast<QAbstractSpinBox*>(placed.widget) != nullptr;
}

QRect DluRect(const ControlData& control) {
    return QRect(control.x, control.y, control.cx, control.cy);
}

// The static text just above `field` and overlapping it sideways, the way
// the templates put a field's caption; nullptr when there is none.
QLabel* LabelAbove(const ControlData& field, const std::vector<Placed>& placed) {
    constexpr int kMaxGapDlu = 4;
    const QRect target = DluRect(field);
    QLabel* best = nullptr;
    int bestGap = kMaxGapDlu + 1;
    for (const Placed& candidate : placed) {
        auto* label = qobject_cast<QLabel*>(candidate.widget);
        if (label == nullptr || candidate.control->kind != ControlKind::StaticText ||
            label->text().isEmpty()) {
            continue;
        }
        const QRect box = DluRect(*candidate.control);
        const int gap = target.top() - (box.top() + box.height());
        const bool overlaps =
            box.left() < target.left() + target.width() && target.left() < box.left() + box.width();
        if (overlaps && gap >= 0 && gap < bestGap) {
            best = label;
            bestGap = gap;
        }
    }
    return best;
}

// Screen readers name a field after its label: the caption above it becomes
// its buddy; a field without one, inside a titled group box, takes the box's
// title as its name.
void NameFields(const std::vector<Placed>& placed) {
    for (const Placed& field : placed) {
        if (!IsField(field)) {
            continue;
        }
        if (QLabel* label = LabelAbove(*field.control, placed)) {
            label->setBuddy(field.widget);
            continue;
        }
        for (const Placed& candidate : placed) {
            auto* box = qobject_cast<QGroupBox*>(candidate.widget);
            if (box != nullptr && !box->title().isEmpty() &&
                DluRect(*candidate.control).contains(DluRect(*field.control))) {
                field.widget->setAccessibleName(box->title());
                break;
            }
        }
    }
}

// The dialog manager's keys over one built template: Tab order, keyboard
// groups and the default push button, all as the template gives them rather
// than by Qt's rules (which let Tab visit only the checked one of a set of
// exclusive radio buttons, and stop the arrows at the last radio button).
class DialogKeyboard : public QObject {
public:
    struct Control {
        QWidget* widget;
        bool tabStop;
        int group;  // index of the keyboard group the control belongs to
    };

    DialogKeyboard(std::vector<Control> controls, QPushButton* defaultButton, QWidget& host)
        : QObject(&host), m_controls(std::move(controls)), m_defaultButton(defaultButton) {
        for (const Control& control : m_controls) {
            if (control.widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            control.widget->installEventFilter(this);
            // A spin box hands its focus to its line edit, which gets the keys.
            if (QWidget* proxy = control.widget->focusProxy()) {
                proxy->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // A push button with the focus takes Enter and is drawn as the
            // default; Qt leaves it drawn so when the focus moves on to a
            // field or a radio button, where Enter presses the default
            // button: the cue goes back to that button.
            if (m_defaultButton != nullptr && qobject_cast<QPushButton*>(watched) == nullptr &&
                !m_defaultButton->isDefault()) {
                m_defaultButton->setDefault(true);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const int index = IndexOf(watched);
        if (index < 0) {
            return false;
        }
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        const bool shift = (key->modifiers() & Qt::ShiftModifier) != 0;
        switch (key->key()) {
            case Qt::Key_Tab:
                return Tab(index, !shift);
            case Qt::Key_Backtab:
                return Tab(index, false);
            case Qt::Key_Down:
            case Qt::Key_Right:
                return !shift && Arrow(index, true);
            case Qt::Key_Up:
            case Qt::Key_Left:
                return !shift && Arrow(index, false);
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return !shift && Enter(index);
            default:
                return false;
        }
    }

private:
    static bool Reachable(const QWidget* widget) {
        return widget->isEnabled() && !widget->isHidden();
    }

    int IndexOf(const QObject* watched) const {
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            QWidget* widget = m_controls[i].widget;
            if (widget == watched || widget->focusProxy() == watched) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The next reachable control after `from` (before it when !forward),
    // wrapping, that `wanted` accepts; -1 when there is none besides `from`.
    template <typename Wanted>
    int Next(int from, bool forward, Wanted wanted) const {
        const int count = static_cast<int>(m_controls.size());
        for (int step = 1; step < count; ++step) {
            const int i = ((from + (forward ? step : -step)) % count + count) % count;
            if (wanted(m_controls[i]) && Reachable(m_controls[i].widget)) {
                return i;
            }
        }
        return -1;
    }

    bool Tab(int from, bool forward) {
        const int to = Next(from, forward, [](const Control& c) { return c.tabStop; });
        if (to >= 0) {
            m_controls[to].widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }

    // Arrows move between the buttons of a keyboard group; elsewhere (in a
    // field, a spin box, or a group with one button) they keep their own use.
    bool Arrow(int from, bool forward) {
        if (qobject_cast<QAbstractButton*>(m_controls[from].widget) == nullptr) {
            return false;
        }
        const int group = m_controls[from].group;
        const int to = Next(from, forward, [group](const Control& c) {
            return c.group == group && qobject_cast<QAbstractButton*>(c.widget) != nullptr;
        });
        if (to < 0) {
            return false;
        }
        QWidget* target = m_controls[to].widget;
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // An automatic radio button is selected by reaching it; a check box
        // only takes the focus.
        if (auto* radio = qobject_cast<QRadioButton*>(target);
            radio != nullptr && !radio->isChecked()) {
            radio->click();
        }
        return true;
    }

    // A push button takes Enter itself; in any other control Enter presses
    // the default button, and does nothing while that is disabled.
    bool Enter(int from) {
        if (m_defaultButton == nullptr ||
            qobject_cast<QPushButton*>(m_controls[from].widget) != nullptr) {
            return false;
        }
        if (Reachable(m_defaultButton)) {
            m_defaultButton->click();
        }
        return true;
    }

    std::vector<Control> m_controls;  // template order
    QPushButton* m_defaultButton;
};

// Grows the template where its translated texts need more room than it
// gives, by mapping each template edge to a pixel coordinate that only ever
// moves on: every gap and every box keeps at least its template length, a
// translated control's far edge is put where its text ends, and whatever lies
// beyond moves on with it. The mapping keeps the order of all edges, so
// controls apart stay apart, and a frame or group box still holds what it
// held. `start` and `length` read a rectangle's edge along one axis; `need`
// gives a control's length along it (0: no more than its template's).
// Returns the length `extent` (the template's size along the axis) maps to.
template <typename Start, typename Length, typename Need, typename Set>
int GrowAlong(std::vector<Placed>& placed, int extent, Start start, Length length, Need need,
              Set set) {
    std::vector<int> edges{0, extent};
    for (const Placed& p : placed) {
        edges.push_back(start(p.rect));
        edges.push_back(start(p.rect) + length(p.rect));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<int> mapped(edges.size(), 0);
    const auto index = [&edges](int edge) {
        return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), edge) -
                                        edges.begin());
    };
    std::vector<int> needs(placed.size(), 0);
    for (std::size_t c = 0; c < placed.size(); ++c) {
        needs[c] = placed[c].translated ? need(placed[c]) : 0;
    }
    for (std::size_t j = 0; j < edges.size(); ++j) {
        mapped[j] = j == 0 ? edges[0] : mapped[j - 1] + (edges[j] - edges[j - 1]);
        for (std::size_t c = 0; c < placed.size(); ++c) {
            const QRect& r = placed[c].rect;
            if (needs[c] > 0 && index(start(r) + length(r)) == j) {
                mapped[j] = std::max(mapped[j], mapped[index(start(r))] + needs[c]);
            }
        }
    }
    for (Placed& p : placed) {
        const int from = mapped[index(start(p.rect))];
        const int to = mapped[index(start(p.rect) + length(p.rect))];
        set(p.rect, from, to - from);
    }
    return mapped[index(extent)];
}

// The template's rectangles grown for their translated texts (GrowAlong),
// across first, then down, where a wrapped text's height follows its new
// width. Returns the dialog's grown size.
QSize GrowForTexts(std::vector<Placed>& placed, QSize size) {
    const int width = GrowAlong(
        placed, size.width(), [](const QRect& r) { return r.x(); },
        [](const QRect& r) { return r.width(); },
        [](const Placed& p) { return TranslatedWidth(*p.widget, p.rect); },
        [](QRect& r, int from, int length) {
            r.moveLeft(from);
            r.setWidth(length);
        });
    const int height = GrowAlong(
        placed, size.height(), [](const QRect& r) { return r.y(); },
        [](const QRect& r) { return r.height(); },
        // A wrapped text grows the template by what it needs beyond the
        // template's own text (which may run a little past its box already).
        [](const Placed& p) {
            auto* label = qobject_cast<QLabel*>(p.widget);
            if (label == nullptr || label->text().isEmpty()) {
                return 0;
            }
            const int grown = label->heightForWidth(p.rect.width());
            return grown > p.ownHeight ? p.rect.height() + grown - p.ownHeight : 0;
        },
        [](QRect& r, int from, int length) {
            r.moveTop(from);
            r.setHeight(length);
        });
    return QSize(width, height);
}

// Whether `a` and `b` are drawn one under another in the template as one
// column: controls of a kind (a default push button counts as a push button)
// sharing their left and right edges.
bool LinedUp(const ControlData& a, const ControlData& b) {
    const auto family = [](ControlKind kind) {
        return kind == ControlKind::DefPushButton ? ControlKind::PushButton : kind;
    };
    return family(a.kind) == family(b.kind) && a.x == b.x && a.cx == b.cx;
}

// The widest text width (TextBoxWidth) in the column `p` is lined up in.
int LinedUpWidth(const std::vector<Placed>& placed, const Placed& p) {
    int widest = 0;
    for (const Placed& other : placed) {
        if (LinedUp(*other.control, *p.control)) {
            widest = std::max(widest, TextBoxWidth(*other.widget));
        }
    }
    return widest;
}

// How far a control's edges may move out, left and right, before they come
// closer to the dialog's edges, to the controls beside it or to the edges of
// the box that holds it than `margin` (or than the template has them, where
// that is closer already). `edge`: nothing but the dialog's edge lies to the
// right.
struct FreeRoom {
    int left = 0;
    int right = 0;
    bool edge = true;
};

FreeRoom RoomBeside(const std::vector<Placed>& placed, const Placed& p, int width, int margin) {
    const QRect& g = p.rect;
    const int left = g.x();
    const int right = g.x() + g.width();
    int leftLimit = std::min(left, margin);
    int rightLimit = width - std::min(width - right, margin);
    bool edge = true;
    const bool holds =
        p.control->kind == ControlKind::GroupBox || p.control->kind == ControlKind::BlackFrame;
    for (const Placed& q : placed) {
        const QRect& r = q.rect;
        if (&q == &p || r.y() >= g.y() + g.height() || g.y() >= r.y() + r.height()) {
            continue;  // not beside it
        }
        const int qLeft = r.x();
        const int qRight = r.x() + r.width();
        const bool holder =
            q.control->kind == ControlKind::GroupBox || q.control->kind == ControlKind::BlackFrame;
        if (holder && r.contains(g)) {
            leftLimit = std::max(leftLimit, qLeft + std::min(left - qLeft, margin));
            rightLimit = std::min(rightLimit, qRight - std::min(qRight - right, margin));
            edge = false;
        } else if (qRight <= left) {
            leftLimit = std::max(leftLimit, qRight + std::min(left - qRight, margin));
        } else if (qLeft >= right) {
            rightLimit = std::min(rightLimit, qLeft - std::min(qLeft - right, margin));
            edge = false;
        } else if (!(holds && g.contains(r))) {
            // Overlapping already (an icon's template box is larger than the
            // icon): no room on its side.
            if (qLeft < left) {
                leftLimit = left;
            } else {
                rightLimit = right;
                edge = false;
            }
        }
    }
    return {std::max(left - leftLimit, 0), std::max(rightLimit - right, 0), edge};
}

// A translated text with no room to its right would grow the whole dialog
// (GrowForTexts moves on whatever lies beyond it): its column takes the free
// room to its left first, keeping its right edge, and the dialog grows only
// for what is still missing.
void WidenIntoRoomOnTheLeft(std::vector<Placed>& placed, int width, int margin) {
    std::vector<int> moves(placed.size(), 0);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        int need = 0;
        FreeRoom room{p.rect.width(), p.rect.width(), true};
        for (const Placed& other : placed) {
            if (!LinedUp(*other.control, *p.control)) {
                continue;
            }
            if (other.translated) {
                need = std::max(need, TranslatedWidth(*other.widget, other.rect));
            }
            const FreeRoom beside = RoomBeside(placed, other, width, margin);
            room.left = std::min(room.left, beside.left);
            room.right = std::min(room.right, beside.right);
        }
        if (need > p.rect.width() && room.right == 0) {
            moves[i] = std::min(need - p.rect.width(), room.left);
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].rect.setLeft(placed[i].rect.left() - moves[i]);
    }
}

// The text a template row shows: its translation under the template's context.
QString Shown(const DialogData& data, const char* text) {
    return text[0] == '\0' || data.context == nullptr
               ? QString::fromUtf8(text)
               : QCoreApplication::translate(data.context, text);
}

}  // namespace

QLatin1String ControlObjectName(int id) {
    for (const NamedId& entry : kControlObjectNames) {
        if (entry.id == id) {
            return QLatin1String(entry.name);
        }
    }
    return {};
}

QFont DialogFont(const DialogData& data) {
    const QString face = QString::fromUtf8(data.fontFace);
    QString family;
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        family = FirstInstalled({"Arial", "Liberation Sans", "Arimo"});
    } else if (face.contains(QLatin1String("Gothic"), Qt::CaseInsensitive) ||
               face.contains(QStringLiteral("ゴシック"))) {
        // IPAPGothic is drawn to the design face's metrics, so the templates
        // keep their proportions; Noto's taller lines make every form taller.
        family = FirstInstalled(
            {data.fontFace, "MS PGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP"});
    } else {
        family = FirstInstalled({data.fontFace});
    }
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    font.setPointSize(data.pointSize);
    return font;
}

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average of the 52 letters, rounded to the nearest pixel.
    return QSize((width / 26 + 1) / 2, metrics.height());
}

QRect DluToPixels(const QRect& dlu, const QSize& base) {
    return QRect(MulDivRound(dlu.x(), base.width(), 4), MulDivRound(dlu.y(), base.height(), 8),
                 MulDivRound(dlu.width(), base.width(), 4),
                 MulDivRound(dlu.height(), base.height(), 8));
}

BuiltDialog BuildDialog(const DialogData& data, QWidget& host, const ShownTexts& alternatives) {
    const QFont font = DialogFont(data);
    host.setFont(font);
    const QSize base = DialogBaseUnits(font);
    if (data.caption != nullptr) {
        host.setWindowTitle(Shown(data, data.caption));
    }

    BuiltDialog built;
    std::vector<Placed> placed;
    const QSize templateSize = DluToPixels(QRect(0, 0, data.cx, data.cy), base).size();
    std::vector<DialogKeyboard::Control> keyboard;
    QPushButton* defaultButton = nullptr;
    int group = 0;
    std::vector<QWidget*> tabStops;
    std::vector<QWidget*> underlays;
    const auto& controls = data.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlData& control = controls[i];
        QWidget* widget = nullptr;
        unsigned focusStyle = control.style;
        const bool pairedWithArrows = control.kind == ControlKind::Edit &&
                                      i + 1 < controls.size() &&
                                      controls[i + 1].kind == ControlKind::UpDown;
        const QString text = Shown(data, control.text);
        if (pairedWithArrows) {
            const ControlData& arrows = controls[i + 1];
            widget = MakeSpinBox(control, arrows, host);
            if (arrows.id != -1) {
                built.byId[arrows.id] = widget;
            }
            focusStyle = arrows.style;
            ++i;
        } else {
            widget = MakeControl(control, text, host);
        }
        if (widget == nullptr) {
            continue;
        }
        if (Has(control.style, kGroup) && !keyboard.empty()) {
            ++group;
        }
        if (control.kind == ControlKind::DefPushButton) {
            defaultButton = qobject_cast<QPushButton*>(widget);
        }
        widget->setObjectName(ControlObjectName(control.id));
        widget->setEnabled(!Has(control.style, kDisabled));
        if (Has(focusStyle, kTabStop)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            tabStops.push_back(widget);
        } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
            // Read-only fields can still be clicked into, to scroll or copy a long text.
            widget->setFocusPolicy(Qt::ClickFocus);
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (control.kind == ControlKind::BlackFrame || control.kind == ControlKind::GroupBox) {
            underlays.push_back(widget);
        }
        if (control.id != -1) {
            built.byId[control.id] = widget;
        }
        built.widgets.push_back(widget);
        Placed row{&control, widget, DluToPixels(DluRect(control), base),
                   text != QString::fromUtf8(control.text), 0};
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && row.translated) {
            label->setText(QString::fromUtf8(control.text));
            row.ownHeight = std::max(row.rect.height(), label->heightForWidth(row.rect.width()));
            label->setText(text);
        }
        placed.push_back(row);
        keyboard.push_back({widget, Has(focusStyle, kTabStop), group});
    }
    // A control that shows other texts too (a button relabelled as it is
    // used) is measured with the widest of them.
    for (const ShownText& other : alternatives) {
        for (Placed& p : placed) {
            auto* button = qobject_cast<QAbstractButton*>(p.widget);
            if (p.control->id != other.id || button == nullptr) {
                continue;
            }
            p.translated = p.translated || other.shown != QString::fromUtf8(other.source);
            const QString own = button->text();
            button->setText(other.shown);
            const int otherWidth = TranslatedWidth(*button, p.rect);
            button->setText(own);
            if (otherWidth > TranslatedWidth(*button, p.rect)) {
                button->setText(other.shown);
            }
        }
    }
    const int margin = MulDivRound(kMarginDlu, base.width(), 4);
    WidenIntoRoomOnTheLeft(placed, templateSize.width(), margin);
    built.size = GrowForTexts(placed, templateSize);
    for (Placed& p : placed) {
        if (const auto it =
                std::find_if(alternatives.begin(), alternatives.end(),
                             [&p](const ShownText& t) { return t.id == p.control->id; });
            it != alternatives.end()) {
            if (auto* button = qobject_cast<QAbstractButton*>(p.widget)) {
                button->setText(Shown(data, p.control->text));
            }
        }
    }
    // A text is never cut by its own box: a face wider than the template's
    // widens the box. A column of controls one under another widens as one,
    // so that it stays lined up. It widens into the free room beside it, to
    // the right first, then to the left, and keeps the dialog's margin; the
    // dialog grows only where that room is not enough and nothing but the
    // dialog's edge lies to the right.
    std::vector<QRect> geometries;
    int growth = 0;
    for (const Placed& p : placed) {
        QRect geometry = p.rect;
        if (p.control->kind == ControlKind::Icon) {
            geometry.setSize(kIconSize);
        } else if (auto* label = qobject_cast<QLabel*>(p.widget)) {
            // Faces differ in where they wrap a line: a text that needs one
            // more line here than in the template's face grows downwards
            // instead of being cut.
            geometry.setHeight(
                std::max(geometry.height(), label->heightForWidth(geometry.width())));
        }
        const int extra = LinedUpWidth(placed, p) - geometry.width();
        if (extra > 0) {
            FreeRoom room{geometry.width() + extra, geometry.width() + extra, true};
            for (const Placed& other : placed) {
                if (LinedUp(*other.control, *p.control)) {
                    const FreeRoom beside = RoomBeside(placed, other, built.size.width(), margin);
                    room.left = std::min(room.left, beside.left);
                    room.right = std::min(room.right, beside.right);
                    room.edge = room.edge && beside.edge;
                }
            }
            const int right = std::min(extra, room.right);
            const int left = std::min(extra - right, room.left);
            int rest = extra - right - left;
            if (rest > 0 && room.edge) {
                growth = std::max(growth, rest);
            } else {
                // Boxed in: the text still shows whole as far as the dialog reaches.
                rest =
                    std::min(rest, built.size.width() - (geometry.x() + geometry.width() + right));
            }
            geometry.setLeft(geometry.left() - left);
            geometry.setWidth(geometry.width() + right + std::max(rest, 0));
        }
        geometries.push_back(geometry);
    }
    built.size.rwidth() += growth;
    // Right to left, the template is mirrored as a whole.
    const bool mirrored = host.layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QRect geometry = geometries[i];
        if (mirrored) {
            geometry.moveLeft(built.size.width() - geometry.x() - geometry.width());
        }
        placed[i].widget->setGeometry(geometry);
    }
    NameFields(placed);
    for (QWidget* underlay : underlays) {
        underlay->lower();
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
    }
    new DialogKeyboard(std::move(keyboard), defaultButton, host);
    return built;
}

}  // namespace drusk
