#include "dialog_builder.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <algorithm>

#include "res_images.h"

namespace {

// An icon control shows the icon at its own size, whatever its template size.
constexpr QSize kIconSize(32, 32);

bool Has(unsigned style, unsigned bit) {
    return (style & bit) != 0;
}

QString FirstInstalled(std::initializer_list<const char*> faces) {
    const QStringList families = QFontDatabase::families();
    for (const char* face : faces) {
        if (families.contains(QString::fromUtf8(face), Qt::CaseInsensitive)) {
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

QWidget* MakeControl(const ControlData& control, QWidget& host) {
    const QString text = QString::fromUtf8(control.text);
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
            if (Has(control.style, kNumber)) {
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
            }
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
        case ControlKind::BlackFrame: {
            auto* frame = new QFrame(&host);
            frame->setFrameStyle(Has(control.style, kSunken) ? (QFrame::Panel | QFrame::Sunken)
                                                             : (QFrame::Box | QFrame::Plain));
            return frame;
        }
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

// An edit field and the up-down arrows that follow it become one spin box
// over the field's rectangle: the arrows sit inside its right edge, and the
// field takes no typing or pasting.
QSpinBox* MakeSpinBox(const ControlData& field, const ControlData& arrows, QWidget& host) {
    auto* spin = new QSpinBox(&host);
    spin->setWrapping(Has(arrows.style, kWrap));
    spin->setAlignment(TextAlignment(field.style) | Qt::AlignVCenter);
    spin->setFrame(Has(field.style, kBorder));
    spin->setAccelerated(true);
    if (Has(field.style, kReadOnly)) {
        if (QLineEdit* line = spin->findChild<QLineEdit*>()) {
            line->setReadOnly(true);
        }
    }
    return spin;
}

// A control as placed from its template row.
struct Placed {
    const ControlData* control;
    QWidget* widget;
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
        const bool overlaps = box.left() < target.left() + target.width() &&
                              target.left() < box.left() + box.width();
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

}  // namespace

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

BuiltDialog BuildDialog(const DialogData& data, QWidget& host) {
    const QFont font = DialogFont(data);
    host.setFont(font);
    const QSize base = DialogBaseUnits(font);
    if (data.caption != nullptr) {
        host.setWindowTitle(QString::fromUtf8(data.caption));
    }
    host.setFixedSize(DluToPixels(QRect(0, 0, data.cx, data.cy), base).size());

    BuiltDialog built;
    std::vector<Placed> placed;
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
        if (pairedWithArrows) {
            const ControlData& arrows = controls[i + 1];
            widget = MakeSpinBox(control, arrows, host);
            if (arrows.id != -1) {
                built.byId[arrows.id] = widget;
            }
            focusStyle = arrows.style;
            ++i;
        } else {
            widget = MakeControl(control, host);
        }
        if (widget == nullptr) {
            continue;
        }
        QRect geometry = DluToPixels(QRect(control.x, control.y, control.cx, control.cy), base);
        if (control.kind == ControlKind::Icon) {
            geometry.setSize(kIconSize);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Faces differ in where they wrap a line: a text that needs one
            // more line here than in the template's face grows downwards
            // instead of being cut.
            geometry.setHeight(
                std::max(geometry.height(), label->heightForWidth(geometry.width())));
        }
        widget->setGeometry(geometry);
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
        placed.push_back({&control, widget});
    }
    NameFields(placed);
    for (QWidget* underlay : underlays) {
        underlay->lower();
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
    }
    return built;
}
