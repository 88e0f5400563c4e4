// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout.h"

namespace shuhai::layout {

// Each helper adds a control of one kind through Form::add, sets only the properties that kind
// uses, and returns the control so the caller can set more.
Control& label(Form& form, const std::string& name, const std::string& caption, Geometry at) {
    Control& c = form.add(ControlKind::Label, name);
    c.setText(caption);
    c.setGeometry(at);
    return c;
}

Control& textBox(Form& form, const std::string& name, Geometry at) {
    Control& c = form.add(ControlKind::TextBox, name);
    c.setGeometry(at);
    return c;
}

Control& button(Form& form, const std::string& name, const std::string& caption, Geometry at) {
    Control& c = form.add(ControlKind::Button, name);
    c.setText(caption);
    c.setGeometry(at);
    return c;
}

Control& option(Form& form, const std::string& name, Geometry at) {
    Control& c = form.add(ControlKind::Option, name);
    c.setGeometry(at);
    return c;
}

// The geometry's w and h give the segment's run from (x, y), and a negative h draws the reverse
// diagonal. The colour becomes the control's fore colour.
Control& line(Form& form, const std::string& name, Geometry from, Rgb colour, int width) {
    Control& c = form.add(ControlKind::Line, name);
    c.setGeometry(from);
    c.setForeColour(colour);
    c.setLineWidth(width);
    return c;
}

Control& menu(Form& form, const std::string& name, const std::string& caption) {
    Control& c = form.add(ControlKind::Menu, name);
    c.setText(caption);
    return c;
}

// The entry refers to its menu by the menu's name string, so the menu need not be added first. An
// empty shortcut is passed on as it is.
Control& entry(Form& form, const std::string& menu, const std::string& name,
               const std::string& caption, const std::string& shortcut) {
    Control& c = form.add(ControlKind::MenuEntry, name);
    c.setText(caption);
    c.setParentMenu(menu);
    c.setShortcut(shortcut);
    return c;
}

// A separator has no caption, only its owning menu's name.
Control& separator(Form& form, const std::string& menu, const std::string& name) {
    Control& c = form.add(ControlKind::Separator, name);
    c.setParentMenu(menu);
    return c;
}

} // namespace shuhai::layout
