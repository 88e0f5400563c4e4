#include "tools/tool_windows.h"

namespace shuhai {

void registerHubWindows(Desktop&) {}

} // namespace shuhai
