// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events of a monkey run as plain values: what a learner does to the windows, what the
// clock and the machine do, and the answers given to the input boxes an event opened. One event
// is written to a line (its answers on the lines after it), so that a failing run can be
// printed, saved and replayed.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace shuhai::monkey {

// Text as a unit repeated: a 10,000-character paste is written "9"*10000.
struct Text {
    std::string unit;
    int repeat = 1;
    std::string str() const;
    friend bool operator==(const Text&, const Text&) = default;
};

enum class Kind {
    Start,       // the program starts (a new run; the preference file may be kept)
    Click,       // a click on a control or menu entry, or its shortcut
    Paste,       // a text box's whole text replaced
    Key,         // one character typed at the end of a text box
    Backspace,   // the last character of a text box deleted
    Enter,       // Enter pressed in a window
    CloseBox,    // the desktop's close command on a window
    Advance,     // time passes
    WindowState, // a window minimised, maximised or restored from the taskbar
    Fault,       // the machine's faults change
};

// Faults of the machine, as bits.
enum FaultBits : int {
    kFailReads = 1,        // the preference file cannot be read (a directory, no permission)
    kFailWrites = 2,       // it cannot be written (read-only, full disk)
    kSomeProgramsGone = 4, // half of the tool programs are missing or not executable
    kAllProgramsGone = 8,  // every tool program and the calculator are missing
};

// How a start treats the preference file.
enum class StartFile { Keep, None, Content };

struct Event {
    Event() = default;
    explicit Event(Kind kind, std::string form = {}, std::string control = {}, Text text = {})
        : kind(kind), form(std::move(form)), control(std::move(control)), text(std::move(text)) {}

    Kind kind = Kind::Advance;
    std::string form;
    std::string control;
    Text text;               // Paste, Key; Start: the preference file's content
    std::int64_t number = 0; // Advance: milliseconds; WindowState: the state; Start: time of day
                             // in milliseconds
    int faults = 0;          // Start, Fault: the fault bits
    StartFile file = StartFile::Keep;
    std::vector<Text> answers; // the input boxes this event opened, answered in order
};

// A text as it is written in an event's line: "1 2", "9"*10000.
std::string format(const Text& text);
// The event's line and its answer lines.
std::string format(const Event& event);
std::string format(const std::vector<Event>& events);
// Reads events written by format(); throws std::runtime_error on a line it cannot read.
std::vector<Event> parse(std::istream& in);

// The tool programs of the hub, and those missing under kSomeProgramsGone and kAllProgramsGone.
const std::vector<std::string>& toolPrograms();
std::vector<std::string> missingPrograms(int faults);

} // namespace shuhai::monkey
