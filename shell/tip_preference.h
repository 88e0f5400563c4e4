// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up tip preference kept in Kestrel.SWC: one quoted value on one line, CR LF.

#include <optional>
#include <string>
#include <string_view>

namespace shuhai {

class Desktop;

inline constexpr const char* kTipFile = "Kestrel.SWC";
inline constexpr const char* kTipEveryStart = "3.1416"; // tip window, start button only
inline constexpr const char* kTipNextStart = "0";       // tip window with three choices
inline constexpr const char* kTipNever = "2.71828";     // no tip window

// The first field of the file's content: a quoted value without its quotes, otherwise up to the
// first comma or the end of the line, leading blanks skipped.
std::string firstField(std::string_view content);
// The preference as start-up acts on it: a missing, empty, unreadable or unknown value counts
// as "0", which shows the tip window with its three choices.
std::string readTipPreference(Desktop& desktop);
// Writes the value as "value" CR LF; false when it could not be written (the old file stays).
bool writeTipPreference(Desktop& desktop, const std::string& value);

} // namespace shuhai
