// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop for tests: a virtual clock that fires the due timers in deadline order, scripted
// input-box answers and random draws, and logs of message boxes, cues and started programs.

#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/timer_schedule.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace shuhai::testing {

// Hands out the scripted values first, then values of a fixed-seed generator.
class ScriptedRandom final : public RandomSource {
public:
    void reseed(double secondsSinceMidnight) override;
    float next() override;
    void script(std::vector<float> values);
    int reseeds() const { return reseeds_; }

private:
    std::deque<float> scripted_;
    MixingRandom fallback_{12345};
    int reseeds_ = 0;
};

struct MessageRecord {
    std::string text, title;
    MessageIcon icon;
};

struct InputRecord {
    std::string prompt, title, defaultText;
};

class TestDesktop final : public Desktop, private FormObserver {
public:
    TestDesktop();
    ~TestDesktop() override;

    // The virtual clock: fires every tick due within the next ms milliseconds, earliest first,
    // one handler at a time.
    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }
    void setTimeOfDay(double seconds) { timeOfDay_ = seconds; }
    // The date the virtual clock started at, in seconds since the epoch; the clock's time is
    // added to it.
    void setEpochAtStart(std::int64_t seconds) { epochAtStart_ = seconds; }

    // What a learner does. Each acts only on a control that can be used, as on the screen;
    // typing stops at a box's length limit.
    void click(Form& form, const std::string& control);
    void type(Form& form, const std::string& textBox, const std::string& text);
    void pressEnter(Form& form);
    // The control that has the keyboard focus: where the form last put it, or the box the
    // learner last typed into.
    static Control* focused(const Form& form) { return form.focus(); }
    void pressCloseBox(Form& form);
    // Opens a window the way a program start does.
    Form* start(const std::string& name);

    // Answers for the next input boxes, in order; an empty answer is Cancel. Without a
    // scripted answer an input box is answered by the answerer if there is one, otherwise
    // cancelled.
    void answerInputBoxes(std::vector<std::string> answers);
    void answerInputBoxesWith(std::function<std::string(const InputRecord&)> answerer);
    ScriptedRandom& scriptedRandom() { return random_; }

    std::vector<MessageRecord> messages;
    // Yes/no questions asked, and the scripted answers (no answer left: no).
    std::vector<MessageRecord> confirms;
    std::deque<bool> confirmAnswers;
    std::vector<InputRecord> inputs;
    std::vector<std::string> cues;
    std::vector<std::string> startedPrograms;
    std::vector<std::string> missingPrograms; // programs that fail to start
    std::vector<std::string> refusedPrograms; // starts that failed
    bool computerPrograms = true;             // false: a desktop like a browser page's
    std::map<std::string, std::string, std::less<>> files;
    // Faults of the file system: no file can be written (read-only, full disk), or no file can
    // be read (the path names a directory, no permission).
    bool failWrites = false;
    bool failReads = false;
    std::vector<std::string> refusedWrites; // writes that failed
    // Save dialogs: each is answered by the next scripted path (empty: Cancel; no answer left:
    // Cancel); what is saved lands in `files` under that path, unless failWrites is set.
    std::deque<std::string> savePaths;
    struct SaveRecord {
        std::string title, suggestedName, filter;
    };
    std::vector<SaveRecord> saveDialogs;
    // How far the local clock is ahead of UTC.
    std::int64_t utcOffset = 0;
    // The learning record's file; empty (the default) keeps it in memory.
    std::string recordFile;

    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool confirm(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void playCue(std::string_view path) override;
    bool startProgram(std::string_view path) override;
    bool startsComputerPrograms() const override { return computerPrograms; }
    double secondsSinceMidnight() override;
    RandomSource& random() override { return random_; }
    std::optional<std::string> readFile(std::string_view path) override;
    bool writeFile(std::string_view path, std::string_view content) override;
    SaveOutcome saveAs(const std::string& title, const std::string& suggestedName,
                       const std::string& filter, std::string_view content) override;
    std::string recordPath() override { return recordFile; }
    std::int64_t secondsSinceEpoch() override { return epochAtStart_ + now_ / 1000; }
    std::int64_t utcOffsetSeconds(std::int64_t) override { return utcOffset; }

private:
    void attach(Form& form) override;
    void detach(Form& form) override;
    void programEnded() override {}
    // A test that opens a name no window is registered under fails at once.
    void unknownWindow(const std::string& name) override {
        throw std::logic_error("no window is registered as \"" + name + "\"");
    }
    void controlChanged(Control&) override {}
    void formChanged(Form&) override {}
    void timerChanged(Timer& timer) override;
    void raised(Form&) override {}

    TimerSchedule timers_;
    std::int64_t now_ = 0;
    double timeOfDay_ = 36000;
    std::int64_t epochAtStart_ = 1796083200; // 2026-12-01 00:00 UTC
    std::deque<std::string> answers_;
    std::function<std::string(const InputRecord&)> answerer_;
    ScriptedRandom random_;
};

} // namespace shuhai::testing
