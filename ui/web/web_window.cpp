// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/web_window.h"

#include "ui/web/form_state.h"
#include "ui/web/page.h"
#include "ui/web/web_desktop.h"

namespace shuhai::web {

WebWindow::WebWindow(WebDesktop& desktop, Form& form, int id)
    : desktop_(desktop), form_(form), id_(id) {
    for (const auto& c : form.controls()) {
        indices_[c.get()] = static_cast<int>(controls_.size());
        controls_.push_back(c.get());
    }
    // The window first, hidden until the form shows it, then its controls in the form's order
    // (a menu before its entries).
    syncWindow();
    for (std::size_t i = 0; i < controls_.size(); ++i)
        page::showControl(id_, static_cast<int>(i), controlState(*controls_[i]));
    form.setObserver(this);
    for (const auto& timer : form.timers())
        if (timer->enabled())
            desktop_.timerChanged(*timer);
}

WebWindow::~WebWindow() {
    page::removeWindow(id_);
}

Control* WebWindow::control(int index) const {
    if (index < 0 || index >= static_cast<int>(controls_.size()))
        return nullptr;
    return controls_[static_cast<std::size_t>(index)];
}

int WebWindow::indexOf(const Control* control) const {
    const auto it = indices_.find(control);
    return it == indices_.end() ? -1 : it->second;
}

void WebWindow::syncWindow() {
    std::string state = formState(form_, [this](const Control* c) { return indexOf(c); });
    if (state == shownState_)
        return;
    shownState_ = std::move(state);
    page::showWindow(id_, shownState_);
}

void WebWindow::controlChanged(Control& control) {
    const int index = indexOf(&control);
    if (index >= 0)
        page::showControl(id_, index, controlState(control));
    // Visibility, enabling and tab stops change the tab order that the page follows; the
    // window is sent again only when that has changed.
    syncWindow();
}

void WebWindow::formChanged(Form&) {
    syncWindow();
}

void WebWindow::timerChanged(Timer& timer) {
    desktop_.timerChanged(timer);
}

void WebWindow::raised(Form&) {
    page::raiseWindow(id_);
}

void WebWindow::focusMoved(Control& control) {
    if (const int index = indexOf(&control); index >= 0)
        page::focusControl(id_, index);
}

} // namespace shuhai::web
