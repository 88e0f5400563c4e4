// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/test_desktop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shuhai::testing {

namespace {

// The first n characters of UTF-8 text, as a box limited to n characters takes them.
std::string firstCharacters(const std::string& text, int n) {
    // end stops at the byte that starts character n+1, which is any byte that is not a 10xxxxxx
    // continuation byte, so a multibyte character is never split. For example, "héllo" with n=2
    // counts "h", then both bytes of "é", and breaks at the first "l", giving "hé". With n=0 the
    // first byte breaks at once and the result is empty. Text shorter than n is returned whole.
    std::size_t end = 0;
    for (int taken = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && taken++ == n)
            break;
    }
    return text.substr(0, end);
}

} // namespace

void ScriptedRandom::reseed(double secondsSinceMidnight) {
    // Counts reseeds so a test can check how often one happened. The scripted queue is not touched
    // by a reseed.
    ++reseeds_;
    fallback_.reseed(secondsSinceMidnight);
}

float ScriptedRandom::next() {
    // Scripted values are handed out first, in the order they were scripted. Only an empty queue
    // falls back to the fixed-seed generator.
    if (scripted_.empty())
        return fallback_.next();
    const float r = scripted_.front();
    scripted_.pop_front();
    return r;
}

void ScriptedRandom::script(std::vector<float> values) {
    // Appends, so several script calls queue up behind values not yet drawn.
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

TestDesktop::TestDesktop() = default;

TestDesktop::~TestDesktop() {
    // collectClosed runs after quit, as it does after each learner action in this file.
    quit();
    collectClosed();
}

void TestDesktop::attach(Form& form) {
    // Timers that are already on when the form is attached are scheduled here, each due one
    // interval after the current virtual time.
    form.setObserver(this);
    for (const auto& timer : form.timers())
        if (timer->enabled())
            timerChanged(*timer);
}

void TestDesktop::detach(Form& form) {
    timers_.forget(form);
}

void TestDesktop::timerChanged(Timer& timer) {
    // The virtual clock's milliseconds are the schedule's time base.
    timers_.changed(timer, static_cast<double>(now_));
}

void TestDesktop::advance(std::int64_t ms) {
    // Before each handler runs, now_ moves to that tick's own deadline, so a timer the handler
    // turns on is scheduled from that moment. Ticks due after end stay pending, and now_ ends at
    // end even when nothing fired. For example, a 100 ms timer turned on at 0 followed by
    // advance(250) fires at 100 and 200, leaves now at 250, and has its next tick due at 300.
    const std::int64_t end = now_ + ms;
    // The next tick is due one interval later unless the handler turns the timer off or
    // restarts it.
    while (const auto due = timers_.takeDue(static_cast<double>(end))) {
        now_ = static_cast<std::int64_t>(due->due);
        due->timer->tick(due->generation);
        collectClosed();
    }
    now_ = end;
}

void TestDesktop::click(Form& form, const std::string& control) {
    // A click on a closed or hidden form does nothing. Only the form's state is checked here.
    if (form.closed() || !form.visible())
        return;
    form.control(control).click();
    collectClosed();
}

void TestDesktop::type(Form& form, const std::string& textBox, const std::string& text) {
    Control& box = form.control(textBox);
    if (form.closed() || !box.visible() || !box.enabled() || box.locked())
        return;
    // Focus moves to the box before its text changes, so focused() reports the box last typed
    // into.
    form.setFocus(box);
    // The text is cut to maxLength characters, not bytes. A maxLength of zero or less means no
    // limit.
    box.setText(box.maxLength() > 0 ? firstCharacters(text, box.maxLength()) : text);
    collectClosed();
}

void TestDesktop::pressEnter(Form& form) {
    // Enter does nothing when the form has no default button. Otherwise it goes through click and
    // its checks.
    if (Control* button = form.defaultButton())
        click(form, button->name());
}

void TestDesktop::pressCloseBox(Form& form) {
    if (form.closed())
        return;
    form.closeRequested();
    collectClosed();
}

Form* TestDesktop::start(const std::string& name) {
    Form* form = open(name);
    collectClosed();
    return form;
}

void TestDesktop::answerInputBoxes(std::vector<std::string> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void TestDesktop::answerInputBoxesWith(std::function<std::string(const InputRecord&)> answerer) {
    answerer_ = std::move(answerer);
}

void TestDesktop::messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    messages.push_back({text, title, icon});
}

std::string TestDesktop::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
    inputs.push_back({prompt, title, defaultText});
    // The prompt is logged first, so the answerer receives the record just pushed. Scripted
    // answers come before the answerer, and with neither the input box returns an empty string.
    if (answers_.empty())
        return answerer_ ? answerer_(inputs.back()) : std::string();
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void TestDesktop::playCue(std::string_view path) {
    cues.emplace_back(path);
}

bool TestDesktop::startProgram(std::string_view path) {
    if (std::find(missingPrograms.begin(), missingPrograms.end(), path) != missingPrograms.end()) {
        refusedPrograms.emplace_back(path);
        return false;
    }
    startedPrograms.emplace_back(path);
    return true;
}

double TestDesktop::secondsSinceMidnight() {
    // Virtual time is added to the time of day and wrapped at 86400 seconds. For example, the
    // default 36000 s plus 3,600,000 ms gives 39600.
    return std::fmod(timeOfDay_ + static_cast<double>(now_) / 1000.0, 86400.0);
}

std::optional<std::string> TestDesktop::readFile(std::string_view path) {
    const auto it = files.find(path);
    // With failReads set, every read fails, even of a path present in files.
    if (failReads || it == files.end())
        return std::nullopt;
    return it->second;
}

bool TestDesktop::writeFile(std::string_view path, std::string_view content) {
    // A refused write leaves files unchanged and logs the path.
    if (failWrites) {
        refusedWrites.emplace_back(path);
        return false;
    }
    files[std::string(path)] = std::string(content);
    return true;
}

bool TestDesktop::confirm(const std::string& text, const std::string& title) {
    confirms.push_back({text, title, MessageIcon::None});
    // With no scripted answer left, the question is answered no.
    if (confirmAnswers.empty())
        return false;
    const bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
}

SaveOutcome TestDesktop::saveAs(const std::string& title, const std::string& suggestedName,
                                const std::string& filter, std::string_view content) {
    saveDialogs.push_back({title, suggestedName, filter});
    // The dialog is logged before it is answered. The chosen path is written through writeFile, so
    // with failWrites set a chosen path yields Failed and lands in refusedWrites.
    if (savePaths.empty())
        return SaveOutcome::Cancelled;
    const std::string path = savePaths.front();
    savePaths.pop_front();
    if (path.empty())
        return SaveOutcome::Cancelled;
    return writeFile(path, content) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

} // namespace shuhai::testing
