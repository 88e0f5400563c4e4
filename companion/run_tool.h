#pragma once
// The main() of every companion tool: makes the Qt desktop, opens the tool's one window and
// runs until that window closes.

namespace shuhai::companion {

int runTool(int argc, char* argv[], const char* program);

} // namespace shuhai::companion
