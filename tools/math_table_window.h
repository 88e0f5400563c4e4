// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The electronic math table: after a nine-second reveal, every change of its number box draws
// a page of results for that number onto the window.

#include "ui/form.h"

#include <array>

namespace shuhai {

class MathTableWindow final : public Form {
public:
    explicit MathTableWindow(Desktop& desktop);
    // The close box leaves for the tools hub, as "Bye" does.
    void closeRequested() override;

private:
    void build();
    void revealTick();
    void drawTable();
    void loadNumber(const char* number);
    void normalSize();
    void about();
    void leave();

    Control* greeting_ = nullptr;
    Control* hint_ = nullptr;
    // Counts down the reveal while hidden, then takes the number whose page is drawn.
    Control* number_ = nullptr;
    // π, e, Me and Bye, shown with the first page.
    std::array<Control*, 4> pageButtons_{};
    Control* normalSize_ = nullptr;
    Timer* reveal_ = nullptr;
};

} // namespace shuhai
