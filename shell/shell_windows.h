// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the windows of the application shell with a desktop by their names.

namespace shuhai {

class Desktop;
void registerShellWindows(Desktop& desktop);

} // namespace shuhai
