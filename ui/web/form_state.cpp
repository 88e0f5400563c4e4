// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/form_state.h"

#include "ui/web/json_text.h"

namespace shuhai::web {

namespace {

// Gives the font as a JSON object. The family and its fallback are both sent, so the page has a
// second family to use.
std::string fontState(const Font& font) {
    return JsonObject()
        .number("pt", font.points)
        .flag("bold", font.bold)
        .text("family", font.family)
        .text("fallback", font.fallback)
        .done();
}

std::string anchorName(Anchor a) {
    // Any anchor other than Start or Middle maps to "end".
    return a == Anchor::Start ? "start" : a == Anchor::Middle ? "middle" : "end";
}

std::string shapeState(const Shape& shape) {
    // Segment and Dot are tested with get_if, and any other shape is read as PlacedText. Colours
    // go in through raw because jsonColour already returns JSON text rather than a string to
    // quote.
    if (const auto* s = std::get_if<Segment>(&shape))
        return JsonObject()
            .text("shape", "segment")
            .number("x1", s->x1)
            .number("y1", s->y1)
            .number("x2", s->x2)
            .number("y2", s->y2)
            .raw("colour", jsonColour(s->colour))
            .number("width", s->width)
            .flag("dashed", s->dashed)
            .done();
    if (const auto* d = std::get_if<Dot>(&shape))
        return JsonObject()
            .text("shape", "dot")
            .number("x", d->x)
            .number("y", d->y)
            .number("radius", d->radius)
            .raw("colour", jsonColour(d->colour))
            .done();
    const auto& t = std::get<PlacedText>(shape);
    return JsonObject()
        .text("shape", "text")
        .number("x", t.x)
        .number("y", t.y)
        .text("text", t.text)
        .raw("colour", jsonColour(t.colour))
        .number("pt", t.points)
        .text("h", anchorName(t.h))
        .text("v", anchorName(t.v))
        .flag("vertical", t.vertical)
        .done();
}

std::string figureState(const Figure& figure) {
    // out.size() > 1 means something follows the "[", so every element but the first is preceded
    // by a comma, and an empty figure gives "[]". rowsState, drawingState and the tab order build
    // their arrays the same way.
    std::string out = "[";
    for (const auto& shape : figure.shapes) {
        if (out.size() > 1)
            out += ',';
        out += shapeState(shape);
    }
    return out + "]";
}

std::string rowsState(const std::vector<std::vector<std::string>>& rows) {
    std::string out = "[";
    for (const auto& row : rows) {
        if (out.size() > 1)
            out += ',';
        // Each row becomes an array of strings, so rows become an array of arrays, such as
        // [["a","b"],["c"]]. Rows of different lengths are written as they stand.
        out += jsonStrings(row);
    }
    return out + "]";
}

std::string drawingState(const Drawing& drawing) {
    std::string out = "[";
    for (const auto& line : drawing.lines()) {
        if (out.size() > 1)
            out += ',';
        // Each drawing line becomes its own array of items with a separate comma test. "zone"
        // carries the item's toNextZone flag.
        std::string items = "[";
        for (const auto& item : line.items) {
            if (items.size() > 1)
                items += ',';
            items += JsonObject()
                         .text("text", item.text)
                         .raw("colour", jsonColour(item.colour))
                         .flag("zone", item.toNextZone)
                         .done();
        }
        out += items + "]";
    }
    return out + "]";
}

// Names the control's kind for the "kind" key. These names differ from the screen-reader roles,
// for example "entry" and "combo". The return after the switch gives "label" for any value outside
// the listed cases.
const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::TextBox:
        return "textbox";
    case ControlKind::Button:
        return "button";
    case ControlKind::Option:
        return "option";
    case ControlKind::Line:
        return "line";
    case ControlKind::Menu:
        return "menu";
    case ControlKind::MenuEntry:
        return "entry";
    case ControlKind::Separator:
        return "separator";
    case ControlKind::StatusBar:
        return "statusbar";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::ComboBox:
        return "combo";
    case ControlKind::ListBox:
        return "list";
    case ControlKind::Table:
        return "table";
    case ControlKind::Picture:
        return "picture";
    }
    return "label";
}

const char* livenessName(Liveness l) {
    // Anything other than Off or Polite is "assertive".
    return l == Liveness::Off ? "off" : l == Liveness::Polite ? "polite" : "assertive";
}

