// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/form_window.h"

#include "ui/qt/control_widgets.h"
#include "ui/qt/drawing_canvas.h"
#include "ui/qt/qt_desktop.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace shuhai::qt {

namespace {

// Title bar buttons bring the system menu and the close button. Minimise and maximise are added
// only then, and each only when the style asks for it.
Qt::WindowFlags flagsFor(const WindowStyle& style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.titleBarButtons) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minimiseButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style.maximiseButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

FormWindow::FormWindow(QtDesktop& desktop, Form& form)
    : QMainWindow(nullptr), desktop_(desktop), form_(&form) {
    // Closing never deletes the window; detachForm schedules that once the form goes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QString::fromStdString(form.name()));
    build();
    form.setObserver(this);
    // Until now, controlChanged leaves the tab order alone, since build has already set it once.
    building_ = false;
}

FormWindow::~FormWindow() = default;

void FormWindow::dispatch(std::function<void()> handler) {
    desktop_.dispatch(std::move(handler));
}

void FormWindow::build() {
    // Control widgets are children of the canvas, not of the main window.
    canvas_ = new DrawingCanvas(*form_, this);
    setCentralWidget(canvas_);
    for (const auto& c : form_->controls()) {
        Control* control = c.get();
        switch (control->kind()) {
        case ControlKind::Menu:
        case ControlKind::MenuEntry:
        case ControlKind::Separator:
            // Entries need their menu added earlier in the control list; an entry whose menu is
            // not yet known is dropped by addMenuItem.
            addMenuItem(*control);
            break;
        case ControlKind::StatusBar:
            // Calling statusBar makes the main window create its status bar, here without a size
            // grip.
            statusBar()->setSizeGripEnabled(false);
            break;
        default: {
            QWidget* w = createControlWidget(*control, canvas_, eventsOf(*control));
            // A kind with no widget never enters widgets_, so controlChanged ignores its later
            // changes.
            if (!w)
                break;
            widgets_[control] = w;
            // Text boxes are filtered so that eventFilter can let menu shortcuts win over the
            // box's own keys.
            if (qobject_cast<QLineEdit*>(w))
                w->installEventFilter(this);
        }
        }
    }
    for (const auto& t : form_->timers()) {
        Timer* timer = t.get();
        auto* q = new QTimer(this);
        q->setInterval(timer->interval());
        q->setTimerType(Qt::CoarseTimer);
        connect(q, &QTimer::timeout, this, [this, timer] {
            // Once detachForm clears form_, a late timeout reaches nothing.
            if (form_)
                desktop_.dispatchTick(*timer, timer->generation());
        });
        timers_[timer] = q;
        // A disabled timer starts out stopped, and timerChanged starts it later.
        if (timer->enabled())
            q->start();
    }
    syncWindow();
    syncTabOrder();
}

WidgetEvents FormWindow::eventsOf(Control& control) {
    Control* c = &control;
    WidgetEvents events;
    events.activated = [this, c] {
        if (!form_)
            return;
        // An option's or a check box's handler may open a modal box: it runs once an
        // accessibility client's selection or toggle has returned.
        if (c->kind() == ControlKind::Option || c->kind() == ControlKind::CheckBox)
            desktop_.dispatchLater([c] { c->click(); });
        else
            dispatch([c] { c->click(); });
    };
    events.edited = [this, c](const QString& text) {
        if (form_)
            dispatch([c, text] { c->setText(text.toStdString()); });
    };
    events.chosen = [this, c](int index) {
        if (form_)
            dispatch([c, index] { c->setSelectedIndex(index); });
    };
    return events;
}

void FormWindow::addMenuItem(Control& control) {
    if (control.kind() == ControlKind::Menu) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(control.text()));
        menus_[control.name()] = menu;
        actions_[&control] = menu->menuAction();
        syncMenuItem(control);
        return;
    }
    // The count check keeps a null out of menus_. An entry whose menu is unknown gets no action
    // and is never synced.
    QMenu* menu = menus_.count(control.parentMenu()) ? menus_[control.parentMenu()] : nullptr;
    if (!menu)
        return;
    QAction* action = control.kind() == ControlKind::Separator ? menu->addSeparator()
                                                               : menu->addAction(QString());
    Control* entry = &control;
    if (control.kind() == ControlKind::MenuEntry) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A command may open a modal box: it runs once an accessibility client's activation
        // has returned.
        connect(action, &QAction::triggered, this, [this, entry] {
            if (form_)
                desktop_.dispatchLater([entry] { entry->click(); });
        });
    }
    actions_[&control] = action;
    syncMenuItem(control);
}

void FormWindow::syncMenuItem(const Control& control) {
    // at() throws for a control with no stored action, so only controls that addMenuItem kept may
    // come here.
    QAction* action = actions_.at(&control);
    action->setVisible(control.visible());
    action->setEnabled(control.enabled());
    // Separators take only visibility and enablement.
    if (control.kind() == ControlKind::Separator)
        return;
    action->setText(QString::fromStdString(control.text()));
    if (control.kind() == ControlKind::MenuEntry)
        action->setShortcut(QKeySequence(QString::fromStdString(control.shortcut())));
}

