// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two about-text windows of the help menu: "再版说明" (zaiban) and "关于" (writer).

#include "ui/form.h"

#include <memory>

namespace shuhai {

std::unique_ptr<Form> makeReleaseNotesWindow(Desktop& desktop);
std::unique_ptr<Form> makeAboutWindow(Desktop& desktop);

} // namespace shuhai
