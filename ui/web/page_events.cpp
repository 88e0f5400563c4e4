// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's events as the page's script hands them over: each goes to its form through the
// desktop's dispatcher. An event for a window or control that has gone meanwhile is dropped.

#include "core/full_width.h"
#include "ui/form.h"
#include "ui/web/web_desktop.h"
#include "ui/web/web_window.h"

#include <emscripten.h>
#include <string>

using shuhai::Control;
using shuhai::Form;
using shuhai::web::WebDesktop;

namespace {

// Runs the handler on the control if its window is still open.
template <typename Handler> void onControl(int window, int index, Handler handler) {
    WebDesktop* desktop = WebDesktop::current();
    if (!desktop)
        return;
    desktop->dispatch([desktop, window, index, handler] {
        if (auto* w = desktop->window(window))
            if (Control* c = w->control(index))
                handler(*c);
    });
}

template <typename Handler> void onForm(int window, Handler handler) {
    WebDesktop* desktop = WebDesktop::current();
    if (!desktop)
        return;
    desktop->dispatch([desktop, window, handler] {
        if (auto* w = desktop->window(window))
            handler(w->form());
    });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void shuhai_click(int window, int control) {
    onControl(window, control, [](Control& c) { c.click(); });
}

// The text is copied before any handler runs: the page frees it when this returns.
EMSCRIPTEN_KEEPALIVE void shuhai_edit(int window, int control, const char* text) {
    onControl(window, control, [typed = std::string(text)](Control& c) {
        // A number box takes full-width digits and signs as ASCII; the page then shows them so.
        c.setText(c.numeric() ? shuhai::toHalfWidth(typed) : typed);
    });
}

EMSCRIPTEN_KEEPALIVE void shuhai_choose(int window, int control, int index) {
    onControl(window, control, [index](Control& c) { c.setSelectedIndex(index); });
}

// Enter outside a button presses the default button.
EMSCRIPTEN_KEEPALIVE void shuhai_enter(int window) {
    onForm(window, [](Form& form) {
        if (Control* button = form.defaultButton())
            button->click();
    });
}

EMSCRIPTEN_KEEPALIVE void shuhai_close(int window) {
    onForm(window, [](Form& form) { form.closeRequested(); });
}

// The learner restored (0), minimised (1) or maximised (2) the window from its title bar or
// the taskbar.
EMSCRIPTEN_KEEPALIVE void shuhai_window_state(int window, int state) {
    onForm(window, [state](Form& form) {
        form.setWindowState(state == 1   ? shuhai::WindowState::Minimised
                            : state == 2 ? shuhai::WindowState::Maximised
                                         : shuhai::WindowState::Normal);
    });
}

EMSCRIPTEN_KEEPALIVE void shuhai_timers_due() {
    if (WebDesktop* desktop = WebDesktop::current())
        desktop->timersDue();
}

} // extern "C"
