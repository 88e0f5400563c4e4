// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instructions window: a short description of the program; its way back to the main panel
// appears after 30 seconds or a click on the hint line.

#include "ui/form.h"

namespace shuhai {

class InstructionsWindow final : public Form {
public:
    explicit InstructionsWindow(Desktop& desktop);
    // A desktop's close command returns to the main panel, as the return button does.
    void closeRequested() override;

private:
    void reveal();
    void leave();

    Control* go_ = nullptr;
    Timer* wait_ = nullptr;
};

} // namespace shuhai
