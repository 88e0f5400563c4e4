// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools hub: a board of eighteen buttons that open the hub's built-in tools (equation
// solver, number-guessing game, math table), start the companion tool programs and the
// desktop's calculator, or return to the main panel.

#include "ui/form.h"

#include <string>

namespace shuhai {

struct HubButton;

class ToolsHub final : public Form {
public:
    explicit ToolsHub(Desktop& desktop);

private:
    void press(const HubButton& button);
    // Starts the button's program; a program that cannot start is reported by name.
    bool startProgram(const HubButton& button);
    void tell(const std::string& text);
    void openInstead(const char* window);
    void returnToMain();
};

} // namespace shuhai
