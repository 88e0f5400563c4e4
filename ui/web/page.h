// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls from the web desktop into the page's script (desktop.js, window.shuhaiPage): the
// windows' elements, the one browser timer, the modal boxes, local storage and the clock.

#include <optional>
#include <string>
#include <string_view>

namespace shuhai::web::page {

void showWindow(int window, const std::string& stateJson);
void showControl(int window, int control, const std::string& stateJson);
void removeWindow(int window);
void raiseWindow(int window);
void focusControl(int window, int control);
// Calls shuhai_timers_due once, after delayMs; a later call replaces an earlier one.
void scheduleTimers(double delayMs);
double secondsSinceMidnight();
// Plays a cue of the site's sound folder by Web Audio; a new cue cuts off the one playing.
void playCue(std::string_view path);
// The page's modal boxes. The calling handler waits for the learner's answer (Asyncify) while
// the page goes on running.
void messageBox(const std::string& text, const std::string& title, int icon);
bool confirm(const std::string& text, const std::string& title);
std::string inputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText);
// Small files kept in the browser's local storage, byte for byte.
std::optional<std::string> readFile(std::string_view path);
bool writeFile(std::string_view path, std::string_view content);

} // namespace shuhai::web::page
