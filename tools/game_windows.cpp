#include "tools/tool_windows.h"

namespace shuhai {

void registerGameWindows(Desktop&) {}

} // namespace shuhai
