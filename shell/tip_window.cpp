// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tip_window.h"

#include "shell/tip_preference.h"
#include "ui/desktop.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <string_view>

namespace shuhai {

using namespace layout;

namespace {

const char* const kTipText =
    "    朋友，您好！我是数海飞鹰，我的目标也是把你锻造成新一代的我，心算本领将是你一生的功夫，"
    "就看你的了。\r\n"
    "    练习的路上我将会一直陪伴这你。上路之前，和对每一个朋友一样，我依然先要为你打气：相信你"
    "自己，就没有走不出来的路。另外开始起步的你也一定要有准备，鹰王可不是一天两天炼就的。我的语"
    "文老师说：行百里者半于九十。英语老师说：耐心和持久胜过激烈和狂热。希望你相信，奇迹在坚持中"
    "产生！";

} // namespace

TipWindow::TipWindow(Desktop& desktop) : Form(desktop, windows::tip) {
    setCaption("数海飞鹰：");
    setSize(580, 270);
    setBackColour({250, 248, 240});
    setStyle({.titleBarButtons = false,
              .minimiseButton = false,
              .maximiseButton = false,
              .movable = true,
              .centred = true});

    Control& text = label(*this, "Label1", kTipText, {20, 16, 540, 178});
    text.setMultiLine(true);
    text.setFont({12, false});

    struct Choice {
        const char* name;
        const char* caption;
        const char* preference;
        Geometry at;
    };
    const Choice choices[] = {
        {"Command1", "我懂了，以后不用再提示", kTipNever, {20, 204, 176, 46}},
        {"Command2", "下次启动提示我", kTipNextStart, {202, 204, 176, 46}},
        {"Command3", "每次启动提示我", kTipEveryStart, {384, 204, 176, 46}},
    };
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const Choice& c = choices[i];
        Control& b = button(*this, c.name, c.caption, c.at);
        b.setBackColour(colours::lightBlue);
        const char* preference = c.preference;
        b.onClick = [this, preference] { leave(preference); };
        choices_[i] = &b;
    }
    go_ = &button(*this, "Command4", "★ 现在开始练习 ★", {20, 204, 540, 46});
    go_->setBackColour(colours::lightBlue);
    go_->setFont({12, true});
    go_->setVisible(false);
    go_->onClick = [this] { leave(nullptr); };
}

void TipWindow::load() {
    if (readTipPreference(desktop()) == kTipEveryStart) {
        for (Control* choice : choices_)
            choice->setVisible(false);
        go_->setVisible(true);
    }
}

// Writes the preference, if any, and returns to the main panel. A failed write keeps the old
// file, so the next start behaves as before; a learner whose choice is thereby lost is told.
// Choosing "下次启动提示我" loses nothing: the tip window only comes up when the file already
// asks for its three choices.
void TipWindow::leave(const char* preference) {
    if (preference && !writeTipPreference(desktop(), preference) &&
        std::string_view(preference) != kTipNextStart)
        desktop().messageBox("无法保存您的选择：提示设置文件 Kestrel.SWC 不能写入，"
                             "下次启动时仍按原来的设置提示。",
                             "数海飞鹰", MessageIcon::Exclamation);
    // A panel that is no longer open starts up anew and may ask for a tip window of its own,
    // which must not be this one on its way out.
    desktop().closeAndShow(*this, windows::mainPanel);
}

void TipWindow::closeRequested() {
    leave(nullptr);
}

} // namespace shuhai
