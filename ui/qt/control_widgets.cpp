// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/control_widgets.h"

#include "core/full_width.h"
#include "ui/qt/choice_widgets.h"
#include "ui/qt/picture_widget.h"
#include "ui/qt/table_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace shuhai::qt {

namespace {

// Converting CRLF to LF makes the form's text compare equal to what the Qt text widgets return, so
// syncTextBox does not rewrite an unchanged box.
QString fromUtf8(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// QLabel has no click signal. This label reports a left-button press, then passes the event on to
// QLabel as usual.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && clicked_)
            clicked_();
        QLabel::mousePressEvent(event);
    }

private:
    std::function<void()> clicked_;
};

// A segment from the top-left to the bottom-right of its control's geometry (or the reverse
// diagonal when the height is negative), drawn inside a widget padded by the line width.
class LineWidget : public QWidget {
public:
    // Mouse events pass through, so the padding around the segment never covers the controls
    // beneath it.
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // update only schedules a repaint, so several setSegment calls in a row paint once.
    void setSegment(QPointF from, QPointF to, QColor colour, int width) {
        from_ = from;
        to_ = to;
        colour_ = colour;
        width_ = width;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from_, to_);
    }

private:
    QPointF from_, to_;
    QColor colour_;
    int width_ = 1;
};

// A push button whose caption wraps over several lines.
class WrappingButton : public QPushButton {
public:
    // QPushButton's own text never wraps, so a word-wrapping child label draws the caption
    // instead, inset 8 by 4 pixels. The label ignores the mouse so that clicks reach the button.
    explicit WrappingButton(QWidget* parent) : QPushButton(parent), label_(new QLabel(this)) {
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->addWidget(label_);
    }
    // The button's own text stays empty, so the caption is also set as the accessible name, which
    // gives screen readers something to read.
    void setCaption(const QString& text) {
        label_->setText(text);
        setAccessibleName(text);
    }
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};

