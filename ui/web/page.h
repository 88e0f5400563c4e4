// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls from the web desktop into the page's script (desktop.js, window.shuhaiPage): the
// windows' elements, the one browser timer, the modal boxes, local storage, the clock and
// downloads; and into the saved files (saved_files.js, shuhaiSavedFiles).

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
// Offers the content to the learner as a download under this name.
void download(const std::string& name, std::string_view content);
// The folder of the module's file system that IndexedDB keeps across visits; empty when the
// browser keeps none.
std::string savedFolder();
// The dispatcher has run every waiting handler: the saved folder is written back soon if one
// of them changed it.
void handlersDone();

} // namespace shuhai::web::page
