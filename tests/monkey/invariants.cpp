// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/invariants.h"

#include "core/concat.h"
#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "drills/drill_window.h"
#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace shuhai::monkey {

namespace {

// Wraps a timer's tick handler so that every delivered tick is reported first.
struct TickGuard {
    // The handler the timer had before it was guarded; it may be empty, and then the tick is only
    // reported.
    std::function<void()> inner;
    Invariants* invariants;
    Timer* timer;
    // Reports before the handler runs, so the tick is judged by the timer's and window's state as
    // it arrives, before the handler can close or stop anything.
    void operator()() const {
        invariants->tickDelivered(*timer);
        if (inner)
            inner();
    }
};

// Lowercases a copy byte by byte and looks for either letter run anywhere, so "NaN", "-INF" and
// "Infinity" all count; each byte is cast to unsigned char so that bytes above 0x7F are valid
// arguments to tolower.
bool showsNanOrInf(const std::string& text) {
    std::string lower(text.size(), ' ');
    std::transform(text.begin(), text.end(), lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

bool isDrill(const Form& form) {
    return dynamic_cast<const DrillWindow*>(&form) != nullptr;
}

// Only the main window can end the program on purpose: a click on Command2 or mnuFileExit there,
// or any Enter there.
bool isLeaveCommand(const Event& e) {
    if (e.form != "Main")
        return false;
    return (e.kind == Kind::Click && (e.control == "Command2" || e.control == "mnuFileExit")) ||
           e.kind == Kind::Enter; // Enter presses "再见" once it is the default button
}

// An exclamation-icon message box is taken as the words in which a refused setting is told; other
// icons do not count.
bool exclaimed(const Observed& observed) {
    return std::any_of(
        observed.messages.begin(), observed.messages.end(),
        [](const testing::MessageRecord& m) { return m.icon == MessageIcon::Exclamation; });
}

const char* const kPreferenceLines[] = {"\"0\"\r\n", "\"3.1416\"\r\n", "\"2.71828\"\r\n"};

} // namespace

// Resets what belongs to one run; found_ is kept, so a violation from an earlier run is still the
// one reported.
void Invariants::programStarted(Desktop& desktop, std::optional<std::string> preference) {
    desktop_ = &desktop;
    typed_.clear();
    drills_.clear();
    preferenceAtStart_ = std::move(preference);
    endedBefore_ = false;
}

// Only the first violation is kept and later ones are dropped, so the report names the earliest
// cause.
void Invariants::fail(std::string invariant, std::string detail) {
    if (!found_)
        found_ = Violation{std::move(invariant), std::move(detail)};
}

void Invariants::tickDelivered(Timer& timer) {
    Form& form = timer.form();
    const auto open = desktop_ ? desktop_->openForms() : std::vector<Form*>{};
    // A timer counts as belonging to a closed window both when its form says so and when the
    // desktop no longer lists that form as open.
    if (form.closed() || std::find(open.begin(), open.end(), &form) == open.end())
        fail("closed-timer", timer.name() + " of the closed window " + form.name() + " fired");
    else if (!timer.enabled())
        fail("closed-timer", timer.name() + " of " + form.name() + " fired while off");
}

// Each timer of every open window is wrapped once; the target check stops a second wrap when this
// runs again before and after each event, and timers of windows opened in between are wrapped on
// the next call.
void Invariants::guardTimers() {
    for (Form* form : desktop_->openForms())
        for (const auto& t : form->timers())
            if (!t->onTick.target<TickGuard>())
                t->onTick = TickGuard{std::move(t->onTick), this, t.get()};
}

// A violation found between two events (a timer of the real desktop ticking) is kept for the
// next one.
void Invariants::before(const Event&) {
    // Before the first start there is no desktop and nothing to snapshot.
    if (!desktop_)
        return;
    guardTimers();
    // after() compares against this snapshot: checkWindows needs to know whether this event ended
    // the program and which window was last open, and checkSettings what a setting was before an
    // input box changed it.
    endedBefore_ = desktop_->ended();
    openBefore_.clear();
    drills_.clear();
    for (Form* form : desktop_->openForms()) {
        openBefore_.push_back(form->name());
        if (const auto* drill = dynamic_cast<const DrillWindow*>(form))
            drills_[form->name()] = {static_cast<double>(drill->operandLimit()),
                                     drill->penaltyQuestions(), drill->control("Text2").text()};
    }
}

std::optional<Violation> Invariants::after(const Event& event, const Observed& observed) {
    if (desktop_ && !desktop_->ended()) {
        guardTimers();
        // After typing, the box's whole text is remembered so checkTexts can excuse a "nan" or
        // "inf" the learner wrote; if the program later changes that text, it no longer matches
        // and is checked again.
        if (event.kind == Kind::Paste || event.kind == Kind::Key || event.kind == Kind::Backspace)
            if (Form* form = desktop_->find(event.form))
                if (Control* box = form->find(event.control))
                    typed_[{event.form, event.control}] = box->text();
        // Texts and settings are checked only while the program runs; windows, the preference file
        // and the telling of failures are checked even on the event that ended it.
        checkTexts(event, observed);
        checkSettings(event, observed);
    }
    if (desktop_) {
        checkWindows(event);
        checkPreference(event, observed);
        checkTold(event, observed);
    }
    // This may be a violation found before this event, for example by a tick guard between events,
    // since found_ is never cleared.
    return found_;
}

void Invariants::checkTexts(const Event&, const Observed& observed) {
    for (Form* form : desktop_->openForms()) {
        if (showsNanOrInf(form->caption()))
            fail("nan-inf", form->name() + " caption: " + form->caption());
        for (const auto& c : form->controls()) {
            if (!showsNanOrInf(c->text()))
                continue;
            const auto typed = typed_.find({form->name(), c->name()});
            if (typed != typed_.end() && typed->second == c->text())
                continue; // the learner's own text
            fail("nan-inf", form->name() + "." + c->name() + ": " + c->text().substr(0, 200));
        }
        // The drawing is checked as plain text; long texts are cut to 200 bytes in the detail.
        const std::string drawn = form->drawing().plainText();
        if (showsNanOrInf(drawn))
            fail("nan-inf", form->name() + " drawing: " + drawn.substr(0, 200));
    }
    for (const auto& m : observed.messages)
        if (showsNanOrInf(m.text))
            fail("nan-inf", "message box: " + m.text);
}

// A setting that lives in 16 bits is taken exactly as typed (rounded to a whole number) or
// refused in words; it never wraps to another value.
void Invariants::checkSettings(const Event& event, const Observed& observed) {
    // The old settings come from before()'s snapshot of the window the event was sent to; if that
    // window was no drill then or is gone now, there is nothing to compare.
    const auto before = drills_.find(event.form);
    const Form* form = desktop_->find(event.form);
    const auto* drill = form ? dynamic_cast<const DrillWindow*>(form) : nullptr;
    if (before == drills_.end() || !drill)
        return;
    // Each input box the event opened is judged by its title and the answer given to it: for a
    // range answer of 70000, a new value of 4464 (70000 less 65536) is neither the whole number
    // typed nor the old value, so it fails, while the old value with an exclamation message
    // passes.
    for (const auto& [box, answer] : observed.inputs) {
        const double typed = readNumber(answer);
        const double whole = roundHalfEven(typed);
        if (box.title == "自定范围") {
            const double now = drill->operandLimit();
            if (now != whole && !(now == before->second.operandLimit && exclaimed(observed)))
                fail("16-bit", event.form + " range " + answer + " became " + std::to_string(now));
        } else if (box.title == "自定惩罚") {
            const double now = drill->penaltyQuestions();
            // The penalty may also hold the typed value unrounded.
            if (now != whole && now != typed &&
                !(now == before->second.penalty && exclaimed(observed)))
                fail("16-bit",
                     event.form + " penalty " + answer + " became " + std::to_string(now));
        } else if (box.title == "自定限定时间") {
            // The time limit is compared as text: the box must show the typed number as plainText
            // writes it.
            const std::string& now = drill->control("Text2").text();
            if (now != plainText(typed) &&
                !(now == before->second.timeLimit && exclaimed(observed)))
                fail("16-bit", event.form + " time limit " + answer + " became " + now);
        }
    }
}

void Invariants::checkWindows(const Event& event) {
    const bool ended = desktop_->ended();
    if (ended && !endedBefore_) {
        // Closing the last window by its close box is a lawful end, but only if it was the sole
        // window open before the event.
        const bool lastClosed = event.kind == Kind::CloseBox && openBefore_.size() == 1 &&
                                openBefore_.front() == event.form;
        // A Start event replaces the desktop, so a change of the ended flag on it is not the
        // program's doing.
        if (!isLeaveCommand(event) && !lastClosed && event.kind != Kind::Start)
            fail("ended", "the program ended without a leave command");
    }
    if (ended)
        return;
    const auto forms = desktop_->openForms();
    if (std::none_of(forms.begin(), forms.end(), [](Form* f) { return f->visible(); }))
        fail("stranded", "the program runs with no window visible");
    Form* main = desktop_->find("Main");
    // Being open is enough: the drill, kaishi or ins window need not be visible to excuse a hidden
    // main panel.
    const bool inFront = std::any_of(forms.begin(), forms.end(), [](Form* f) {
        return isDrill(*f) || f->name() == "kaishi" || f->name() == "ins";
    });
    if (main && !main->visible() && !inFront)
        fail("main-hidden", "the main panel is hidden with nothing in front of it");
}

// The file is what it was when the program started, or one whole line that the tip window
// writes; a write that failed left it as it was.
void Invariants::checkPreference(const Event&, const Observed& observed) {
    // Unchanged content, including no file before and after, is always accepted.
    if (observed.preference == preferenceAtStart_)
        return;
    const bool whole =
        observed.preference && std::find(std::begin(kPreferenceLines), std::end(kPreferenceLines),
                                         *observed.preference) != std::end(kPreferenceLines);
    // The new content must be exactly one of the three lines, carriage return included, or it
    // fails; even a whole line fails when a write was refused during the same event.
    if (!whole)
        fail("preference", observed.preference ? concat("the preference file holds \"",
                                                        observed.preference->substr(0, 80), "\"")
                                               : std::string("the preference file holds nothing"));
    else if (observed.refusedWrites > 0)
        fail("preference", "a write that failed changed the preference file");
    // The new content becomes the baseline, so damage is reported once and later events are judged
    // against what the file holds now.
    preferenceAtStart_ = observed.preference;
}

// A program that cannot start is reported by name; a tip choice that cannot be kept for the
// next start is reported too (a failed "下次启动提示我" changes nothing the learner would see).
void Invariants::checkTold(const Event& event, const Observed& observed) {
    if (observed.refusedPrograms > 0 && observed.messages.empty())
        fail("untold", "a program could not start and nobody was told");
    // Only clicks on Command1 or Command3 of the kaishi window count as keeping the tip choice.
    const bool keptChoice = event.form == "kaishi" && event.kind == Kind::Click &&
                            (event.control == "Command1" || event.control == "Command3");
    if (keptChoice && observed.refusedWrites > 0 && observed.messages.empty())
        fail("untold", "the tip choice could not be saved and nobody was told");
}

} // namespace shuhai::monkey
