// SPDX-License-Identifier: GPL-3.0-or-later
// 数海飞鹰 in a browser page: makes the web desktop, registers the shell, drill (with the learning
// record when the build has it) and tool windows, and the companion tools' windows when the
// build has them (the hub "starts" them in the page), and opens the main panel. The desktop lives
// as long as the page: main returns to the browser, which then delivers the learner's events.

#ifdef SHUHAI_WITH_COMPANION
#include "companion/companion_tools.h"
#endif
#ifdef SHUHAI_WITH_RECORD
#include "learning/learning_windows.h"
#include "learning/record_access.h"
#else
#include "drills/drill_windows.h"
#endif
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/web/web_desktop.h"
#include "ui/window_names.h"

#include <cstdlib>
#include <ctime>
#include <emscripten.h>
#include <string>

// DEVELOPMENT AID, for screenshots only: "?open=kjia" in the page's address opens that window
// after the main panel. Empty when the address has none.
// clang-format off
EM_JS(char*, shuhai_page_window_to_open, (), {
    const name = new URLSearchParams(location.search).get("open") || "";
    const size = lengthBytesUTF8(name) + 1;
    const copy = _malloc(size);
    stringToUTF8(name, copy, size);
    return copy;
});
// clang-format on

namespace {

std::string windowToOpen() {
    char* name = shuhai_page_window_to_open();
    std::string text = name;
    std::free(name);
    return text;
}

#ifdef SHUHAI_WITH_COMPANION
// The learner's date by the desktop's clock, in the browser's time zone.
shuhai::companion::CivilDate today(shuhai::Desktop& desktop) {
    const auto now = static_cast<std::time_t>(desktop.secondsSinceEpoch());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
#endif

} // namespace

int main() {
    auto* desktop = new shuhai::web::WebDesktop;
    shuhai::registerShellWindows(*desktop);
#ifdef SHUHAI_WITH_RECORD
    // Never destroyed, as the desktop is not: the windows write to it for the page's life.
    auto* record = new shuhai::RecordAccess(*desktop);
    shuhai::registerLearningWindows(*desktop, *record);
#else
    shuhai::registerDrillWindows(*desktop);
#endif
    shuhai::registerToolWindows(*desktop);
#ifdef SHUHAI_WITH_COMPANION
    shuhai::companion::registerCompanionTools(*desktop, today(*desktop));
#endif
    desktop->dispatch([desktop] { desktop->open(shuhai::windows::mainPanel); });
    if (const std::string extra = windowToOpen(); !extra.empty())
        desktop->dispatch([desktop, extra] {
            for (const auto& name : desktop->windowNames())
                if (name == extra)
                    desktop->open(name);
        });
    return 0;
}