// Every single-line alignment is centred vertically. The final return covers values outside the
// enum.
Qt::Alignment alignment(Align a) {
    switch (a) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

// Formats a colour for a style sheet: {255,128,0} becomes "rgb(255,128,0)".
QString rgb(Rgb c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

// The font starts from the parent's font, so a control with no family of its own keeps the form's
// face. The point size and boldness are always taken from the control.
QFont fontOf(const Control& control, const QWidget* widget) {
    QFont font = widget->parentWidget() ? widget->parentWidget()->font() : widget->font();
    const Font& wanted = control.font();
    if (!wanted.family.empty()) {
        // The named face, its fallback, then the program's font for what neither has (Chinese).
        QStringList families{QString::fromStdString(wanted.family)};
        if (!wanted.fallback.empty())
            families << QString::fromStdString(wanted.fallback);
        families << font.families();
        font.setFamilies(families);
    }
    font.setPointSize(wanted.points);
    font.setBold(wanted.bold);
    return font;
}

void syncCommon(const Control& control, QWidget* w) {
    const Geometry g = control.geometry();
    // The geometry of a line is set in syncControlWidget instead, grown by the padding its pen
    // needs.
    if (control.kind() != ControlKind::Line)
        w->setGeometry(g.x, g.y, g.w, g.h);
    w->setVisible(control.visible());
    w->setEnabled(control.enabled());
    w->setFont(fontOf(control, w));
    w->setAccessibleName(QString::fromStdString(control.accessibleName()));
    w->setAccessibleDescription(QString::fromStdString(control.accessibleDescription()));
    w->setToolTip(QString::fromStdString(control.toolTip()));
    // The wait cursor is removed only when the widget set its own cursor and that cursor is the
    // wait cursor. A cursor of any other shape is left alone.
    if (control.busyPointer())
        w->setCursor(Qt::WaitCursor);
    else if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor)
        w->unsetCursor();
    // Labels and lines keep their focus policy. Any other kind that is not a tab stop can still
    // take focus by a click, except a picture.
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Line:
        break;
    case ControlKind::Picture:
        // Clicking a picture leaves the focus where it was.
        w->setFocusPolicy(control.tabStop() ? Qt::StrongFocus : Qt::NoFocus);
        break;
    default:
        w->setFocusPolicy(control.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void syncTextBox(const Control& control, QWidget* w) {
    const QString text = fromUtf8(control.text());
    QPalette palette = w->palette();
    // Setting all three groups keeps the colours when the window is inactive or the box is
    // disabled. A box with no back colour shows white.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base,
                         toQColor(control.hasBackColour() ? control.backColour() : colours::white));
        palette.setColor(group, QPalette::Text, toQColor(control.foreColour()));
    }
    w->setPalette(palette);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QSignalBlocker block(edit);
        // The limit holds for typing only: what the form writes is shown whole.
        const int limit = control.maxLength() > 0
                              ? std::max(control.maxLength(), static_cast<int>(text.size()))
                              : 32767;
        edit->setMaxLength(limit);
        // Writing only when the text differs keeps the learner's cursor position and undo history
        // across syncs that change nothing else.
        if (edit->text() != text)
            edit->setText(text);
        edit->setReadOnly(control.locked());
        edit->setAlignment(alignment(control.align()));
        if (control.numeric()) {
            // Digits go straight into the box, not through a Chinese input method.
            edit->setAttribute(Qt::WA_InputMethodEnabled, false);
            edit->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
        }
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker block(area);
        if (area->toPlainText() != text)
            area->setPlainText(text);
        area->setReadOnly(control.locked());
    }
}

} // namespace

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QWidget* createControlWidget(Control& control, QWidget* parent, WidgetEvents events) {
    // These are references into events, so the moves below take the callbacks out of it.
    auto& [activated, edited, chosen] = events;
    QWidget* w = nullptr;
    switch (control.kind()) {
    case ControlKind::Label:
        w = new ClickableLabel(parent, std::move(activated));
        break;
    case ControlKind::TextBox:
        if (control.multiLine()) {
            auto* area = new QPlainTextEdit(parent);
            // textChanged also fires on setPlainText, but syncTextBox blocks signals while it
            // writes.
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(area, &QPlainTextEdit::textChanged,
                             [area, edited] { edited(area->toPlainText()); });
            w = area;
        } else {
            auto* edit = new QLineEdit(parent);
            // The lambda keeps a pointer to the control, so numeric is read at each change and the
            // control must outlive the widget.
            const Control* box = &control;
            QObject::connect(edit, &QLineEdit::textChanged, [edit, edited, box](QString text) {
                if (box->numeric()) {
                    // Full-width digits typed in a numeric box are turned into ASCII, for example
                    // "１２" into "12". The replacement is written with signals blocked so it does
                    // not re-enter this handler, and the cursor index is put back.
                    const QString ascii = QString::fromStdString(toHalfWidth(text.toStdString()));
                    if (ascii != text) {
                        const QSignalBlocker block(edit);
                        const int cursor = edit->cursorPosition();
                        edit->setText(ascii);
                        edit->setCursorPosition(cursor);
                        text = ascii;
                    }
                }
                edited(text);
            });
            w = edit;
        }
        break;
    case ControlKind::Button: {
        QPushButton* button =
            control.multiLine() ? new WrappingButton(parent) : new QPushButton(parent);
        // With autoDefault off, a button never becomes a dialog's default button merely by taking
        // focus.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, activated);
        w = button;
        break;
    }
    case ControlKind::Option: {
        // Selecting the option (by mouse, keyboard or an accessibility tool) is its click; a
        // click on the option already selected is one too.
        auto* radio = new QRadioButton(parent);
        // On a mouse click, Qt emits toggled before clicked. Selecting an unselected option sets
        // the shared flag and activates once, and the click that follows only clears the flag. A
        // click on the option already selected emits no toggled, so clicked activates. Selection
        // by keyboard or an accessibility tool arrives through toggled alone.
        auto toggledNow = std::make_shared<bool>(false);
        QObject::connect(radio, &QRadioButton::toggled, [activated, toggledNow](bool on) {
            // Unchecking, as happens when a sibling option is chosen, is not a click.
            if (on) {
                *toggledNow = true;
                activated();
            }
        });
        QObject::connect(radio, &QRadioButton::clicked, [activated, toggledNow] {
            if (!*toggledNow)
                activated();
            *toggledNow = false;
        });
        w = radio;
        break;
    }
    case ControlKind::Line:
        w = new LineWidget(parent);
        break;
    case ControlKind::CheckBox:
        w = createCheckBox(parent, std::move(activated));
        break;
    case ControlKind::ComboBox:
        w = createComboBox(parent, std::move(chosen));
        break;
    case ControlKind::ListBox:
        w = createListBox(parent, std::move(chosen));
        break;
    case ControlKind::Table:
        w = createTable(parent);
        break;
    case ControlKind::Picture:
        w = createPicture(parent);
        break;
    // Kinds with no widget return before they are named or synced.
    default:
        return nullptr;
    }
    // The object name is the control's name, and an immediate sync makes the new widget match the
    // control from the start.
    w->setObjectName(QString::fromStdString(control.name()));
    syncControlWidget(control, w);
    return w;
}

