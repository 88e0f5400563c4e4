// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up tip window: greets the learner and stores whether it should come again.

#include "ui/form.h"

namespace shuhai {

class TipWindow final : public Form {
public:
    explicit TipWindow(Desktop& desktop);
    void load() override;
    // A desktop's close command leaves without writing, as the start button does.
    void closeRequested() override;

private:
    void leave(const char* preference);
};

} // namespace shuhai
