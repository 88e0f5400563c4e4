// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main panel: where every activity starts and to which it returns. Start-up (tip window,
// greeting), the nine drill buttons, random practice, the tools hub, help and leaving.

#include "ui/form.h"

namespace shuhai {

class MainPanel final : public Form {
public:
    explicit MainPanel(Desktop& desktop);
    void load() override;

private:
    void openDrill(const std::string& window);
    void randomPractice();
    void openTools();
    void openInstructions();
    void leave();

    Control* random_ = nullptr;
    Control* bye_ = nullptr;
    Control* instructionsEntry_ = nullptr;
};

} // namespace shuhai
