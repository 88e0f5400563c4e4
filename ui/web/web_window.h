// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's window for one form: it builds the window's elements and brings each one in line
// when the form reports a change, and finds the control a page event is about.

#include "ui/form.h"

#include <map>
#include <string>
#include <vector>

namespace shuhai::web {

class WebDesktop;

class WebWindow final : private FormObserver {
public:
    WebWindow(WebDesktop& desktop, Form& form, int id);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    Form& form() const { return form_; }
    // The control shown by the page's element with this index; nullptr when there is none.
    Control* control(int index) const;

private:
    void controlChanged(Control& control) override;
    void formChanged(Form& form) override;
    void timerChanged(Timer& timer) override;
    void raised(Form& form) override;
    void focusMoved(Control& control) override;

    int indexOf(const Control* control) const;
    void syncWindow();

    WebDesktop& desktop_;
    Form& form_;
    int id_;
    std::vector<Control*> controls_;
    std::map<const Control*, int> indices_;
    std::string shownState_; // the window's state as the page has it
};

} // namespace shuhai::web
