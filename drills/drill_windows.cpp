// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"

#include "drills/drill_window.h"
#include "ui/desktop.h"

namespace shuhai {

std::string mistakesWindow(std::string_view kind) {
    return std::string(kind) + "错题";
}

void registerDrillWindows(Desktop& desktop, DrillWindowExtras extras) {
    auto shared = std::make_shared<DrillWindowExtras>(std::move(extras));
    for (const DrillKind* kind : {&additionDrill(), &subtractionDrill(), &multiplicationDrill(),
                                  &divisionDrill(), &powerDrill(), &squareRootDrill(),
                                  &factorialDrill(), &permutationDrill(), &quadraticDrill()}) {
        desktop.registerWindow(kind->window, [kind, shared](Desktop& d) {
            auto window = std::make_unique<DrillWindow>(d, *kind);
            if (shared->observer)
                window->ownRunObserver(shared->observer(*kind));
            return window;
        });
        // TODO(mistakes): register mistakesWindow(kind->window) when shared->mistakes is set.
    }
}

} // namespace shuhai
