// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "ui/desktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace shuhai {

Form::Form(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {}

Form::~Form() = default;

// A form with no observer, before it is attached or after it is closed, changes silently.
void Form::formChanged() {
    if (observer_)
        observer_->formChanged(*this);
}

void Form::controlChanged(Control& control) {
    if (observer_)
        observer_->controlChanged(control);
}

void Form::timerChanged(Timer& timer) {
    if (observer_)
        observer_->timerChanged(timer);
}

void Form::setCaption(std::string caption) {
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    formChanged();
}

// Unlike setCaption, this reports even when the size is unchanged.
void Form::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    formChanged();
}

// Both ends get the colour, so any gradient becomes a plain background.
void Form::setBackColour(Rgb colour) {
    back_ = colour;
    backBottom_ = colour;
    formChanged();
}

// A gradient replaces the icon background.
void Form::setBackGradient(Rgb top, Rgb bottom) {
    back_ = top;
    backBottom_ = bottom;
    backIcon_ = false;
    formChanged();
}

// Turning the icon on levels the bottom colour to the top, so the icon sits on a plain colour.
void Form::setBackIcon(bool on) {
    if (on == backIcon_)
        return;
    backIcon_ = on;
    if (on)
        backBottom_ = back_;
    formChanged();
}

void Form::setStyle(WindowStyle style) {
    style_ = style;
    formChanged();
}

void Form::show() {
    if (closed_ || visible_)
        return;
    visible_ = true;
    formChanged();
}

// During load() the form is not yet visible, so the flag is recorded before the early return.
// Desktop::open then leaves the form hidden.
void Form::hide() {
    if (loading_)
        hiddenWhileLoading_ = true;
    if (!visible_)
        return;
    visible_ = false;
    formChanged();
}

void Form::setWindowState(WindowState state) {
    if (state == state_)
        return;
    state_ = state;
    formChanged();
}

// A closed form is neither shown nor reported as raised.
void Form::raise() {
    if (closed_)
        return;
    show();
    if (observer_)
        observer_->raised(*this);
}

void Form::drawingChanged() {
    formChanged();
}

void Form::setDrawingFont(std::string family, Font font) {
    drawingFamily_ = std::move(family);
    drawingFont_ = font;
    formChanged();
}

void Form::setDefaultButton(Control* button) {
    if (button == defaultButton_)
        return;
    defaultButton_ = button;
    formChanged();
}

// Duplicate names throw. The tab index is the 1-based position of creation, so the first control
// gets 1 and the tab order follows creation order until changed.
Control& Form::add(ControlKind kind, const std::string& name) {
    if (find(name))
        throw std::logic_error("duplicate control " + name + " on " + name_);
    controls_.push_back(std::make_unique<Control>(*this, kind, name));
    Control& c = *controls_.back();
    c.setTabIndex(static_cast<int>(controls_.size()));
    return c;
}

Control* Form::find(const std::string& name) const {
    for (const auto& c : controls_)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

Control& Form::control(const std::string& name) const {
    if (Control* c = find(name))
        return *c;
    throw std::logic_error("no control " + name + " on " + name_);
}

// Labels and lines never take part, even with a tab stop set. The stable sort keeps creation order
// among equal indexes.
std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (c->tabStop() && c->kind() != ControlKind::Label && c->kind() != ControlKind::Line)
            order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

// Told every time, also when the control had the focus already: the learner may have moved
// it elsewhere since.
void Form::setFocus(Control& control) {
    focus_ = &control;
    if (observer_)
        observer_->focusMoved(control);
}

// Names are not checked for duplicates; timer() returns the first timer with the name.
Timer& Form::addTimer(const std::string& name, int intervalMs) {
    timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs));
    return *timers_.back();
}

Timer& Form::timer(const std::string& name) const {
    for (const auto& t : timers_)
        if (t->name() == name)
            return *t;
    throw std::logic_error("no timer " + name + " on " + name_);
}

void Form::closeRequested() {
    close();
}

// The desktop hides and detaches the form but keeps it alive until it collects closed forms.
void Form::close() {
    desktop_.close(*this);
}

} // namespace shuhai
