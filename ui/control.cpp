// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control.h"

#include "ui/form.h"

#include <utility>

namespace shuhai {

// Kinds that take keyboard input start as tab stops. Every other kind (labels, lines, menus, menu
// entries, separators, status bars, pictures) starts without one, overriding the member's default
// of true. The field is set directly, so the form hears nothing of it here.
Control::Control(Form& form, ControlKind kind, std::string name)
    : form_(form), kind_(kind), name_(std::move(name)) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Table:
        tabStop_ = true;
        break;
    default:
        tabStop_ = false;
    }
}

// Every setter reports through here; the form passes the report on to its observer when it has
// one.
void Control::changed() {
    form_.controlChanged(*this);
}

// Any kind of control fires its change handler here, not only a text box. The new text is stored
// and reported before the handler runs, so the handler reads the new value. Equal text returns at
// once, with no report and no handler.
void Control::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    changed();
    fireChange();
}

// Returns whether the field really changed. The setters report only on true, so writing the value
// a field already holds is silent.
template <typename T> static bool assign(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

void Control::setVisible(bool on) {
    if (assign(visible_, on))
        changed();
}
void Control::setEnabled(bool on) {
    if (assign(enabled_, on))
        changed();
}
void Control::setLocked(bool on) {
    if (assign(locked_, on))
        changed();
}
void Control::setTabStop(bool on) {
    if (assign(tabStop_, on))
        changed();
}
void Control::setTabIndex(int index) {
    if (assign(tabIndex_, index))
        changed();
}
void Control::setForeColour(Rgb colour) {
    if (assign(fore_, colour))
        changed();
}
// The first call reports even when the colour equals the default white, because hasBackColour()
// turns true. For example, a new control given white: assign is false, first is true, so the
// window still learns of it.
void Control::setBackColour(Rgb colour) {
    const bool first = !hasBack_;
    hasBack_ = true;
    if (assign(back_, colour) || first)
        changed();
}
void Control::setGeometry(Geometry g) {
    if (assign(geometry_, g))
        changed();
}
void Control::setFont(Font font) {
    if (assign(font_, font))
        changed();
}
void Control::setAlign(Align align) {
    if (assign(align_, align))
        changed();
}
void Control::setNumeric(bool on) {
    if (assign(numeric_, on))
        changed();
}
void Control::setMaxLength(int length) {
    if (assign(maxLength_, length))
        changed();
}
void Control::setToolTip(std::string tip) {
    if (assign(toolTip_, tip))
        changed();
}
void Control::setBusyPointer(bool on) {
    if (assign(busyPointer_, on))
        changed();
}
void Control::setMultiLine(bool on) {
    if (assign(multiLine_, on))
        changed();
}
void Control::setLineWidth(int width) {
    if (assign(lineWidth_, width))
        changed();
}
void Control::setParentMenu(std::string menu) {
    if (assign(parentMenu_, menu))
        changed();
}
void Control::setShortcut(std::string shortcut) {
    if (assign(shortcut_, shortcut))
        changed();
}

// Without a set name, the caption with every '&' removed: "&Save" gives "Save", and "a&&b" gives
// "ab".
std::string Control::accessibleName() const {
    if (!accessibleName_.empty())
        return accessibleName_;
    std::string name;
    for (char c : text_)
        if (c != '&')
            name.push_back(c);
    return name;
}

void Control::setAccessibleName(std::string name) {
    if (assign(accessibleName_, name))
        changed();
}

void Control::setAccessibleDescription(std::string description) {
    if (assign(description_, description))
        changed();
}

void Control::setLiveRegion(LiveRegion live) {
    if (assign(live_, live))
        changed();
}

// Nothing runs when no handler is set or once the form is closed.
void Control::fireChange() {
    if (onChange && !form_.closed())
        onChange();
}

void Control::setChecked(bool on) {
    if (on == checked_)
        return;
    checked_ = on;
    changed();
    fireChange();
}

// A new list keeps the old choice only while it is in range. For example, index 3 with a new list
// of two items gives -1, and a combo box then takes 0; both count as moved and fire the handler.
// Index 1 with five items stays 1: reported, but with no handler call.
void Control::setItems(std::vector<std::string> items) {
    if (items == items_)
        return;
    items_ = std::move(items);
    const int count = static_cast<int>(items_.size());
    int chosen = selected_ < count ? selected_ : -1;
    if (kind_ == ControlKind::ComboBox && chosen < 0 && count > 0)
        chosen = 0;
    const bool moved = chosen != selected_;
    selected_ = chosen;
    changed();
    if (moved)
        fireChange();
}

// An index outside -1 to size-1 is ignored silently. -1 clears the choice, also on a combo box.
void Control::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size()) || index == selected_)
        return;
    selected_ = index;
    changed();
    fireChange();
}

void Control::setColumns(std::vector<std::string> columns) {
    if (assign(columns_, columns))
        changed();
}

void Control::setRows(std::vector<std::vector<std::string>> rows) {
    if (rows == rows_)
        return;
    rows_ = std::move(rows);
    changed();
}

void Control::setFigure(Figure figure) {
    if (figure == figure_)
        return;
    figure_ = std::move(figure);
    changed();
}

// The form is checked again before onClick because the change handler that setChecked runs may
// close it. The check box toggles first, so onClick sees the new state.
void Control::click() {
    if (!visible_ || !enabled_ || form_.closed())
        return;
    if (kind_ == ControlKind::CheckBox)
        setChecked(!checked_);
    if (onClick && !form_.closed())
        onClick();
}

} // namespace shuhai
