// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named control of a form (label, text box, button, option button, line, menu entry, ...):
// its visible state, and the handlers of its click and change events. Every change of state is
// reported to the form, which tells the window that shows it.

#include "ui/colour.h"
#include "ui/figure.h"
#include "ui/live_region.h"

#include <functional>
#include <string>
#include <vector>

namespace shuhai {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    Button,
    Option,
    Line,
    Menu,      // a menu of the menu bar
    MenuEntry, // an entry of the menu named by parentMenu()
    Separator, // a separator in the menu named by parentMenu()
    StatusBar,
    CheckBox,
    ComboBox, // a drop-down list of items, one of them chosen
    ListBox,  // a list of items, one of them (or none) selected
    Table,    // rows of cells under column headings, read by rows
    Picture,  // a figure of shapes (see figure.h)
};

enum class Align { Left, Centre, Right };

// Place and size in pixels; a line runs from (x, y) to (x + w, y + h).
struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

struct Font {
    int points = 10;
    bool bold = false;
    // A face by name, and the face used where it is missing; empty: the program's own font.
    // (Initialised so that the short {points, bold} form stays free of warnings.)
    std::string family{};
    std::string fallback{};
    friend bool operator==(const Font&, const Font&) = default;
};

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }

    // The caption of a label, button or menu entry; the content of a text box. Writing a text
    // box's text fires its change handler when the text really changes.
    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // A locked text box shows its text but takes no typing.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    Rgb foreColour() const { return fore_; }
    void setForeColour(Rgb colour);
    Rgb backColour() const { return back_; }
    void setBackColour(Rgb colour);
    bool hasBackColour() const { return hasBack_; }

    // Layout, set while the form is built.
    Geometry geometry() const { return geometry_; }
    void setGeometry(Geometry g);
    Font font() const { return font_; }
    void setFont(Font font);
    Align align() const { return align_; }
    void setAlign(Align align);
    // A number box: typed text bypasses the input method and full-width digits and signs
    // become ASCII as they enter it.
    bool numeric() const { return numeric_; }
    void setNumeric(bool on);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    // Text boxes: the most characters a learner can type (0: no limit); text that the form
    // writes itself is never cut.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // A hint shown while the pointer rests on the control, and the busy (hourglass) pointer.
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string tip);
    bool busyPointer() const { return busyPointer_; }
    void setBusyPointer(bool on);
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int width);
    // Menu entries: the menu they belong to and their shortcut ("Ctrl+S").
    const std::string& parentMenu() const { return parentMenu_; }
    void setParentMenu(std::string menu);
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string shortcut);

    // Check boxes: whether checked. A change fires the change handler, whether the learner or
    // the form made it.
    bool checked() const { return checked_; }
    void setChecked(bool on);
    // Combo and list boxes: the items, and the one chosen (-1: none). A new list of items keeps
    // the chosen index if it is still in range, else chooses none (a combo box: the first).
    // A change of the chosen index fires the change handler.
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // Tables: the column headings and the rows of cells (a row as long as the headings).
    const std::vector<std::string>& columns() const { return columns_; }
    void setColumns(std::vector<std::string> columns);
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    void setRows(std::vector<std::vector<std::string>> rows);
    // Pictures: the shapes painted, in the control's own coordinates.
    const Figure& figure() const { return figure_; }
    void setFigure(Figure figure);

    // What a screen reader reads: buttons, labels and menu entries are named by their caption
    // unless a name is set; text boxes carry a fixed name and, for the answer box, a description.
    std::string accessibleName() const;
    void setAccessibleName(std::string name);
    const std::string& accessibleDescription() const { return description_; }
    void setAccessibleDescription(std::string description);
    // Whether a screen reader hears the text as it changes (a remark, a countdown); the web
    // page speaks it through a live region. Qt 6.4 has no announcement to send, and its
    // widgets already tell their text changes to a reader that watches them.
    const LiveRegion& liveRegion() const { return live_; }
    void setLiveRegion(LiveRegion live);

    std::function<void()> onClick;
    std::function<void()> onChange;

    // Runs the click handler if the control can be used: visible and enabled. A check box
    // changes its state first.
    void click();

private:
    void changed();
    void fireChange();

    Form& form_;
    ControlKind kind_;
    std::string name_;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    bool locked_ = false;
    bool tabStop_ = true;
    int tabIndex_ = 0;
    Rgb fore_ = colours::black;
    Rgb back_ = colours::white;
    bool hasBack_ = false;
    Geometry geometry_;
    Font font_;
    Align align_ = Align::Left;
    bool multiLine_ = false;
    bool numeric_ = false;
    int maxLength_ = 0;
    std::string toolTip_;
    bool busyPointer_ = false;
    int lineWidth_ = 1;
    std::string parentMenu_;
    std::string shortcut_;
    std::string accessibleName_;
    std::string description_;
    LiveRegion live_;
    bool checked_ = false;
    std::vector<std::string> items_;
    int selected_ = -1;
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
    Figure figure_;
};

} // namespace shuhai
