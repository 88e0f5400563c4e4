// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names by which windows open and show each other through the desktop. Opening a name that
// no window is registered under is a programming error.

namespace shuhai::windows {

// The program's shell.
inline constexpr const char* mainPanel = "Main";
inline constexpr const char* tip = "kaishi";
inline constexpr const char* instructions = "ins";
inline constexpr const char* releaseNotes = "zaiban";
inline constexpr const char* about = "writer";

// The nine drills.
inline constexpr const char* addition = "kjia";
inline constexpr const char* subtraction = "kjian";
inline constexpr const char* multiplication = "kcheng";
inline constexpr const char* division = "kchu";
inline constexpr const char* power = "kchengfang";
inline constexpr const char* squareRoot = "kkaifang";
inline constexpr const char* factorial = "kjieche";
inline constexpr const char* permutation = "kplzh";
inline constexpr const char* quadratic = "kjiefangcheng";

// The tools hub and the hub's built-in tools.
inline constexpr const char* toolsHub = "mathtools";
inline constexpr const char* equationSolver = "equation";
inline constexpr const char* numberGuess = "numberguess";
inline constexpr const char* mathTable = "mathtable";

// The learning record.
inline constexpr const char* record = "record";

// Every window of the program, in the order above.
inline constexpr const char* all[] = {
    mainPanel,      tip,         instructions,   releaseNotes, about,
    addition,       subtraction, multiplication, division,     power,
    squareRoot,     factorial,   permutation,    quadratic,    toolsHub,
    equationSolver, numberGuess, mathTable,      record,
};

} // namespace shuhai::windows
