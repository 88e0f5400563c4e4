// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop of the running program: each form gets a FormWindow, events run one at a time
// through the dispatcher, cues play through Qt Multimedia, boxes are Qt's modal dialogs.

#include "ui/desktop.h"
#include "ui/handler_queue.h"
#include "ui/qt/resource_paths.h"
#include "ui/timer.h"

#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace shuhai::qt {

class CuePlayer;
class FormWindow;

class QtDesktop final : public Desktop {
public:
    // Files are looked for in the folders given; tests pass their own.
    explicit QtDesktop(ResourceFolders folders = ResourceFolders::standard());
    ~QtDesktop() override;

    // Runs an event's handler. A handler that opens a modal box lets the event loop run;
    // events that arrive meanwhile wait until it has finished, and a timer's waiting tick
    // is delivered once, so that every handler runs to completion before the next begins.
    void dispatch(std::function<void()> handler);
    void dispatchTick(Timer& timer, std::uint64_t generation);
    // Runs an event's handler once control is back in the event loop, in turn with the others:
    // for commands that an accessibility client triggers and waits on (a menu entry, an option
    // button), so that a modal box their handler opens never holds the client's call.
    void dispatchLater(std::function<void()> handler);
    // Runs the handlers waiting for the event loop now, as the loop would next.
    void runWaiting();
    // Called once the first window is on screen: loads the cues.
    void firstWindowShown();
    FormWindow* windowOf(const Form& form) const;

    void messageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool confirm(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void playCue(std::string_view path) override;
    bool startProgram(std::string_view path) override;
    double secondsSinceMidnight() override;
    RandomSource& random() override { return random_; }
    std::optional<std::string> readFile(std::string_view path) override;
    bool writeFile(std::string_view path, std::string_view content) override;
    SaveOutcome saveAs(const std::string& title, const std::string& suggestedName,
                       const std::string& filter, std::string_view content) override;
    std::string recordPath() override;

private:
    void attach(Form& form) override;
    void detach(Form& form) override;
    void programEnded() override;
    QWidget* activeWindow() const;

    std::map<const Form*, FormWindow*> windows_;
    HandlerQueue handlers_;
    QObject later_; // the context of the queued run of dispatchLater's handlers
    bool runQueued_ = false;
    ResourceFolders folders_;
    MixingRandom random_;
    std::unique_ptr<CuePlayer> cues_;
};

} // namespace shuhai::qt
