// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the learning record into the program: every drill window records its runs, each kind
// gets its mistakes drill, and the record window opens by name.

namespace shuhai {

class Desktop;
class RecordAccess;

// Registers the nine drill windows (with their listeners and mistakes drills) and the record
// window; in place of registerDrillWindows. The record outlives the desktop's windows.
void registerLearningWindows(Desktop& desktop, RecordAccess& record);

} // namespace shuhai