const char* alignName(Align a) {
    // Centre is written with the spelling "center" in the output.
    return a == Align::Left ? "left" : a == Align::Centre ? "center" : "right";
}

} // namespace

std::string controlState(const Control& c) {
    // Geometry is written as the array [x,y,w,h]. "back" is JSON null when the control has no back
    // colour of its own. "announce" tells whether the live region would announce the current text.
    const Geometry g = c.geometry();
    JsonObject state;
    state.text("kind", kindName(c.kind()))
        .text("name", c.name())
        .raw("geometry", "[" + std::to_string(g.x) + "," + std::to_string(g.y) + "," +
                             std::to_string(g.w) + "," + std::to_string(g.h) + "]")
        .text("text", c.text())
        .flag("visible", c.visible())
        .flag("enabled", c.enabled())
        .flag("locked", c.locked())
        .flag("tabStop", c.tabStop())
        .raw("fore", jsonColour(c.foreColour()))
        .raw("back", c.hasBackColour() ? jsonColour(c.backColour()) : "null")
        .raw("font", fontState(c.font()))
        .text("align", alignName(c.align()))
        .flag("multiLine", c.multiLine())
        .flag("numeric", c.numeric())
        .number("maxLength", c.maxLength())
        .text("toolTip", c.toolTip())
        .flag("busy", c.busyPointer())
        .number("lineWidth", c.lineWidth())
        .text("menu", c.parentMenu())
        .text("shortcut", c.shortcut())
        .text("accessibleName", c.accessibleName())
        .text("description", c.accessibleDescription())
        .flag("checked", c.checked())
        .text("live", livenessName(c.liveRegion().liveness))
        .flag("announce", c.liveRegion().announces(c.text()));
    // Only lists, tables and pictures add keys of their own: items with the selected index,
    // columns with rows, or the figure.
    switch (c.kind()) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        state.raw("items", jsonStrings(c.items())).number("selected", c.selectedIndex());
        break;
    case ControlKind::Table:
        state.raw("columns", jsonStrings(c.columns())).raw("rows", rowsState(c.rows()));
        break;
    case ControlKind::Picture:
        state.raw("figure", figureState(c.figure()));
        break;
    default:
        break;
    }
    return state.done();
}

// Controls are referred to by the number indexOf gives them, not by name: the tab order as an
// array of numbers and the default button as one number. indexOf must accept null, because the
// form may have no default button.
std::string formState(const Form& form, const std::function<int(const Control*)>& indexOf) {
    std::string tabOrder = "[";
    for (const Control* c : form.tabOrder()) {
        if (tabOrder.size() > 1)
            tabOrder += ',';
        tabOrder += std::to_string(indexOf(c));
    }
    tabOrder += "]";
    const WindowStyle& style = form.style();
    // Any window state other than minimised or maximised is written as "normal".
    const char* state = form.windowState() == WindowState::Minimised   ? "minimised"
                        : form.windowState() == WindowState::Maximised ? "maximised"
                                                                       : "normal";
    // The minimise and maximise boxes are shown only when the title-bar buttons are. drawingText
    // holds the drawing's plain text only when the drawing has a name; otherwise it is an empty
    // string.
    return JsonObject()
        .text("name", form.name())
        .text("caption", form.caption())
        .number("width", form.width())
        .number("height", form.height())
        .raw("back", jsonColour(form.backColour()))
        .raw("backBottom", jsonColour(form.backColourBottom()))
        .flag("visible", form.visible())
        .text("state", state)
        .flag("closeBox", style.titleBarButtons)
        .flag("minimiseBox", style.titleBarButtons && style.minimiseButton)
        .flag("maximiseBox", style.titleBarButtons && style.maximiseButton)
        .flag("movable", style.movable)
        .flag("centred", style.centred)
        .number("defaultButton", indexOf(form.defaultButton()))
        .raw("tabOrder", tabOrder)
        .raw("drawing", drawingState(form.drawing()))
        .raw("drawingFont", fontState(form.drawingFont()))
        .text("drawingFamily", form.drawingFamily())
        .text("drawingName", form.drawingName())
        .text("drawingText", form.drawingName().empty() ? "" : form.drawing().plainText())
        .done();
}

} // namespace shuhai::web
