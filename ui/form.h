// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window as a plain model: its named controls, menu entries and timers, its caption and
// window state, and the handlers that make up its behaviour. A form never touches a widget:
// it changes its controls, and its observer (the window that shows it) follows the changes.

#include "ui/colour.h"
#include "ui/control.h"
#include "ui/drawing.h"
#include "ui/timer.h"

#include <memory>
#include <string>
#include <vector>

namespace shuhai {

class Desktop;
class Form;

enum class WindowState { Normal, Minimised, Maximised };

struct WindowStyle {
    bool titleBarButtons = true; // the system menu with the close box
    bool minimiseButton = true;
    bool maximiseButton = false;
    bool movable = true;
    bool centred = true;
    bool resizable = false;
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& control) = 0;
    // Caption, visibility, window state, default button or tab order.
    virtual void formChanged(Form& form) = 0;
    virtual void timerChanged(Timer& timer) = 0;
    virtual void raised(Form& form) = 0;
    // The form moved the focus to this control.
    virtual void focusMoved(Control&) {}
};

class Form {
public:
    Form(Desktop& desktop, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Desktop& desktop() const { return desktop_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);
    Rgb backColour() const { return back_; }
    void setBackColour(Rgb colour);
    // A background picture: a vertical blend from the background colour down to this one.
    Rgb backColourBottom() const { return backBottom_; }
    void setBackGradient(Rgb top, Rgb bottom);
    // A background picture: the program's small icon at the top-left corner, on the plain
    // background colour.
    bool backIcon() const { return backIcon_; }
    void setBackIcon(bool on);
    const WindowStyle& style() const { return style_; }
    void setStyle(WindowStyle style);

    bool visible() const { return visible_; }
    void show();
    void hide();
    WindowState windowState() const { return state_; }
    void setWindowState(WindowState state);
    // Brings the window to the front, showing it if hidden.
    void raise();

    // Text drawn onto the window's background. Change it through drawing(), then call
    // drawingChanged() so that the window repaints it.
    Drawing& drawing() { return drawing_; }
    const Drawing& drawing() const { return drawing_; }
    void drawingChanged();
    // The drawing's font and the accessible name of the area it is drawn in.
    Font drawingFont() const { return drawingFont_; }
    const std::string& drawingFamily() const { return drawingFamily_; }
    void setDrawingFont(std::string family, Font font);
    const std::string& drawingName() const { return drawingName_; }
    void setDrawingName(std::string name) { drawingName_ = std::move(name); }

    // The button pressed by Enter, or none.
    Control* defaultButton() const { return defaultButton_; }
    void setDefaultButton(Control* button);

    Control& add(ControlKind kind, const std::string& name);
    Control& control(const std::string& name) const;
    Control* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The controls that take the focus by Tab, in tab order.
    std::vector<Control*> tabOrder() const;
    // Moves the keyboard focus to a control of this form; the window that shows the form
    // follows. focus() is the control the form last gave the focus to, or none.
    void setFocus(Control& control);
    Control* focus() const { return focus_; }

    Timer& addTimer(const std::string& name, int intervalMs);
    Timer& timer(const std::string& name) const;
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // Runs once after the form is created and registered, before it is first shown. A form
    // that hides itself while loading stays hidden.
    virtual void load() {}
    // The desktop's close command (a close box, Alt+F4, a taskbar). By default the window
    // closes; windows without a close box leave the way their own commands do.
    virtual void closeRequested();
    // Discards the window; the desktop destroys it once the running handler has finished.
    void close();
    bool closed() const { return closed_; }

    void setObserver(FormObserver* observer) { observer_ = observer; }

    // Reports from controls and timers.
    void controlChanged(Control& control);
    void timerChanged(Timer& timer);

private:
    friend class Desktop;
    void formChanged();

    Desktop& desktop_;
    std::string name_;
    std::string caption_;
    int width_ = 400;
    int height_ = 300;
    Rgb back_{236, 233, 216};
    Rgb backBottom_{236, 233, 216};
    bool backIcon_ = false;
    WindowStyle style_;
    bool visible_ = false;
    WindowState state_ = WindowState::Normal;
    Control* defaultButton_ = nullptr;
    Control* focus_ = nullptr;
    Drawing drawing_;
    Font drawingFont_{12, true};
    std::string drawingFamily_;
    std::string drawingName_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    FormObserver* observer_ = nullptr;
    bool loading_ = false;
    bool hiddenWhileLoading_ = false;
    bool closed_ = false;
};

} // namespace shuhai
