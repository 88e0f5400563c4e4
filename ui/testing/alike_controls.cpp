// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/alike_controls.h"

#include <map>
#include <tuple>

namespace shuhai::testing {

namespace {

// The role a screen reader announces; empty for what it does not announce.
std::string roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::TextBox:
        return "text";
    case ControlKind::Button:
        return "push button";
    case ControlKind::Option:
        return "radio button";
    case ControlKind::Menu:
        return "menu";
    case ControlKind::MenuEntry:
        return "menu item";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::ComboBox:
        return "combo box";
    case ControlKind::ListBox:
        return "list";
    case ControlKind::Table:
        return "table";
    case ControlKind::Picture:
        return "image";
    case ControlKind::Line:
    case ControlKind::Separator:
    case ControlKind::StatusBar:
        break;
    }
    return {};
}

} // namespace

std::vector<std::string> alikeControls(const Form& form) {
    using Announced = std::tuple<std::string, std::string, std::string>;
    std::map<Announced, std::vector<std::string>> groups;
    for (const auto& control : form.controls()) {
        const std::string role = roleOf(control->kind());
        const std::string name = control->accessibleName();
        // A hidden control is not announced. A label that does nothing when clicked is text
        // read where it stands (the "+" and "=0" of an equation), not a control to tell apart.
        if (role.empty() || !control->visible() || (role == "label" && !control->onClick))
            continue;
        const Control* menu =
            control->kind() == ControlKind::MenuEntry ? form.find(control->parentMenu()) : nullptr;
        if (menu && !menu->visible())
            continue;
        groups[{role, name, control->accessibleDescription()}].push_back(control->name());
    }
    std::vector<std::string> alike;
    for (const auto& [announced, names] : groups) {
        if (names.size() < 2)
            continue;
        const auto& [role, name, description] = announced;
        std::string line = role + " \"" + name + "\" \"" + description + "\":";
        for (const std::string& n : names)
            line += " " + n;
        alike.push_back(line);
    }
    return alike;
}

} // namespace shuhai::testing