void syncControlWidget(const Control& control, QWidget* w) {
    // The common properties come first, then the kind's own. Both steps run with the form's events
    // kept from echoing back.
    syncCommon(control, w);
    const QString text = fromUtf8(control.text());
    switch (control.kind()) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        label->setText(text);
        label->setWordWrap(control.multiLine());
        // A multi-line label wraps and reads from the top left, ignoring the control's alignment.
        label->setAlignment(control.multiLine() ? Qt::AlignLeft | Qt::AlignTop
                                                : alignment(control.align()));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(control.foreColour()));
        label->setPalette(palette);
        break;
    }
    case ControlKind::TextBox:
        syncTextBox(control, w);
        break;
    case ControlKind::Button: {
        if (auto* wrapping = dynamic_cast<WrappingButton*>(w))
            wrapping->setCaption(text);
        else
            static_cast<QPushButton*>(w)->setText(text);
        const Rgb back = control.hasBackColour() ? control.backColour() : colours::buttonFace;
        // The pressed colour is each channel scaled by 4/5 in int arithmetic: (200,100,50) becomes
        // (160,80,40), and 255 becomes 204, so the result always fits a byte.
        const Rgb pressed{static_cast<std::uint8_t>(back.r * 4 / 5),
                          static_cast<std::uint8_t>(back.g * 4 / 5),
                          static_cast<std::uint8_t>(back.b * 4 / 5)};
        w->setStyleSheet(QStringLiteral("QPushButton{background-color:%1;color:%2;border:1px "
                                        "solid #7a7a7a;border-radius:5px;padding:2px;}"
                                        "QPushButton:pressed{background-color:%3;}"
                                        "QPushButton:focus{border:2px solid #1c3a70;}"
                                        "QPushButton:disabled{color:#8a8a8a;}")
                             .arg(rgb(back), rgb(control.foreColour()), rgb(pressed)));
        break;
    }
    case ControlKind::Option:
        w->setAccessibleName(QString::fromStdString(control.accessibleName()));
        break;
    case ControlKind::Line: {
        const Geometry g = control.geometry();
        // The widget is the segment's bounding box, normalised for a negative w or h and grown by
        // the line width plus one on every side, with the endpoints moved into its coordinates.
        // Example: x 10, y 50, w 30, h -20 and width 2 give a pad of 3, a widget at (7,27) sized
        // 36 by 26, and a segment from (3,23) to (33,3).
        const int pad = control.lineWidth() + 1;
        const int left = std::min(g.x, g.x + g.w);
        const int top = std::min(g.y, g.y + g.h);
        w->setGeometry(left - pad, top - pad, std::abs(g.w) + 2 * pad, std::abs(g.h) + 2 * pad);
        static_cast<LineWidget*>(w)->setSegment(
            QPointF(g.x - left + pad, g.y - top + pad),
            QPointF(g.x + g.w - left + pad, g.y + g.h - top + pad), toQColor(control.foreColour()),
            control.lineWidth());
        break;
    }
    case ControlKind::CheckBox:
        syncCheckBox(control, w);
        break;
    case ControlKind::ComboBox:
        syncComboBox(control, w);
        break;
    case ControlKind::ListBox:
        syncListBox(control, w);
        break;
    case ControlKind::Table:
        syncTable(control, w);
        break;
    case ControlKind::Picture:
        syncPicture(control, w);
        break;
    default:
        break;
    }
}

} // namespace shuhai::qt
