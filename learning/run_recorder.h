// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes what a drill window tells of its runs into the learning record: a run's row when it
// starts and ends, a question's row as soon as its verdict shows.

#include "drills/drill_run_observer.h"

#include <memory>

namespace shuhai {

class RecordAccess;

// A listener for one drill window.
std::unique_ptr<DrillRunObserver> makeRunRecorder(RecordAccess& record);

} // namespace shuhai
