#pragma once
// Registers the windows of the application shell with a desktop by their names.

namespace shuhai {

class Desktop;
void registerShellWindows(Desktop& desktop);

} // namespace shuhai
