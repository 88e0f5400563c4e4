// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_windows.h"

#include "drills/drill_windows.h"
#include "learning/mistakes_source.h"
#include "learning/record_access.h"
#include "learning/record_window.h"
#include "learning/run_recorder.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

namespace shuhai {

void registerLearningWindows(Desktop& desktop, RecordAccess& record) {
    // The two drill factories and the record window maker all capture record by reference, so
    // every run recorder, mistakes source and record window made later works on this one record.
    registerDrillWindows(
        desktop,
        {.observer = [&record](const DrillKind&) { return makeRunRecorder(record); },
         .mistakes = [&record](const DrillKind& k) { return makeMistakesSource(record, k); }});
    desktop.registerWindow(windows::record, [&record](Desktop& d) {
        return std::make_unique<RecordWindow>(d, record);
    });
}

} // namespace shuhai
