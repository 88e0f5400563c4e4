// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"

#include "drills/drill_window.h"
#include "ui/desktop.h"

namespace shuhai {

// The registration and the mistakes constructor both name the window through this function, so the
// name a window is opened by and the name its Form carries agree.
std::string mistakesWindow(std::string_view kind) {
    return std::string(kind) + "错题";
}

namespace {
// Copies the whole kind and replaces only its texts, so the mistakes drill keeps the kind's draw,
// presets and question area.
std::unique_ptr<const DrillKind> withMistakesTexts(const DrillKind& kind) {
    auto copy = std::make_unique<DrillKind>(kind);
    copy->texts = mistakesTexts(kind.texts);
    return copy;
}

// A drill window with the listener the extras give for its kind, if any; a mistakes drill is
// listened to like the kind's own window, so its runs are recorded alike.
std::unique_ptr<Form> listened(std::unique_ptr<DrillWindow> window, const DrillWindowExtras& extras,
                               const DrillKind& kind) {
    if (extras.observer)
        window->ownRunObserver(extras.observer(kind));
    return window;
}
} // namespace

// mistakesKind_ is declared before kind_, so it is built first and kind_ can bind to the copy it
// owns. Observers are created from the original kind in listened, not from this copy.
DrillWindow::DrillWindow(Desktop& desktop, const DrillKind& kind,
                         std::unique_ptr<QuestionSource> source)
    : Form(desktop, mistakesWindow(kind.window)), mistakesKind_(withMistakesTexts(kind)),
      kind_(*mistakesKind_), source_(std::move(source)) {
    build();
    connect();
}

// The extras are shared by every factory lambda, so they live as long as any registered factory.
// The kind pointers refer to the function-local statics returned by each drill function.
void registerDrillWindows(Desktop& desktop, DrillWindowExtras extras) {
    auto shared = std::make_shared<DrillWindowExtras>(std::move(extras));
    for (const DrillKind* kind : {&additionDrill(), &subtractionDrill(), &multiplicationDrill(),
                                  &divisionDrill(), &powerDrill(), &squareRootDrill(),
                                  &factorialDrill(), &permutationDrill(), &quadraticDrill()}) {
        desktop.registerWindow(kind->window, [kind, shared](Desktop& d) {
            return listened(std::make_unique<DrillWindow>(d, *kind), *shared, *kind);
        });
        // Without a mistakes function only the nine own windows are registered.
        if (!shared->mistakes)
            continue;
        desktop.registerWindow(mistakesWindow(kind->window), [kind, shared](Desktop& d) {
            // Each opening of a mistakes window asks the extras for a fresh question source.
            return listened(std::make_unique<DrillWindow>(d, *kind, shared->mistakes(*kind)),
                            *shared, *kind);
        });
    }
}

} // namespace shuhai
