// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/web_desktop.h"

#include "ui/form.h"
#include "ui/web/page.h"
#include "ui/web/web_window.h"

#include <algorithm>
#include <chrono>
#include <emscripten.h>
#include <string>
#include <vector>

namespace shuhai::web {

namespace {

WebDesktop* theDesktop = nullptr;

std::uint64_t seedFromClock() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

WebDesktop::WebDesktop(std::function<double()> clock)
    : random_(seedFromClock()),
      clock_(clock ? std::move(clock) : [] { return emscripten_get_now(); }) {
    theDesktop = this;
}

WebDesktop::~WebDesktop() {
    quit();
    collectClosed();
    theDesktop = nullptr;
}

WebDesktop* WebDesktop::current() {
    return theDesktop;
}

// Handlers run in the order their events came.
void WebDesktop::dispatch(std::function<void()> handler) {
    handlers_.add(std::move(handler));
    if (handlers_.run())
        handlersRan();
}

void WebDesktop::dispatchTick(Timer& timer, std::uint64_t generation) {
    handlers_.addTick(timer, generation);
    if (handlers_.run())
        handlersRan();
}

// Every handler has run to its end, so no write to the saved files is half done.
void WebDesktop::handlersRan() {
    collectClosed();
    page::handlersDone();
}

WebWindow* WebDesktop::window(int id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

void WebDesktop::attach(Form& form) {
    const int id = nextId_++;
    windows_[id] = std::make_unique<WebWindow>(*this, form, id);
}

void WebDesktop::detach(Form& form) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        if (&it->second->form() == &form) {
            windows_.erase(it);
            break;
        }
    timers_.forget(form);
    handlers_.forget(form);
    scheduleTimers();
}

void WebDesktop::programEnded() {
    timers_.clear();
    scheduleTimers();
}

void WebDesktop::timerChanged(Timer& timer) {
    timers_.changed(timer, clock_());
    scheduleTimers();
}

void WebDesktop::scheduleTimers() {
    const std::optional<double> next = timers_.nextDue();
    page::scheduleTimers(next ? std::max(0.0, *next - clock_()) : -1);
}

void WebDesktop::timersDue() {
    const double now = clock_();
    // Each timer due now ticks once, earliest deadline first; one that fell behind (a
    // background tab) starts its next interval from now rather than catching up.
    while (const auto due = timers_.takeDue(now, now))
        dispatchTick(*due->timer, due->generation);
    scheduleTimers();
}

void WebDesktop::messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    page::messageBox(text, title, static_cast<int>(icon));
}

bool WebDesktop::confirm(const std::string& text, const std::string& title) {
    return page::confirm(text, title);
}

std::string WebDesktop::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    return page::inputBox(prompt, title, defaultText);
}

void WebDesktop::playCue(std::string_view path) {
    page::playCue(path);
}

// The companion tools' programs ("partmathtools\choosenk.exe") are windows of the page,
// registered under their programs' names. The desktop keeps one window to a name, so a tool
// started again comes to the front as it was, where the desktop program would start a second
// one beside it.
bool WebDesktop::startProgram(std::string_view path) {
    std::string_view name = path.substr(path.find_last_of("\\/") + 1);
    if (name.ends_with(".exe"))
        name.remove_suffix(4);
    const std::vector<std::string> names = windowNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        return false;
    Form* form = show(std::string(name));
    if (form)
        form->raise();
    return form != nullptr;
}

double WebDesktop::secondsSinceMidnight() {
    return page::secondsSinceMidnight();
}

std::optional<std::string> WebDesktop::readFile(std::string_view path) {
    return page::readFile(path);
}

bool WebDesktop::writeFile(std::string_view path, std::string_view content) {
    return page::writeFile(path, content);
}

SaveOutcome WebDesktop::saveAs(const std::string&, const std::string& suggestedName,
                               const std::string&, std::string_view content) {
    page::download(suggestedName, content);
    return SaveOutcome::Saved;
}

std::string WebDesktop::recordPath() {
    const std::string folder = page::savedFolder();
    return folder.empty() ? std::string() : folder + "/record.sqlite3";
}

} // namespace shuhai::web
