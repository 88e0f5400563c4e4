// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the nine drill windows with a desktop by their names.

namespace shuhai {

class Desktop;
void registerDrillWindows(Desktop& desktop);

} // namespace shuhai
