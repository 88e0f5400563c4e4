// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window that shows one form: its widgets, menu bar, status bar and timers. It follows
// every change of the form and turns clicks, typing, menu commands, Enter and timer ticks into
// the form's events through the desktop's dispatcher.

#include "ui/form.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QTimer;

namespace shuhai::qt {

class QtDesktop;
struct WidgetEvents;

class FormWindow : public QMainWindow, private FormObserver {
public:
    FormWindow(QtDesktop& desktop, Form& form);
    ~FormWindow() override;
    // The form is going away: the window stops reporting and is deleted later.
    void detachForm();
    QWidget* widgetOf(const std::string& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A window minimised, maximised or restored by the desktop tells its form, so that the
    // form's next change of state (a second Pause) acts again.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlChanged(Control& control) override;
    void formChanged(Form& form) override;
    void timerChanged(Timer& timer) override;
    void raised(Form& form) override;
    void focusMoved(Control& control) override;

    void build();
    WidgetEvents eventsOf(Control& control);
    void addMenuItem(Control& control);
    void syncMenuItem(const Control& control);
    void syncTabOrder();
    void syncWindow();
    void dispatch(std::function<void()> handler);

    QtDesktop& desktop_;
    Form* form_;
    class DrawingCanvas* canvas_ = nullptr;
    std::map<const Control*, QWidget*> widgets_;
    std::map<std::string, QMenu*> menus_;
    std::map<const Control*, QAction*> actions_;
    std::map<const Timer*, QTimer*> timers_;
    bool shownOnce_ = false;
    WindowState appliedState_ = WindowState::Normal;
    bool building_ = true;
};

} // namespace shuhai::qt
