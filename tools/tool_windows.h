// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the tools hub and the hub's built-in tools with a desktop by their names.

namespace shuhai {

class Desktop;
void registerToolWindows(Desktop& desktop);
// The hub and the equation solver.
void registerHubWindows(Desktop& desktop);
// The number-guessing game and the math table.
void registerGameWindows(Desktop& desktop);

} // namespace shuhai
