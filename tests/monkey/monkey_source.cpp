// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/monkey_source.h"

#include "core/number_reading.h"
#include "core/number_text.h"
#include "drills/drill_window.h"
#include "tools/number_guess_window.h"
#include "ui/desktop.h"
#include "ui/form.h"

#include <cmath>

namespace shuhai::monkey {

// Typing only targets a text box that is visible, enabled and not locked.
bool usableBox(const Control& c) {
    return c.kind() == ControlKind::TextBox && c.visible() && c.enabled() && !c.locked();
}

// Buttons, options and menu entries count as clickable, and a label only when it has a click
// handler. The control must also be visible and enabled.
bool clickable(const Control& c) {
    const bool kind = c.kind() == ControlKind::Button || c.kind() == ControlKind::Option ||
                      c.kind() == ControlKind::MenuEntry ||
                      (c.kind() == ControlKind::Label && c.onClick);
    return kind && c.visible() && c.enabled();
}

Event EventSource::next(const Desktop* desktop) {
    // With no desktop this is the first start, so a preference file is always chosen. When the
    // program has ended, the next event restarts it.
    if (!desktop || desktop->ended())
        return start(desktop == nullptr);
    std::vector<const Form*> visible;
    for (const Form* f : desktop->openForms())
        if (f->visible())
            visible.push_back(f);
    if (visible.empty())
        return advance();
    const Form& form = *dice_.pick(visible);
    // Out of 100: 40 click, 15 paste, 7 key, 3 backspace, 4 Enter, 2 close, 25 advance, 2 window
    // state, 2 fault change.
    const std::size_t r = dice_.below(100);
    if (r < 40)
        return click(form);
    if (r < 55)
        return typing(form, Kind::Paste);
    if (r < 62)
        return typing(form, Kind::Key);
    if (r < 65)
        return typing(form, Kind::Backspace);
    if (r < 69)
        return Event(Kind::Enter, form.name());
    if (r < 71)
        return Event(Kind::CloseBox, form.name());
    if (r < 96)
        return advance();
    if (r < 98) {
        Event e(Kind::WindowState, form.name());
        e.number = static_cast<std::int64_t>(dice_.below(3));
        return e;
    }
    Event e(Kind::Fault);
    // Half the time all faults are cleared; otherwise any of the 16 combinations of the four bits,
    // 0 included.
    e.faults = dice_.chance(0.5) ? 0 : static_cast<int>(dice_.below(16));
    return e;
}

Event EventSource::start(bool first) {
    Event e(Kind::Start);
    // The first start always sets the file: 80% content, 20% none. A later start does so only 30%
    // of the time and otherwise keeps the file.
    if (first || dice_.chance(0.3)) {
        e.file = dice_.chance(0.2) ? StartFile::None : StartFile::Content;
        if (e.file == StartFile::Content)
            e.text = anyPreference(dice_);
    }
    // 80% of starts happen at 36,000,000 ms (ten o'clock); the rest at any millisecond of the day.
    // One start in four has a non-zero fault set from 1 to 15.
    e.number = dice_.chance(0.8) ? 36000000 : static_cast<std::int64_t>(dice_.below(86400000));
    if (dice_.chance(0.25))
        e.faults = 1 + static_cast<int>(dice_.below(15));
    return e;
}

Event EventSource::advance() {
    Event e(Kind::Advance);
    e.number = anyPause(dice_);
    return e;
}

Event EventSource::click(const Form& form) {
    // Leaving is always at hand; it is pressed less often, so that runs get somewhere.
    std::vector<const Control*> choices;
    for (const auto& c : form.controls()) {
        if (!clickable(*c))
            continue;
        const bool leaves =
            c->name() == "mnuFileExit" || (form.name() == "Main" && c->name() == "Command2");
        // Leaving controls are pushed once and the others four times. With three ordinary controls
        // and mnuFileExit there are 13 entries, so exiting is picked 1 time in 13.
        for (int i = leaves ? 1 : 4; i > 0; --i)
            choices.push_back(c.get());
    }
    if (choices.empty())
        return advance();
    return Event(Kind::Click, form.name(), dice_.pick(choices)->name());
}

Event EventSource::typing(const Form& form, Kind kind) {
    std::vector<const Control*> boxes;
    for (const auto& c : form.controls())
        if (usableBox(*c))
            boxes.push_back(c.get());
    // A form without a usable box gets a click instead, which can itself fall back to advancing
    // time.
    if (boxes.empty())
        return click(form);
    const Control& box = *dice_.pick(boxes);
    Event e(kind, form.name(), box.name());
    if (kind == Kind::Key)
        e.text = anyKey(dice_);
    else if (kind == Kind::Paste)
        e.text = dice_.chance(0.4) ? goodAnswer(form, box) : anyText(dice_);
    return e;
}

// What a learner who knows the answer types: the drill's expected answer, or for the number
// game the secret number or the middle of the interval.
Text EventSource::goodAnswer(const Form& form, const Control& box) {
    if (const auto* drill = dynamic_cast<const DrillWindow*>(&form)) {
        const auto& answers = drill->question().answers;
        // Text6 takes the second answer and any other box the first. A drill with fewer answers
        // falls through to random text at the end.
        const std::size_t i = box.name() == "Text6" ? 1 : 0;
        if (i < answers.size())
            return {plainText(answers[i])};
    }
    if (const auto* game = dynamic_cast<const NumberGuessWindow*>(&form);
        game && box.name() == "Text5") {
        if (dice_.chance(0.3))
            return {plainText(game->secretNumber())};
        // The bounds come from Text3 and Text4, and the guess is the floor of their mean: 1 and
        // 100 give 50.
        const double low = readNumber(form.control("Text3").text());
        const double high = readNumber(form.control("Text4").text());
        return {plainText(std::floor((low + high) / 2))};
    }
    return anyText(dice_);
}

} // namespace shuhai::monkey
