// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop of the program in a browser page: each form is a window of the page, events run
// one handler at a time through the dispatcher, form timers run from one browser timer in
// deadline order, and boxes are the page's modal dialogs.

#include "ui/desktop.h"
#include "ui/handler_queue.h"
#include "ui/timer.h"
#include "ui/timer_schedule.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace shuhai::web {

class WebWindow;

class WebDesktop final : public Desktop {
public:
    // The clock gives milliseconds on a monotonic scale: the page's by default, a test's own.
    explicit WebDesktop(std::function<double()> clock = {});
    ~WebDesktop() override;

    // The desktop that the page's events go to.
    static WebDesktop* current();

    // Runs an event's handler. A handler that waits for a modal box leaves the page running;
    // events that arrive meanwhile wait until it has finished, and a timer's waiting tick is
    // delivered once, so that every handler runs to completion before the next begins.
    void dispatch(std::function<void()> handler);
    // The page's window with this id; nullptr once it has closed.
    WebWindow* window(int id) const;
    // The browser timer has fired: delivers the form timers' due ticks, earliest first.
    void timersDue();
    // A form timer was turned on or off.
    void timerChanged(Timer& timer);

    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool confirm(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void playCue(std::string_view path) override;
    // A page cannot start programs: a path whose file name (without ".exe") names a window
    // opens that window instead, or brings it to the front.
    bool startProgram(std::string_view path) override;
    bool startsComputerPrograms() const override { return false; }
    double secondsSinceMidnight() override;
    RandomSource& random() override { return random_; }
    std::optional<std::string> readFile(std::string_view path) override;
    bool writeFile(std::string_view path, std::string_view content) override;
    // The browser's download takes over from here: it asks where to save or saves to the
    // downloads folder as the learner has set it up, and tells of its own failures; the page
    // never hears which, so an offered download counts as saved.
    SaveOutcome saveAs(const std::string& title, const std::string& suggestedName,
                       const std::string& filter, std::string_view content) override;
    // In the folder that IndexedDB keeps across visits; empty (a record in memory) when the
    // browser keeps none.
    std::string recordPath() override;

private:
    void attach(Form& form) override;
    void detach(Form& form) override;
    void programEnded() override;
    void dispatchTick(Timer& timer, std::uint64_t generation);
    void handlersRan();
    void scheduleTimers();

    std::map<int, std::unique_ptr<WebWindow>> windows_;
    int nextId_ = 1;
    HandlerQueue handlers_;
    TimerSchedule timers_;
    MixingRandom random_;
    std::function<double()> clock_;
};

} // namespace shuhai::web
