// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"

#include "drills/drill_window.h"
#include "ui/desktop.h"

namespace shuhai {

void registerDrillWindows(Desktop& desktop) {
    for (const DrillKind* kind : {&additionDrill(), &subtractionDrill(), &multiplicationDrill(),
                                  &divisionDrill(), &powerDrill(), &squareRootDrill(),
                                  &factorialDrill(), &permutationDrill(), &quadraticDrill()}) {
        desktop.registerWindow(
            kind->window, [kind](Desktop& d) { return std::make_unique<DrillWindow>(d, *kind); });
    }
}

} // namespace shuhai
