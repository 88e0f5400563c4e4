// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop.h"

#include "ui/form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace shuhai {

Desktop::~Desktop() = default;

// By default nothing is asked or written and the save counts as failed.
SaveOutcome Desktop::saveAs(const std::string&, const std::string&, const std::string&,
                            std::string_view) {
    return SaveOutcome::Failed;
}

std::string Desktop::recordPath() {
    return {};
}

// Uses localtime_r and tm_gmtoff; a failed conversion gives 0. For example, a clock eight hours
// ahead of UTC gives 28800.
std::int64_t Desktop::utcOffsetSeconds(std::int64_t secondsSinceEpoch) {
    const auto at = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

std::int64_t Desktop::secondsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Registering a name again replaces its earlier factory.
void Desktop::registerWindow(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Form* Desktop::find(const std::string& name) const {
    for (const auto& f : open_)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

std::vector<Form*> Desktop::openForms() const {
    std::vector<Form*> forms;
    for (const auto& f : open_)
        forms.push_back(f.get());
    return forms;
}

// The names come sorted, as the map keeps its keys.
std::vector<std::string> Desktop::windowNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

// The form joins open_ before it is attached and loaded. That way find() during load() sees it,
// and a nested open of the same name raises this form instead of creating a second one. loading_
// lets hide() during load keep the form from being shown. A form that closes itself while loading
// gives nullptr.
Form* Desktop::open(const std::string& name) {
    if (ended_)
        return nullptr;
    if (Form* existing = find(name)) {
        existing->raise();
        return existing;
    }
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        unknownWindow(name);
        return nullptr;
    }
    std::unique_ptr<Form> created = factory->second(*this);
    Form& form = *created;
    open_.push_back(std::move(created));
    attach(form);
    form.loading_ = true;
    form.load();
    form.loading_ = false;
    if (!form.hiddenWhileLoading_ && !form.closed())
        form.show();
    return form.closed() ? nullptr : &form;
}

Form* Desktop::show(const std::string& name) {
    if (Form* form = find(name)) {
        form->show();
        return form;
    }
    return open(name);
}

// Timers stop first, then hide() reports to the still-attached observer before the window is
// detached. The form moves to closed_ rather than being destroyed, so a handler still running on
// it stays valid until collectClosed(). Closing the last form ends the program, except during a
// handover.
void Desktop::close(Form& form) {
    if (form.closed_)
        return;
    for (const auto& t : form.timers())
        t->setEnabled(false);
    form.hide();
    form.closed_ = true;
    detach(form);
    form.setObserver(nullptr);
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const std::unique_ptr<Form>& f) { return f.get() == &form; });
    if (it != open_.end()) {
        closed_.push_back(std::move(*it));
        open_.erase(it);
    }
    if (open_.empty() && !ended_ && !handingOver_) {
        ended_ = true;
        programEnded();
    }
}

// handingOver_ keeps close() from ending the program. If the next window could not be opened, or
// closed itself while loading, nothing is left open and the program ends here.
Form* Desktop::closeAndShow(Form& form, const std::string& next) {
    handingOver_ = true;
    close(form);
    handingOver_ = false;
    Form* shown = show(next);
    if (open_.empty() && !ended_) {
        ended_ = true;
        programEnded();
    }
    return shown;
}

// Closing the last form already ends the program; the check afterwards covers a desktop that had
// no forms open.
void Desktop::quit() {
    while (!open_.empty())
        close(*open_.back());
    if (!ended_) {
        ended_ = true;
        programEnded();
    }
}

void Desktop::unknownWindow(const std::string& name) {
    std::fprintf(stderr, "no window is registered as \"%s\"\n", name.c_str());
}

void Desktop::collectClosed() {
    closed_.clear();
}

} // namespace shuhai
