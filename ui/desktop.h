// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a form needs beyond itself: the set of open windows (opened and shown by name),
// modal message and input boxes, sound cues, starting programs, the time of day, the random
// source and small files. The Qt desktop runs the program; the test desktop runs the tests.

#include "core/random_source.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai {

class Form;

enum class MessageIcon { None, Information, Exclamation, Critical };

enum class SaveOutcome { Saved, Cancelled, Failed };

class Desktop {
public:
    using Factory = std::function<std::unique_ptr<Form>(Desktop&)>;

    Desktop() = default;
    virtual ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void registerWindow(const std::string& name, Factory factory);
    // Creates the window in its initial state, loads and shows it; a window that is already
    // open is brought to the front unchanged. A name that no window is registered under is a
    // programming error (see unknownWindow) and opens nothing.
    Form* open(const std::string& name);
    // Makes a window visible again; a window that is not open is opened afresh.
    Form* show(const std::string& name);
    // An open window, shown or hidden; nullptr when it is not open.
    Form* find(const std::string& name) const;
    std::vector<Form*> openForms() const;
    // The names of the windows that can be opened.
    std::vector<std::string> windowNames() const;
    // Discards a window. The program ends when its last window has closed.
    void close(Form& form);
    // Discards a window and shows another in its place (opening it afresh if it is not open);
    // the program does not end in between, so the next window's start-up may open a window of
    // the same name as the one that left.
    Form* closeAndShow(Form& form, const std::string& next);
    // Closes every window and ends the program.
    void quit();
    bool ended() const { return ended_; }

    virtual void messageBox(const std::string& text, const std::string& title,
                            MessageIcon icon) = 0;
    // A question answered yes or no ("是" / "否"); no is the default and what closing answers.
    virtual bool confirm(const std::string& text, const std::string& title) = 0;
    // The typed text, or empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // Plays a cue by relative path ("sound\Tada.wav") without waiting; a new cue cuts off the
    // one still playing. A missing cue is silent.
    virtual void playCue(std::string_view path) = 0;
    // Starts a program by relative path without waiting for it; false when it cannot start.
    virtual bool startProgram(std::string_view path) = 0;
    // Whether the computer's own programs can be started at all: a page in a browser cannot
    // (its startProgram opens only the windows it has in their place).
    virtual bool startsComputerPrograms() const { return true; }
    virtual double secondsSinceMidnight() = 0;
    virtual RandomSource& random() = 0;
    // Small text files by relative path; nullopt when missing or unreadable.
    virtual std::optional<std::string> readFile(std::string_view path) = 0;
    // Replaces the file's content whole or not at all; false when it could not be written.
    virtual bool writeFile(std::string_view path, std::string_view content) = 0;
    // Asks the learner where to save (a save dialog offering suggestedName in the documents
    // folder; filter as "CSV 文件 (*.csv)"), then writes the content there whole or not at all.
    virtual SaveOutcome saveAs(const std::string& title, const std::string& suggestedName,
                               const std::string& filter, std::string_view content);
    // The file of the learning record, its folder created if need be; empty: keep the record in
    // memory only (no folder for it, or a desktop for tests).
    virtual std::string recordPath();
    // The time as seconds since the epoch, for dating what the record keeps.
    virtual std::int64_t secondsSinceEpoch();
    // How far the local time of day is ahead of UTC at that moment, in seconds (summer time
    // included), for showing the record's dates as the learner's clock read them.
    virtual std::int64_t utcOffsetSeconds(std::int64_t secondsSinceEpoch);

protected:
    // A new form gets its window here, before it loads.
    virtual void attach(Form& form) = 0;
    // A closed form loses its window here; the form itself lives until collectClosed().
    virtual void detach(Form& form) = 0;
    virtual void programEnded() = 0;
    // Called when a name that no window is registered under is opened. The test desktop fails
    // the test; this one says so on the standard error and the program goes on.
    virtual void unknownWindow(const std::string& name);
    // Destroys the forms closed so far; call it when no handler of theirs is running.
    void collectClosed();

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> open_;
    std::vector<std::unique_ptr<Form>> closed_;
    bool ended_ = false;
    bool handingOver_ = false;
};

} // namespace shuhai