QWidget* FormWindow::widgetOf(const std::string& name) const {
    // Searches by name because widgets_ is keyed by pointer; if names repeat, pointer order
    // decides which widget is returned.
    for (const auto& [control, widget] : widgets_)
        if (control->name() == name)
            return widget;
    return nullptr;
}

void FormWindow::syncTabOrder() {
    if (!form_)
        return;
    QWidget* previous = nullptr;
    // Links consecutive widgets and skips controls without one: an order of A, a menu, then B
    // links A to B.
    for (Control* c : form_->tabOrder()) {
        auto it = widgets_.find(c);
        if (it == widgets_.end())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, it->second);
        previous = it->second;
    }
}

void FormWindow::syncWindow() {
    // A minimised window is named by its icon text: it keeps the caption in every state.
    const QString caption = QString::fromStdString(form_->caption());
    setWindowTitle(caption);
    setWindowIconText(caption);
    const Qt::WindowFlags flags = flagsFor(form_->style());
    // Qt hides a widget whose flags change, so a visible window is shown again. Unchanged flags
    // are left alone.
    if (windowFlags() != flags) {
        const bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible)
            show();
    }
    canvas_->refresh();
    if (form_->style().resizable) {
        canvas_->setMinimumSize(form_->width(), form_->height());
    } else {
        // The canvas is pinned to the form's size, then the window to its size hint, which
        // includes the menu and status bars.
        canvas_->setFixedSize(form_->width(), form_->height());
        setFixedSize(sizeHint());
    }

    if (!form_->visible()) {
        if (isVisible())
            hide();
        return;
    }
    // Centring happens only on the first showing, after adjustSize has given the window its real
    // size.
    if (!shownOnce_ && form_->style().centred) {
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    shownOnce_ = true;
    // The form's window state is applied when it changes or the window comes up; in between,
    // a window that the learner maximised or restored by its title bar stays so.
    if (isVisible() && appliedState_ == form_->windowState())
        return;
    // Recorded before showing, so the WindowStateChange this causes matches in changeEvent and is
    // not reported back to the form.
    appliedState_ = form_->windowState();
    switch (form_->windowState()) {
    case WindowState::Minimised:
        showMinimized();
        break;
    case WindowState::Maximised:
        showMaximized();
        break;
    case WindowState::Normal:
        // An already normal, visible window is left untouched.
        if (isMinimized() || isMaximized() || !isVisible())
            showNormal();
        break;
    }
}

void FormWindow::controlChanged(Control& control) {
    if (auto it = widgets_.find(&control); it != widgets_.end()) {
        syncControlWidget(control, it->second);
    } else if (actions_.count(&control)) {
        syncMenuItem(control);
    }
    if (!building_)
        syncTabOrder();
}

void FormWindow::formChanged(Form&) {
    if (form_)
        syncWindow();
}

void FormWindow::timerChanged(Timer& timer) {
    // Every timer must have been created in build; the form's timer list is read only there.
    QTimer* q = timers_.at(&timer);
    if (timer.enabled())
        q->start();
    else
        q->stop();
}

void FormWindow::raised(Form&) {
    // A minimised window is restored first, since raising it alone would leave it minimised.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// A window that is not active yet gives the widget the focus when it becomes active.
void FormWindow::focusMoved(Control& control) {
    if (auto it = widgets_.find(&control); it != widgets_.end())
        it->second->setFocus(Qt::OtherFocusReason);
}

void FormWindow::detachForm() {
    // Stopping the timers and clearing form_ makes every later timeout, widget event and close do
    // nothing. deleteLater lets Qt calls still running finish first.
    for (auto& [timer, q] : timers_)
        q->stop();
    form_ = nullptr;
    hide();
    deleteLater();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!form_) {
        event->accept();
        return;
    }
    // The form decides what a close command means; it closes the window itself if it agrees.
    event->ignore();
    Form* form = form_;
    dispatch([form] { form->closeRequested(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only changes made to a shown window that still has its form are reported.
    if (event->type() != QEvent::WindowStateChange || !form_ || !isVisible())
        return;
    const WindowState now = isMinimized()   ? WindowState::Minimised
                            : isMaximized() ? WindowState::Maximised
                                            : WindowState::Normal;
    // A state that syncWindow applied itself is not echoed: after showMaximized, the Maximised
    // change stops here.
    if (now == appliedState_)
        return;
    appliedState_ = now;
    Form* form = form_;
    dispatch([form, now] { form->setWindowState(now); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only plain Enter or keypad Enter is handled here; with another modifier held, Qt handles the
    // key.
    if (!enter || !form_ || event->modifiers() & ~Qt::KeypadModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Enter presses the focused button, otherwise the default button.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        // The focused button is clicked, so the default button is not pressed as well.
        button->click();
        return;
    }
    // With no focused button and no default button, Enter does nothing.
    if (Control* target = form_->defaultButton())
        dispatch([target] { target->click(); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window's menu shortcuts (Ctrl+C, Ctrl+X) win over a text box's copy and cut.
    if (event->type() == QEvent::ShortcutOverride && form_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const auto& [control, action] : actions_) {
            if (control->kind() == ControlKind::MenuEntry && action->isVisible() &&
                action->isEnabled() && action->shortcut() == pressed) {
                // Ignoring the override and consuming the event keeps the text box from claiming
                // the key, so the window's action gets it.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace shuhai::qt
