// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of a kind's mistakes drill, read from the learning record: the missed set in
// its order (most missed, then most recently missed first), over and over, never the same
// question twice in a row.

#include "drills/drill_windows.h"

#include <memory>

namespace shuhai {

class RecordAccess;

std::unique_ptr<QuestionSource> makeMistakesSource(RecordAccess& record, const DrillKind& kind);

} // namespace shuhai
