// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of every companion tool: makes the Qt desktop, opens the tool's one window and
// runs until that window closes.

namespace shuhai::companion {

int runTool(int argc, char* argv[], const char* program);
// The font every tool window is drawn in, as the program's own windows are.
void useToolFont();

} // namespace shuhai::companion
