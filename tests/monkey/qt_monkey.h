// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey on the real Qt desktop, offscreen: the same events as on the test desktop, played
// through the widgets (button clicks, key presses in the text boxes, menu actions, the close
// command), with the program's own QTimers running in real time and its modal boxes answered
// as they come up. The program runs in a scratch folder whose preference file is missing,
// garbage, a directory, or on a "full disk" (a file size limit), as the start event says; the
// sound folder is missing and the tool programs are missing, not executable or harmless.

#include "tests/monkey/invariants.h"
#include "tests/monkey/model_monkey.h"
#include "tests/monkey/monkey_source.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace shuhai::qt {
class QtDesktop;
}

namespace shuhai {
class RecordAccess;
}

namespace shuhai::monkey {

class QtMonkey {
public:
    // Runs in `folder`, which must exist and be the current directory.
    QtMonkey(std::uint64_t seed, QString folder);
    ~QtMonkey();
    // Plays `count` events (over as many runs of the program as it takes).
    RunResult run(std::size_t count);

private:
    void startProgram(Event& event);
    void endProgram();
    void step();
    void play(Event event);
    void apply(const Event& event);
    void answer(QWidget* modal);
    void wait(int ms);
    void setFaults(int faults);
    std::optional<std::string> preference() const;
    void checkBinding(const Event& event);
    void fail(std::string invariant, std::string detail);

    QString folder_;
    EventSource source_;
    Invariants invariants_;
    std::unique_ptr<RecordAccess> record_; // in memory; outlives the desktop's windows
    std::unique_ptr<qt::QtDesktop> desktop_;
    RunResult result_;
    Observed observed_;
    Event* current_ = nullptr;
    std::size_t count_ = 0;
    bool busy_ = false;
};

} // namespace shuhai::monkey
