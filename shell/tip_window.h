// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up tip window: greets the learner and stores whether it should come again.

#include "ui/form.h"

#include <array>

namespace shuhai {

class TipWindow final : public Form {
public:
    explicit TipWindow(Desktop& desktop);
    void load() override;
    // A desktop's close command leaves without writing, as the start button does.
    void closeRequested() override;

private:
    void leave(const char* preference);

    // The three choices of whether the tip comes again, and the start button that stands in
    // for them when it comes at every start.
    std::array<Control*, 3> choices_{};
    Control* go_ = nullptr;
};

} // namespace shuhai
