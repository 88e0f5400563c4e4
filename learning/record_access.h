// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one learning record: opened the first time something needs it (never at
// start-up), in the file the desktop names, and whether the learner wants runs recorded. When
// the record cannot be opened or written, the learner is told once in words; nothing else
// stops.

#include "record/record_store.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shuhai {

class Desktop;

class RecordAccess {
public:
    explicit RecordAccess(Desktop& desktop);
    ~RecordAccess();
    RecordAccess(const RecordAccess&) = delete;
    RecordAccess& operator=(const RecordAccess&) = delete;

    // The store, opened on first use; nullptr when it cannot be opened (the learner has then
    // been told, once).
    record::RecordStore* store();
    // Whether runs are recorded ("记录我的练习"); on at first, and kept in the record itself.
    bool recording();
    void setRecording(bool on);
    // Tells the learner, once per program run, that the record failed; a writing call that
    // returned false reports here. Nothing is shown while the record works. A damaged file
    // that the store set aside (at the open or on any later call) is told instead, by its new
    // name; failures until the end of the run that found it are the damage's and not told.
    void reportFailure();
    // Around each drill run: while a run is in progress nothing is told, so that no box stops
    // a question; what waited is told when the last run in progress ends. A window that goes
    // away in the middle of a run (the program ending) ends it untold.
    void runBegins();
    void runEnds(bool tellWhatWaited = true);
    // Called when the last run in progress has ended (not when the program is ending), so that
    // a window showing the record can read it again; empty: nobody.
    void setRunEndedListener(std::function<void()> listener) { runEnded_ = std::move(listener); }

    Desktop& desktop() const { return desktop_; }

private:
    void open();
    bool noticeDamage();
    void tell(const std::string& text, bool& told);

    Desktop& desktop_;
    std::unique_ptr<record::RecordStore> store_;
    bool opened_ = false;
    bool toldDamaged_ = false;
    bool toldFailure_ = false;
    bool failuresAreTheDamages_ = false; // until the run that found the damage ends
    int runsInProgress_ = 0;
    std::vector<std::string> waiting_;
    std::function<void()> runEnded_;
};

} // namespace shuhai
